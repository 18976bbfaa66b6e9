// The three highlighters and "None": the styles each element kind gets in the editor, and
// that the text is coloured by the chosen one.
#include "editor/document/DocumentEditor.h"
#include "editor/document/Highlighters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerpascal.h>

namespace wrenfold::test {
namespace {

using B = QsciScintillaBase;

// Sends a raw Scintilla message through the editor and returns its result, so the tests read what
// Scintilla itself holds for a style or position rather than what the editor's own accessors
// report.
long send(DocumentEditor& e, unsigned int msg, unsigned long w = 0, long l = 0) {
    return e.SendScintilla(msg, w, l);
}

// Scintilla's colours are 0x00BBGGRR.
long bgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
// Packs through the QColor overload: for example, bgr(0, 0, 128) is 128 << 16 = 0x800000, and
// bgr(255, 0, 0) is 0x0000FF.
long bgr(int r, int g, int b) { return bgr(QColor(r, g, b)); }

// Kept in Scintilla's byte order so they compare directly with what SCI_STYLEGETFORE and
// SCI_STYLEGETBACK return. kRed is 0x0000FF and kBlue is 0xFF0000.
const long kBlack = bgr(0, 0, 0), kWhite = bgr(255, 255, 255), kBlue = bgr(0, 0, 255),
           kNavy = bgr(0, 0, 128), kGreen = bgr(0, 128, 0), kGray = bgr(128, 128, 128),
           kMaroon = bgr(128, 0, 0), kTeal = bgr(0, 128, 128), kPurple = bgr(128, 0, 128),
           kFuchsia = bgr(255, 0, 255), kRed = bgr(255, 0, 0), kSilver = bgr(192, 192, 192);
// Negative so it can never equal a packed colour, which lies in 0..0xFFFFFF. The test swaps it for
// the palette colour it reads at run time.
constexpr long kText = -1;    // the editor's text colour
constexpr long kWindow = -2;  // the editor's background

// One row per element kind: its name is used only in the failure trace, and the style number is
// read back after the highlighter is chosen. The size defaults to 10 points, and only the script
// content row asks for 8.
struct StyleCase {
    const char* element;
    Highlighter kind;
    int style;
    bool bold, italic;
    long fore, back;
    int size = 10;
};

// All rows run in order on one editor, so each row also sees what switching away from the previous
// row's highlighter left behind. The last row reads an HTML style number after the C++ lexer and
// expects plain text colours.
TEST(Highlighters, EachElementKindHasItsStyle) {
    const std::vector<StyleCase> cases = {
        {"Bracket", Highlighter::Html, QsciLexerHTML::XMLTagEnd, true, false, kBlue, kWindow},
        {"DefaultText", Highlighter::Html, QsciLexerHTML::Default, false, false, kText, kWindow},
        {"HtmlKeyword", Highlighter::Html, QsciLexerHTML::Tag, true, false, kNavy, kWindow},
        {"HtmlTag", Highlighter::Html, QsciLexerHTML::OtherInTag, false, false, kGreen, kWindow},
        {"HtmlComment", Highlighter::Html, QsciLexerHTML::HTMLComment, false, false, kGray, kWindow},
        {"HtmlAttribute", Highlighter::Html, QsciLexerHTML::Attribute, false, false, kGreen, kWindow},
        {"HtmlAttributeValue", Highlighter::Html, QsciLexerHTML::HTMLDoubleQuotedString, false,
         false, kMaroon, kWindow},
        {"PerlScript", Highlighter::Html, QsciLexerHTML::PHPDefault, false, false, kTeal, kWindow},
        {"ScriptTag", Highlighter::Html, QsciLexerHTML::JavaScriptStart, true, false, kPurple,
         kWindow},
        {"ScriptContent", Highlighter::Html, QsciLexerHTML::JavaScriptKeyword, false, false, kText,
         kWindow, 8},
        {"SpecialChars", Highlighter::Html, QsciLexerHTML::Entity, false, false, kFuchsia, kWindow},
        {"UnknownTag", Highlighter::Html, QsciLexerHTML::UnknownTag, false, false, kRed, kWindow},

        {"KeywordsOOP", Highlighter::Pascal, QsciLexerPascal::Keyword, true, false, kText, kWindow},
        {"ASMHighlight", Highlighter::Pascal, QsciLexerPascal::Asm, false, false, kPurple, kWindow},
        {"Strings", Highlighter::Pascal, QsciLexerPascal::SingleQuotedString, false, false, kBlack,
         kSilver},
        {"CommentSingleLine", Highlighter::Pascal, QsciLexerPascal::CommentLine, false, true, kBlue,
         kWindow},
        {"CommentBrace", Highlighter::Pascal, QsciLexerPascal::Comment, false, true, kNavy, kWindow},
        {"CommentParAst", Highlighter::Pascal, QsciLexerPascal::CommentParenthesis, false, true,
         kGreen, kWindow},
        {"Directives", Highlighter::Pascal, QsciLexerPascal::PreProcessor, false, true, kWhite,
         kTeal},
        {"Numbers", Highlighter::Pascal, QsciLexerPascal::Number, false, false, kRed, kWindow},
        {"Symbols", Highlighter::Pascal, QsciLexerPascal::Operator, false, false, kText, kWindow},

        {"CPPKeywords", Highlighter::Cpp, QsciLexerCPP::Keyword, true, false, kText, kWindow},
        {"Strings", Highlighter::Cpp, QsciLexerCPP::DoubleQuotedString, false, true, kBlack,
         kSilver},
        {"CommentSingleLine", Highlighter::Cpp, QsciLexerCPP::CommentLine, false, true, kBlue,
         kWindow},
        {"CommentMultiLine", Highlighter::Cpp, QsciLexerCPP::Comment, false, true, kNavy, kWindow},
        {"Directives", Highlighter::Cpp, QsciLexerCPP::PreProcessor, false, true, kWhite, kTeal},
        {"Numbers", Highlighter::Cpp, QsciLexerCPP::Number, false, false, kRed, kWindow},
        {"inactive code looks alike", Highlighter::Cpp, QsciLexerCPP::InactiveNumber, false, false,
         kRed, kWindow},

        {"None: plain", Highlighter::None, QsciLexerHTML::Tag, false, false, kText, kWindow},
    };
    DocumentEditor editor;
    // The palette is read once, before any highlighter is chosen; rows marked kText or kWindow are
    // compared with these two values.
    const long text = bgr(editor.palette().color(QPalette::Text));
    const long window = bgr(editor.palette().color(QPalette::Base));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        editor.setHighlighter(c.kind);
        EXPECT_EQ(editor.highlighter(), c.kind);
        // Goes in as the wParam of each query below.
        const auto style = static_cast<unsigned long>(c.style);
        // QScintilla hands Scintilla the font's Qt weight, negated.
        EXPECT_EQ(std::abs(send(editor, B::SCI_STYLEGETWEIGHT, style)) >= QFont::DemiBold, c.bold);
        // The sign is undone on the line above, so any weight from DemiBold upward counts as bold.
        EXPECT_EQ(send(editor, B::SCI_STYLEGETITALIC, style) != 0, c.italic);
        EXPECT_EQ(send(editor, B::SCI_STYLEGETFORE, style), c.fore == kText ? text : c.fore);
        EXPECT_EQ(send(editor, B::SCI_STYLEGETBACK, style), c.back == kWindow ? window : c.back);
        EXPECT_EQ(send(editor, B::SCI_STYLEGETSIZE, style), c.size);
    }
}

// The style that the chosen lexer must give the byte at offset at of text.
struct ColourCase {
    Highlighter kind;
    const char* text;
    long at;
    int style;
};

// Each row loads the text before choosing the highlighter, so it checks that a new lexer restyles
// text that is already there. In the HTML row, "<B>x</B>" is bytes 0-7 and "<!-- c -->" is 8-17,
// so 10 is in the comment, 20 is in "<zork>" (18-23) and 26 is in "&amp;" (24-28).
TEST(Highlighters, SwitchingColoursTheWholeText) {
    const std::vector<ColourCase> cases = {
        {Highlighter::Html, "<B>x</B><!-- c --><zork>&amp;", 1, QsciLexerHTML::Tag},
        {Highlighter::Html, "<B>x</B><!-- c --><zork>&amp;", 10, QsciLexerHTML::HTMLComment},
        {Highlighter::Html, "<B>x</B><!-- c --><zork>&amp;", 20, QsciLexerHTML::UnknownTag},
        {Highlighter::Html, "<B>x</B><!-- c --><zork>&amp;", 26, QsciLexerHTML::Entity},
        {Highlighter::Pascal, "begin { c } 42 end", 0, QsciLexerPascal::Keyword},
        {Highlighter::Pascal, "begin { c } 42 end", 7, QsciLexerPascal::Comment},
        {Highlighter::Pascal, "begin { c } 42 end", 12, QsciLexerPascal::Number},
        {Highlighter::Cpp, "int x; // c", 0, QsciLexerCPP::Keyword},
        {Highlighter::Cpp, "int x; // c", 8, QsciLexerCPP::CommentLine},
        {Highlighter::None, "<B>x</B>", 1, 0},
    };
    DocumentEditor editor;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor.setBytes(c.text);
        editor.setHighlighter(c.kind);
        // Styles from 0 to the end at once. The editor is never shown, so no painting would ask
        // Scintilla to style the text.
        send(editor, B::SCI_COLOURISE, 0, -1);
        // Under None, the 'B' of "<B>" keeps style 0.
        EXPECT_EQ(send(editor, B::SCI_GETSTYLEAT, static_cast<unsigned long>(c.at)), c.style);
    }
}

// None drops the lexer entirely, and choosing Html afterwards brings an HTML lexer back.
TEST(Highlighters, NoneRemovesTheLexer) {
    DocumentEditor editor;
    editor.setHighlighter(Highlighter::None);
    EXPECT_EQ(editor.lexer(), nullptr);
    editor.setHighlighter(Highlighter::Html);
    EXPECT_NE(dynamic_cast<QsciLexerHTML*>(editor.lexer()), nullptr);
}

// Each editor owns its lexer objects: the same choice gives two distinct lexers, and clearing one
// editor's lexer leaves the other's in place.
TEST(Highlighters, EveryEditorHasItsOwnLexers) {
    DocumentEditor a;
    DocumentEditor b;
    a.setHighlighter(Highlighter::Cpp);
    b.setHighlighter(Highlighter::Cpp);
    ASSERT_NE(a.lexer(), nullptr);
    EXPECT_NE(a.lexer(), b.lexer());
    b.setHighlighter(Highlighter::None);
    EXPECT_NE(a.lexer(), nullptr);  // the other editor keeps its own
}

// With lParam 1, the word end from 0 only advances over word characters. Reaching 6, the end of
// "<div>x", means '<' and '>' still count as word characters after every change of lexer,
// including to None.
TEST(Highlighters, WordCharactersSurviveALexerChange) {
    DocumentEditor editor;
    editor.setBytes("<div>x");
    for (Highlighter h : {Highlighter::Cpp, Highlighter::Pascal, Highlighter::None,
                          Highlighter::Html}) {
        editor.setHighlighter(h);
        EXPECT_EQ(send(editor, B::SCI_WORDENDPOSITION, 0, 1), 6);
    }
}

// Whether a lexer is expected after the text is loaded.
struct LineLengthCase {
    const char* name;
    std::string text;
    bool coloured;
};

// Rows of markup, at least size bytes.
std::string rows(std::size_t size, const std::string& eol) {
    // Each row is 41 bytes plus eol, added until size is reached, so the result can overshoot by
    // up to one row. For example, rows(100, "\r\n") gives 3 rows of 43 bytes, 129 in all.
    std::string text;
    while (text.size() < size) text += "<P>Plain text with <B>bold</B> words.</P>" + eol;
    return text;
}

// With no line ends the rows form one line, cut to exactly size bytes. For example, exactly(50) is
// one full row and the first 9 bytes of the next.
std::string exactly(std::size_t size) { return rows(size, "").substr(0, size); }

// The limit is inclusive: two lines of exactly kLongLine bytes stay coloured, one byte more turns
// the lexer off, and one such line among a thousand short ones is enough.
TEST(Highlighters, ADocumentWithAVeryLongLineIsShownUncolouredAndUnwrapped) {
    const auto limit = static_cast<std::size_t>(DocumentEditor::kLongLine);
    const std::vector<LineLengthCase> cases = {
        {"many short lines", rows(2 * limit, "\r\n"), true},
        {"one line at the limit", exactly(limit) + "\r\n" + exactly(limit), true},
        {"one line over the limit", exactly(limit + 1), false},
        {"a long line among short ones", rows(1000, "\n") + rows(limit + 1, "") + "\n<P>", false},
        {"short again", "<B>x</B>", true},
    };
    DocumentEditor editor;
    // Wrapping is turned on first, so the uncoloured rows can show the editor switching it off.
    editor.setWrapMode(QsciScintilla::WrapWord);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.setBytes(c.text);
        EXPECT_EQ(editor.lexer() != nullptr, c.coloured);
        // No highlighter is ever chosen here, so Html is what a new editor reports, and it stays
        // reported while the lexer is off.
        EXPECT_EQ(editor.highlighter(), Highlighter::Html);  // the choice is kept
        if (!c.coloured) {
            EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapNone);
            // An uncoloured document also drops Scintilla's layout cache to the caret line only.
            EXPECT_EQ(send(editor, B::SCI_GETLAYOUTCACHE), B::SC_CACHE_CARET);
        }
    }
    // Chosen while such a document is shown, a highlighter waits for shorter lines.
    editor.setBytes(rows(limit + 1, ""));
    // The choice is recorded but not applied while a long line is present. The next short text
    // then brings the C++ lexer in.
    editor.setHighlighter(Highlighter::Cpp);
    EXPECT_EQ(editor.lexer(), nullptr);
    editor.setBytes("int x;");
    EXPECT_NE(dynamic_cast<QsciLexerCPP*>(editor.lexer()), nullptr);
}

TEST(Highlighters, TheLinesOnScreenAreColouredAtOnceAfterAJumpToTheEnd) {
    // 8 << 20 is 8,388,608 bytes of rows, then a comment that ends the page.
    const std::string page = rows(std::size_t{8} << 20, "\r\n") + "<!-- the end -->\r\n";
    DocumentEditor editor;
    editor.resize(400, 300);
    editor.show();
    editor.setBytes(page);
    // Lets the first paint happen while the top of the page is on screen.
    QApplication::processEvents();  // shown, with the start of the page on screen
    editor.setSelStart(editor.documentLength());
    // Paints at once, with the end of the text on screen after the caret jump above.
    editor.viewport()->repaint();
    // The closing "<!-- the end -->\r\n" is the last 18 bytes, so size - 8 is byte 10 of the
    // comment, the 'n' of "end".
    const auto endComment = static_cast<unsigned long>(page.size() - 8);
    EXPECT_EQ(send(editor, B::SCI_GETSTYLEAT, endComment), QsciLexerHTML::HTMLComment);
    // The text in front is still coloured in the background, from its true start.
    const long middleTag = static_cast<long>(page.find("<B>", page.size() / 2)) + 1;
    // Right after the jump, styling has not yet reached the middle, so the end was coloured on its
    // own.
    EXPECT_LT(send(editor, B::SCI_GETENDSTYLED), middleTag);
    // Pumps events, at most 100000 times, until background styling passes the middle tag.
    for (int i = 0; i < 100000 && send(editor, B::SCI_GETENDSTYLED) <= middleTag; ++i)
        QApplication::processEvents();
    // Tag style here means the background pass lexed the page from its start, not from the part
    // styled at the end.
    EXPECT_EQ(send(editor, B::SCI_GETSTYLEAT, static_cast<unsigned long>(middleTag)),
              QsciLexerHTML::Tag);
}

}  // namespace
}  // namespace wrenfold::test

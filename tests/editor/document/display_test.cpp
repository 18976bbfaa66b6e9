// A Windows-1252 document is shown with the characters its bytes stand for, while every
// operation on it still works on its bytes: loading and saving, the selection, html1/html2,
// find and replace, typing, undo and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "Subjects.h"
#include "editor/document/DisplayCodec.h"
#include "editor/document/Insertion.h"
#include "editor/markup/TextSearch.h"

namespace wrenfold::test {
namespace {

using namespace std::string_literals;

// “quotes” – … € Š Ž ™ œ in Windows-1252, and the same as Unicode text.
const std::string kTypographic = "\x93quotes\x94 \x96 \x85 \x80 \x8a \x8e \x99 \x9c";
// The same characters as kTypographic, as Unicode text built from UTF-8 bytes, for comparing with
// what the editor shows and copies.
const QString kTypographicText = QString::fromUtf8(
    "\xe2\x80\x9cquotes\xe2\x80\x9d \xe2\x80\x93 \xe2\x80\xa6 \xe2\x82\xac \xc5\xa0 \xc5\xbd "
    "\xe2\x84\xa2 \xc5\x93");

void press(DocumentEditor& e, const QString& text) {
    // With Qt::Key_unknown the event carries no key code, so what gets inserted depends on its
    // text alone; the release follows so the editor sees a whole keystroke.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&e, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&e, &up);
}

// --- the conversions -------------------------------------------------------------------------

TEST(DisplayCodec, EveryByteBecomesOneCharacterAndComesBack) {
    std::string all;
    // All 256 byte values, once each and in order.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string held = cp1252ToUtf8(all);
    // 256 bytes must give 256 characters, none dropped or merged; the length is passed explicitly
    // because the data holds a NUL.
    EXPECT_EQ(QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size())).size(), 256);
    // Converting back gives every byte as it was.
    EXPECT_EQ(utf8ToCp1252(held), all);
    // The five bytes the code page leaves undefined stand for the control characters of the
    // same value; the others for their characters.
    EXPECT_EQ(cp1252ToUtf8("\x81\x8d\x8f\x90\x9d"), "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d");
    EXPECT_EQ(QString::fromStdString(cp1252ToUtf8(kTypographic)), kTypographicText);
}

TEST(DisplayCodec, HeldTextBackToBytesOneByteACharacter) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string bytes;
    };
    // The s literals keep the embedded NUL. A lone byte that is not valid UTF-8 and a sequence cut
    // short both pass through unchanged, while a whole character with no Windows-1252 form becomes
    // a single question mark.
    const std::vector<Case> cases = {
        {"ascii and NUL", "a\0b\r\n"s, "a\0b\r\n"s},
        {"euro", "\xe2\x82\xac", "\x80"},
        {"a stray byte stays", "x\xe9y", "x\xe9y"},
        {"a cut sequence stays", "\xe2\x82", "\xe2\x82"},
        {"no 1252 form", "\xe4\xb8\xad", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes);
    }
}

TEST(DisplayCodec, CharactersWindows1252LacksBecomeReferences) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string held;
        int references;
    };
    // Characters with a Windows-1252 form stay as UTF-8; each other character becomes a decimal
    // reference and counts once. A four-byte character gives one reference of its whole code
    // point, not one per UTF-16 half, and the euro after it stays.
    const std::vector<Case> cases = {
        {"all held", "\xe2\x80\x9cq\xe2\x80\x9d \xc3\xa9", "\xe2\x80\x9cq\xe2\x80\x9d \xc3\xa9", 0},
        {"one",
         "a\xe4\xb8\xad"
         "b",
         "a&#20013;b", 1},
        {"outside the basic plane", "\xf0\x9f\x98\x80\xe2\x82\xac", "&#128512;\xe2\x82\xac", 1},
        {"two", "\xe4\xb8\xad\xe4\xb8\xad", "&#20013;&#20013;", 2},
        {"empty", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at zero in each case so that the count read back reflects this call alone.
        int references = 0;
        EXPECT_EQ(referenceUnheld(c.utf8, &references), c.held);
        EXPECT_EQ(references, c.references);
    }
}

// --- files -----------------------------------------------------------------------------------

class Cp1252Files : public ::testing::Test {
  protected:
    // QTemporaryDir removes its folder and files when the fixture is destroyed.
    QTemporaryDir dir;
    EditorSubject subject;
    // Declared after subject because members are built in declaration order, so the reference
    // binds to an editor that already exists.
    DocumentEditor& editor = subject.editor();

    QString path(const char* name) const { return dir.filePath(name); }
    void write(const char* name, const std::string& bytes) const {
        // Binary mode keeps CR LF and every high byte exactly as given.
        std::ofstream out(path(name).toStdString(), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const char* name) const {
        std::ifstream in(path(name).toStdString(), std::ios::binary);
        // Reads the whole file as bytes for a byte-for-byte comparison.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(Cp1252Files, TypographicCharactersAreShownAndSavedByteForByte) {
    // Typographic bytes, a CR LF and the five undefined bytes, so loading covers each kind of
    // byte.
    const std::string page = "<P>" + kTypographic + "</P>\r\n<P>\x81\x8d\x8f\x90\x9d</P>";
    write("page.htm", page);
    editor.loadFile(path("page.htm"));
    // The file is not taken as UTF-8, so the display conversion applies to it.
    EXPECT_FALSE(editor.isUtf8());
    EXPECT_EQ(editor.text(), "<P>" + kTypographicText +
                                 QString::fromUtf8("</P>\r\n<P>\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90"
                                                   "\xc2\x9d</P>"));
    // Scintilla itself holds UTF-8, while bytes() and documentLength() below report the file's own
    // bytes.
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE),
              QsciScintillaBase::SC_CP_UTF8);
    EXPECT_EQ(editor.bytes(), page);
    EXPECT_EQ(editor.documentLength(), static_cast<long>(page.size()));
    // Loading does not count as an edit.
    EXPECT_FALSE(editor.isModified());
    editor.saveFile(path("out.htm"));
    EXPECT_EQ(read("out.htm"), page);
}

TEST_F(Cp1252Files, ALargeFileSavesByteForByte) {
    // Several pieces of the held text on the way to the file, their ends falling inside
    // characters of two and three bytes.
    std::string page;
    // Byte values cycle through 0 to 250 until the page reaches 3 << 20 bytes; a cycle of odd
    // length shifts against any power-of-two boundary, so the pieces end at varying points inside
    // characters.
    for (int i = 0; page.size() < (std::size_t{3} << 20); ++i) page += static_cast<char>(i % 251);
    write("large.htm", page);
    editor.loadFile(path("large.htm"));
    ASSERT_FALSE(editor.isUtf8());
    EXPECT_EQ(editor.documentLength(), static_cast<long>(page.size()));
    editor.saveFile(path("saved.htm"));
    // Compared with == rather than EXPECT_EQ, so a failure does not print two multi-megabyte
    // strings.
    EXPECT_TRUE(read("saved.htm") == page);
}

TEST_F(Cp1252Files, EditsSaveTheirBytesAndUndoRestoresThem) {
    // The literal is split because written as one, \x93a would be read as a single hex escape.
    const std::string page =
        "\x93"
        "a\x94\r\n";
    write("page.htm", page);
    editor.loadFile(path("page.htm"));
    // Offset 2 is after the a, before the closing byte; the two new bytes go there.
    editor.setSelStart(2);
    editor.replaceSelection("\x85\x80");
    // Saving marks the state after the edit as unmodified, which the checks after undo and redo
    // rely on.
    editor.saveFile(path("page.htm"));
    EXPECT_EQ(read("page.htm"),
              "\x93"
              "a\x85\x80\x94\r\n");
    editor.undo();
    EXPECT_EQ(editor.bytes(), page);
    // Undo leaves the saved state, so the document is modified again; redo returns to it and
    // clears the flag.
    EXPECT_TRUE(editor.isModified());
    editor.redo();
    EXPECT_EQ(editor.bytes(),
              "\x93"
              "a\x85\x80\x94\r\n");
    EXPECT_FALSE(editor.isModified());
}

// --- the selection and html1/html2 -----------------------------------------------------------

struct WrapCase {
    const char* name;
    std::string text;
    // Selection before the call: the start, and a signed length, negative when it extends back
    // from the start, as 4, -3 covers bytes 1 to 4.
    long s, l;
    std::string open, close;  // close empty: html1 with open
    std::string result;
    // Expected selection afterwards, in bytes.
    long resultS, resultL;
};

TEST(Cp1252Selection, Html1AndHtml2WorkOnTheBytes) {
    // Lines of ASCII and lines with characters of two and three UTF-8 bytes, so that byte
    // offsets and Scintilla's positions differ in every way.
    const std::string text =
        "\x93"
        "ab\x94\r\nplain\r\n\xe9\x80\x85xy";
    // The text is 18 bytes. Wrapping moves the selection by the opening tag's length and keeps its
    // length and sign: 0, 4 with <B> gives 3, 4; 4, -3 gives 7, -3; one inserted byte moves 15, 2
    // to 16, 2; at the end, 18 plus three inserted bytes gives 21.
    const std::vector<WrapCase> cases = {
        {"html2 forwards over quotes", text, 0, 4, "<B>", "</B>",
         "<B>\x93"
         "ab\x94</B>\r\nplain\r\n\xe9\x80\x85xy",
         3, 4},
        {"html2 backwards", text, 4, -3, "<I>", "</I>",
         "\x93<I>ab\x94</I>\r\nplain\r\n\xe9\x80\x85xy", 7, -3},
        {"html1 on the last line", text, 15, 2, "\x80", "",
         "\x93"
         "ab\x94\r\nplain\r\n\xe9\x80\x80\x85xy",
         16, 2},
        {"html2 across lines", text, 2, 12, "<P>", "</P>",
         "\x93"
         "a<P>b\x94\r\nplain\r\n\xe9</P>\x80\x85xy",
         5, 12},
        {"html1 at the end, nothing selected", text, 18, 0, "\x85\r\n", "", text + "\x85\r\n", 21,
         0},
    };
    EditorSubject subject;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // reset also moves the focus away and zeroes the change count, so each case starts alike.
        subject.reset(c.text, c.s, c.l);
        ASSERT_FALSE(subject.editor().isUtf8());
        ASSERT_EQ(subject.ops().selStart(), c.s);
        ASSERT_EQ(subject.ops().selLength(), c.l);
        if (c.close.empty())
            html1(subject.ops(), c.open);
        else
            html2(subject.ops(), c.open, c.close);
        EXPECT_EQ(subject.text(), c.result);
        EXPECT_EQ(subject.ops().selStart(), c.resultS);
        EXPECT_EQ(subject.ops().selLength(), c.resultL);
        // The byte length matches the result, and the text Scintilla shows is the converted
        // result, so bytes and display agree.
        EXPECT_EQ(subject.ops().documentLength(), static_cast<long>(c.result.size()));
        EXPECT_EQ(subject.editor().text(), QString::fromStdString(cp1252ToUtf8(c.result)));
    }
}

TEST(Cp1252Selection, OffsetsFollowTheBufferThroughEditsAndUndo) {
    // A long line of non-ASCII characters, where offsets are found by walking from the nearest
    // known point, and edits that split and make CR LF pairs, which Scintilla's own index of
    // characters does not follow. Undo restores texts the buffer saw before.
    std::string line;
    // 1000 runs of three bytes, then a CR LF: 3002 bytes on one line.
    for (int i = 0; i < 1000; ++i)
        line +=
            "\x93"
            "a\x80";
    line += "\r\n";
    // 300 groups, each with a byte between a CR and an LF, which an edit removing that byte joins
    // into a pair.
    for (int i = 0; i < 300; ++i) line += "\x93\r\x80\n";
    EditorSubject subject;
    DocumentEditor& editor = subject.editor();
    subject.reset(line, 0, 0);
    // The TextBuffer is the reference: every selection and edit goes to both, and same() checks
    // that they agree.
    TextBuffer buffer(line);
    ASSERT_FALSE(editor.isUtf8());
    const auto same = [&] {
        ASSERT_EQ(editor.selStart(), buffer.selStart());
        ASSERT_EQ(editor.selLength(), buffer.selLength());
        ASSERT_EQ(editor.documentLength(), buffer.documentLength());
        // What Scintilla shows selected is what the offsets select in the bytes.
        const long lo = std::min(buffer.selStart(), buffer.selStart() + buffer.selLength());
        // The bytes the buffer's selection covers, taken from its lower end for either sign.
        const std::string picked = buffer.text().substr(
            static_cast<std::size_t>(lo), static_cast<std::size_t>(std::labs(buffer.selLength())));
        ASSERT_EQ(editor.selectedText(), QString::fromStdString(cp1252ToUtf8(picked)));
    };
    unsigned seed = 7;
    const auto next = [&seed](long bound) {
        // A linear congruential step; the low bits of such a generator repeat quickly, so the
        // shift by 8 drops them before the modulus, and seed 7 gives the same run every time.
        seed = seed * 1103515245u + 12345u;
        return static_cast<long>((seed >> 8) % static_cast<unsigned>(bound));
    };
    const std::vector<std::string> pieces = {"\x85\x9c", "b\xe9\r\n", "\n", "\r", "\n\x80\r", ""};
    std::vector<std::string> history;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        const long p = next(buffer.documentLength() + 1);
        // Lengths run from -20 to 20, so some selections reach past either end of the document,
        // and editor and buffer must still end with the same selection.
        const long d = next(41) - 20;
        editor.setSelStart(p);
        editor.setSelLength(d);
        buffer.setSelStart(p);
        buffer.setSelLength(d);
        same();
        // Every seventh step undoes one edit when there is one; steps 6, 20 and so on take this
        // branch even though they are even.
        if (step % 7 == 6 && !history.empty()) {
            editor.undo();
            ASSERT_EQ(editor.bytes(), history.back());
            // The buffer is rebuilt from the text before the undone edit, taking the selection
            // that undo left in the editor.
            buffer = TextBuffer(history.back(), editor.selStart(), editor.selLength());
            history.pop_back();
            same();
        } else if (step % 2 == 0) {
            const std::string& piece = pieces[static_cast<std::size_t>(next(6))];
            // An empty piece over an empty selection changes nothing, and would leave a history
            // entry with no undo step to match it.
            if (piece.empty() && d == 0) continue;
            // The text before the edit is kept so that a later undo can be checked against it.
            history.push_back(buffer.text());
            editor.replaceSelection(piece);
            buffer.replaceSelection(piece);
            same();
        }
    }
    EXPECT_EQ(editor.bytes(), buffer.text());
}

// --- find and replace ------------------------------------------------------------------------

TEST(Cp1252Search, FindAndReplaceAllWithA1252CharacterInTheSearchText) {
    EditorSubject subject;
    DocumentEditor& editor = subject.editor();
    // 22 bytes, with matches at offsets 1, 12 (the upper-case run) and 18.
    subject.reset(
        "\x93"
        "caf\xe9\x94 \xe9t\xe9\r\nCAF\xc9\x85 caf\xe9",
        0, 0);
    ASSERT_FALSE(editor.isUtf8());
    SearchOptions options;
    // Ansi makes the search compare against the document's bytes, with the search text given in
    // Windows-1252.
    options.charset = Charset::Ansi;
    // encode turns the four Unicode characters into four document bytes.
    const std::string what = editor.encode(QString::fromUtf8("caf\xc3\xa9"));
    ASSERT_TRUE(SearchOnce(editor, what, options));
    // selStart 5 with length -4 means bytes 1 to 5 are selected.
    EXPECT_EQ(editor.selStart(), 5);
    EXPECT_EQ(editor.selLength(), -4);
    EXPECT_EQ(editor.selectedText(), QString::fromUtf8("caf\xc3\xa9"));
    ASSERT_TRUE(SearchOnce(editor, what, options));
    // The next match spans 12 to 16, so with the same negative length selStart reads 16.
    EXPECT_EQ(editor.selStart(), 16);

    editor.setSelStart(0);
    const std::string with =
        editor.encode(QString::fromUtf8("\xe2\x80\x9c\xe2\x82\xac\xe2\x80\x9d"));
    // Three matches, each replacing four bytes with three: the last starts at 18, moved back 2 by
    // the first two, so it ends at 16 + 3 = 19, where selStart is left.
    EXPECT_EQ(DoReplaceAll(editor, what, with, options), 3);
    EXPECT_EQ(editor.bytes(), "\x93\x93\x80\x94\x94 \xe9t\xe9\r\n\x93\x80\x94\x85 \x93\x80\x94");
    EXPECT_EQ(editor.selStart(), 19);
    // Each replacement is its own undo step.
    editor.undo();
    // So one undo brings back only the last match.
    EXPECT_EQ(editor.bytes(), "\x93\x93\x80\x94\x94 \xe9t\xe9\r\n\x93\x80\x94\x85 caf\xe9");
}

// --- typing, undo and the clipboard -----------------------------------------------------------

TEST(Cp1252Typing, TheEuroGoesInAs80AndAChineseCharacterAsAReference) {
    EditorSubject subject;
    DocumentEditor& editor = subject.editor();
    subject.reset("\x93x\x94", 2, 0);
    // The euro is one byte in the document, so the caret moves from 2 to 3.
    press(editor, QString(QChar(0x20AC)));
    EXPECT_EQ(editor.bytes(), "\x93x\x80\x94");
    EXPECT_EQ(editor.selStart(), 3);
    // A character with no Windows-1252 form goes in as an eight-byte reference: 3 + 8 = 11.
    press(editor, QString(QChar(0x4E2D)));
    EXPECT_EQ(editor.bytes(), "\x93x\x80&#20013;\x94");
    EXPECT_EQ(editor.selStart(), 11);
    // The reference shows as its own plain characters.
    EXPECT_EQ(editor.text(), QString::fromUtf8("\xe2\x80\x9cx\xe2\x82\xac&#20013;\xe2\x80\x9d"));
    // One undo step for each.
    editor.undo();
    EXPECT_EQ(editor.bytes(), "\x93x\x80\x94");
    editor.undo();
    EXPECT_EQ(editor.bytes(), "\x93x\x94");
    EXPECT_EQ(editor.selStart(), 2);
}

TEST(Cp1252Clipboard, CopyGivesTheUnicodeTextAndCutPasteKeepsTheBytes) {
    EditorSubject subject;
    DocumentEditor& editor = subject.editor();
    // Selects all 22 bytes of kTypographic, from 0.
    subject.reset(kTypographic + "\r\nend", 0, static_cast<long>(kTypographic.size()));
    editor.copy();
    // The clipboard gets the Unicode text, not the raw bytes.
    EXPECT_EQ(QApplication::clipboard()->text(), kTypographicText);
    editor.cut();
    EXPECT_EQ(editor.bytes(), "\r\nend");
    editor.setSelStart(5);
    // Pasting at the end, offset 5, restores the same bytes and leaves the caret 22 further on, at
    // 27.
    editor.paste();
    EXPECT_EQ(editor.bytes(), "\r\nend" + kTypographic);
    EXPECT_EQ(editor.selStart(), static_cast<long>(5 + kTypographic.size()));
}

}  // namespace
}  // namespace wrenfold::test

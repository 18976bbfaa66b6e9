// The style sheet builders over an in-memory document: the type or class rule and the IMG rule
// with their exact spacing, the class wrappers, the LINK tag, the link text of a picked sheet
// and the font family list.
#include "editor/document/Insertion.h"
#include "editor/document/TextBuffer.h"
#include "editor/markup/StyleSheets.h"

#include <gtest/gtest.h>

namespace wrenfold {
namespace {

// ---- Type or class rule ---------------------------------------------------------------------

struct TypeCase {
    const char* title;
    TypeRuleValues values;
    std::string rule;  // written at the caret of an empty document
};

// Lets gtest print the title rather than the struct's bytes when a case fails.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.title;
}

class TypeRule : public testing::TestWithParam<TypeCase> {};

// The document starts empty, so the text must be the rule alone and the caret must equal its
// length.
TEST_P(TypeRule, WritesExactBytesAndLeavesTheCaretBehind) {
    const TypeCase& c = GetParam();
    TextBuffer doc;
    writeTypeRule(doc, c.values);
    EXPECT_EQ(doc.text(), c.rule);
    EXPECT_EQ(doc.selStart(), static_cast<long>(c.rule.size()));
    EXPECT_EQ(doc.selLength(), 0);
}

// Starts from default values with selector P and sets one field through the member pointer. Every
// other box stays empty and adds no declaration, so each case tests one box alone.
TypeRuleValues with(std::string TypeRuleValues::*field, const char* value) {
    TypeRuleValues v;
    v.selector = "P";
    v.*field = value;
    return v;
}

// With two fields set, the first declaration stays on the selector line after "{" and each later
// one starts a new line with a tab.
TypeRuleValues h1ArialRed() {
    TypeRuleValues v;
    v.selector = "H1";
    v.fontFamily = "Arial, sans-serif";
    v.color = "red";
    return v;
}

// Aggregate initialisation depends on member order: the selector, then the fifteen boxes in the
// order the rule writes them. If the members were reordered, these values would shift into other
// boxes without a compile error.
TypeRuleValues allFifteen() {
    return {".box",      "Times New Roman, serif",
            "italic",    "bold",
            "12 pt",     "150%",
            "#102030",   "yellow",
            "4 em",      "8 px",
            ".5 in",     "nowrap",
            "justify",   "underline",
            "uppercase", "small-caps"};
}

// Every expected rule has the same shape: selector, blank, "{", "name: value;", CRLF, tab, "}",
// CRLF. The textCase box writes text-transform, not a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Declarations, TypeRule,
    testing::Values(
        // each box alone gives its own declaration name, a blank after the colon
        TypeCase{"font family", with(&TypeRuleValues::fontFamily, "Verdana"),
                 "P {font-family: Verdana;\r\n\t}\r\n"},
        TypeCase{"font style", with(&TypeRuleValues::fontStyle, "oblique"),
                 "P {font-style: oblique;\r\n\t}\r\n"},
        TypeCase{"font weight", with(&TypeRuleValues::fontWeight, "900"),
                 "P {font-weight: 900;\r\n\t}\r\n"},
        TypeCase{"font size", with(&TypeRuleValues::fontSize, "x-small"),
                 "P {font-size: x-small;\r\n\t}\r\n"},
        TypeCase{"line height", with(&TypeRuleValues::lineHeight, "14 pt"),
                 "P {line-height: 14 pt;\r\n\t}\r\n"},
        TypeCase{"color", with(&TypeRuleValues::color, "#C0FFEE"), "P {color: #C0FFEE;\r\n\t}\r\n"},
        TypeCase{"background", with(&TypeRuleValues::background, "navy"),
                 "P {background: navy;\r\n\t}\r\n"},
        TypeCase{"word spacing", with(&TypeRuleValues::wordSpacing, "6 em"),
                 "P {word-spacing: 6 em;\r\n\t}\r\n"},
        TypeCase{"letter spacing", with(&TypeRuleValues::letterSpacing, "4 px"),
                 "P {letter-spacing: 4 px;\r\n\t}\r\n"},
        TypeCase{"text indent", with(&TypeRuleValues::textIndent, "20%"),
                 "P {text-indent: 20%;\r\n\t}\r\n"},
        TypeCase{"white space", with(&TypeRuleValues::whiteSpace, "pre"),
                 "P {white-space: pre;\r\n\t}\r\n"},
        TypeCase{"text align", with(&TypeRuleValues::textAlign, "right"),
                 "P {text-align: right;\r\n\t}\r\n"},
        TypeCase{"text decoration", with(&TypeRuleValues::textDecoration, "line-through"),
                 "P {text-decoration: line-through;\r\n\t}\r\n"},
        TypeCase{"text case", with(&TypeRuleValues::textCase, "capitalize"),
                 "P {text-transform: capitalize;\r\n\t}\r\n"},
        TypeCase{"font variant", with(&TypeRuleValues::fontVariant, "none"),
                 "P {font-variant: none;\r\n\t}\r\n"}));

// With no declaration the rule shrinks to "{}" on the selector line. An empty selector still keeps
// its blank, so TypeRuleValues{} gives " {}\r\n".
INSTANTIATE_TEST_SUITE_P(
    Rules, TypeRule,
    testing::Values(
        TypeCase{"heading with fonts and colour", h1ArialRed(),
                 "H1 {font-family: Arial, sans-serif;\r\n\tcolor: red;\r\n\t}\r\n"},
        TypeCase{"class with text align",
                 [] {
                     TypeRuleValues v;
                     v.selector = ".note";
                     v.textAlign = "center";
                     return v;
                 }(),
                 ".note {text-align: center;\r\n\t}\r\n"},
        TypeCase{"all fifteen in order", allFifteen(),
                 ".box {font-family: Times New Roman, serif;\r\n\t"
                 "font-style: italic;\r\n\tfont-weight: bold;\r\n\tfont-size: 12 pt;\r\n\t"
                 "line-height: 150%;\r\n\tcolor: #102030;\r\n\tbackground: yellow;\r\n\t"
                 "word-spacing: 4 em;\r\n\tletter-spacing: 8 px;\r\n\ttext-indent: .5 in;\r\n\t"
                 "white-space: nowrap;\r\n\ttext-align: justify;\r\n\t"
                 "text-decoration: underline;\r\n\ttext-transform: uppercase;\r\n\t"
                 "font-variant: small-caps;\r\n\t}\r\n"},
        TypeCase{"every box empty", TypeRuleValues{}, " {}\r\n"},
        TypeCase{"selector only",
                 [] {
                     TypeRuleValues v;
                     v.selector = "BODY";
                     return v;
                 }(),
                 "BODY {}\r\n"},
        TypeCase{"empty selector with a declaration",
                 [] {
                     TypeRuleValues v;
                     v.color = "red";
                     return v;
                 }(),
                 " {color: red;\r\n\t}\r\n"},
        TypeCase{"values that are not CSS go in unchanged",
                 [] {
                     // Nothing is checked or escaped: "big; }{ " goes in as typed and is followed
                     // by the usual ";".
                     TypeRuleValues v;
                     v.selector = "H2 , <x>";
                     v.fontSize = "big; }{ ";
                     v.color = "\"red\"";
                     return v;
                 }(),
                 "H2 , <x> {font-size: big; }{ ;\r\n\tcolor: \"red\";\r\n\t}\r\n"}));

TEST(TypeRuleCalls, OneInsertionPerLinePieceInFrontOfTheSelection) {
    // Each piece is its own edit (its own undo step), and a selection is kept behind them.
    TextBuffer alone;
    // Builds the reference rule in an empty buffer, so the second write is compared with the same
    // bytes instead of a repeated literal.
    writeTypeRule(alone, allFifteen());
    const std::string rule = alone.text();

    // The selection is the x at 3 with length 1. The rule goes in at 3 and pushes the selection
    // back by rule.size(), keeping its length of 1.
    TextBuffer doc("<B>x</B>", 3, 1);
    writeTypeRule(doc, allFifteen());
    // Seventeen edits for the fifteen declarations. Joining or splitting pieces in writeTypeRule
    // changes this count and the undo steps.
    EXPECT_EQ(doc.changeCount(), 17);
    EXPECT_EQ(doc.text(), "<B>" + rule + "x</B>");
    EXPECT_EQ(doc.selStart(), static_cast<long>(3 + rule.size()));
    EXPECT_EQ(doc.selLength(), 1);
}

// ---- IMG rule -------------------------------------------------------------------------------

struct ImageCase {
    const char* title;
    ImageRuleValues values;
    std::string rule;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.title;
}

class ImageRule : public testing::TestWithParam<ImageCase> {};

// The caret starts between a and b, so this checks that the rule goes in mid-text and the caret
// lands directly behind it.
TEST_P(ImageRule, WritesExactBytesAndLeavesTheCaretBehind) {
    const ImageCase& c = GetParam();
    TextBuffer doc("ab", 1, 0);
    writeImageRule(doc, c.values);
    EXPECT_EQ(doc.text(), "a" + c.rule + "b");
    EXPECT_EQ(doc.selStart(), static_cast<long>(1 + c.rule.size()));
    EXPECT_EQ(doc.selLength(), 0);
}

// Sets the position kind and the four offsets in the CSS order top, right, bottom, left. The other
// fields keep their defaults.
ImageRuleValues position(ImagePosition p, const char* top, const char* right, const char* bottom,
                         const char* left) {
    ImageRuleValues v;
    v.position = p;
    v.top = top;
    v.right = right;
    v.bottom = bottom;
    v.left = left;
    return v;
}

ImageRuleValues border(const char* thickness, const char* style, const char* color) {
    ImageRuleValues v;
    v.borderThickness = thickness;
    v.borderStyle = style;
    v.borderColor = color;
    return v;
}

// Sets one string field through the member pointer and leaves every other field at its default, so
// the rule holds that single declaration.
ImageRuleValues trailing(std::string ImageRuleValues::*field, const char* value) {
    ImageRuleValues v;
    v.*field = value;
    return v;
}

using P = ImagePosition;

// IMG declarations have no blank after the colon, unlike the type rule. Offsets follow the
// position on its line, empty offsets are left out, and None drops every offset even when it is
// filled in.
INSTANTIATE_TEST_SUITE_P(
    Position, ImageRule,
    testing::Values(ImageCase{"none ignores offsets", position(P::None, "1px", "2px", "3px", "4px"),
                              "IMG {}\r\n"},
                    ImageCase{"relative without offsets", position(P::Relative, "", "", "", ""),
                              "IMG {position:relative;\r\n\t}\r\n"},
                    ImageCase{"absolute without offsets", position(P::Absolute, "", "", "", ""),
                              "IMG {position:absolute;\r\n\t}\r\n"},
                    ImageCase{"offsets top right bottom left",
                              position(P::Relative, "1", "2", "3", "4"),
                              "IMG {position:relative;top:1;right:2;bottom:3;left:4;\r\n\t}\r\n"},
                    ImageCase{"only bottom", position(P::Absolute, "", "", "5em", ""),
                              "IMG {position:absolute;bottom:5em;\r\n\t}\r\n"},
                    ImageCase{"right and left", position(P::Relative, "", "-2px", "", "3%"),
                              "IMG {position:relative;right:-2px;left:3%;\r\n\t}\r\n"}));

// Each present border part is followed by a blank, so the declaration always ends in " ;", as in
// "thin solid red ;". With no part there is no border declaration at all.
INSTANTIATE_TEST_SUITE_P(
    Border, ImageRule,
    testing::Values(ImageCase{"no part", border("", "", ""), "IMG {}\r\n"},
                    ImageCase{"thickness", border("thin", "", ""), "IMG {border:thin ;\r\n\t}\r\n"},
                    ImageCase{"style", border("", "dotted", ""), "IMG {border:dotted ;\r\n\t}\r\n"},
                    ImageCase{"colour", border("", "", "#FF0000"),
                              "IMG {border:#FF0000 ;\r\n\t}\r\n"},
                    ImageCase{"thickness style", border("medium", "ridge", ""),
                              "IMG {border:medium ridge ;\r\n\t}\r\n"},
                    ImageCase{"thickness colour", border("thick", "", "red"),
                              "IMG {border:thick red ;\r\n\t}\r\n"},
                    ImageCase{"style colour", border("", "inset", "blue"),
                              "IMG {border:inset blue ;\r\n\t}\r\n"},
                    ImageCase{"all three", border("thin", "solid", "red"),
                              "IMG {border:thin solid red ;\r\n\t}\r\n"}));

// The float box text goes in verbatim, so "right;clear:right" brings its own clear declaration.
INSTANTIATE_TEST_SUITE_P(
    Trailing, ImageRule,
    testing::Values(ImageCase{"padding", trailing(&ImageRuleValues::padding, "4px"),
                              "IMG {padding:4px;\r\n\t}\r\n"},
                    ImageCase{"margin", trailing(&ImageRuleValues::margin, "1em 2em"),
                              "IMG {margin:1em 2em;\r\n\t}\r\n"},
                    ImageCase{"vertical alignment",
                              trailing(&ImageRuleValues::verticalAlign, "text-top"),
                              "IMG {vertical-align:text-top;\r\n\t}\r\n"},
                    ImageCase{"float with clear",
                              trailing(&ImageRuleValues::floatValue, "right;clear:right"),
                              "IMG {float:right;clear:right;\r\n\t}\r\n"},
                    ImageCase{"everything in order",
                              [] {
                                  // Right and bottom stay empty, so only top and left follow the
                                  // position. Border, padding, margin, vertical-align and float
                                  // then each get a tab-led line in that order.
                                  ImageRuleValues v = position(P::Absolute, "10px", "", "", "20px");
                                  v.borderThickness = "thin";
                                  v.borderStyle = "solid";
                                  v.padding = "2";
                                  v.margin = "3";
                                  v.verticalAlign = "middle";
                                  v.floatValue = "left;clear:left";
                                  return v;
                              }(),
                              "IMG {position:absolute;top:10px;left:20px;\r\n\t"
                              "border:thin solid ;\r\n\tpadding:2;\r\n\tmargin:3;\r\n\t"
                              "vertical-align:middle;\r\n\tfloat:left;clear:left;\r\n\t}\r\n"}));

// ---- Class wrappers, STYLE block and LINK tag ------------------------------------------------

TEST(ClassWrap, WrapsTheSelectionAndKeepsIt) {
    // The class name is put in quotes exactly as given, including an inner blank and the empty
    // name.
    const struct {
        const char* element;
        const char* className;
        std::string text;
    } cases[] = {
        {"DIV", "intro", "say <DIV class=\"intro\">Hello</DIV>!"},
        {"SPAN", "a b", "say <SPAN class=\"a b\">Hello</SPAN>!"},
        {"P", "", "say <P class=\"\">Hello</P>!"},
    };
    for (const auto& c : cases) {
        TextBuffer doc("say Hello!", 4, 5);
        // classWrap only builds the open and close tags; html2 puts them around the selected Hello
        // at 4 with length 5.
        const ClassWrap wrap = classWrap(c.element, c.className);
        html2(doc, wrap.open, wrap.close);
        EXPECT_EQ(doc.text(), c.text) << c.element;
        // Hello moves behind the opening tag. For DIV that is 4 + 19 = 23, the length of "say "
        // plus the tag.
        const auto hello = static_cast<long>(c.text.find("Hello"));
        EXPECT_EQ(doc.selStart(), hello) << c.element;
        EXPECT_EQ(doc.selLength(), 5) << c.element;
    }
}

// The document is empty, so the caret ends between the tags at 23, the length of the opening STYLE
// tag.
TEST(StyleBlock, WrapsTheSelectionOrLeavesTheCaretBetween) {
    TextBuffer empty("", 0, 0);
    html2(empty, std::string(kStyleOpen), std::string(kStyleClose));
    EXPECT_EQ(empty.text(), "<STYLE type=\"text/css\"></STYLE>");
    EXPECT_EQ(empty.selStart(), 23);
    EXPECT_EQ(empty.selLength(), 0);

    // The whole of "P {}" is selected and stays selected behind the opening tag: start 23, length
    // 4.
    TextBuffer selected("P {}", 0, 4);
    html2(selected, std::string(kStyleOpen), std::string(kStyleClose));
    EXPECT_EQ(selected.text(), "<STYLE type=\"text/css\">P {}</STYLE>");
    EXPECT_EQ(selected.selStart(), 23);
    EXPECT_EQ(selected.selLength(), 4);
}

TEST(StyleSheetLink, TagHoldsTheHrefAsGivenWithoutLineBreak) {
    EXPECT_EQ(styleSheetLinkTag("css/Site.css"),
              "<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"css/Site.css\">");
    // An empty href still gives the attribute with empty quotes.
    EXPECT_EQ(styleSheetLinkTag(""), "<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"\">");
}

// The text is relative to the document's folder and uses forward slashes even for backslash paths.
// A parent folder gives "../" and the extension's case is kept. The panel folder is used only for
// an untitled document; in the first case it differs and is ignored.
TEST(StyleSheetLink, TextIsRelativeToTheDocumentOrElseThePanelFolder) {
    const struct {
        const char* document;
        const char* panel;
        const char* sheet;
        const char* text;
    } cases[] = {
        {"C:\\web\\index.html", "D:\\other", "C:\\web\\css\\Site.css", "css/Site.css"},
        {"/home/ann/web/index.html", "/tmp", "/home/ann/web/css/Site.CSS", "css/Site.CSS"},
        {"/home/ann/web/index.html", "/tmp", "/home/ann/web/Main.css", "Main.css"},
        {"/home/ann/web/pages/a.html", "/tmp", "/home/ann/web/Main.css", "../Main.css"},
        // untitled: the panel's folder, with or without its separator
        {"", "/home/ann/web", "/home/ann/web/css/Site.css", "css/Site.css"},
        {"", "/home/ann/web/", "/home/ann/web/css/Site.css", "css/Site.css"},
        {"", "C:\\web", "C:\\web\\Look.CSS", "Look.CSS"},
        {"", "/home/ann/web/pages", "/home/ann/web/Main.css", "../Main.css"},
    };
    // Streaming the sheet path names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(styleSheetLinkText(c.document, c.panel, c.sheet), c.text) << c.sheet;
}

// ---- Font family list ----------------------------------------------------------------------

TEST(FontFamily, NamesAddedInTurnWithCommaAndBlankRepeatsKept) {
    // Each call returns a new string: the first name alone in an empty box gives "Arial", and
    // later names follow ", ", as in "Arial, Verdana".
    std::string box;
    for (const char* name : {"Arial", "Verdana", "Arial", "Times New Roman", "serif"})
        box = addFontFamily(box, name);
    EXPECT_EQ(box, "Arial, Verdana, Arial, Times New Roman, serif");
    // Text already typed by hand is kept as it is.
    EXPECT_EQ(addFontFamily(" Foo ,", "cursive"), " Foo ,, cursive");
}

}  // namespace
}  // namespace wrenfold

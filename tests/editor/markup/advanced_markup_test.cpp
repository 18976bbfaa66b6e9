// The form, sound, marquee and script builders over an in-memory document: exact bytes and
// selection after each command.
#include <gtest/gtest.h>

#include "editor/document/TextBuffer.h"
#include "editor/markup/BackgroundSound.h"
#include "editor/markup/FileDrop.h"
#include "editor/markup/Form.h"
#include "editor/markup/Marquee.h"
#include "editor/markup/ScriptBlock.h"
#include "platform/Convert.h"

namespace wrenfold {
namespace {

// ---- FORM ------------------------------------------------------------------------------

TEST(FormTag, NameMethodActionEachAloneAndTogetherInThatOrder) {
    // Each row pairs the three fields, given as name, method and action, with the exact opening
    // tag: an empty field leaves its attribute out, so all three empty give the bare "<FORM>", and
    // set fields always come out as name, method, action whatever else is set.
    const struct {
        FormFields fields;
        const char* tag;
    } cases[] = {
        {{"", "", ""}, "<FORM>"},
        {{"f1", "", ""}, "<FORM name=\"f1\">"},
        {{"", "post", ""}, "<FORM method=\"post\">"},
        {{"", "", "go.cgi"}, "<FORM action=\"go.cgi\">"},
        {{"f1", "post", "go.cgi"}, "<FORM name=\"f1\" method=\"post\" action=\"go.cgi\">"},
        // typed text goes in unchanged, blanks and quotes included
        {{" a b", "PUT", "x\"y"}, "<FORM name=\" a b\" method=\"PUT\" action=\"x\"y\">"},
    };
    // Only the tag builder is checked here, with no document involved.
    for (const auto& c : cases) EXPECT_EQ(formOpenTag(c.fields), c.tag);
}

TEST(FormTag, WrapsTheSelectionWhichStaysSelected) {
    // The buffer takes the text, the selection start and a signed length; 2 and 4 select "word".
    TextBuffer doc("a word b", 2, 4);
    writeForm(doc, {"f1", "post", "go.cgi"});
    const std::string open = "<FORM name=\"f1\" method=\"post\" action=\"go.cgi\">";
    // The opening tag goes in front of the selection and "</FORM>" behind it, so the selected text
    // ends up between them.
    EXPECT_EQ(doc.text(), "a " + open + "word</FORM> b");
    // The selection moves right by the length of the opening tag and keeps covering "word": that
    // tag is 46 bytes, so selStart becomes 48.
    EXPECT_EQ(doc.selStart(), 2 + static_cast<long>(open.size()));
    EXPECT_EQ(doc.selLength(), 4);

    // An empty selection at the end of the text with default fields gives the bare tag pair.
    TextBuffer empty("ab", 2, 0);
    writeForm(empty, {});
    EXPECT_EQ(empty.text(), "ab<FORM></FORM>");
    // The caret ends up between the two tags: 2 plus the 6 bytes of "<FORM>" is 8.
    EXPECT_EQ(empty.selStart(), 8);
    EXPECT_EQ(empty.selLength(), 0);
}

// ---- selection menu and script block: skeletons with the caret inside ---------------------

const std::string kMenu =
    "<SELECT NAME=\"x\" SIZE=\"1\">\r\n\t<OPTION SELECTED VALUE=\"x\">\r\n"
    "\t<OPTION VALUE=\"x\">\r\n</SELECT>";
// Where the first option's text goes: behind the first OPTION tag.
const long kMenuCaret = static_cast<long>(kMenu.find("\r\n\t<OPTION VALUE"));

// The script skeleton has an empty line between the comment markers, and that line is where the
// caret is expected.
const std::string kScript = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n// -->\r\n</SCRIPT>";
// The start of the empty line.
const long kScriptCaret = static_cast<long>(kScript.find("\r\n// -->"));

// One command run on one starting document, with the expected caret and the text that results once
// "Red" is typed there.
struct SkeletonCase {
    const char* title;
    // The command under test; the tests pass it a TextBuffer, so the buffer serves as the
    // EditorOps it needs.
    void (*write)(EditorOps&);
    std::string before;
    // A negative length is a backwards selection: start is the caret end, so (6, -4) in "a word b"
    // selects "word" with the caret after it.
    long start, length;
    std::string after;  // text after the command, then "Red" typed at the caret
    long caret;         // before typing
};

// gtest looks this up by argument-dependent lookup and uses it to name a parameter by its title in
// failure output, instead of dumping the struct's bytes.
void PrintTo(const SkeletonCase& c, std::ostream* os) {
    *os << c.title;
}

class Skeleton : public testing::TestWithParam<SkeletonCase> {};

// The caret is checked before typing. Typing "Red" afterwards and comparing the whole text
// confirms that the byte offset lands inside the skeleton at the expected spot.
TEST_P(Skeleton, LeavesTheCaretWhereTypingGoes) {
    const SkeletonCase& c = GetParam();
    TextBuffer doc(c.before, c.start, c.length);
    c.write(doc);
    EXPECT_EQ(doc.selStart(), c.caret);
    EXPECT_EQ(doc.selLength(), 0);
    // The command must have raised the buffer's focus count at least once.
    EXPECT_GE(doc.focusCount(), 1);
    // With an empty selection this inserts at the caret.
    doc.replaceSelection("Red");
    EXPECT_EQ(doc.text(), c.after);
}

// Builds the expected text by putting "Red" into a copy of the menu at the caret offset; insert
// returns the string, and the function returns a copy of it.
std::string menuWithRed() {
    std::string m = kMenu;
    return m.insert(static_cast<std::size_t>(kMenuCaret), "Red");
}

std::string scriptWithRed() {
    std::string s = kScript;
    return s.insert(static_cast<std::size_t>(kScriptCaret), "Red");
}

// Offset 5 in "<P>\r\n\r\n</P>" lies between the two line breaks, so the menu goes there and the
// second break stays after it. A selected word is kept and pushed behind the menu, which goes in
// at the caret end of the selection. The script block, by contrast, replaces a selection in either
// direction, so both of its selection cases end with the caret at 2 + kScriptCaret.
INSTANTIATE_TEST_SUITE_P(
    Cases, Skeleton,
    testing::Values(SkeletonCase{"menu in an empty line", writeSelectionMenu, "<P>\r\n\r\n</P>", 5,
                                 0, "<P>\r\n" + menuWithRed() + "\r\n</P>", 5 + kMenuCaret},
                    // the selected word stays where it was, behind the menu and no longer selected
                    SkeletonCase{"menu inside a selected word", writeSelectionMenu, "a word b", 2,
                                 4, "a " + menuWithRed() + "word b", 2 + kMenuCaret},
                    // backwards the caret is at the end of the word, so the menu goes in there
                    SkeletonCase{"menu after a word selected backwards", writeSelectionMenu,
                                 "a word b", 6, -4, "a word" + menuWithRed() + " b",
                                 6 + kMenuCaret},
                    SkeletonCase{"script at the caret", writeScriptBlock, "ab", 1, 0,
                                 "a" + scriptWithRed() + "b", 1 + kScriptCaret},
                    SkeletonCase{"script replaces a selected word", writeScriptBlock, "a word b", 2,
                                 4, "a " + scriptWithRed() + " b", 2 + kScriptCaret},
                    SkeletonCase{"script replaces a word selected backwards", writeScriptBlock,
                                 "a word b", 6, -4, "a " + scriptWithRed() + " b",
                                 2 + kScriptCaret}));

// Both skeletons are checked byte for byte on an empty buffer. Neither has a line break after its
// closing tag.
TEST(Skeleton, MenuIsFourLinesWithNoBreakAfterTheLast) {
    TextBuffer doc;
    writeSelectionMenu(doc);
    EXPECT_EQ(doc.text(),
              "<SELECT NAME=\"x\" SIZE=\"1\">\r\n"
              "\t<OPTION SELECTED VALUE=\"x\">\r\n"
              "\t<OPTION VALUE=\"x\">\r\n"
              "</SELECT>");
    TextBuffer script;
    writeScriptBlock(script);
    EXPECT_EQ(script.text(), "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n// -->\r\n</SCRIPT>");
}

// ---- background sound ----------------------------------------------------------------------

TEST(BackgroundSound, EachStyleWithAPathAndEmpty) {
    // The Crescendo markup has a fixed size, and the plugin page is spliced in from PLUGINPAGE.
    const std::string crescendo =
        "<EMBED type=\"music/crescendo\" song=\"snd/a.mid\" "
        "pluginspage=\"" +
        std::string(PLUGINPAGE) + "\" width=200 height=55>";
    const struct {
        SoundStyle style;
        const char* file;
        std::string markup;
    } cases[] = {
        {SoundStyle::Netscape, "snd/a.mid", "<EMBED src=\"snd/a.mid\" autostart=true>"},
        {SoundStyle::Netscape, "", "<EMBED src=\"\" autostart=true>"},
        {SoundStyle::InternetExplorer, "snd/a.mid", "<BGSOUND src=\"snd/a.mid\">"},
        {SoundStyle::InternetExplorer, "", "<BGSOUND src=\"\">"},
        {SoundStyle::Crescendo, "snd/a.mid", crescendo},
        {SoundStyle::Crescendo, "",
         "<EMBED type=\"music/crescendo\" song=\"\" pluginspage=\"" + std::string(PLUGINPAGE) +
             "\" width=200 height=55>"},
    };
    // An empty path still writes the attribute, with nothing between the quotes.
    for (const auto& c : cases) {
        // Labels any failure with the markup of the case being checked.
        SCOPED_TRACE(c.markup);
        // in front of a selection, which stays selected
        TextBuffer doc("abcd", 3, -2);
        writeBackgroundSound(doc, {c.file, c.style});
        EXPECT_EQ(doc.text(), "a" + c.markup + "bcd");
        // The selection shifts by the markup length and keeps its backwards length. For the
        // 25-byte "<BGSOUND src=\"snd/a.mid\">" the caret moves from 3 to 28.
        EXPECT_EQ(doc.selStart(), 3 + static_cast<long>(c.markup.size()));
        EXPECT_EQ(doc.selLength(), -2);
    }
    EXPECT_TRUE(std::string(PLUGINPAGE).ends_with("/dl.html"));
}

// The picked file is written relative to the folder of the active document. Only when the document
// has no path is the panel folder used as the base, and backslashes always come out as forward
// slashes. In the first row the document in C:\web wins over the panel folder D:\other. In the
// fifth row a base of /srv/web/pages and the file /srv/web/a.au give "../a.au". A file on another
// drive has no relative form, so its full path is written.
TEST(BackgroundSound, FieldPathIsRelativeToTheDocumentElseToThePanelFolder) {
    const struct {
        const char* activePath;
        const char* panelFolder;
        const char* picked;
        const char* field;
    } cases[] = {
        {"C:\\web\\index.html", "D:\\other", "C:\\web\\snd\\a.mid", "snd/a.mid"},
        {"/srv/web/sub/page.html", "/tmp", "/srv/web/snd/a.wav", "../snd/a.wav"},
        {"", "/srv/web", "/srv/web/snd/a.au", "snd/a.au"},
        {"", "/srv/web/", "/srv/web/a.au", "a.au"},  // one separator however the folder ends
        {"", "/srv/web/pages", "/srv/web/a.au", "../a.au"},
        {"", "C:\\web", "D:\\snd\\a.mid", "D:/snd/a.mid"},  // another drive stays whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(soundFieldPath(c.activePath, c.panelFolder, c.picked), c.field) << c.picked;
}

// ---- marquee -------------------------------------------------------------------------------

// The fields at their start values, with one change made by f.
template <class F>
MarqueeFields marquee(F f) {
    // Starts from default-constructed fields, so each case differs from the start values in only
    // what f assigns.
    MarqueeFields m;
    f(m);
    return m;
}

// The tail shows that behavior, direction and loop are written even at their start values. Every
// other attribute is left out until it is set.
TEST(MarqueeTag, EachAttributeAlone) {
    // Attributes always come in this order: align, height, width, behavior, scrollamount,
    // scrolldelay, direction, bgcolor, hspace, vspace, loop.
    const std::string tail = " behavior=scroll direction=left loop=infinite>";
    const struct {
        const char* title;
        MarqueeFields fields;
        std::string tag;
    } cases[] = {
        {"start values", MarqueeFields{}, "<MARQUEE" + tail},
        {"align Top", marquee([](auto& m) { m.align = "Top"; }), "<MARQUEE align=top" + tail},
        {"align Middle", marquee([](auto& m) { m.align = "Middle"; }),
         "<MARQUEE align=middle" + tail},
        {"align Bottom", marquee([](auto& m) { m.align = "Bottom"; }),
         "<MARQUEE align=bottom" + tail},
        {"align typed in lower case", marquee([](auto& m) { m.align = "top"; }), "<MARQUEE" + tail},
        {"align other text", marquee([](auto& m) { m.align = "Left"; }), "<MARQUEE" + tail},
        {"height", marquee([](auto& m) { m.height = "50"; }), "<MARQUEE height=50" + tail},
        {"height %", marquee([](auto& m) { m.height = "50", m.heightPercent = true; }),
         "<MARQUEE height=50%" + tail},
        {"height 0 with %", marquee([](auto& m) { m.heightPercent = true; }), "<MARQUEE" + tail},
        {"width", marquee([](auto& m) { m.width = "80"; }), "<MARQUEE width=80" + tail},
        {"width %", marquee([](auto& m) { m.width = "80", m.widthPercent = true; }),
         "<MARQUEE width=80%" + tail},
        {"width 0 with %", marquee([](auto& m) { m.widthPercent = true; }), "<MARQUEE" + tail},
        {"slide", marquee([](auto& m) { m.behavior = MarqueeBehavior::Slide; }),
         "<MARQUEE behavior=slide direction=left loop=infinite>"},
        {"alternate", marquee([](auto& m) { m.behavior = MarqueeBehavior::Alternate; }),
         "<MARQUEE behavior=alternate direction=left loop=infinite>"},
        {"scroll amount", marquee([](auto& m) { m.scrollAmount = "1000"; }),
         "<MARQUEE behavior=scroll scrollamount=1000 direction=left loop=infinite>"},
        {"scroll delay", marquee([](auto& m) { m.scrollDelay = "85"; }),
         "<MARQUEE behavior=scroll scrolldelay=85 direction=left loop=infinite>"},
        {"right", marquee([](auto& m) { m.direction = MarqueeDirection::Right; }),
         "<MARQUEE behavior=scroll direction=right loop=infinite>"},
        {"colour unchecked", marquee([](auto& m) { m.bgColor = wf::rgbColor(255, 0, 0); }),
         "<MARQUEE" + tail},
        {"picked named colour", marquee([](auto& m) {
             // The comma operator runs all three assignments left to right. bgcolor appears only
             // when bgColorOn is set, and a picked colour that has a name is written by that name.
             m.bgColorOn = true, m.bgColor = wf::rgbColor(255, 0, 0), m.bgColorPicked = true;
         }),
         "<MARQUEE behavior=scroll direction=left bgcolor=red loop=infinite>"},
        {"picked colour without name", marquee([](auto& m) {
             // A picked colour with no name is written as # plus upper-case hex per channel: 0x12,
             // 0xAB, 0x0F give #12AB0F.
             m.bgColorOn = true, m.bgColor = wf::rgbColor(0x12, 0xAB, 0x0F), m.bgColorPicked = true;
         }),
         "<MARQUEE behavior=scroll direction=left bgcolor=#12AB0F loop=infinite>"},
        // the untouched swatch: the window colour by its value, even where it has a name
        {"untouched swatch",
         marquee([](auto& m) { m.bgColorOn = true, m.bgColor = wf::rgbColor(255, 255, 255); }),
         "<MARQUEE behavior=scroll direction=left bgcolor=#FFFFFF loop=infinite>"},
        {"hspace", marquee([](auto& m) { m.hspace = "4"; }),
         "<MARQUEE behavior=scroll direction=left hspace=4 loop=infinite>"},
        {"vspace", marquee([](auto& m) { m.vspace = "6"; }),
         "<MARQUEE behavior=scroll direction=left vspace=6 loop=infinite>"},
        {"infinite wins over a loop count", marquee([](auto& m) { m.loop = "3"; }),
         "<MARQUEE" + tail},
        {"loop count", marquee([](auto& m) { m.loopInfinite = false, m.loop = "3"; }),
         "<MARQUEE behavior=scroll direction=left loop=3>"},
        {"loop 0", marquee([](auto& m) { m.loopInfinite = false; }),
         "<MARQUEE behavior=scroll direction=left>"},
        // any text but exactly "0" goes in as typed
        {"typed text", marquee([](auto& m) { m.height = "00", m.width = "", m.hspace = "1,5"; }),
         "<MARQUEE height=00 width= behavior=scroll direction=left hspace=1,5 loop=infinite>"},
    };
    // The title labels a failing case.
    for (const auto& c : cases) EXPECT_EQ(marqueeOpenTag(c.fields), c.tag) << c.title;
}

// Every attribute set at once fixes their relative order. It also shows that the marquee text is
// not part of the opening tag and that 0, 0, 128 is written by name.
TEST(MarqueeTag, AllTogetherInTheirOrder) {
    MarqueeFields m;
    m.text = "News";
    m.align = "Middle";
    m.height = "50";
    m.heightPercent = true;
    m.width = "300";
    m.behavior = MarqueeBehavior::Alternate;
    m.scrollAmount = "12";
    m.scrollDelay = "90";
    m.direction = MarqueeDirection::Right;
    m.bgColorOn = true;
    m.bgColor = wf::rgbColor(0, 0, 128);
    m.bgColorPicked = true;
    m.hspace = "2";
    m.vspace = "3";
    m.loopInfinite = false;
    m.loop = "7";
    EXPECT_EQ(marqueeOpenTag(m),
              "<MARQUEE align=middle height=50% width=300 behavior=alternate scrollamount=12 "
              "scrolldelay=90 direction=right bgcolor=navy hspace=2 vspace=3 loop=7>");
}

// The marquee text goes in right after the opening tag, in front of any selection, and
// "</MARQUEE>" closes behind the selection.
TEST(MarqueeTag, WrapsTheSelectionAndPutsTheTextInFrontOfIt) {
    const std::string open = "<MARQUEE behavior=scroll direction=left loop=infinite>";
    MarqueeFields m;
    m.text = "Hi";

    TextBuffer empty("ab", 1, 0);
    writeMarquee(empty, m);
    EXPECT_EQ(empty.text(), "a" + open + "Hi</MARQUEE>b");
    // The opening tag is 54 bytes, so the caret lands at 1 + 54 + 2 = 57, just past "Hi".
    EXPECT_EQ(empty.selStart(), 1 + static_cast<long>(open.size()) + 2);  // behind the text
    EXPECT_EQ(empty.selLength(), 0);

    TextBuffer selected("a word b", 6, -4);
    writeMarquee(selected, m);
    EXPECT_EQ(selected.text(), "a " + open + "Hiword</MARQUEE> b");
    // The backwards word now runs from 58 to 62, and the caret stays at its end, 62.
    EXPECT_EQ(selected.selStart(), 2 + static_cast<long>(open.size()) + 2 + 4);
    EXPECT_EQ(selected.selLength(), -4);  // still the word, still backwards

    // Default fields have empty text, so only the tag pair goes in.
    TextBuffer noText("ab", 1, 0);
    writeMarquee(noText, MarqueeFields{});
    EXPECT_EQ(noText.text(), "a" + open + "</MARQUEE>b");
}

}  // namespace
}  // namespace wrenfold

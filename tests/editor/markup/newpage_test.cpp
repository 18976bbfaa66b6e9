// The new-page skeleton over an in-memory document: exact bytes, caret and edits per line.
#include "editor/markup/NewPage.h"

#include <gtest/gtest.h>

#include "editor/document/TextBuffer.h"

using namespace wrenfold;

namespace {

// Returns default-constructed values, for which the expected page has an empty TITLE, no META line
// and the BODY line in kDefaultBody.
NewPageValues defaults() {
    return {};
}

// Only the keywords field is set, so the expected head gets the keywords META line alone; an empty
// description adds no META line.
NewPageValues keywordsOnly() {
    NewPageValues v;
    v.keywords = "wrens, birds";
    return v;
}

// The ampersand, quotes and angle brackets appear raw in the expected TITLE and content attribute,
// so the skeleton writes these values with no escaping.
NewPageValues descriptionOnly() {
    NewPageValues v;
    v.title = "Wren & Co";
    v.description = "A page \"about\" <wrens>";
    return v;
}

// Every field is set. The expected text puts the description META before the keywords META and the
// background attribute after all five colours. A colour is written with its low byte first:
// 0xCCFFFF becomes #FFFFCC and 0x12ab34 becomes #34AB12.
NewPageValues everything() {
    NewPageValues v;
    v.title = "Nest";
    v.description = "Nests";
    v.keywords = "nest,twig";
    v.backgroundImage = "../images/bark.gif";
    v.background = 0xCCFFFF;   // pale yellow: not a named colour
    v.text = 0x000080;         // maroon
    v.link = 0x12ab34;         // lower-case digits in, upper-case out
    v.visitedLink = 0x808000;  // teal
    v.activeLink = 0x00FF00;   // lime
    return v;
}

struct SkeletonCase {
    const char* name;
    // A function pointer rather than a value, so each case builds its NewPageValues only when the
    // test body runs.
    NewPageValues (*values)();
    std::string text;
};

// The BODY line expected when no colour is changed: each default colour is written by name.
const std::string kDefaultBody =
    "<BODY bgcolor=\"white\" text=\"black\" link=\"blue\" vlink=\"purple\" alink=\"red\">";

class NewPageSkeleton : public testing::TestWithParam<SkeletonCase> {};

TEST_P(NewPageSkeleton, AppendsEveryLineAndLeavesTheCaretInsideTheBody) {
    const SkeletonCase& c = GetParam();
    TextBuffer doc;
    std::string openTag;
    // openTag is an out parameter that the writer fills with the line it wrote.
    appendNewPage(doc, c.values(), openTag);

    EXPECT_EQ(doc.text(), c.text);
    // The caret stands at the start of the middle of the three empty lines before </BODY>.
    const std::string tail = "\r\n\r\n</BODY>\r\n</HTML>\r\n";
    // The next line subtracts two size_t values, so without this guard a short text would wrap
    // around to a huge caret.
    ASSERT_GE(doc.text().size(), tail.size());
    // For Defaults the tail is 22 bytes, so the caret sits 22 bytes before the end.
    EXPECT_EQ(doc.selStart(), static_cast<long>(doc.text().size() - tail.size()));
    EXPECT_EQ(doc.selLength(), 0);
    EXPECT_EQ(doc.focusCount(), 1);
    // One edit per line.
    long lines = 0;
    // Counts the CRLF pairs in the expected text. Stepping past each pair counts it once, and the
    // blank lines count too, because each of them is its own edit.
    for (std::size_t p = 0; (p = c.text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    EXPECT_EQ(doc.changeCount(), lines);
    // The scratch string holds the BODY line.
    EXPECT_NE(c.text.find("\r\n" + openTag + "\r\n"), std::string::npos) << openTag;
}

// The lambda makes each case's name the test name, so the names must be unique and made of
// letters, digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Pages, NewPageSkeleton,
    testing::Values(
        SkeletonCase{"Defaults", defaults,
                     "<HTML>\r\n\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n\r\n" + kDefaultBody +
                         "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        SkeletonCase{"KeywordsOnly", keywordsOnly,
                     "<HTML>\r\n\r\n<HEAD>\r\n<TITLE></TITLE>\r\n"
                     "<META name=\"keywords\" content=\"wrens, birds\">\r\n</HEAD>\r\n\r\n" +
                         kDefaultBody + "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        SkeletonCase{"DescriptionOnlyUnescaped", descriptionOnly,
                     "<HTML>\r\n\r\n<HEAD>\r\n<TITLE>Wren & Co</TITLE>\r\n"
                     "<META name=\"description\" content=\"A page \"about\" <wrens>\">\r\n"
                     "</HEAD>\r\n\r\n" +
                         kDefaultBody + "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        SkeletonCase{"Everything", everything,
                     "<HTML>\r\n\r\n<HEAD>\r\n<TITLE>Nest</TITLE>\r\n"
                     "<META name=\"description\" content=\"Nests\">\r\n"
                     "<META name=\"keywords\" content=\"nest,twig\">\r\n</HEAD>\r\n\r\n"
                     "<BODY bgcolor=\"#FFFFCC\" text=\"maroon\" link=\"#34AB12\" "
                     "vlink=\"teal\" alink=\"lime\" background=\"../images/bark.gif\">\r\n"
                     "\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"}),
    [](const testing::TestParamInfo<SkeletonCase>& info) { return std::string(info.param.name); });

}  // namespace

// The string helpers of the markup builders.
#include "editor/document/myutils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wrenfold::test {
namespace {

struct DotsCase {
    std::string entry, before, after;
};

// Both helpers split at the last "..": "a..b..c" gives "a..b" and "c", and in "x...y" the last
// pair is bytes 2-3, so the parts are "x." and "y". Without a pair of dots, both parts are empty.
TEST(TextDots, SplitAtTheLastPairOfDots) {
    const std::vector<DotsCase> cases = {
        {"<B>..</B>", "<B>", "</B>"},
        {"a..b..c", "a..b", "c"},
        {"x...y", "x.", "y"},
        {"..", "", ""},
        {"....", "..", ""},
        {"no dots", "", ""},
        {"one.dot", "", ""},
        {"", "", ""},
        {"<A HREF=\"x\">..</A>\r\n", "<A HREF=\"x\">", "</A>\r\n"},
        {"tail..", "tail", ""},
    };
    // Each helper is checked on its own on the same entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(TextBeforeDots(c.entry), c.before);
        EXPECT_EQ(TextAfterDots(c.entry), c.after);
    }
}

struct BlankCase {
    std::string entry, before;
};

// Only a space counts as a blank, so "a\tb c" stops before the space. No space, or a leading one,
// gives an empty string.
TEST(TextBeforeBlankTest, TextInFrontOfTheFirstBlank) {
    const std::vector<BlankCase> cases = {
        {"&amp; ampersand", "&amp;"},
        {"&nbsp; non breaking space", "&nbsp;"},
        {"&copy;", ""},
        {" leading", ""},
        {"", ""},
        {"a\tb c", "a\tb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(TextBeforeBlank(c.entry), c.before);
    }
}

struct UrlCase {
    std::string base, target, expected;
};

TEST(RelativeUrlTest, WindowsPathsAsWritten) {
    const std::vector<UrlCase> cases = {
        {"C:\\web\\", "C:\\web\\a.gif", "a.gif"},
        {"C:\\web\\", "C:\\web\\img\\a.gif", "img/a.gif"},
        {"C:\\web\\sub\\", "C:\\web\\img\\a.gif", "../img/a.gif"},
        {"C:\\web\\sub\\", "C:\\web\\a.gif", "../a.gif"},
        {"C:\\Web\\", "c:\\web\\IMG\\a.gif", "IMG/a.gif"},
        {"C:\\web\\", "D:\\img\\a.gif", "D:/img/a.gif"},
        {"C:\\web", "C:\\web\\a.gif", "web/a.gif"},
        {"C:\\web\\index.html", "C:\\web\\img\\a.gif", "img/a.gif"},
        {"C:\\a\\b\\c\\", "C:\\a\\x\\y\\p.gif", "../../x/y/p.gif"},
        {"\\\\server\\share\\web\\", "\\\\server\\share\\web\\a.gif", "a.gif"},
        {"\\\\server\\share\\web\\", "\\\\other\\share\\a.gif", "//other/share/a.gif"},
        {"\\\\Server\\Share\\web\\", "\\\\server\\share\\img\\a.gif", "../img/a.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + " -> " + c.target);
        EXPECT_EQ(RelativeUrl(c.base, c.target), c.expected);
    }
}

// Unlike a different drive, a different tree is reached upwards: from /home/u/web/ to /srv/pics it
// takes three "../". Case is ignored here too, so Web matches web.
TEST(RelativeUrlTest, PosixPaths) {
    const std::vector<UrlCase> cases = {
        {"/home/u/web/", "/home/u/web/a.gif", "a.gif"},
        {"/home/u/web/", "/home/u/web/img/a.gif", "img/a.gif"},
        {"/home/u/web/sub/", "/home/u/web/img/a.gif", "../img/a.gif"},
        {"/home/u/web/sub/", "/home/u/web/a.gif", "../a.gif"},
        {"/home/u/web", "/home/u/web/a.gif", "web/a.gif"},
        {"/home/u/web/", "/srv/pics/a.gif", "../../../srv/pics/a.gif"},
        {"/home/u/Web/", "/home/u/web/IMG/a.gif", "IMG/a.gif"},
        {"/", "/a.gif", "a.gif"},
        {"/home/u/web/", "/home/u/web/img/a:b.gif", "img/a:b.gif"},  // a colon is no drive here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + " -> " + c.target);
        EXPECT_EQ(RelativeUrl(c.base, c.target), c.expected);
    }
}

struct ColorCase {
    std::string text, html;
};

// Names with a lower-case "cl" lose the prefix and are lower-cased. A "$00BBGGRR" value has its
// byte pairs reversed, so "$00563412" gives "#123456".
TEST(HtmlColorTest, NamesAndHexValues) {
    const std::vector<ColorCase> cases = {
        {"clWhite", "white"},     {"clMoneyGreen", "moneygreen"},
        {"clWindow", "window"},   {"clNavy", "navy"},
        {"$00563412", "#123456"}, {"$00ABCDEF", "#EFCDAB"},
        {"$00000000", "#000000"}, {"CLRED", "#ED"},  // not a name: "cl" counts in lower case only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HtmlColor(c.text), c.html);
    }
}

}  // namespace
}  // namespace wrenfold::test

// Uses the active document's folder with a trailing separator. When the active name is empty or
// has no folder, it uses the panel's folder, adding a separator only if one is missing. Both empty
// give an empty base.
TEST(LinkBaseFolder, DocumentsFolderElseThePanelsFolder) {
    const struct {
        const char* active;
        const char* panel;
        const char* base;
    } cases[] = {
        {"C:\\web\\index.html", "D:\\other", "C:\\web\\"},
        {"/srv/web/page.html", "/tmp", "/srv/web/"},
        {"", "/srv/web", "/srv/web/"},
        {"", "/srv/web/", "/srv/web/"},
        {"Untitled", "/srv/web", "/srv/web/"},  // a name without a folder counts as untitled
        {"", "", ""},
    };
    // Called by its full name because this test sits outside the namespaces.
    for (const auto& c : cases)
        EXPECT_EQ(wrenfold::linkBaseFolder(c.active, c.panel), c.base) << c.active << " | " << c.panel;
}

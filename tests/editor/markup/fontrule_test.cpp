// The font tag and the horizontal rule over TextBuffer: attribute order, "0" left out, values
// unchanged.
#include "editor/markup/FontRule.h"

#include <gtest/gtest.h>

#include "editor/document/TextBuffer.h"

using namespace wrenfold;

namespace {

// Each case starts from "say Home now" with "Home" selected (start 4, length 4). The opening tag
// goes in front of the selection and "</FONT>" goes behind it, so the selection stays on "Home".
// The cases show that face and size are written verbatim, including commas, empty list items and a
// leading "+". A size of exactly "0" is left out, but an empty size still gives "size=". The
// colour is written only when the bool is true.
TEST(FontTag, WrapsTheSelectionWithFaceSizeColourInOrder) {
    const struct {
        FontValues values;
        const char* open;
    } cases[] = {
        {{"", "0", false, "clBlack"}, "<FONT>"},
        {{"Arial, Verdana, sans-serif", "0", false, "clRed"},
         "<FONT face=Arial, Verdana, sans-serif>"},
        {{"m, mo, mon, mono", "0", false, ""}, "<FONT face=m, mo, mon, mono>"},
        {{", , x", "0", false, ""}, "<FONT face=, , x>"},
        {{"", "3", false, ""}, "<FONT size=3>"},
        {{"", "", false, ""}, "<FONT size=>"},
        {{"", "+1", false, ""}, "<FONT size=+1>"},
        {{"", "0", true, "clBlack"}, "<FONT color=\"black\">"},
        {{"", "0", true, "$00563412"}, "<FONT color=\"#123456\">"},
        {{"Arial", "7", true, "clRed"}, "<FONT face=Arial size=7 color=\"red\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        TextBuffer doc("say Home now", 4, 4);
        insertFont(doc, c.values);
        EXPECT_EQ(doc.text(), std::string("say ") + c.open + "Home</FONT> now");
        // The selection start moves right by the opening tag's length and nothing else. For
        // example, "<FONT size=3>" is 13 characters, so 4 + 13 gives 17.
        EXPECT_EQ(doc.selStart(), 4 + static_cast<long>(std::string(c.open).size()));
        EXPECT_EQ(doc.selLength(), 4);
    }
}

// The rule goes in at a bare caret between "a" and "b", with no closing tag. Align comes out
// lowercased only for "Left", "Right" and "Center" spelled exactly so, which is why "center" and
// "Centre" give none. Size and width are left out only when they are exactly "0", so "" and "00"
// are still written. "noshade" always comes last.
TEST(RuleTag, AlignSizeWidthNoshadeInOrder) {
    const struct {
        RuleValues values;
        const char* tag;
    } cases[] = {
        {{"", "0", "0", false}, "<HR>"},
        {{"Center", "2", "300", true}, "<HR align=center size=2 width=300 noshade>"},
        {{"Left", "0", "0", false}, "<HR align=left>"},
        {{"Right", "0", "50%", false}, "<HR align=right width=50%>"},
        {{"center", "0", "0", false}, "<HR>"},
        {{"Centre", "0", "0", true}, "<HR noshade>"},
        {{"", "", "0", false}, "<HR size=>"},
        {{"", "0", "00", false}, "<HR width=00>"},
    };
    for (const auto& c : cases) {
        TextBuffer doc("ab", 1, 0);
        insertRule(doc, c.values);
        EXPECT_EQ(doc.text(), std::string("a") + c.tag + "b");
        // The caret ends behind the tag. For example, "<HR>" is 4 characters, so the caret goes
        // from 1 to 5.
        EXPECT_EQ(doc.selStart(), 1 + static_cast<long>(std::string(c.tag).size()));
    }
}

}  // namespace

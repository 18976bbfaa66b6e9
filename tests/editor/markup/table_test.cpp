// The table wizard over a document in memory: each TABLE attribute alone and all together in
// their order, the caption line, cell order, row and column counts as typed, cell texts kept
// unchanged, the selection kept behind the table, and bad counts that write nothing.
#include "editor/markup/Table.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/document/TextBuffer.h"
#include "platform/Convert.h"
#include "platform/Error.h"

namespace wrenfold {
namespace {

// set changes default TableValues, so each case names only the fields it alters. Some lambdas join
// two assignments with the comma operator, and both assignments take effect.
struct TagCase {
    const char* title;
    std::function<void(TableValues&)> set;
    std::string tag;
};

void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.title;
}

class TableTag : public testing::TestWithParam<TagCase> {};

// Only tableOpenTag is called here, with no buffer, so this checks the tag string alone.
TEST_P(TableTag, HasTheGivenAttributesInOrder) {
    TableValues v;
    GetParam().set(v);
    EXPECT_EQ(tableOpenTag(v), GetParam().tag);
}

// Attributes always come out in the order cellpadding, cellspacing, width, border, align, valign,
// bgcolor. Numbers are unquoted and the colour is quoted. bgcolor appears only when bkgColor is
// true; 0x800000 is written by name, while rgbColor(0x12, 0x34, 0x56) becomes "#123456".
INSTANTIATE_TEST_SUITE_P(
    Table, TableTag,
    testing::Values(
        TagCase{"Defaults", [](TableValues&) {}, "<TABLE>"},
        TagCase{"Padding", [](TableValues& v) { v.padding = "4"; }, "<TABLE cellpadding=4>"},
        TagCase{"Spacing", [](TableValues& v) { v.spacing = "7"; }, "<TABLE cellspacing=7>"},
        TagCase{"Width", [](TableValues& v) { v.width = "640"; }, "<TABLE width=640>"},
        TagCase{"WidthPercent", [](TableValues& v) { v.width = "50", v.widthPercent = true; },
                "<TABLE width=50%>"},
        TagCase{"PercentWithWidthZero", [](TableValues& v) { v.widthPercent = true; }, "<TABLE>"},
        TagCase{"WidthThousand", [](TableValues& v) { v.width = "1000"; }, "<TABLE width=1000>"},
        TagCase{"Border", [](TableValues& v) { v.border = "3"; }, "<TABLE border=3>"},
        TagCase{"Align", [](TableValues& v) { v.align = "right"; }, "<TABLE align=right>"},
        TagCase{"VAlign", [](TableValues& v) { v.valign = "bottom"; }, "<TABLE valign=bottom>"},
        TagCase{"NamedColour", [](TableValues& v) { v.bkgColor = true, v.color = 0x800000; },
                "<TABLE bgcolor=\"navy\">"},
        TagCase{"OtherColour",
                [](TableValues& v) { v.bkgColor = true, v.color = wf::rgbColor(0x12, 0x34, 0x56); },
                "<TABLE bgcolor=\"#123456\">"},
        TagCase{"ColourNotChecked", [](TableValues& v) { v.color = 0x800000; }, "<TABLE>"},
        // Only exactly "0" leaves a number out; other texts go in as typed.
        TagCase{"TextsAsTyped",
                [](TableValues& v) { v.padding = "00", v.border = "", v.width = "1,5"; },
                "<TABLE cellpadding=00 width=1,5 border=>"},
        TagCase{"AllInOrder",
                [](TableValues& v) {
                    // The fields are set in nearly the reverse of the tag order, so the expected
                    // tag proves that the order comes from tableOpenTag, not from the order of
                    // assignment.
                    v.bkgColor = true, v.color = 0xFFFFFF, v.valign = "middle", v.align = "left";
                    v.border = "2", v.width = "90", v.widthPercent = true, v.spacing = "6";
                    v.padding = "5";
                },
                "<TABLE cellpadding=5 cellspacing=6 width=90% border=2 align=left valign=middle "
                "bgcolor=\"white\">"}));

struct TableCase {
    const char* title;
    std::function<void(TableValues&)> set;
    std::string table;  // written in front of "xy" with the caret at 0
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.title;
}

class TableWriting : public testing::TestWithParam<TableCase> {};

// The caret starts at 0 in "xy", so the table goes in front and the caret ends at the table's
// size.
TEST_P(TableWriting, WritesLineByLineAtTheCaret) {
    TableValues v;
    GetParam().set(v);
    TextBuffer doc("xy", 0, 0);
    writeTable(doc, v);
    EXPECT_EQ(doc.text(), GetParam().table + "xy");
    EXPECT_EQ(doc.selStart(), static_cast<long>(GetParam().table.size()));
    EXPECT_EQ(doc.selLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableWriting,
    testing::Values(
        TableCase{"Defaults", [](TableValues&) {},
                  "<TABLE>\r\n<TR>\r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>\r\n"},
        TableCase{"CaptionLineWithFiveBlanks", [](TableValues& v) { v.caption = "Birds"; },
                  "<TABLE>\r\n     <CAPTION>Birds</CAPTION>\r\n<TR>\r\n\t<TD></TD>\r\n</TR>\r\n"
                  "</TABLE>\r\n"},
        TableCase{"TwoRowsThreeColumnsRowByRow",
                  [](TableValues& v) {
                      v.rows = "2", v.columns = "3";
                      // Cells are indexed as [row][column], and the expected TD lines follow them
                      // row by row.
                      v.cells = {{"r0k0", "r0k1", "r0k2"}, {"r1k0", "r1k1", "r1k2"}};
                  },
                  "<TABLE>\r\n"
                  "<TR>\r\n\t<TD>r0k0</TD>\r\n\t<TD>r0k1</TD>\r\n\t<TD>r0k2</TD>\r\n</TR>\r\n"
                  "<TR>\r\n\t<TD>r1k0</TD>\r\n\t<TD>r1k1</TD>\r\n\t<TD>r1k2</TD>\r\n</TR>\r\n"
                  "</TABLE>\r\n"},
        TableCase{"RowsZero",
                  [](TableValues& v) {
                      // With zero rows there is no TR line even though cells are given, and the
                      // caption line is still written.
                      v.rows = "0", v.columns = "2", v.caption = "c";
                      v.cells = {{"a", "b"}};
                  },
                  "<TABLE>\r\n     <CAPTION>c</CAPTION>\r\n</TABLE>\r\n"},
        TableCase{"ColumnsZero", [](TableValues& v) { v.rows = "2", v.columns = "0"; },
                  "<TABLE>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n</TABLE>\r\n"},
        TableCase{"MissingCellsEmpty",
                  [](TableValues& v) {
                      // The grid is shorter than the counts, so every missing cell is written as
                      // an empty TD.
                      v.rows = "2", v.columns = "2";
                      v.cells = {{"only"}};
                  },
                  "<TABLE>\r\n<TR>\r\n\t<TD>only</TD>\r\n\t<TD></TD>\r\n</TR>\r\n"
                  "<TR>\r\n\t<TD></TD>\r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>\r\n"},
        TableCase{
            "CellAndCaptionTextsUnchanged",
            [](TableValues& v) {
                // Rows are left at the default, which gives one row, as in the Defaults case.
                v.columns = "2", v.caption = "<I>x</I>";
                v.cells = {{"<B>bold</B>", "line1\r\nline2 \"q\" &amp;"}};
            },
            "<TABLE>\r\n     <CAPTION><I>x</I></CAPTION>\r\n<TR>\r\n\t<TD><B>bold</B></TD>\r\n"
            "\t<TD>line1\r\nline2 \"q\" &amp;</TD>\r\n</TR>\r\n</TABLE>\r\n"},
        TableCase{"AttributesOnTheFirstLine",
                  [](TableValues& v) { v.border = "1", v.width = "0", v.widthPercent = true; },
                  "<TABLE border=1>\r\n<TR>\r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>\r\n"}));

TEST(TableWriting, SelectionStaysSelectedBehindTheTable) {
    const std::string table = "<TABLE>\r\n<TR>\r\n\t<TD>c</TD>\r\n</TR>\r\n</TABLE>\r\n";
    for (long start : {1L, 3L}) {
        // A negative length selects backwards from start. In both directions the table goes in at
        // 1, in front of bc, and the selection keeps its direction.
        const long length = start == 1 ? 2 : -2;  // bc forwards, then backwards
        TextBuffer doc("abcd", start, length);
        TableValues v;
        v.cells = {{"c"}};
        writeTable(doc, v);
        EXPECT_EQ(doc.text(), "a" + table + "bcd");
        // Start 3 with length -2 becomes 3 + table.size() with the same -2.
        EXPECT_EQ(doc.selStart(), start + static_cast<long>(table.size()));
        EXPECT_EQ(doc.selLength(), length);
    }
}

// A bad count stops the wizard before its first line: not even the TABLE and caption lines.
TEST(TableWriting, BadRowOrColumnCountWritesNothing) {
    // bad is the text the error quotes: the rows text when that is invalid, otherwise the columns
    // text. A leading blank and a thousands separator are both rejected.
    const struct {
        const char* rows;
        const char* columns;
        const char* bad;
    } cases[] = {{"", "1", ""},     {"x", "1", "x"},         {"1", "", ""},
                 {"2", "3y", "3y"}, {"1,000", "1", "1,000"}, {"1", " 1", " 1"}};
    for (const auto& c : cases) {
        TextBuffer doc("abcd", 1, 2);
        TableValues v;
        // The caption is set, so any line written before the check would show up in the text.
        v.caption = "cap";
        v.rows = c.rows;
        v.columns = c.columns;
        try {
            writeTable(doc, v);
            ADD_FAILURE() << "no error for " << c.rows << " x " << c.columns;
        } catch (const wf::Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(c.bad) + "' is not a valid integer value");
        }
        EXPECT_EQ(doc.text(), "abcd");
        // A count of zero shows that no edit was made, not even one that was made and then undone.
        EXPECT_EQ(doc.changeCount(), 0);
        EXPECT_EQ(doc.selStart(), 1);
        EXPECT_EQ(doc.selLength(), 2);
    }
}

}  // namespace
}  // namespace wrenfold

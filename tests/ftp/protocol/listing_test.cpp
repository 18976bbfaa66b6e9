// Listing parser from tables of raw server lines.
#include <gtest/gtest.h>

#include "ftp/protocol/FtpListing.h"

namespace sorxfer {
namespace {

// entry says whether the line should give an entry. attribute and name are checked only when it is
// true.
struct LineCase {
    const char* line;
    bool entry;
    const char* attribute;
    const char* name;
};

class ListingLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ListingLine, GivesAttributeAndName) {
    const LineCase& c = GetParam();
    ListingEntry e;
    // The return value alone tells whether the line was taken as an entry.
    ASSERT_EQ(parseListingLine(c.line, e), c.entry) << c.line;
    // Rejected lines get no check on their fields, since e may hold anything.
    if (!c.entry) return;
    EXPECT_EQ(e.attribute, c.attribute) << c.line;
    EXPECT_EQ(e.name, c.name) << c.line;
}

// Each case is named lineN by its index in the table. The table covers Unix long lines, names with
// blanks, links, and DOS lines, which get a made-up attribute. It also has lines that must be
// rejected: "total", empty, too few fields and an unknown DOS marker.
INSTANTIATE_TEST_SUITE_P(
    Table, ListingLine,
    ::testing::Values(
        LineCase{"-rw-r--r--   1 owner    group        1234 Jan 31 12:34 index.html", true,
                 "-rw-r--r--", "index.html"},
        LineCase{"drwxr-xr-x   2 owner    group        4096 Dec  1  2020 images", true,
                 "drwxr-xr-x", "images"},
        // A name with blanks keeps them all, doubled and trailing ones too.
        LineCase{"-rw-r--r--   1 owner    group          10 Feb  3 09:05 data files", true,
                 "-rw-r--r--", "data files"},
        LineCase{"-rw-r--r--   1 owner    group          10 Feb  3 09:05 a  b ", true, "-rw-r--r--",
                 "a  b "},
        LineCase{"-rw-r--r--   1 owner    group          10 Feb  3 09:05  lead", true, "-rw-r--r--",
                 " lead"},
        // A name that looks like a date does not confuse the parser.
        LineCase{"-rw-r--r--   1 owner    group          10 Feb  3 09:05 Jan 1 2020", true,
                 "-rw-r--r--", "Jan 1 2020"},
        LineCase{"lrwxrwxrwx   1 owner    group           7 Mar 10 10:00 my link -> target dir",
                 true, "lrwxrwxrwx", "my link"},
        // Only a link's name is cut at the arrow.
        LineCase{"-rw-r--r--   1 owner    group           7 Mar 10 10:00 a -> b", true,
                 "-rw-r--r--", "a -> b"},
        // Numeric owner and group, no group at all (8 fields), ISO dates.
        LineCase{"drwxr-xr-x 2 1000 1000 4096 Apr 30 23:59 dir", true, "drwxr-xr-x", "dir"},
        LineCase{"-rw-r--r-- 1 owner 1234 May  5 2019 eight fields", true, "-rw-r--r--",
                 "eight fields"},
        LineCase{"-rw-r--r-- 1 owner group 5 2024-01-31 08:00 iso name", true, "-rw-r--r--",
                 "iso name"},
        LineCase{"drwxr-xr-x   2 owner    group        4096 Jan 31 12:34 .", true, "drwxr-xr-x",
                 "."},
        LineCase{"-rw-r--r--   1 owner    group        1234 Jan 31 12:34 crlf.txt\r", true,
                 "-rw-r--r--", "crlf.txt"},
        LineCase{"-rw-r--r--   1 o g 1234 Jan 31 12:34 caf\xc3\xa9 \xe9", true, "-rw-r--r--",
                 "caf\xc3\xa9 \xe9"},
        // No recognisable date: the last field, as before.
        LineCase{"a b c d e f g last", true, "a", "last"}, LineCase{"total 12", false, "", ""},
        LineCase{"", false, "", ""}, LineCase{"-rw-r--r-- 1 owner group 10 Jan", false, "", ""},
        // DOS form.
        LineCase{"01-31-24  02:15PM       <DIR>          Program Files", true, "d---------",
                 "Program Files"},
        LineCase{"12-01-2020  09:00AM              1234 read me.txt", true, "----------",
                 "read me.txt"},
        LineCase{"01-31-24  14:15                 0 empty", true, "----------", "empty"},
        LineCase{"01-31-24  02:15PM       <JUNK>  x", false, "", ""}),
    [](const auto& info) { return "line" + std::to_string(info.index); });

// Lines ending in CRLF, LF, or nothing at all are all read. The "total" and empty lines give no
// entry.
TEST(Listing, KeepsTheServersOrderAndSkipsOtherLines) {
    const std::string text =
        "total 3\r\n"
        "drwxr-xr-x 2 o g 4096 Jan  1 10:00 zeta\r\n"
        "-rw-r--r-- 1 o g 1 Jan  1 10:00 alpha\r\n"
        "\r\n"
        "lrwxrwxrwx 1 o g 5 Jan  1 10:00 beta -> alpha\n"
        "-rw-r--r-- 1 o g 1 Jan  1 10:00 no line end";
    const auto entries = parseListing(text);
    // Four entries come from the six raw lines.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "zeta");
    EXPECT_EQ(entries[1].name, "alpha");
    EXPECT_EQ(entries[2].name, "beta");
    // The link keeps its own attribute, and its name is cut at the arrow.
    EXPECT_EQ(entries[2].attribute, "lrwxrwxrwx");
    EXPECT_EQ(entries[3].name, "no line end");
}

TEST(Listing, EmptyListingGivesNoEntries) {
    EXPECT_TRUE(parseListing("").empty());
    // A listing with only a "total" line gives no entries.
    EXPECT_TRUE(parseListing("total 0\r\n").empty());
}

TEST(Mlsd, LinesGiveTypeAndExactName) {
    // Type names are matched regardless of letter case. unix.mode becomes a permission string, so
    // 0755 gives drwxr-xr-x and 644 gives -rw-r--r--. The name is everything after the first "; ",
    // semicolons and blanks included. cdir and pdir lines, and lines with no "; ", give no entry.
    const LineCase cases[] = {
        {"type=file;size=12;modify=20240131123400; index.html", true, "----------", "index.html"},
        {"type=dir;size=0;perm=el; sub", true, "d---------", "sub"},
        {"Type=DIR;unix.mode=0755; with mode", true, "drwxr-xr-x", "with mode"},
        {"type=file;unix.mode=644; a", true, "-rw-r--r--", "a"},
        {"type=file; name;with=facts; and  blanks ", true, "----------",
         "name;with=facts; and  blanks "},
        {"type=file;size=1;  leading blank", true, "----------", " leading blank"},
        {"type=OS.unix=slink:/target; link", true, "l---------", "link"},
        {"type=OS.unix=symlink; link2", true, "l---------", "link2"},
        {"type=OS.unix=chr-13/29; device", true, "?---------", "device"},
        {"type=file;size=3; crlf\r", true, "----------", "crlf"},
        {"type=cdir; .", false, "", ""},
        {"type=pdir; ..", false, "", ""},
        {"type=file;no-name", false, "", ""},
        {"", false, "", ""},
    };
    for (const LineCase& c : cases) {
        ListingEntry e;
        ASSERT_EQ(parseMlsdLine(c.line, e), c.entry) << c.line;
        if (!c.entry) continue;
        EXPECT_EQ(e.attribute, c.attribute) << c.line;
        EXPECT_EQ(e.name, c.name) << c.line;
    }
    // parseMlsd keeps the server's order and drops the cdir line.
    const auto entries = parseMlsd("type=cdir; .\r\ntype=dir; z\r\ntype=file; a\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "z");
    EXPECT_EQ(entries[1].name, "a");
}

}  // namespace
}  // namespace sorxfer

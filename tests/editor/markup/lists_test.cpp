// The list wizards over a document in memory: every numbering and bullet type with and without
// a selection, the row count as typed, item texts kept unchanged, a bad row count that writes
// nothing, and the definition-list skeleton with its caret.
#include "editor/markup/Lists.h"

#include <gtest/gtest.h>

#include "editor/document/TextBuffer.h"
#include "platform/Error.h"

namespace wrenfold {
namespace {

enum class ListKind { Ordered, Unordered };

struct ListCase {
    const char* title;
    ListKind kind;
    int type;  // OrderedListType or BulletType as a number
    std::string rows;
    std::vector<std::string> items;
    long start, length;  // selection of "abcd" before
    std::string text;    // after
    long afterStart, afterLength;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.title;
}

void writeList(TextBuffer& doc, const ListCase& c) {
    if (c.kind == ListKind::Ordered)
        writeOrderedList(doc, {static_cast<OrderedListType>(c.type), c.rows, c.items});
    else
        writeUnorderedList(doc, {static_cast<BulletType>(c.type), c.rows, c.items});
}

class ListWriting : public testing::TestWithParam<ListCase> {};

TEST_P(ListWriting, GivesTextAndSelection) {
    const ListCase& c = GetParam();
    TextBuffer doc("abcd", c.start, c.length);
    writeList(doc, c);
    EXPECT_EQ(doc.text(), c.text);
    EXPECT_EQ(doc.selStart(), c.afterStart);
    EXPECT_EQ(doc.selLength(), c.afterLength);
}

constexpr auto OL = ListKind::Ordered;
constexpr auto UL = ListKind::Unordered;
const std::vector<std::string> kTwo = {"oak", "elm"};
// "a" + "<OL...>\r\n\t<LI>oak\r\n\t<LI>elm\r\n</OL>\r\n" + rest
std::string olTwo(const std::string& tag) {
    return tag + "\r\n\t<LI>oak\r\n\t<LI>elm\r\n</OL>\r\n";
}
std::string ulTwo(const std::string& tag) {
    return tag + "\r\n\t<LI>oak\r\n\t<LI>elm\r\n</UL>\r\n";
}
long len(const std::string& s) {
    return static_cast<long>(s.size());
}
// Nothing selected, caret at the start of "abcd": the list goes in front, the caret behind it.
ListCase atStart(const char* title, ListKind kind, int type, std::string rows,
                 std::vector<std::string> items, const std::string& list) {
    return {title, kind, type,          std::move(rows), std::move(items),
            0,     0,    list + "abcd", len(list),       0};
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListWriting,
    testing::Values(
        // Nothing selected: the list goes in at the caret, the caret ends behind it.
        ListCase{"OlNumbers", OL, 0, "2", kTwo, 1, 0, "a" + olTwo("<OL>") + "bcd",
                 1 + len(olTwo("<OL>")), 0},
        ListCase{"OlCapitalLetters", OL, 1, "2", kTwo, 1, 0, "a" + olTwo("<OL type=A>") + "bcd",
                 1 + len(olTwo("<OL type=A>")), 0},
        atStart("OlSmallLetters", OL, 2, "2", kTwo, olTwo("<OL type=a>")),
        ListCase{"OlCapitalRoman", OL, 3, "2", kTwo, 4, 0, "abcd" + olTwo("<OL type=I>"),
                 4 + len(olTwo("<OL type=I>")), 0},
        ListCase{"OlSmallRoman", OL, 4, "2", kTwo, 2, 0, "ab" + olTwo("<OL type=i>") + "cd",
                 2 + len(olTwo("<OL type=i>")), 0},
        ListCase{"UlDisc", UL, 0, "2", kTwo, 1, 0, "a" + ulTwo("<UL>") + "bcd",
                 1 + len(ulTwo("<UL>")), 0},
        ListCase{"UlCircle", UL, 1, "2", kTwo, 1, 0, "a" + ulTwo("<UL type=circle>") + "bcd",
                 1 + len(ulTwo("<UL type=circle>")), 0},
        ListCase{"UlSquare", UL, 2, "2", kTwo, 1, 0, "a" + ulTwo("<UL type=square>") + "bcd",
                 1 + len(ulTwo("<UL type=square>")), 0},
        // With bc selected the ordered list puts its tag in front and replaces bc with the
        // first line break; the items follow at the caret.
        ListCase{"OlSelectedForwards", OL, 1, "2", kTwo, 1, 2, "a" + olTwo("<OL type=A>") + "d",
                 1 + len(olTwo("<OL type=A>")), 0},
        ListCase{"OlSelectedBackwards", OL, 0, "2", kTwo, 3, -2, "a" + olTwo("<OL>") + "d",
                 1 + len(olTwo("<OL>")), 0},
        // The unordered list stands in front of bc, which stays selected in its direction.
        ListCase{"UlSelectedForwards", UL, 1, "2", kTwo, 1, 2,
                 "a" + ulTwo("<UL type=circle>") + "bcd", 1 + len(ulTwo("<UL type=circle>")), 2},
        ListCase{"UlSelectedBackwards", UL, 0, "2", kTwo, 3, -2, "a" + ulTwo("<UL>") + "bcd",
                 3 + len(ulTwo("<UL>")), -2},
        // Rows as typed: an empty cell, no item lines below 1, rows the grid lacks as empty.
        atStart("UlOneEmptyRow", UL, 2, "1", {""}, "<UL type=square>\r\n\t<LI>\r\n</UL>\r\n"),
        atStart("OlRowsZero", OL, 0, "0", {"oak"}, "<OL>\r\n</OL>\r\n"),
        atStart("UlRowsNegative", UL, 0, "-3", {"oak"}, "<UL>\r\n</UL>\r\n"),
        atStart("OlMoreRowsThanCells", OL, 0, "3", {"oak"},
                "<OL>\r\n\t<LI>oak\r\n\t<LI>\r\n\t<LI>\r\n</OL>\r\n"),
        atStart("OlRowsInHex", OL, 0, "$2", kTwo, olTwo("<OL>")),
        // Item texts go in unchanged: markup, line breaks, quotes.
        atStart("OlMarkupAndBreaksKept", OL, 0, "2", {"<B>fir</B>", "two\r\nlines \"q\""},
                "<OL>\r\n\t<LI><B>fir</B>\r\n\t<LI>two\r\nlines \"q\"\r\n</OL>\r\n"),
        atStart("UlMarkupAndBreaksKept", UL, 0, "2", {"<I>yew</I>", "a\nb\tc"},
                "<UL>\r\n\t<LI><I>yew</I>\r\n\t<LI>a\nb\tc\r\n</UL>\r\n")));

TEST(ListWriting, RowsOverNinetyNineWriteEveryRow) {
    std::vector<std::string> items;
    std::string lines;
    for (int r = 0; r < 150; ++r) {
        items.push_back("n" + std::to_string(r));
        lines += "\t<LI>n" + std::to_string(r) + "\r\n";
    }
    for (ListKind kind : {OL, UL}) {
        TextBuffer doc;
        writeList(doc, {"", kind, 0, "150", items, 0, 0, "", 0, 0});
        const std::string tag = kind == OL ? "OL" : "UL";
        EXPECT_EQ(doc.text(), "<" + tag + ">\r\n" + lines + "</" + tag + ">\r\n");
    }
}

// A row count that is not a whole number: the error names the text, nothing is written and
// the selection is as it was.
TEST(ListWriting, BadRowCountWritesNothing) {
    for (const char* rows : {"", "abc", "2x", " 2", "1,000", "2.0"}) {
        for (ListKind kind : {OL, UL}) {
            TextBuffer doc("abcd", 1, 2);
            try {
                writeList(doc, {"", kind, 0, rows, kTwo, 0, 0, "", 0, 0});
                ADD_FAILURE() << "no error for '" << rows << "'";
            } catch (const wf::Error& e) {
                EXPECT_EQ(std::string(e.what()),
                          "'" + std::string(rows) + "' is not a valid integer value");
            }
            EXPECT_EQ(doc.text(), "abcd");
            EXPECT_EQ(doc.changeCount(), 0);
            EXPECT_EQ(doc.selStart(), 1);
            EXPECT_EQ(doc.selLength(), 2);
        }
    }
}

struct DefinitionCase {
    const char* title;
    std::string before;
    long start, length;
    std::string text;
    long caret;
};

void PrintTo(const DefinitionCase& c, std::ostream* os) {
    *os << c.title;
}

class DefinitionList : public testing::TestWithParam<DefinitionCase> {};

TEST_P(DefinitionList, SkeletonAtTheSelectionStartCaretBehindTheTerm) {
    const DefinitionCase& c = GetParam();
    TextBuffer doc(c.before, c.start, c.length);
    writeDefinitionList(doc);
    EXPECT_EQ(doc.text(), c.text);
    EXPECT_EQ(doc.selStart(), c.caret);
    EXPECT_EQ(doc.selLength(), 0);
    EXPECT_EQ(doc.text()
                  .substr(0, static_cast<std::size_t>(c.caret))
                  .substr(static_cast<std::size_t>(c.caret) - 4),
              "<DT>");
}

const std::string kSkeleton = "<DL>\r\n\t<DT>\r\n\t<DD>\r\n</DL>";

INSTANTIATE_TEST_SUITE_P(
    Lists, DefinitionList,
    testing::Values(
        DefinitionCase{"EmptyDocument", "", 0, 0, kSkeleton, 11},
        DefinitionCase{"CaretInside", "abcd", 2, 0, "ab" + kSkeleton + "cd", 13},
        DefinitionCase{"WordSelectedForwards", "a word here", 2, 4, "a " + kSkeleton + "word here",
                       13},
        // The caret is the selection start, so a backward selection puts it behind the word.
        DefinitionCase{"WordSelectedBackwards", "a word here", 6, -4,
                       "a word" + kSkeleton + " here", 17},
        DefinitionCase{"BetweenCrLfLines", "x\r\ny", 3, 0, "x\r\n" + kSkeleton + "y", 14}));

}  // namespace
}  // namespace wrenfold

// The list wizards' markup: ordered and unordered lists written line by line from the rows of
// a grid, and the definition-list skeleton that leaves the caret at its first term.
#pragma once

#include <string>
#include <vector>

namespace wrenfold {

class EditorOps;

// Numbering of an ordered list, in the order the dialog offers them.
enum class OrderedListType { Numbers, CapitalLetters, SmallLetters, CapitalRoman, SmallRoman };
enum class BulletType { Disc, Circle, Square };

// What a list dialog holds after OK. rows is the Rows field's text as typed; items are the
// grid's cells from the top (a row the grid lacks counts as empty).
struct OrderedListValues {
    OrderedListType type = OrderedListType::Numbers;
    std::string rows = "1";
    std::vector<std::string> items;
};

struct UnorderedListValues {
    BulletType type = BulletType::Disc;
    std::string rows = "1";
    std::vector<std::string> items;
};

// The opening tags: "<OL>", "<OL type=A>" ...; "<UL>", "<UL type=circle>" ...
std::string orderedListTag(OrderedListType type);
std::string unorderedListTag(BulletType type);

// Writes the list: the opening tag line, one "\t<LI>" item line per row (none when rows is
// below 1), the closing tag line, each line ending in CR LF.
// The ordered list puts its opening tag in front of the selection and then replaces the
// selected text with the first line break, so the items follow at the caret. The unordered
// list inserts every line in front of the selection, which stays selected behind the list.
// A rows text that is not a whole number throws wf::Error("'<rows>' is not a valid integer
// value") before anything is written.
void writeOrderedList(EditorOps& ops, const OrderedListValues& values);
void writeUnorderedList(EditorOps& ops, const UnorderedListValues& values);

// Writes "<DL>", "\t<DT>", "\t<DD>", "</DL>" as four lines (no line break after the last) at
// the selection start, leaving selected text in place but unselected, and puts the caret right
// behind "<DT>".
void writeDefinitionList(EditorOps& ops);

}  // namespace wrenfold

// The list wizards' markup.
#include "editor/markup/Lists.h"

#include "editor/document/EditorOps.h"
#include "editor/document/Insertion.h"
#include "editor/markup/GridText.h"

namespace wrenfold {

namespace {
const std::string kLineBreak = "\r\n";
}  // namespace

// A value outside the enum falls through to a plain "<OL>".
std::string orderedListTag(OrderedListType type) {
    switch (type) {
        case OrderedListType::Numbers:
            return "<OL>";
        case OrderedListType::CapitalLetters:
            return "<OL type=A>";
        case OrderedListType::SmallLetters:
            return "<OL type=a>";
        case OrderedListType::CapitalRoman:
            return "<OL type=I>";
        case OrderedListType::SmallRoman:
            return "<OL type=i>";
    }
    return "<OL>";
}

std::string unorderedListTag(BulletType type) {
    switch (type) {
        case BulletType::Disc:
            return "<UL>";
        case BulletType::Circle:
            return "<UL type=circle>";
        case BulletType::Square:
            return "<UL type=square>";
    }
    return "<UL>";
}

void writeOrderedList(EditorOps& ops, const OrderedListValues& values) {
    // Checked before the first edit, so a bad count leaves the document untouched.
    const int rows = gridCount(values.rows);
    html1(ops, orderedListTag(values.type));
    ops.replaceSelection(kLineBreak);
    // A rows value of 0 or less writes no items. Rows beyond the items write empty "\t<LI>" lines,
    // since cellText returns an empty string.
    for (int r = 0; r < rows; ++r) {
        html1(ops, "\t<LI>" + cellText(values.items, r));
        // Each item's break replaces the selection, which is empty after the first break.
        ops.replaceSelection(kLineBreak);
    }
    ops.replaceSelection("</OL>" + kLineBreak);
}

void writeUnorderedList(EditorOps& ops, const UnorderedListValues& values) {
    // The count is checked before the first edit here as well.
    const int rows = gridCount(values.rows);
    html1(ops, unorderedListTag(values.type) + kLineBreak);
    // Each line and its break go in as one html1 call, in front of the selection.
    for (int r = 0; r < rows; ++r) html1(ops, "\t<LI>" + cellText(values.items, r) + kLineBreak);
    html1(ops, "</UL>" + kLineBreak);
}

void writeDefinitionList(EditorOps& ops) {
    // Collapsing the selection to its start leaves selected text behind the inserted lines.
    ops.setSelLength(0);
    ops.replaceSelection("<DL>" + kLineBreak);
    ops.replaceSelection("\t<DT>");
    // Recorded right after "\t<DT>"; everything written later lies after this offset, so it stays
    // valid.
    const long term = ops.selStart();
    ops.replaceSelection(kLineBreak);
    ops.replaceSelection("\t<DD>" + kLineBreak);
    ops.replaceSelection("</DL>");
    // Returns the caret to the term.
    ops.setSelStart(term);
}

}  // namespace wrenfold

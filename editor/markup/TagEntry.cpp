// Inserting tag, attribute and special-character list entries.
#include "editor/markup/TagEntry.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"

namespace wrenfold {

void insertTagEntry(EditorOps& ops, const std::string& entry) {
    // Only an entry that contains ".." is split into the text before and after the dots and given
    // to html2 as two parts; any other entry is inserted whole.
    if (entry.find("..") != std::string::npos)
        html2(ops, TextBeforeDots(entry), TextAfterDots(entry));
    else
        html1(ops, entry);
}

void insertAttributeEntry(EditorOps& ops, const std::string& entry) {
    // The leading blank separates the attribute from the tag name or the attribute before it.
    html1(ops, " " + entry);
}

void insertSpecialCharEntry(EditorOps& ops, const std::string& entry) {
    html1(ops, TextBeforeBlank(entry));
}

}  // namespace wrenfold

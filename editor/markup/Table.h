// The table wizard's markup: the TABLE line with the attributes that were given, an optional
// caption line, one line per row tag and per cell, and the closing tag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wrenfold {

class EditorOps;

// What the table dialog holds after OK, as typed (bytes of the document's encoding). A
// numeric attribute is left out when its text is exactly "0"; align and valign when empty.
struct TableValues {
    std::string caption;
    bool bkgColor = false;
    std::uint32_t color = 0xFFFFFF;  // 00BBGGRR; used when bkgColor is set
    std::string rows = "1";
    std::string columns = "1";
    std::string width = "0";
    bool widthPercent = false;
    std::string border = "0";
    std::string padding = "0";
    std::string spacing = "0";
    std::string align;
    std::string valign;
    // cells[r][k] is the text of column k in table row r; missing cells count as empty.
    std::vector<std::vector<std::string>> cells;
};

// "<TABLE" with cellpadding, cellspacing, width (with "%" when widthPercent), border, align,
// valign and bgcolor="..." in that order, then ">".
std::string tableOpenTag(const TableValues& values);

// Writes the table in front of the selection, one html1 call per piece: the TABLE line, the
// caption line (five blanks first) when there is a caption, for each row "<TR>", one
// "\t<TD>" cell "</TD>" line per column and "</TR>", then "</TABLE>"; every line ends in CR
// LF. Cell texts go in unchanged. A rows or columns text that is not a whole number throws
// wf::Error("'<text>' is not a valid integer value") before anything is written.
void writeTable(EditorOps& ops, const TableValues& values);

}  // namespace wrenfold

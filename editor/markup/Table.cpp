// The table wizard's markup.
#include "editor/markup/Table.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "editor/markup/GridText.h"
#include "platform/Convert.h"

namespace wrenfold {

namespace {

// Every line of the table markup, the last one included, ends in CR LF.
const std::string kLineBreak = "\r\n";

void appendNumber(std::string& tag, const char* name, const std::string& value,
                  const char* suffix = "") {
    // Only the exact text "0" leaves the attribute out; "" or "00" are still written, unquoted, so
    // width "80" with the percent flag gives " width=80%".
    if (value != "0") tag += std::string(" ") + name + "=" + value + suffix;
}

void appendText(std::string& tag, const char* name, const std::string& value) {
    if (!value.empty()) tag += std::string(" ") + name + "=" + value;
}

}  // namespace

std::string tableOpenTag(const TableValues& values) {
    std::string tag = "<TABLE";
    appendNumber(tag, "cellpadding", values.padding);
    appendNumber(tag, "cellspacing", values.spacing);
    appendNumber(tag, "width", values.width, values.widthPercent ? "%" : "");
    appendNumber(tag, "border", values.border);
    appendText(tag, "align", values.align);
    appendText(tag, "valign", values.valign);
    // Only the colour is quoted; it is used only when bkgColor is set, whatever color holds.
    if (values.bkgColor) tag += " bgcolor=\"" + HtmlColor(wf::colorToString(values.color)) + "\"";
    return tag + ">";
}

void writeTable(EditorOps& ops, const TableValues& values) {
    // Both counts are checked before the first edit: a bad one leaves the document untouched
    // rather than a table without its end.
    const int rows = gridCount(values.rows);
    const int columns = gridCount(values.columns);
    // Rows past the end of cells bind to this static empty row, so every cell of such a row is
    // looked up in an empty vector.
    static const std::vector<std::string> noRow;

    html1(ops, tableOpenTag(values) + kLineBreak);
    if (!values.caption.empty())
        html1(ops, "     <CAPTION>" + values.caption + "</CAPTION>" + kLineBreak);
    for (int r = 0; r < rows; ++r) {
        const auto& row = static_cast<std::size_t>(r) < values.cells.size()
                              ? values.cells[static_cast<std::size_t>(r)]
                              : noRow;
        html1(ops, "<TR>" + kLineBreak);
        for (int k = 0; k < columns; ++k) {
            // Each cell takes three html1 calls, so the cell text sits between "\t<TD>" and
            // "</TD>" on one line.
            html1(ops, "\t<TD>");
            html1(ops, cellText(row, k));
            html1(ops, "</TD>" + kLineBreak);
        }
        html1(ops, "</TR>" + kLineBreak);
    }
    html1(ops, "</TABLE>" + kLineBreak);
}

}  // namespace wrenfold

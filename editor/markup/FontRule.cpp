// The font tag and the horizontal rule over html1 and html2.
#include "editor/markup/FontRule.h"

#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"

namespace wrenfold {

namespace {

// " name=value" unless the number field holds exactly "0".
void appendNumber(std::string& tag, const char* name, const std::string& value) {
    if (value != "0") tag.append(" ").append(name).append("=").append(value);
}

}  // namespace

void insertFont(EditorOps& ops, const FontValues& values) {
    std::string open = "<FONT";
    if (!values.faces.empty()) open += " face=" + values.faces;
    appendNumber(open, "size", values.size);
    if (values.withColor) open += " color=\"" + HtmlColor(values.colorText) + "\"";
    open += ">";
    html2(ops, open, "</FONT>");
}

void insertRule(EditorOps& ops, const RuleValues& values) {
    std::string tag = "<HR";
    // Only the three items of the box, in their case; typed variants add nothing.
    if (values.align == "Center")
        tag += " align=center";
    else if (values.align == "Left")
        tag += " align=left";
    else if (values.align == "Right")
        tag += " align=right";
    appendNumber(tag, "size", values.size);
    appendNumber(tag, "width", values.width);
    if (values.noShade) tag += " noshade";
    tag += ">";
    html1(ops, tag);
}

}  // namespace wrenfold

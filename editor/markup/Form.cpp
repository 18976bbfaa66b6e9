// The FORM element and the selection menu.
#include "editor/markup/Form.h"

#include "editor/document/Insertion.h"
#include "editor/markup/Skeleton.h"

namespace wrenfold {

namespace {

void appendAttribute(std::string& tag, std::string_view name, const std::string& value) {
    if (value.empty()) return;
    tag.append(" ").append(name).append("=\"").append(value).append("\"");
}

}  // namespace

std::string formOpenTag(const FormFields& fields) {
    std::string tag = "<FORM";
    appendAttribute(tag, "name", fields.name);
    appendAttribute(tag, "method", fields.method);
    appendAttribute(tag, "action", fields.action);
    return tag + ">";
}

void writeForm(EditorOps& ops, const FormFields& fields) {
    html2(ops, formOpenTag(fields), std::string(kFormClose));
}

void writeSelectionMenu(EditorOps& ops) {
    // Selected text stays where it is; the menu goes in at the caret.
    ops.setSelLength(0);
    writeAroundCaret(ops, {"<SELECT NAME=\"x\" SIZE=\"1\">\r\n", "\t<OPTION SELECTED VALUE=\"x\">"},
                     {"\r\n", "\t<OPTION VALUE=\"x\">\r\n", "</SELECT>"});
    ops.focusEditor();
}

}  // namespace wrenfold

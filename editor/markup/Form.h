// The form group of the Advanced sheet: the FORM element from its dialog's fields, and the
// selection menu skeleton. The fixed input elements are plain toolbar markup.
#pragma once

#include <string>
#include <string_view>

#include "editor/document/EditorOps.h"

namespace wrenfold {

// What the form dialog holds, in the document's bytes.
struct FormFields {
    std::string name;
    std::string method;
    std::string action;
};

inline constexpr std::string_view kFormClose = "</FORM>";

// "<FORM" with name, method and action in that order, each only when its text is not empty,
// each value in double quotes and unchanged, then ">".
std::string formOpenTag(const FormFields& fields);

// Wraps the selection in the FORM element.
void writeForm(EditorOps& ops, const FormFields& fields);

// Writes a SELECT element with two OPTION lines at the caret (a selection stays in place,
// no longer selected) and leaves the caret behind the first OPTION tag, where its text goes.
void writeSelectionMenu(EditorOps& ops);

}  // namespace wrenfold

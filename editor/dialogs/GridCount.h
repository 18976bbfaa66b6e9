// The Rows and Columns fields of the list and table dialogs: how their text sizes a grid while
// the user types, and the check at OK.
#pragma once

#include <QString>
#include <functional>

namespace wrenfold {

// The field's text changed: a whole number resizes through resize (a count below 1 gives 1).
// An empty field is being retyped and changes nothing; any other text shows the conversion
// error "'<text>' is not a valid integer value" and changes nothing.
void gridCountChanged(const QString& text, const std::function<void(int)>& resize);

// OK was pressed: true when text is a whole number; otherwise shows the conversion error and
// returns false, so that the dialog stays open with what was typed.
bool gridCountValid(const QString& text);

}  // namespace wrenfold

// Placing a wizard dialog: centred on the screen rather than over its owner.
#pragma once

class QDialog;

namespace wrenfold {

// Sizes the dialog to its layout and centres it on the screen it belongs to. Call at the end
// of the constructor; the position holds when the dialog is shown.
void centreOnScreen(QDialog& dialog);

}  // namespace wrenfold

// The frame every wizard dialog shares: a tool window centred on the screen, with OK (the
// default button, where the focus starts) and Cancel (also Esc) in a row at the bottom right.
#pragma once

#include <Qt>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace wrenfold {

inline constexpr Qt::WindowFlags kWizardWindow =
    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

struct OkCancel {
    QPushButton* ok;      // objectName "OKBtn"; the dialog connects it, as it checks first
    QPushButton* cancel;  // objectName "CancelBtn"; rejects
    QHBoxLayout* row;     // both, right-aligned, for the bottom of the dialog's layout
};

// Makes the two buttons. Call it before making the fields: made first, OK leads the tab order
// and holds the focus when the dialog opens.
OkCancel makeOkCancel(QDialog& dialog);

// Sizes the dialog to its layout and centres it on the screen it belongs to. Call at the end
// of the constructor; the position holds when the dialog is shown.
void centreOnScreen(QDialog& dialog);

}  // namespace wrenfold

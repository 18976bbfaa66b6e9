// What the wizard dialogs share in their frame: the window kind, the OK and Cancel buttons,
// the tab order and the place on the screen.
#pragma once

#include <QDialog>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace wrenfold {

// A tool window with a title and a close box.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// "OK" (OKBtn), the default button, which accepts; "Cancel" (CancelBtn), which rejects as
// Esc does.
QPushButton* makeOkButton(QDialog& dialog);
QPushButton* makeCancelButton(QDialog& dialog);
// The two buttons side by side in the middle of a row.
QHBoxLayout* okCancelRow(QPushButton& ok, QPushButton& cancel);

// The Tab key visits the widgets in this order.
void setTabChain(std::initializer_list<QWidget*> widgets);

// Puts the dialog in the middle of the screen its parent is on (or the primary screen).
void centreOnScreen(QDialog& dialog);

}  // namespace wrenfold

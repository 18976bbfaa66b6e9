// Wizard dialog placement.
#include "editor/dialogs/WizardFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace wrenfold {

void centreOnScreen(QDialog& dialog) {
    dialog.adjustSize();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

}  // namespace wrenfold

// Where a window opens.
#include "platform/ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace wf {

void centreOnScreen(QWidget& window) {
    // The frame geometry includes the title bar, so the whole window is centred; with no screen it
    // stays put.
    const QScreen* screen = window.screen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace wf

// Where a window opens.
#pragma once

class QWidget;

namespace wf {

// Moves a shown window so that its frame's centre is the centre of its screen's free area.
void centreOnScreen(QWidget& window);

}  // namespace wf

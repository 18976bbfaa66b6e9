// Grid counts typed into the list and table dialogs.
#include "editor/dialogs/GridCount.h"

#include "editor/markup/GridText.h"
#include "platform/ui/ErrorHandler.h"

namespace wrenfold {

void gridCountChanged(const QString& text, const std::function<void(int)>& resize) {
    if (text.isEmpty()) return;
    wf::runGuarded([&] { resize(gridSize(text.toStdString())); });
}

bool gridCountValid(const QString& text) {
    return wf::runGuarded([&] { gridCount(text.toStdString()); });
}

}  // namespace wrenfold

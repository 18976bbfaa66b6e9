// Grid counts and cells of the list and table wizards.
#include "editor/markup/GridText.h"

#include <algorithm>

#include "platform/Convert.h"

namespace wrenfold {

int gridCount(std::string_view text) {
    return wf::strToInt(text);
}

int gridSize(std::string_view text) {
    return std::max(1, gridCount(text));
}

const std::string& cellText(const std::vector<std::string>& cells, int i) {
    static const std::string empty;
    if (i < 0 || static_cast<std::size_t>(i) >= cells.size()) return empty;
    return cells[static_cast<std::size_t>(i)];
}

}  // namespace wrenfold

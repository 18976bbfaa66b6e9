// The shared colour dialog and the colour it remembers for the whole run.
#include "platform/ui/SharedColor.h"

#include "platform/ui/Prompter.h"

namespace wf {

namespace {
std::uint32_t lastColor = 0;  // black
}

std::optional<std::uint32_t> chooseSharedColor() {
    const std::optional<std::uint32_t> chosen = prompter().chooseColor(lastColor);
    if (chosen) lastColor = *chosen;
    return chosen;
}

std::uint32_t lastChosenColor() {
    return lastColor;
}

void resetLastChosenColor() {
    lastColor = 0;
}

}  // namespace wf

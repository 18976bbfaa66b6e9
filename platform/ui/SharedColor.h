// The program's one colour dialog. Every colour choice (the colour button, every colour
// swatch) goes through it, so it opens on the colour chosen last anywhere since the start.
#pragma once

#include <cstdint>
#include <optional>

namespace wf {

// Runs the colour dialog through wf::prompter().chooseColor, opening on lastChosenColor().
// Returns the chosen colour as 00BBGGRR (red in the low byte), nullopt when cancelled; a
// chosen colour becomes the new lastChosenColor().
std::optional<std::uint32_t> chooseSharedColor();
// The colour the dialog opens on next: the last one chosen, black before the first choice.
std::uint32_t lastChosenColor();
// Back to black, as at the start (tests that need a fresh program state).
void resetLastChosenColor();

}  // namespace wf

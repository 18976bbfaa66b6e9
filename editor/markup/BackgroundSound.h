// The background sound wizard: the path its field shows for a picked file, and the sound
// element it writes in the chosen browser's style.
#pragma once

#include <string>
#include <string_view>

#include "editor/document/EditorOps.h"

namespace wrenfold {

// The items of RGAudio, in their order.
enum class SoundStyle { Netscape = 0, InternetExplorer = 1, Crescendo = 2 };

// What the sound dialog holds; file is in the document's bytes.
struct SoundFields {
    std::string file;
    SoundStyle style = SoundStyle::Netscape;
};

// The text the path field gets for a picked file: relative to the active document's folder
// or, for an untitled document, to the file panel's folder; "/" as separators.
std::string soundFieldPath(std::string_view activePath, std::string_view panelFolder,
                           std::string_view picked);

// The sound element for file, unchanged inside its quotes.
std::string backgroundSoundMarkup(SoundStyle style, std::string_view file);

// Inserts the sound element in front of the selection.
void writeBackgroundSound(EditorOps& ops, const SoundFields& fields);

}  // namespace wrenfold

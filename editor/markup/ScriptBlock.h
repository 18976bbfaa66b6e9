// The script button: an empty JavaScript block with the caret on its empty line.
#pragma once

#include "editor/document/EditorOps.h"

namespace wrenfold {

// Replaces the selection (selected text goes) with the five lines of a SCRIPT element whose
// body is hidden in a comment, and leaves the caret at the start of the empty middle line.
void writeScriptBlock(EditorOps& ops);

}  // namespace wrenfold

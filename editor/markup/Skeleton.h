// Multi-line markup that leaves the caret inside it: written piece by piece at the selection,
// with the caret put back where the author's text goes.
#pragma once

#include <initializer_list>
#include <string_view>

#include "editor/document/EditorOps.h"

namespace wrenfold {

// Replaces the selection with each piece of before in turn, remembers the caret, replaces the
// selection with each piece of after, then puts the caret back at the remembered place.
// Every piece is its own edit; the caret ends behind each one.
void writeAroundCaret(EditorOps& ops, std::initializer_list<std::string_view> before,
                      std::initializer_list<std::string_view> after);

}  // namespace wrenfold

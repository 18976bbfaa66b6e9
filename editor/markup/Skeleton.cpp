// Multi-line markup with the caret left inside it.
#include "editor/markup/Skeleton.h"

#include <string>

namespace wrenfold {

void writeAroundCaret(EditorOps& ops, std::initializer_list<std::string_view> before,
                      std::initializer_list<std::string_view> after) {
    for (std::string_view piece : before) ops.replaceSelection(std::string(piece));
    const long caret = ops.selStart();
    for (std::string_view piece : after) ops.replaceSelection(std::string(piece));
    ops.setSelStart(caret);
}

}  // namespace wrenfold

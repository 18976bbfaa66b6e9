// The empty script block.
#include "editor/markup/ScriptBlock.h"

#include "editor/markup/Skeleton.h"

namespace wrenfold {

void writeScriptBlock(EditorOps& ops) {
    // The caret is remembered right after "<!--" CR LF, so it ends at the start of the empty line
    // before "// -->".
    writeAroundCaret(ops, {"<SCRIPT LANGUAGE=\"JavaScript\">\r\n", "<!--\r\n"},
                     {"\r\n", "// -->\r\n", "</SCRIPT>"});
    ops.focusEditor();
}

}  // namespace wrenfold

// What a markup builder may use: the selection operations, the string helpers, the picture
// readers and the Qt-free platform library.
#include "editor/document/Insertion.h"
#include "editor/document/myutils.h"
#include "editor/markup/FileDrop.h"
#include "platform/IniFile.h"

int layeringProbe() { return 0; }

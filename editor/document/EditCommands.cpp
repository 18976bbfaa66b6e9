// The Edit menu's commands (see EditCommands.h).
#include "editor/document/EditCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace wrenfold {

// A clipboard with no MIME data at all counts as holding no text, so Paste stays off.
bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

EditMenuState editMenuState(const DocumentEditor& editor) {
    EditMenuState s;
    s.undo = editor.isUndoAvailable();
    s.redo = editor.isRedoAvailable();
    // Backward selections have a negative length, so any non-zero length enables Cut and Copy.
    s.cut = s.copy = editor.selLength() != 0;
    s.paste = clipboardHasText();
    return s;
}

void cutSelection(DocumentEditor& editor) {
    if (editor.selLength() != 0) editor.cut();
}

void copySelection(DocumentEditor& editor) {
    if (editor.selLength() != 0) editor.copy();
}

void pasteClipboard(DocumentEditor& editor) {
    if (clipboardHasText()) editor.paste();
}

void selectAllText(EditorOps& ops) {
    const long n = ops.documentLength();
    // Move the caret to the end, then a length of -n reaches back to 0: with n = 10 this selects 0
    // .. 10 and the caret stays at 10.
    ops.setSelStart(n);
    ops.setSelLength(-n);
}

}  // namespace wrenfold

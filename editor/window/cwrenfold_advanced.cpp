// TForm1: the Advanced sheet's commands: the form element and selection menu, the background
// sound, the marquee and the script block.
#include <QComboBox>
#include <QLineEdit>

#include "editor/dialogs/cdlgForm.h"
#include "editor/markup/Form.h"
#include "editor/markup/ScriptBlock.h"
#include "editor/window/cwrenfold.h"

namespace wrenfold {

void TForm1::sbFormClick() {
    TdlgForm dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    writeForm(*memo, {memo->encode(dialog.edtFormName->text()),
                      memo->encode(dialog.cbFormMethod->currentText()),
                      memo->encode(dialog.edtFormAction->text())});
}

void TForm1::sbFormMenuClick() {
    writeSelectionMenu(*ActiveMemo());
}

void TForm1::sbJavaScriptClick() {
    writeScriptBlock(*ActiveMemo());
}

}  // namespace wrenfold

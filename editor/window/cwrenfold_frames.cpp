// TForm1: the frames wizard of the Frames sheet. The sheet's other buttons and its target
// menu are fixed markup from the toolbar table.
#include <QLineEdit>

#include "editor/dialogs/cDlgFrame.h"
#include "editor/markup/Frames.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/FileControls.h"

namespace wrenfold {

void TForm1::sbFrameWizardClick() {
    TDlgFrame dialog(ActiveFileEdit()->text(), DirectoryListBox1()->directory(), this);
    if (!wf::prompter().execDialog(dialog)) return;

    DocumentEditor* memo = ActiveMemo();
    FramesetValues values;
    values.layout = memo->encode(dialog.layoutText());
    for (int n = 0; n < kFrameCount; ++n) {
        FrameSettings& f = values.frames[static_cast<std::size_t>(n)];
        f.name = memo->encode(dialog.name(n));
        f.url = memo->encode(dialog.url(n));
        f.scrolling = memo->encode(dialog.scrolling(n));
        f.width = memo->encode(dialog.width(n));
        f.height = memo->encode(dialog.height(n));
        f.noResize = dialog.noResize(n);
    }
    writeFrameset(*memo, values);
}

}  // namespace wrenfold

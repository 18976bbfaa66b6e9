// TForm1: the New command, which opens an unsaved document under a chosen name and starts an
// HTML page with its skeleton.
#include "editor/window/cwrenfold.h"

#include "editor/dialogs/cdlgNew.h"
#include "editor/markup/NewPage.h"
#include "platform/ui/ColorSwatch.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace wrenfold {

void TForm1::mmiNewClick() {
    TdlgNew dlg(panelFolder(), this);
    if (!wf::prompter().execDialog(dlg)) return;
    const QString path = dlg.path();
    if (QFileInfo::exists(path)) {
        wf::prompter().beep();
        wf::prompter().notice("File Already Exists!");
        return;
    }
    const std::optional<int> slot = takeFreeSlot();
    if (!slot) return;
    const int n = *slot;
    Document(n)->clear();
    Edit(n)->setText(path);
    showPath(n);
    activateSlot(n);
    // Marked after the tab change, so Save stays disabled until the first change.
    ActiveMemo()->setModified(true);
    if (!dlg.isHtmlFile()) return;

    DocumentEditor* memo = ActiveMemo();
    NewPageValues page;
    page.title = memo->encode(dlg.edtTitle->text());
    page.description = memo->encode(dlg.edtMetaDesc->text());
    page.keywords = memo->encode(dlg.edtMetaKey->text());
    page.backgroundImage = memo->encode(dlg.edtBGImage->text());
    page.background = dlg.edtBGColor->color();
    page.text = dlg.edtTextColor->color();
    page.link = dlg.edtLinkColor->color();
    page.visitedLink = dlg.edtVLinkColor->color();
    page.activeLink = dlg.edtALinkColor->color();
    appendNewPage(*memo, page, OpenTag);
}

}  // namespace wrenfold

// TForm1: the page previews: the default browser, and the preview window showing the editor's
// text or the saved file.
#include "editor/window/cwrenfold.h"

#include "editor/dialogs/cDlgBrowse.h"
#include "platform/Paths.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace wrenfold {

namespace {

const char* const kSaveBeforeBrowser = "You must save changes before viewing.";
const char* const kSaveBeforeDiskView = "You must save file before viewing with this option.";
const char* const kUntitledFromDisk = "Save the file first to view it from disk.";

void refuse(const char* message) {
    wf::prompter().beep();
    wf::prompter().notice(QString::fromUtf8(message));
}

// True when the active document is saved under a name; else false after the notice
// (unsavedMessage while it has changes).
bool savedFileOrNotice(const TForm1& form, const char* unsavedMessage) {
    if (form.ActiveMemo()->isModified()) {
        refuse(unsavedMessage);
        return false;
    }
    // An untitled document has no file to show.
    if (form.ActiveFileEdit()->text().isEmpty()) {
        refuse(kUntitledFromDisk);
        return false;
    }
    return true;
}

}  // namespace

void TForm1::sbBrowserClick() {
    if (!savedFileOrNotice(*this, kSaveBeforeBrowser)) return;
    const QString path = ActiveFileEdit()->text();
    std::string folder = wf::folderPart(stdPath(path));
    if (folder.size() > 1 && wf::isPathSeparator(folder.back())) folder.pop_back();
    // Whether the desktop found a program for it is not reported.
    wf::prompter().shellOpen(path, qPath(folder));
}

void TForm1::mmiQuickViewClick() {
    TdlgBrowse dlg(this);
    const QString path = ActiveFileEdit()->text();
    dlg.showText(ActiveMemo()->bytes(), ActiveMemo()->isUtf8(), path);
    dlg.setWindowTitle(path);
    dlg.setFrameSize(pgcEdit_->size());
    dlg.sbBack()->hide();
    wf::prompter().execDialog(dlg);
}

void TForm1::mmiLinkViewClick() {
    if (!savedFileOrNotice(*this, kSaveBeforeDiskView)) return;
    TdlgBrowse dlg(this);
    const QString path = ActiveFileEdit()->text();
    dlg.loadFile(path);
    dlg.setWindowTitle(path);
    dlg.setFrameSize(pgcEdit_->size());
    wf::prompter().execDialog(dlg);
}

}  // namespace wrenfold

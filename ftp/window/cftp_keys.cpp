// TForm1: the keys of the two panes. Each key presses the pane's button for it, so that it
// does what the button does, with the same questions, and nothing while the button is off.
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "ftp/window/cftp.h"
#include "platform/Folders.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/FileControls.h"

namespace sorxfer {

namespace {
bool hasSelection(const QListWidget* list) {
    return !list->selectedItems().isEmpty();
}
}  // namespace

bool TForm1::paneKeyEvent(QWidget* pane, QObject* watched, QKeyEvent* event) {
    // Keys with Alt or Ctrl keep their meaning: the access keys of the command bar, Ctrl-click
    // selection and the lists' own shortcuts.
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    const bool local = pane == PnlLocal;
    // Delete and Rename act on what the focused list shows selected, as a click there would.
    const auto followFocusedList = [&] {
        if (watched == FileListBox1 && hasSelection(FileListBox1))
            FileListBox1Click();
        else if (watched == LbFileRemote && hasSelection(LbFileRemote))
            LbFileRemoteClick();
        else if (watched == LbDirRemote && hasSelection(LbDirRemote))
            LbDirRemoteClick();
    };
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The folder list opens its highlighted entry itself.
            if (watched != LbDirRemote) return false;
            BtnChDirRemote->click();
            return true;
        case Qt::Key_Backspace:
            if (local) {
                const QString folder = DirectoryListBox1->directory();
                if (folder == DirectoryListBox1->driveRoot()) return true;
                wf::runGuarded([&] {
                    DirectoryListBox1->setDirectory(
                        QString::fromStdString(wf::parentFolder(folder.toStdString())));
                });
                setUploadEnabled(false);  // the file list is new, nothing is selected
            } else if (BtnChDirRemote->isEnabled()) {
                const QList<QListWidgetItem*> up =
                    LbDirRemote->findItems(QStringLiteral(".."), Qt::MatchExactly);
                if (up.isEmpty()) return true;
                LbDirRemote->setCurrentItem(up.first());
                LbDirRemoteClick();
                BtnChDirRemote->click();
            }
            return true;
        case Qt::Key_Delete:
            followFocusedList();
            (local ? BtnDeleteLocal : btnDeleteRemote)->click();
            return true;
        case Qt::Key_F2:
            followFocusedList();
            (local ? BtnRenameLocal : btnRenameRemote)->click();
            return true;
        case Qt::Key_F5:
            (local ? btnRefreshLocal : BtnRefreshRemote)->click();
            return true;
        default:
            return false;
    }
}

}  // namespace sorxfer

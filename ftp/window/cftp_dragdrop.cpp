// TForm1: dragging files between the panes. A drop runs the arrow button's own command on
// the dragged files, which are the selection of the list they came from: the same log lines,
// the same checks of names, the same end.
#include <QDropEvent>
#include <QMimeData>

#include "ftp/window/RemoteFileList.h"
#include "ftp/window/cftp.h"
#include "platform/ui/FileControls.h"

namespace sorxfer {

namespace {

enum class DropKind { None, Upload, Download };

}  // namespace

bool TForm1::paneDropEvent(QWidget* pane, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    auto* remoteList = static_cast<RemoteFileList*>(LbFileRemote);

    // Local files on the remote pane, remote files on the local pane; only the selection
    // that is there now, of this window, and only while a transfer could start.
    DropKind kind = DropKind::None;
    QStringList dragged;
    if (NMFTP1->isConnected() && !commandRunning()) {
        if (pane == PnlRemote) {
            dragged = wf::fileListPaths(drop->mimeData());
            if (!dragged.isEmpty() && dragged == FileListBox1->selectedPaths())
                kind = DropKind::Upload;
        } else {
            dragged = remoteList->draggedNames(drop->mimeData());
            if (!dragged.isEmpty() && dragged == selectedRemoteFiles()) kind = DropKind::Download;
        }
    }
    if (kind == DropKind::None) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type != QEvent::Drop) return true;

    // The transfer runs once the drag has ended, so the source's drag loop is not held open.
    QMetaObject::invokeMethod(
        this,
        [this, kind, dragged] {
            if (kind == DropKind::Upload) {
                if (dragged != FileListBox1->selectedPaths()) return;
                FileListBox1Click();
                BtnXferLocalClick();
            } else {
                if (dragged != selectedRemoteFiles()) return;
                LbFileRemoteClick();
                btnXferRemoteClick();
            }
        },
        Qt::QueuedConnection);
    return true;
}

}  // namespace sorxfer

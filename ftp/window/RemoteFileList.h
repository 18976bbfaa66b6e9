// The remote pane's file list: a sorted list of names in the server's current folder whose
// selection can be dragged to the local pane.
#pragma once

#include <QListWidget>
#include <QStringList>

class QMimeData;

namespace sorxfer {

// The drag format of the remote file list: the owner's tag line, then the names, one a line.
inline constexpr char kRemoteFilesMimeType[] = "application/x-sorxfer-remote-files";

class RemoteFileList : public QListWidget {
    Q_OBJECT
  public:
    explicit RemoteFileList(QWidget* parent = nullptr);

    // What a drag of the selection carries (caller owns it); nullptr with nothing selected.
    // The tag names this list, so that only its own window takes the drop.
    QMimeData* dragData() const;
    // The names data carries when it came from a drag of this very list; else empty.
    QStringList draggedNames(const QMimeData* data) const;

  protected:
    void startDrag(Qt::DropActions supportedActions) override;

  private:
    QByteArray tag() const;
};

}  // namespace sorxfer

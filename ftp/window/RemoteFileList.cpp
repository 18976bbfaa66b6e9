// The remote file list and the drag of its selection.
#include "ftp/window/RemoteFileList.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QStyle>

namespace sorxfer {

RemoteFileList::RemoteFileList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QByteArray RemoteFileList::tag() const {
    // Process and list: a drag from another sorxfer names files of another connection.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(this), 16);
}

QMimeData* RemoteFileList::dragData() const {
    QStringList names;
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected()) names << item(row)->text();
    if (names.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kRemoteFilesMimeType),
                  tag() + '\n' + names.join(QLatin1Char('\n')).toUtf8());
    return data;
}

QStringList RemoteFileList::draggedNames(const QMimeData* data) const {
    if (!data || !data->hasFormat(QLatin1String(kRemoteFilesMimeType))) return {};
    const QByteArray bytes = data->data(QLatin1String(kRemoteFilesMimeType));
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0 || bytes.left(end) != tag()) return {};
    return QString::fromUtf8(bytes.mid(end + 1)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void RemoteFileList::startDrag(Qt::DropActions) {
    // Copy only: the base class would take the items out of the list after a move.
    QMimeData* data = dragData();
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(24, 24));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace sorxfer

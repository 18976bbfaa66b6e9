// TForm1: a window that can grow, opens where it was left, and shows a transfer's progress in
// its title; the filter that gives the panes their keys and drops.
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include "ftp/window/ConnectStore.h"
#include "ftp/window/PaneRules.h"
#include "ftp/window/WindowPlace.h"
#include "ftp/window/cftp.h"
#include "platform/ui/ErrorHandler.h"

namespace sorxfer {

namespace {
QString caption() {
    return QStringLiteral("Sorrel's FTP");
}
}  // namespace

void TForm1::makeResizable() {
    // At the design size (the minimum) every part keeps the height the fixed window gave it:
    // the command bar its own, the panes and the log what they had. Beyond it the panes and
    // the log share the room in the same proportion, so both grow.
    auto* top = static_cast<QBoxLayout*>(layout());
    const int status = PnlStatus->sizeHint().height();
    const int panes = minimumHeight() - Panel1->sizeHint().height() - status;
    top->setStretch(top->indexOf(PnlStatus) - 1, panes);
    top->setStretch(top->indexOf(PnlStatus), status);
    // The log's three lines become its least height.
    Memo1->setMaximumHeight(QWIDGETSIZE_MAX);
}

void TForm1::placeWindow() {
    const ConnectStore store(AppDir);
    const WindowPlace place = readWindowPlace(store.settingsPath(), minimumSize());
    // Kept and restored as the client area's geometry, so the frame does not shift it.
    const QRect kept(place.pos.value_or(QPoint()), place.size);
    // A place on no screen any more (one unplugged since) counts as none.
    if (place.pos && QGuiApplication::screenAt(kept.center())) {
        setGeometry(kept);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(place.size);
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(place.size);
    }
    if (place.maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::saveWindowPlace() {
    const ConnectStore store(AppDir);
    const bool maximized = isMaximized();
    const QRect normal = maximized ? normalGeometry() : geometry();
    // A folder without write access costs the remembered place, not the close.
    wf::runGuarded([&] { writeWindowPlace(store.settingsPath(), normal, maximized); });
}

void TForm1::showProgressInTitle(bool upload) {
    const qint64 done = upload ? NMFTP1->bytesSent() : NMFTP1->bytesRecvd();
    setWindowTitle(progressTitle(caption(), upload ? Direction::Upload : Direction::Download, done,
                                 NMFTP1->bytesTotal()));
}

void TForm1::connectWindowExtras() {
    // The log is emptied at every progress line; the title keeps the progress in sight.
    connect(NMFTP1, &FtpClient::onPacketSent, this, [this] { showProgressInTitle(true); });
    connect(NMFTP1, &FtpClient::onPacketRecvd, this, [this] { showProgressInTitle(false); });
    connect(NMFTP1, &FtpClient::stateChanged, this, [this](FtpClient::State state) {
        if (state != FtpClient::State::AwaitingStor && state != FtpClient::State::AwaitingRetr)
            setWindowTitle(caption());
    });
    connect(EditCurrentDir, &QLineEdit::textChanged, this,
            [this](const QString& folder) { rememberRemoteDirectory(folder); });
    for (QWidget* pane : {PnlLocal, PnlRemote}) {
        pane->setAcceptDrops(true);
        pane->installEventFilter(this);
        for (QWidget* child : pane->findChildren<QWidget*>()) child->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        for (QWidget* pane : {PnlLocal, PnlRemote}) {
            if (widget != pane && !pane->isAncestorOf(widget)) continue;
            if (event->type() == QEvent::KeyPress &&
                paneKeyEvent(pane, watched, static_cast<QKeyEvent*>(event)))
                return true;
            if (widget == pane && paneDropEvent(pane, event)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sorxfer

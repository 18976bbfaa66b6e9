// TForm1: the window's controls, the button states, and the commands of the command bar.
#include "ftp/window/cftp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ftp/window/RemoteFileList.h"
#include "ftp/window/cabout.h"
#include "platform/Paths.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompter.h"

namespace sorxfer {

namespace {

// This is the design client size: the constructor uses it both as the minimum size and as the
// starting size.
constexpr int kClientWidth = 452;
constexpr int kClientHeight = 394;
constexpr int kColumnButtonWidth = 58;
constexpr int kButtonHeight = 23;

// One row of a button table. slot points to the TForm1 member that receives the created button, so
// a single loop builds a whole table and fills its members; hint becomes the button's tooltip.
struct ButtonDef {
    QPushButton* TForm1::*slot;
    const char* name;
    const char* caption;
    const char* hint;
};

// The order of this table is the top-to-bottom order of the local button column.
const ButtonDef kLocalButtons[] = {
    {&TForm1::BtnChDirLocal, "BtnChDirLocal", "ChDir", "Change local directory"},
    {&TForm1::BtnMakeDirLocal, "BtnMakeDirLocal", "MakeDir", "Create local directory"},
    {&TForm1::BtnDeleteLocal, "BtnDeleteLocal", "Delete", "Delete local file or directory"},
    {&TForm1::BtnRenameLocal, "BtnRenameLocal", "Rename", "Rename local file or directory"},
    {&TForm1::btnRefreshLocal, "btnRefreshLocal", "Refresh",
     "Refresh local file and directory lists"},
    {&TForm1::BtnXferLocal, "BtnXferLocal", "---->", "Upload file to remote."},
};

const ButtonDef kRemoteButtons[] = {
    {&TForm1::BtnChDirRemote, "BtnChDirRemote", "ChDir", "Change Remote Directory"},
    {&TForm1::btnMakeDirRemote, "btnMakeDirRemote", "MakeDir", "Create Remote Directory"},
    {&TForm1::btnDeleteRemote, "btnDeleteRemote", "Delete", "Delete Remote directory or Files"},
    {&TForm1::btnRenameRemote, "btnRenameRemote", "Rename", "Rename Remote File or directory"},
    {&TForm1::BtnRefreshRemote, "BtnRefreshRemote", "Refresh", "Refresh Remote File List"},
    {&TForm1::btnXferRemote, "btnXferRemote", "<----", "Download from Remote"},
};

// The & in a caption marks its Alt shortcut letter; buildCommandBar never reads hint, so these
// rows leave it empty.
const ButtonDef kBarButtons[] = {
    {&TForm1::BtnConnect, "BtnConnect", "&Connect", ""},
    {&TForm1::BtnDisconnect, "BtnDisconnect", "&Disconnect", ""},
    {&TForm1::btnHelp, "btnHelp", "Help", ""},
    {&TForm1::btnAbout, "btnAbout", "About", ""},
    {&TForm1::btnQuit, "btnQuit", "&Quit", ""},
};

QFrame* makePanel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

// List defaults to QListWidget; the remote file list passes RemoteFileList, so the same setup
// yields a list whose selection can be dragged.
template <class List = QListWidget>
List* makeList(const char* name, QAbstractItemView::SelectionMode mode, QWidget* parent) {
    auto* list = new List(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(mode);
    // The window fills the lists already sorted (PaneRules), in one go per listing.
    list->setSortingEnabled(false);
    return list;
}

// The memo is created hidden and is added to no layout, so it takes no room in the status pane.
QPlainTextEdit* makeColumnMemo(const char* name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setReadOnly(true);
    memo->hide();
    return memo;
}

// Adding child to the group's layout moves it into the group, with small margins round it.
QGroupBox* wrapInGroup(const char* title, const char* name, QWidget* child, QWidget* parent) {
    auto* group = new QGroupBox(QLatin1String(title), parent);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(child);
    return group;
}

// The buttons of one column, top to bottom, in a layout of their own.
QVBoxLayout* buttonColumn(TForm1* form, const ButtonDef* first, const ButtonDef* last,
                          QWidget* parent) {
    // The column is built without a parent widget; the caller adds it to a pane layout, which then
    // owns it.
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    for (const ButtonDef* b = first; b != last; ++b) {
        auto* button = new QPushButton(QLatin1String(b->caption), parent);
        button->setObjectName(QLatin1String(b->name));
        button->setToolTip(QLatin1String(b->hint));
        button->setFixedSize(kColumnButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        // The button is stored in the member that the row names; for the first local row, that is
        // BtnChDirLocal.
        form->*(b->slot) = button;
        column->addWidget(button);
    }
    // The trailing stretch keeps the buttons packed at the top when the pane is taller than the
    // column.
    column->addStretch(1);
    return column;
}

}  // namespace

// The order matters: each build step creates the widgets and member pointers that later steps use.
// connectHandlers needs every button, list and the client, and updateButtons needs the buttons, so
// both come after all panes are built.
TForm1::TForm1(QString appDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      AppDir(std::move(appDir)),
      NMFTP1(new FtpClient(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sorrel's FTP"));
    NMFTP1->setObjectName(QStringLiteral("NMFTP1"));
    // The small face of the original window, so that the fixed layout holds its texts.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // The window can grow but never becomes smaller than the design size.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // buildCommandBar creates Panel1, so it must run before Panel1 is added; the same holds for
    // each pane and its panel.
    buildCommandBar();
    top->addWidget(Panel1);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(0);
    buildLocalPane();
    buildRemotePane();
    panes->addWidget(PnlLocal, 1);
    panes->addWidget(PnlRemote, 1);
    top->addLayout(panes, 1);
    buildStatusPane();
    top->addWidget(PnlStatus);
    makeResizable();

    // The about box is built once and kept hidden; btnAboutClick shows this same instance each
    // time.
    AboutBox = new TAboutBox(this);
    AboutBox->hide();
    connectHandlers();
    connectWindowExtras();
    // This sets the first enabled states from the flags and from the client's state, before the
    // window is shown.
    updateButtons();
    placeWindow();
}

TForm1::~TForm1() {
    // The component logs out (QUIT) when it goes; its events find no window any more.
    NMFTP1->disconnect(this);
}

void TForm1::buildCommandBar() {
    Panel1 = makePanel("Panel1", this);
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 4, 4, 4);
    bar->setSpacing(4);
    for (const ButtonDef& b : kBarButtons) {
        auto* button = new QPushButton(QLatin1String(b.caption), Panel1);
        button->setObjectName(QLatin1String(b.name));
        // Bar buttons get a fixed height of 25 but no fixed width, so each one is as wide as its
        // caption needs.
        button->setFixedHeight(kButtonHeight + 2);
        button->setAutoDefault(false);
        this->*(b.slot) = button;
        bar->addWidget(button);
    }
    // The stretch keeps the bar's buttons packed at the left.
    bar->addStretch(1);
}

void TForm1::buildLocalPane() {
    PnlLocal = makePanel("PnlLocal", this);
    auto* pane = new QVBoxLayout(PnlLocal);
    pane->setContentsMargins(4, 2, 4, 4);
    pane->setSpacing(2);
    auto* caption = new QLabel(QStringLiteral("Local"), PnlLocal);
    caption->setObjectName(QStringLiteral("LblLocal"));
    pane->addWidget(caption);

    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    auto* controls = new QVBoxLayout;
    controls->setSpacing(3);
    DriveComboBox1 = new wf::DriveComboBox(PnlLocal);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DirectoryListBox1 = new wf::DirectoryListBox(PnlLocal);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    FilterComboBox1 = new wf::FilterComboBox(PnlLocal);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setFilters({
        {QStringLiteral("All files (*.*)"), QStringLiteral("*.*")},
        {QStringLiteral("HTML Files (*.html;*.htm)"), QStringLiteral("*.html;*.htm")},
        {QStringLiteral("Graphics Files"), QStringLiteral("*.jpg;*.gif;*.png")},
    });
    FileListBox1 = new wf::FileListBox(PnlLocal);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // Several local files can be selected at once, for one upload of all of them.
    FileListBox1->setMultiSelect(true);
    wf::linkFileControls(DriveComboBox1, DirectoryListBox1, FilterComboBox1, FileListBox1);
    controls->addWidget(DriveComboBox1);
    // The directory list and the file list take stretch 1 each, so they share the spare height
    // equally while the two combo boxes keep theirs.
    controls->addWidget(DirectoryListBox1, 1);
    controls->addWidget(FilterComboBox1);
    controls->addWidget(FileListBox1, 1);
    body->addLayout(controls, 1);
    // The local column sits right of its controls and the remote column left of its groups, so the
    // two columns and their transfer arrows meet in the middle of the window.
    body->addLayout(
        buttonColumn(this, std::begin(kLocalButtons), std::end(kLocalButtons), PnlLocal));
    pane->addLayout(body, 1);
}

void TForm1::buildRemotePane() {
    PnlRemote = makePanel("PnlRemote", this);
    auto* pane = new QVBoxLayout(PnlRemote);
    pane->setContentsMargins(4, 2, 4, 4);
    pane->setSpacing(2);
    auto* caption = new QLabel(QStringLiteral("Remote"), PnlRemote);
    caption->setObjectName(QStringLiteral("LblRemote"));
    pane->addWidget(caption);

    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    body->addLayout(
        buttonColumn(this, std::begin(kRemoteButtons), std::end(kRemoteButtons), PnlRemote));
    auto* groups = new QVBoxLayout;
    groups->setSpacing(2);
    EditCurrentDir = new QLineEdit(PnlRemote);
    EditCurrentDir->setObjectName(QStringLiteral("EditCurrentDir"));
    // The field only shows the server's current folder; the user changes it through ChDir.
    EditCurrentDir->setReadOnly(true);
    // Only one sub-directory can be selected, since ChDir and a double click act on a single
    // entry.
    LbDirRemote = makeList("LbDirRemote", QAbstractItemView::SingleSelection, PnlRemote);
    // Extended selection allows Shift and Ctrl ranges of remote files, which are then dragged or
    // downloaded together.
    LbFileRemote =
        makeList<RemoteFileList>("LbFileRemote", QAbstractItemView::ExtendedSelection, PnlRemote);
    // The current-directory group gets no stretch; the two list groups split the remaining height.
    groups->addWidget(wrapInGroup("Current Directory", "GroupBox1", EditCurrentDir, PnlRemote));
    groups->addWidget(wrapInGroup("Sub Directories", "GroupBox2", LbDirRemote, PnlRemote), 1);
    groups->addWidget(wrapInGroup("Files", "GroupBox3", LbFileRemote, PnlRemote), 1);
    body->addLayout(groups, 1);
    pane->addLayout(body, 1);
}

void TForm1::buildStatusPane() {
    PnlStatus = makePanel("PnlStatus", this);
    auto* pane = new QHBoxLayout(PnlStatus);
    pane->setContentsMargins(4, 4, 4, 4);
    Memo1 = new QPlainTextEdit(PnlStatus);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The scroll bar is always on, so the log's width does not jump when it first overflows.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette silver = Memo1->palette();
    silver.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    Memo1->setPalette(silver);
    // About three lines of the log.
    const int lines = 3 * Memo1->fontMetrics().lineSpacing();
    // With a line spacing of 13 and a frame width of 1, the height is 39 + 2 + 8 = 49 pixels.
    Memo1->setFixedHeight(lines + 2 * Memo1->frameWidth() + 8);
    pane->addWidget(Memo1);
    MemoAttrib = makeColumnMemo("MemoAttrib", PnlStatus);
    MemoName = makeColumnMemo("MemoName", PnlStatus);
}

void TForm1::connectHandlers() {
    // All seventeen button handlers are wired through one helper that passes the click to
    // wf::connectGuarded.
    auto click = [this](QPushButton* button, void (TForm1::*handler)()) {
        wf::connectGuarded(button, &QPushButton::clicked, this, handler);
    };
    click(BtnConnect, &TForm1::BtnConnectClick);
    click(BtnDisconnect, &TForm1::BtnDisconnectClick);
    click(btnHelp, &TForm1::btnHelpClick);
    click(btnAbout, &TForm1::btnAboutClick);
    click(btnQuit, &TForm1::btnQuitClick);
    click(BtnChDirLocal, &TForm1::BtnChDirLocalClick);
    click(BtnMakeDirLocal, &TForm1::BtnMakeDirLocalClick);
    click(BtnDeleteLocal, &TForm1::BtnDeleteLocalClick);
    click(BtnRenameLocal, &TForm1::BtnRenameLocalClick);
    click(btnRefreshLocal, &TForm1::btnRefreshLocalClick);
    click(BtnXferLocal, &TForm1::BtnXferLocalClick);
    click(BtnChDirRemote, &TForm1::BtnChDirRemoteClick);
    click(btnMakeDirRemote, &TForm1::btnMakeDirRemoteClick);
    click(btnDeleteRemote, &TForm1::btnDeleteRemoteClick);
    click(btnRenameRemote, &TForm1::btnRenameRemoteClick);
    click(BtnRefreshRemote, &TForm1::BtnRefreshRemoteClick);
    click(btnXferRemote, &TForm1::btnXferRemoteClick);

    // The list and file-control signals are connected directly, not through wf::connectGuarded.
    connect(LbDirRemote, &QListWidget::itemClicked, this, &TForm1::LbDirRemoteClick);
    // A double click on a sub-directory runs the same handler as the remote ChDir button.
    connect(LbDirRemote, &QListWidget::itemDoubleClicked, this, &TForm1::BtnChDirRemoteClick);
    connect(LbFileRemote, &QListWidget::itemClicked, this, &TForm1::LbFileRemoteClick);
    connect(FileListBox1, &wf::FileListBox::fileClicked, this, &TForm1::FileListBox1Click);
    connect(DirectoryListBox1, &wf::DirectoryListBox::entryClicked, this,
            &TForm1::DirectoryListBox1Click);
    connect(DriveComboBox1, &wf::DriveComboBox::driveChanged, this, &TForm1::DriveComboBox1Click);

    connect(NMFTP1, &FtpClient::onConnect, this, &TForm1::NMFTP1Connect);
    connect(NMFTP1, &FtpClient::onDisconnect, this, &TForm1::NMFTP1Disconnect);
    connect(NMFTP1, &FtpClient::onStatus, this, &TForm1::NMFTP1Status);
    connect(NMFTP1, &FtpClient::onSuccess, this, &TForm1::NMFTP1Success);
    connect(NMFTP1, &FtpClient::onFailure, this, &TForm1::NMFTP1Failure);
    connect(NMFTP1, &FtpClient::onConnectionFailed, this, &TForm1::NMFTP1ConnectionFailed);
    connect(NMFTP1, &FtpClient::onInvalidHost, this, &TForm1::NMFTP1InvalidHost);
    connect(NMFTP1, &FtpClient::onPacketSent, this, &TForm1::NMFTP1PacketSent);
    connect(NMFTP1, &FtpClient::onPacketRecvd, this, &TForm1::NMFTP1PacketRecvd);
    // Connecting and logging in make Disconnect live, to cancel the attempt.
    connect(NMFTP1, &FtpClient::stateChanged, this, [this](FtpClient::State s) {
        // Connecting and AwaitingGreeting make Disconnect live during an attempt; Disconnected
        // takes it away again unless loggedIn_ is still set.
        if (s == FtpClient::State::Connecting || s == FtpClient::State::AwaitingGreeting ||
            s == FtpClient::State::Disconnected)
            updateButtons();
    });
}

// --- states ---

void TForm1::updateButtons() {
    // busy_ is true only inside runCommand, while a command runs.
    const bool idle = !busy_;
    BtnConnect->setEnabled(!loggedIn_ && idle);
    // Disconnect stays live during a command: it ends the command first; while a connection
    // and its login wait, it cancels the attempt.
    const FtpClient::State s = NMFTP1->state();
    // Any state that FtpClient::isLoginState accepts also counts as connecting, so Disconnect can
    // cancel a login that is still waiting.
    const bool connecting = s == FtpClient::State::Connecting || FtpClient::isLoginState(s);
    BtnDisconnect->setEnabled(loggedIn_ || connecting);
    // The remote folder buttons need a login and no running command.
    for (QPushButton* b :
         {BtnChDirRemote, btnMakeDirRemote, btnDeleteRemote, btnRenameRemote, BtnRefreshRemote})
        b->setEnabled(loggedIn_ && idle);
    // Each arrow needs its own flag, set through setUploadEnabled or setDownloadEnabled, and no
    // running command.
    BtnXferLocal->setEnabled(uploadOn_ && idle);
    btnXferRemote->setEnabled(downloadOn_ && idle);
}

// The flag is stored and the buttons updated at once, so the arrow follows the change immediately.
void TForm1::setUploadEnabled(bool on) {
    uploadOn_ = on;
    updateButtons();
}

void TForm1::setDownloadEnabled(bool on) {
    downloadOn_ = on;
    updateButtons();
}

// This runs one FTP command at a time: busy_ disables the command buttons while it runs, and
// errors that come from a user's Disconnect or Quit are swallowed.
void TForm1::runCommand(const std::function<void()>& command) {
    // A second call while a command is running returns without running its own command.
    if (busy_) return;  // another FTP command is still running
    busy_ = true;
    // The flag is cleared, so an earlier Disconnect does not silence this command's errors.
    userAbort_ = false;
    updateButtons();
    wf::runGuarded([&] {
        try {
            command();
        } catch (const FtpError& e) {
            // The user asked for the end: Disconnect or Quit needs no error box.
            const bool userEnd = userAbort_ && (e.reason() == FtpError::Reason::Aborted ||
                                                e.reason() == FtpError::Reason::NotConnected ||
                                                e.reason() == FtpError::Reason::Closed);
            // Any other FtpError, and any other exception, leaves the inner try and reaches
            // wf::runGuarded.
            if (!userEnd) throw;
        }
    });
    // Once wf::runGuarded returns, busy_ is cleared and updateButtons restores the buttons for the
    // next command.
    busy_ = false;
    updateButtons();
}

void TForm1::log(const QString& line) {
    Memo1->appendPlainText(line);
}

// --- command bar ---

void TForm1::BtnDisconnectClick() {
    // The flag is set before disconnectHost, so a command in runCommand that ends with Aborted,
    // NotConnected or Closed ends without an error box.
    userAbort_ = true;
    // disconnectHost ends a transfer in progress (ABOR) before it logs out.
    wf::runGuarded([this] { NMFTP1->disconnectHost(); });
}

void TForm1::btnQuitClick() {
    // close() goes through closeEvent, so Quit saves the window's place and disconnects just as
    // the title bar's close button does.
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The place is saved first, while the window still has its geometry.
    saveWindowPlace();
    // The flag is set as in BtnDisconnectClick, so a running command that disconnectHost ends
    // shows no error box.
    userAbort_ = true;
    // As Disconnect: a transfer in progress is aborted, then QUIT.
    wf::runGuarded([this] { NMFTP1->disconnectHost(); });
    // The help window is created with this window as its parent and is closed along with it.
    if (helpWindow_) helpWindow_->close();
    // Accepting the event lets the window close once the disconnect has been requested.
    event->accept();
}

void TForm1::btnHelpClick() {
    // The help window is created on the first Help click and reused for every later one.
    if (!helpWindow_) helpWindow_ = new wf::HelpWindow(this);
    helpWindow_->showFile(QString::fromStdString(
        wf::dataFilePath(AppDir.toStdString(), "sorrelxfer.hlp")));
}

void TForm1::btnAboutClick() {
    // The same hidden about box built in the constructor is run modally through the prompter.
    wf::prompter().execDialog(*AboutBox);
}

}  // namespace sorxfer

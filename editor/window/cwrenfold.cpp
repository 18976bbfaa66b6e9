// TForm1: construction, the shared fields and the window's own events.
#include "editor/window/cwrenfold.h"

#include "editor/dialogs/cDlgTagandAttrib.h"
#include "editor/document/Insertion.h"
#include "editor/window/DesktopRules.h"
#include "platform/ui/ErrorHandler.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

// The icons live in a static library, whose resources must be registered by hand.
static void registerResources() { Q_INIT_RESOURCE(wrenfold); }

namespace wrenfold {

TForm1::TForm1(QString appDir, QStringList args, QWidget* parent)
    : QMainWindow(parent), AppDir(std::move(appDir)), args_(std::move(args)) {
    registerResources();
    OpenDialog1.caption = "Open";
    OpenDialog1.filters = {{"HTML Files (*.html,*.htm)", "*.html;*.htm"},
                           {"Text Files (*.txt)", "*.txt"},
                           {"Object Pascal (*.pas)", "*.pas"},
                           {"*.*", "*.*"}};
    SaveDialog1.caption = "Save As";
    SaveDialog1.filters = {{"HTML files (*.html)", "*.html"},
                           {"HTML files (*.htm)", "*.htm"},
                           {"Text Files (*.txt)", "*.txt"}};
    buildWindow();
    buildFilePanel();
    buildDesktop();
    FormCreate();
    readDesktopSettings();
    // The lists window comes right after the main window and lives as long.
    DlgTagandAttrib_ = new TDlgTagandAttrib(AppDir, [this] { return ActiveMemo(); }, this);
}

TForm1::~TForm1() { FormDestroy(); }

DocumentSlot* TForm1::Document(int index) const {
    return slots_.at(static_cast<std::size_t>(index));
}

DocumentEditor* TForm1::ActiveMemo() const { return ActiveDocument()->editor(); }

QLineEdit* TForm1::ActiveFileEdit() const { return ActiveDocument()->pathBox(); }

DocumentEditor* TForm1::Memo(int index) const { return Document(index)->editor(); }

QLineEdit* TForm1::Edit(int index) const { return Document(index)->pathBox(); }

QWidget* TForm1::DocumentTab(int index) const { return Document(index)->page(); }

int TForm1::activeSlot() const {
    // The active tab is always one of the nine; -1 only while the tabs are being made.
    const int index = pgcEdit_ ? pgcEdit_->currentIndex() : 0;
    return index < 0 ? 0 : index;
}

void TForm1::html1(const std::string& markup) { wrenfold::html1(*ActiveMemo(), markup); }

void TForm1::html2(const std::string& open, const std::string& close) {
    wrenfold::html2(*ActiveMemo(), open, close);
}

void TForm1::setPanelFolder(const QString& folder) {
    if (folder == panelFolder_) return;
    panelFolder_ = folder;
    emit panelFolderChanged(folder);
}

int TForm1::fileListHeight() const {
    // A window lower than the panel's fixed part leaves the list no room, never less.
    const int height = frameGeometry().height() - 290;
    return height > 0 ? height : 0;
}

void TForm1::FormShow() {
    // Each file named opens under its full path, so that Save and relative links know its
    // folder; a name with no file yet opens an empty document that Save writes there.
    std::vector<std::string> args;
    for (const QString& arg : args_) args.push_back(stdPath(arg));
    for (const std::string& file : parseCommandLine(args).files) {
        if (!firstFreeSlot(slotInfos())) {
            takeFreeSlot();  // says that nine files are open
            break;
        }
        wf::runGuarded([&] { openOrCreate(qPath(file)); });
    }
}

void TForm1::FormActivate() {
    CheckFilesOnDisk();
    ActiveMemo()->setFocus();
}

void TForm1::FormResize() {
    if (auto* list = findChild<QWidget*>("FileListBox1")) list->setFixedHeight(fileListHeight());
}

bool TForm1::FormCloseQuery() {
    ContinueClosing = true;
    for (int n = kSlotCount - 1; n >= 0; --n) {
        if (!pgcEdit_->isTabVisible(n)) continue;
        activateSlot(n);
        CloseActiveFile();
        if (!ContinueClosing) return false;
    }
    return true;
}

void TForm1::Exit1Click() { close(); }

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

}  // namespace wrenfold

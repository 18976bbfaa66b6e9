// TForm1: what a desktop editor is expected to offer around the documents: standard keys in
// the menus, a status bar, line numbers, recent files, the command line, a print dialog that
// can always print to a PDF file, files dropped from the file manager, and one find text for
// both search dialogs.

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "editor/dialogs/cFindReplace.h"
#include "editor/window/DesktopRules.h"
#include "editor/window/cwrenfold.h"
#include "editor/window/cwrenfold_print.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/FileControls.h"

namespace wrenfold {

namespace {

struct KeySpec {
    const char* action;
    QList<QKeySequence> keys;
};

// The usual keys of the commands; the standard ones follow the desktop's own choice.
const std::vector<KeySpec>& keyTable() {
    static const std::vector<KeySpec> table = {
        {"mmiNew", QKeySequence::keyBindings(QKeySequence::New)},
        {"mmiOpen", QKeySequence::keyBindings(QKeySequence::Open)},
        {"mmiSave", QKeySequence::keyBindings(QKeySequence::Save)},
        {"mmiSaveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"mmiClose", {QKeySequence(Qt::CTRL | Qt::Key_W)}},
        {"mmiPrint", QKeySequence::keyBindings(QKeySequence::Print)},
        {"Exit1", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {"mmiUndo", QKeySequence::keyBindings(QKeySequence::Undo)},
        {"mmiRedo",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {"mmiCut", QKeySequence::keyBindings(QKeySequence::Cut)},
        {"mmiCopy", QKeySequence::keyBindings(QKeySequence::Copy)},
        {"mmiPaste", QKeySequence::keyBindings(QKeySequence::Paste)},
        {"mmiSelectAll", QKeySequence::keyBindings(QKeySequence::SelectAll)},
        {"mmiFind", QKeySequence::keyBindings(QKeySequence::Find)},
        {"mmiReplace", {QKeySequence(Qt::CTRL | Qt::Key_H)}},
        {"mmiQuickView", {QKeySequence(Qt::Key_F9)}},
    };
    return table;
}

// The status bar's fields, left to right.
const char* const kStatusFields[] = {"lblStatusPath", "lblStatusPosition", "lblStatusEncoding",
                                     "lblStatusLineBreaks"};

QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << QFileInfo(url.toLocalFile()).absoluteFilePath();
    return files;
}

// Files from the file manager dropped on the document tabs open as documents, as they do
// when dropped on an editor.
class TabBarDrops : public QObject {
public:
    explicit TabBarDrops(TForm1* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDragMoveEvent*>(event);
                if (!form_->isOutsideFileDrop(drag->source(), drag->mimeData())) return false;
                drag->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (!form_->isOutsideFileDrop(drop->source(), drop->mimeData())) return false;
                drop->acceptProposedAction();
                form_->openDroppedFiles(drop->mimeData());
                return true;
            }
            default: return false;
        }
    }

private:
    TForm1* form_;
};

}  // namespace

void TForm1::buildDesktop() {
    pgcEdit_->tabBar()->setAcceptDrops(true);
    pgcEdit_->tabBar()->installEventFilter(new TabBarDrops(this));

    for (const KeySpec& spec : keyTable())
        if (auto* action = findChild<QAction*>(QString::fromUtf8(spec.action)))
            action->setShortcuts(spec.keys);

    // The View menu stands between Search and Browse.
    auto* view = new QMenu("&View", this);
    view->setObjectName("mmiView");
    lineNumbersAction_ = view->addAction("Line Numbers");
    lineNumbersAction_->setObjectName("mmiLineNumbers");
    lineNumbersAction_->setCheckable(true);
    lineNumbersAction_->setChecked(true);
    wf::connectGuarded(lineNumbersAction_, &QAction::triggered, this, &TForm1::mmiLineNumbersClick);
    if (auto* browse = findChild<QMenu*>("mmiBrowse"))
        menuBar()->insertMenu(browse->menuAction(), view);
    else
        menuBar()->addMenu(view);

    // Recent files, above Exit.
    if (auto* file = findChild<QMenu*>("mmiFile")) {
        recentMenu_ = new QMenu("Recent &Files", file);
        recentMenu_->setObjectName("mmiRecentMenu");
        recentMenu_->menuAction()->setObjectName("mmiRecent");
        QAction* close = findChild<QAction*>("mmiClose");
        file->insertMenu(close, recentMenu_);
        file->insertSeparator(close);
    }

    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    for (std::size_t n = 0; n < statusFields_.size(); ++n) {
        auto* field = new QLabel(bar);
        field->setObjectName(QString::fromUtf8(kStatusFields[n]));
        if (n == 0) {
            field->setTextInteractionFlags(Qt::TextSelectableByMouse);
            bar->addWidget(field, 1);
        } else {
            bar->addPermanentWidget(field);
        }
        statusFields_[n] = field;
    }

    for (int n = 0; n < kSlotCount; ++n) {
        DocumentEditor* memo = Memo(n);
        // A caret move only changes the position; the text's fields wait for a change.
        connect(memo, &DocumentEditor::caretMoved, this, [this, memo] {
            if (memo == ActiveMemo()) updateStatusPosition();
        });
        connect(memo, &DocumentEditor::documentChanged, this, [this, n] {
            refreshTab(n);
            if (n == activeSlot()) updateStatusBar();
        });
        connect(memo, &QsciScintilla::modificationChanged, this, [this, n] { refreshTab(n); });
    }
    connect(pgcEdit_, &QTabWidget::currentChanged, this, [this] { updateStatusBar(); });

    // The file list follows files made, renamed or deleted in its folder.
    folderWatcher_ = new QFileSystemWatcher(this);
    connect(this, &TForm1::panelFolderChanged, this, &TForm1::watchPanelFolder);
    connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, this,
            [this] { wf::runGuarded([this] { rereadFileList(); }); });

    // One search text for both dialogs: the one searched for last starts the other.
    for (TFindReplaceDialog* dialog : {FindDialog1_, ReplaceDialog1_}) {
        auto remember = [this, dialog] { lastFindText_ = dialog->findText(); };
        connect(dialog, &TFindReplaceDialog::findNext, this, remember);
        connect(dialog, &TFindReplaceDialog::replace, this, remember);
        connect(dialog, &TFindReplaceDialog::replaceAll, this, remember);
    }
}

void TForm1::readDesktopSettings() {
    const wf::IniFile ini(settingsFile());
    for (const std::string& path : readRecentFiles(ini)) recentFiles_ << qPath(path);
    showRecentFiles();
    const bool on = readLineNumbers(ini);
    lineNumbersAction_->setChecked(on);
    applyLineNumbers(on);
    updateStatusBar();
}

QString TForm1::tabTitle(int index) const {
    const QString caption = Document(index)->tabCaption();
    return Document(index)->isModified() ? caption + " *" : caption;
}

void TForm1::refreshTab(int index) {
    if (pgcEdit_->tabText(index) != tabTitle(index)) pgcEdit_->setTabText(index, tabTitle(index));
    if (index == activeSlot()) updateStatusBar();
}

namespace {

// The text from..to where it lies, on both sides of the editor's gap: asking for it in one
// piece would move the gap, a copy of the text's far side on every keystroke.
std::pair<std::string_view, std::string_view> textAround(const DocumentEditor& memo,
                                                         unsigned long from, unsigned long to) {
    const auto piece = [&memo](unsigned long at, unsigned long length) -> std::string_view {
        if (length == 0) return {};
        return {reinterpret_cast<const char*>(static_cast<std::intptr_t>(memo.SendScintilla(
                    QsciScintillaBase::SCI_GETRANGEPOINTER, at, static_cast<long>(length)))),
                length};
    };
    const auto gap = std::clamp(
        static_cast<unsigned long>(memo.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION)), from,
        to);
    return {piece(from, gap - from), piece(gap, to - gap)};
}

}  // namespace

void TForm1::updateStatusPosition() {
    if (!statusFields_[0]) return;
    DocumentEditor* memo = ActiveMemo();
    const QString path = ActiveDocument()->path();
    statusFields_[0]->setText(path.isEmpty() ? QStringLiteral("Untitled") : path);
    // Counted here, in place: QScintilla's own column walks the line one call per character,
    // seconds at the end of a line of many megabytes.
    const auto caret =
        static_cast<unsigned long>(memo->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const long line = memo->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret);
    const auto lineStart = static_cast<unsigned long>(memo->SendScintilla(
        QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    // The editor holds every document as UTF-8 (a Windows-1252 one decoded).
    const auto [before, after] = textAround(*memo, lineStart, caret);
    const std::size_t column = characterCount(before) + characterCount(after);
    statusFields_[1]->setText(QString("Ln %1, Col %2").arg(line + 1).arg(column + 1));
}

void TForm1::updateStatusBar() {
    if (!statusFields_[0]) return;
    updateStatusPosition();
    DocumentEditor* memo = ActiveMemo();
    // The text as the editor holds it (a Windows-1252 document decoded): its line breaks are
    // the document's, and a byte order mark shows only in a UTF-8 one.
    const auto size =
        static_cast<unsigned long>(memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    const auto [head, rest] = textAround(*memo, 0, std::min(size, 3UL));  // a byte order mark
    const std::string start = std::string(head) + std::string(rest);
    statusFields_[2]->setText(
        QString::fromStdString(encodingName(start.data(), start.size(), memo->isUtf8())));
    // The whole text is read again only after an edit that may have changed its line breaks.
    const int slot = activeSlot();
    if (lineBreaksScanned_[slot] != memo->lineBreakEdits()) {
        const auto [first, second] = textAround(*memo, 0, size);
        lineBreakNames_[slot] = QString::fromStdString(
            lineBreakName(first.data(), first.size(), second.data(), second.size()));
        lineBreaksScanned_[slot] = memo->lineBreakEdits();
    }
    statusFields_[3]->setText(lineBreakNames_[slot]);
}

bool TForm1::lineNumbersShown() const {
    return lineNumbersAction_->isChecked();
}

void TForm1::applyLineNumbers(bool on) {
    for (int n = 0; n < kSlotCount; ++n) {
        DocumentEditor* memo = Memo(n);
        memo->setMarginType(0, QsciScintilla::NumberMargin);
        memo->setMarginLineNumbers(0, on);
        memo->setMarginWidth(0, on ? QStringLiteral("00000") : QString());
        if (!on) memo->setMarginWidth(0, 0);
    }
}

void TForm1::mmiLineNumbersClick() {
    const bool on = lineNumbersAction_->isChecked();
    applyLineNumbers(on);
    wf::IniFile ini(settingsFile());
    writeLineNumbers(ini, on);
}

void TForm1::changeRecentFiles(
    const std::function<std::vector<std::string>(std::vector<std::string>)>& change) {
    std::vector<std::string> list;
    for (const QString& p : recentFiles_) list.push_back(stdPath(p));
    list = change(std::move(list));
    recentFiles_.clear();
    for (const std::string& p : list) recentFiles_ << qPath(p);
    showRecentFiles();
    wf::runGuarded([&] {
        wf::IniFile ini(settingsFile());
        writeRecentFiles(ini, list);
    });
}

void TForm1::rememberRecentFile(const QString& path) {
    changeRecentFiles([&](std::vector<std::string> list) {
        return rememberRecent(std::move(list), stdPath(path));
    });
}

void TForm1::showRecentFiles() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    int number = 1;
    for (const QString& path : recentFiles_) {
        QString caption = path;
        caption.replace("&", "&&");
        QAction* item = recentMenu_->addAction(QString("&%1 %2").arg(number).arg(caption));
        item->setObjectName(QString("mmiRecent%1").arg(number++));
        item->setData(path);
        wf::connectGuarded(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    recentMenu_->menuAction()->setEnabled(!recentFiles_.isEmpty());
}

void TForm1::openRecentFile(const QString& path) {
    if (AlreadyOpen(path)) return;
    try {
        OpenNewFile(path);
    } catch (const wf::Error&) {
        // A file that has gone leaves the list, and the open error is shown as always.
        if (!QFileInfo::exists(path)) {
            changeRecentFiles([&](std::vector<std::string> list) {
                return forgetRecent(std::move(list), stdPath(path));
            });
        }
        throw;
    }
}

void TForm1::openOrCreate(const QString& given) {
    const QString path = QFileInfo(given).absoluteFilePath();
    if (QFileInfo(path).isDir()) return;
    if (AlreadyOpen(path)) return;
    if (QFileInfo::exists(path)) {
        OpenNewFile(path);
        return;
    }
    // A name for a new file: an empty document that the first Save writes there.
    const std::optional<int> slot = takeFreeSlot();
    if (!slot) return;
    Document(*slot)->clear();
    Document(*slot)->pathBox()->setText(path);
    showPath(*slot);
    activateSlot(*slot);
}

void TForm1::watchPanelFolder(const QString& folder) {
    const QStringList watched = folderWatcher_->directories();
    if (!watched.isEmpty()) folderWatcher_->removePaths(watched);
    if (!folder.isEmpty()) folderWatcher_->addPath(folder);
}

void TForm1::rereadFileList() {
    const QStringList selected = FileListBox1_->selectedFileNames();
    const QString current =
        FileListBox1_->currentItem() ? FileListBox1_->currentItem()->text() : QString();
    FileListBox1_->reread();
    for (int row = 0; row < FileListBox1_->count(); ++row) {
        QListWidgetItem* item = FileListBox1_->item(row);
        if (item->text() == current)
            FileListBox1_->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        if (selected.contains(item->text())) item->setSelected(true);
    }
}

bool TForm1::isOutsideFileDrop(QObject* source, const QMimeData* data) const {
    // Drags inside the program have a source, and the file panel's carry its own list; the
    // file manager's carry only the files' addresses.
    return source == nullptr && wf::fileListPaths(data).isEmpty() && !droppedFiles(data).isEmpty();
}

void TForm1::openDroppedFiles(const QMimeData* data) {
    for (const QString& file : droppedFiles(data)) {
        if (AlreadyOpen(file)) continue;
        if (!firstFreeSlot(slotInfos())) {
            takeFreeSlot();  // says that nine files are open
            return;
        }
        wf::runGuarded([&] { OpenNewFile(file); });
    }
}

void TForm1::sbPrintClick() {
    // The dialog offers printing to a PDF file, also when no printer is installed.
    DocumentPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialog1");
    if (!wf::prompter().execDialog(dialog)) return;
    printTo(printer);
}

}  // namespace wrenfold

// TForm1: the document slots and the file commands Open, Save, Save As and Close.
#include "editor/window/cwrenfold.h"

#include "platform/Paths.h"
#include "platform/ui/ErrorHandler.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace wrenfold {

// Messages at info level and above are on by default, so the debug line written after each load
// appears only when this category is enabled.
Q_LOGGING_CATEGORY(lcFiles, "wrenfold.files", QtInfoMsg)

namespace {

QString folderOf(const QString& path) { return qPath(wf::folderPart(stdPath(path))); }

}  // namespace

// Rebuilt on every call from each document and whether its tab is visible; the slot helpers below
// decide only from this snapshot.
Slots TForm1::slotInfos() const {
    Slots infos;
    for (int n = 0; n < kSlotCount; ++n)
        infos[static_cast<std::size_t>(n)] = Document(n)->info(pgcEdit_->isTabVisible(n));
    return infos;
}

int TForm1::NumberTabsVisible() const { return shownTabCount(slotInfos()); }

// Gives the first free slot, or beeps, tells the user and gives nothing, in which case callers
// open nothing.
std::optional<int> TForm1::takeFreeSlot() {
    const std::optional<int> slot = firstFreeSlot(slotInfos());
    if (!slot) {
        wf::prompter().beep();
        wf::prompter().notice(qPath(noFreeSlotMessage()));
    }
    return slot;
}

// When some slot already holds this path, that tab is brought forward instead and true tells the
// caller not to open a second copy.
bool TForm1::AlreadyOpen(const QString& path) {
    const std::optional<int> slot = slotWithFileName(slotInfos(), stdPath(path));
    if (!slot) return false;
    wf::prompter().beep();
    wf::prompter().notice(qPath(alreadyOpenMessage(wf::fileNamePart(stdPath(path)))));
    activateSlot(*slot);
    return true;
}

void TForm1::OpenNewFile(const QString& path) {
    const std::optional<int> slot = takeFreeSlot();
    if (!slot) return;
    const int n = *slot;
    Document(n)->load(path);  // leaves the slot untouched when it fails
    // Slots are logged counting from one, so slot 0 appears as "slot 1".
    qCDebug(lcFiles) << "opened" << path << "in slot" << n + 1;
    showPath(n);
    activateSlot(n);
    rememberRecentFile(path);
}

void TForm1::activateSlot(int index) {
    pgcEdit_->setTabVisible(index, true);
    pgcEdit_->setCurrentIndex(index);
    pgcEditChange();
}

void TForm1::pgcEditChange() {
    if (!sbSave_) return;  // the tabs are still being made
    ActiveMemo()->setFocus();
    sbSave_->setEnabled(ActiveMemo()->isModified());
}

void TForm1::noticeCharacterReferences() {
    // The notice is shown at most once while referencesNoticed_ stays set.
    if (referencesNoticed_) return;
    referencesNoticed_ = true;
    wf::prompter().notice(
        "This document is in Windows-1252, which cannot hold some of the characters you "
        "typed or pasted. They were inserted as numeric character references (such as "
        "&#20013;), which every browser shows as the character itself.");
}

void TForm1::Memo1Change() {
    // Any edit enables Save; only the first change after a save has anything to do.
    if (sbSave_ && !sbSave_->isEnabled()) sbSave_->setEnabled(true);
}

void TForm1::mmiOpenClick() {
    const std::optional<wf::FileChoice> choice = wf::prompter().openFile(OpenDialog1.request());
    if (!choice) return;
    OpenDialog1.filterIndex = choice->filterIndex;
    OpenDialog1.fileName = qPath(wf::fileNamePart(stdPath(choice->path)));
    // The chosen name and filter are kept even when the file is already open; the folder is kept
    // only after an open was tried.
    if (AlreadyOpen(choice->path)) return;
    OpenNewFile(choice->path);
    OpenDialog1.folder = folderOf(choice->path);
}

void TForm1::mmiSaveClick() { SaveActiveFile(); }

void TForm1::mmiSaveAsClick() { SaveActiveFileAs(); }

void TForm1::mmiCloseClick() { CloseActiveFile(); }

bool TForm1::SaveActiveFile() {
    if (!ActiveDocument()->save(SaveDialog1)) {
        // Not written; the document may have been reloaded from its file instead.
        sbSave_->setEnabled(ActiveMemo()->isModified());
        return false;
    }
    showPath(activeSlot());
    rememberRecentFile(ActiveDocument()->path());
    sbSave_->setEnabled(false);
    return true;
}

bool TForm1::SaveActiveFileAs() {
    if (!ActiveDocument()->saveAs(SaveDialog1)) return false;
    showPath(activeSlot());
    rememberRecentFile(ActiveDocument()->path());
    sbSave_->setEnabled(false);
    return true;
}

void TForm1::CheckFilesOnDisk() {
    // The flag makes a nested call return at once, and a missing Save button means the window is
    // not finished yet.
    if (checkingDisk_ || !sbSave_) return;
    checkingDisk_ = true;
    for (int n = 0; n < kSlotCount; ++n) {
        if (!pgcEdit_->isTabVisible(n)) continue;
        // Each tab is checked under its own guard, so an error in one still lets the rest be
        // checked.
        wf::runGuarded([&] { Document(n)->checkOutsideChange(); });
    }
    // Checking can reload a document, so Save follows the active document's state afterwards.
    sbSave_->setEnabled(ActiveMemo()->isModified());
    checkingDisk_ = false;
}

bool TForm1::CloseActiveFile() {
    if (!ActiveDocument()->confirmClose(SaveDialog1)) {
        // Keeping the file also clears ContinueClosing for whoever is closing several files.
        ContinueClosing = false;
        return false;
    }
    closeSlot(activeSlot());
    return true;
}

void TForm1::showPath(int index) {
    pgcEdit_->setTabText(index, tabTitle(index));
    pgcEdit_->setTabVisible(index, true);
    if (index == activeSlot()) updateStatusBar();
}

void TForm1::closeSlot(int index) {
    Document(index)->clear();
    pgcEdit_->setTabText(index, Document(index)->tabCaption());
    pgcEdit_->setTabVisible(index, false);
    // The tab is hidden first so the snapshot already counts this slot as free; with no tab to
    // move to, slot 0 is shown.
    const std::optional<int> next = tabAfterClose(slotInfos(), index);
    activateSlot(next.value_or(0));
}

}  // namespace wrenfold

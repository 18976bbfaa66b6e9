// A document slot: its controls and its file.
#include "editor/window/DocumentSlot.h"

#include "editor/document/DocumentEditor.h"
#include "editor/document/TextCodec.h"
#include "platform/Paths.h"
#include "platform/ui/ErrorHandler.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace wrenfold {

namespace {

// The file at path as it is now (through symbolic links); a missing file does not exist.
DocumentSlot::DiskStamp diskStamp(const QString& path) {
    // A default stamp has exists false, so a failed stat for any reason, not only a missing file,
    // gives a stamp that differs from any stamp of a file that was found.
    DocumentSlot::DiskStamp stamp;
    struct stat st {};
    if (::stat(stdPath(path).c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    // Device and inode make a file replaced by another, even with the same size and time, compare
    // as changed.
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedSeconds = st.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = st.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace

// Copied on each Save As; saveAs writes the user's answers back into the state, so the next dialog
// opens on the last folder, name and filter.
wf::FileDialogRequest FileDialogState::request() const {
    wf::FileDialogRequest r;
    r.caption = caption;
    r.folder = folder;
    r.fileName = fileName;
    r.filters = filters;
    r.filterIndex = filterIndex;
    return r;
}

DocumentSlot::DocumentSlot(int number, QObject* parent)
    : QObject(parent), page_(new QWidget), editor_(nullptr), pathBox_(nullptr) {
    const QString n = QString::number(number);
    page_->setObjectName("ts" + n);
    auto* fill = new QVBoxLayout(page_);
    fill->setContentsMargins(0, 0, 0, 0);
    editor_ = new DocumentEditor(page_);
    editor_->setObjectName("Memo" + n);
    fill->addWidget(editor_);
    pathBox_ = new QLineEdit(page_);
    pathBox_->setObjectName("Edit" + n);
    pathBox_->hide();
}

QString DocumentSlot::path() const { return pathBox_->text(); }

bool DocumentSlot::isModified() const { return editor_->isModified(); }

QString DocumentSlot::tabCaption() const {
    if (path().isEmpty()) return QStringLiteral("Untitled");
    // Ampersands are doubled so the tab shows them instead of taking one as a keyboard shortcut
    // marker.
    return qPath(wf::fileNamePart(stdPath(path()))).replace("&", "&&");
}

SlotInfo DocumentSlot::info(bool shown) const {
    SlotInfo s;
    s.path = stdPath(path());
    s.modified = isModified();
    s.shown = shown;
    return s;
}

void DocumentSlot::load(const QString& path) {
    // Taken before reading: a change made while the file is read shows as a change later.
    const DiskStamp before = diskStamp(path);
    editor_->loadFile(path);  // leaves the editor untouched when it fails
    pathBox_->setText(path);
    known_ = before;
    // A fresh load clears the remembered dismissal, so a later outside change is asked about
    // again.
    dismissed_.reset();
}

void DocumentSlot::rememberDisk(const QString& path) {
    known_ = diskStamp(path);
    dismissed_.reset();
}

bool DocumentSlot::save(FileDialogState& dialog) {
    // A path that needs a name goes through the Save As dialog instead.
    if (needsNameOnSave(stdPath(path()))) return saveAs(dialog);
    if (changedOnDisk()) {
        switch (askAboutOutsideChange()) {
        case OutsideChoice::Reload:
            load(path());
            // Nothing is written, and false tells callers such as confirmClose that the save did
            // not happen.
            return false;
        case OutsideChoice::KeepEditing:
            // Recording this version stops checkOutsideChange from asking about it again.
            dismissed_ = diskStamp(path());
            return false;
        case OutsideChoice::Overwrite:
            break;
        }
    }
    editor_->saveFile(path());
    // The stamp is taken after writing, so the slot's own write is not later seen as an outside
    // change.
    rememberDisk(path());
    return true;
}

bool DocumentSlot::changedOnDisk() const {
    // A slot with no stamp, after clear or before any load or save, and an untitled slot never
    // report a change.
    return known_ && !path().isEmpty() && diskStamp(path()) != *known_;
}

// Returns true when the text or the file was changed by the answer.
bool DocumentSlot::checkOutsideChange() {
    if (!changedOnDisk()) return false;
    const DiskStamp now = diskStamp(path());
    // dismissed_ holds the version the user chose to keep editing past; any further change gives a
    // different stamp and asks again.
    if (dismissed_ == now) return false;  // asked about this version already
    switch (askAboutOutsideChange()) {
    case OutsideChoice::Reload:
        load(path());
        return true;
    case OutsideChoice::KeepEditing:
        dismissed_ = now;
        return false;
    case OutsideChoice::Overwrite:
        editor_->saveFile(path());
        rememberDisk(path());
        return true;
    }
    return false;
}

DocumentSlot::OutsideChoice DocumentSlot::askAboutOutsideChange() {
    const bool exists = diskStamp(path()).exists;
    // Reload is offered only when there are no unsaved edits, so it can never discard them.
    const bool canReload = exists && !isModified();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), QString(),
                    QMessageBox::NoButton, editor_->window());
    box.setObjectName("OutsideChangeBox");
    if (exists)
        box.setText(QStringLiteral("\"%1\" has been changed by another program.").arg(path()));
    else
        box.setText(QStringLiteral("\"%1\" has been deleted or moved away by another program.")
                        .arg(path()));
    if (!exists)
        box.setInformativeText("Keep editing, or save the text shown here under that name again.");
    else if (canReload)
        box.setInformativeText("Reload the file to see the other program's version, keep editing "
                               "the text shown here, or overwrite the file with it.");
    else
        box.setInformativeText("The text shown here has changes that are not saved, so it is not "
                               "reloaded. Keep editing, or overwrite the file with the text "
                               "shown here.");
    QPushButton* reload = nullptr;
    if (canReload) {
        reload = box.addButton("&Reload", QMessageBox::AcceptRole);
        reload->setObjectName("btnReload");
    }
    QPushButton* keep = box.addButton("&Keep Editing", QMessageBox::RejectRole);
    keep->setObjectName("btnKeepEditing");
    QPushButton* overwrite =
        box.addButton(exists ? "&Overwrite" : "&Save Again", QMessageBox::DestructiveRole);
    overwrite->setObjectName("btnOverwrite");
    // Keep Editing is both default and escape, so Enter, Esc or closing the box all give
    // KeepEditing.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    wf::prompter().beep();
    wf::prompter().execDialog(box);
    if (reload && box.clickedButton() == reload) return OutsideChoice::Reload;
    if (box.clickedButton() == overwrite) return OutsideChoice::Overwrite;
    return OutsideChoice::KeepEditing;
}

bool DocumentSlot::saveAs(FileDialogState& dialog) {
    const std::optional<wf::FileChoice> choice = wf::prompter().saveFile(dialog.request());
    if (!choice) return false;
    // The dialog state follows the choice even if the overwrite question below is then refused.
    dialog.filterIndex = choice->filterIndex;
    dialog.fileName = qPath(wf::fileNamePart(stdPath(choice->path)));
    const QString target = qPath(saveAsName(stdPath(choice->path), choice->filterIndex));
    dialog.folder = qPath(wf::folderPart(stdPath(target)));

    const QFileInfo existing(target);
    // A folder of that name does not count, so the question is only about files. Both No and
    // Cancel abandon the save.
    const bool exists = existing.exists() && !existing.isDir();
    if (exists) {
        wf::prompter().beep();
        const wf::Answer answer = wf::prompter().message(
            wf::MsgKind::Warning, qPath(overwriteQuestion(wf::fileNamePart(stdPath(target)))),
            wf::MsgButtons::YesNoCancel);
        if (answer != wf::Answer::Yes) return false;
    }
    // A failed write throws here, before the slot takes the new name.
    editor_->saveFile(target);
    pathBox_->setText(target);
    rememberDisk(target);
    // Emitted only when the save made a new file, not when it replaced one.
    if (!exists) emit fileCreated();
    return true;
}

bool DocumentSlot::confirmClose(FileDialogState& dialog) {
    // An unmodified document closes without a question.
    if (!isModified()) return true;
    wf::prompter().beep();
    const wf::Answer answer = wf::prompter().message(
        wf::MsgKind::Warning, qPath(saveQuestion(displayName(stdPath(path())))),
        wf::MsgButtons::YesNoCancel);
    if (answer == wf::Answer::Cancel) return false;
    if (answer == wf::Answer::No) return true;
    // saved stays false unless save returns true, so a cancelled Save As or a Reload or Keep
    // Editing answer refuses the close.
    bool saved = false;
    wf::runGuarded([&] { saved = save(dialog); });
    return saved;
}

// Both stamps are reset, so an emptied slot never reports an outside change.
void DocumentSlot::clear() {
    editor_->clearDocument();
    pathBox_->clear();
    known_.reset();
    dismissed_.reset();
}

}  // namespace wrenfold

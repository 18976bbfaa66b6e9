// A document slot: its controls and its file.
#include "editor/window/DocumentSlot.h"

#include "editor/document/DocumentEditor.h"
#include "editor/document/TextCodec.h"
#include "platform/Paths.h"
#include "platform/ui/ErrorHandler.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wrenfold {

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
    editor_->loadFile(path);  // leaves the editor untouched when it fails
    pathBox_->setText(path);
}

bool DocumentSlot::save(FileDialogState& dialog) {
    if (needsNameOnSave(stdPath(path()))) return saveAs(dialog);
    editor_->saveFile(path());
    return true;
}

bool DocumentSlot::saveAs(FileDialogState& dialog) {
    const std::optional<wf::FileChoice> choice = wf::prompter().saveFile(dialog.request());
    if (!choice) return false;
    dialog.filterIndex = choice->filterIndex;
    dialog.fileName = qPath(wf::fileNamePart(stdPath(choice->path)));
    const QString target = qPath(saveAsName(stdPath(choice->path), choice->filterIndex));
    dialog.folder = qPath(wf::folderPart(stdPath(target)));

    const QFileInfo existing(target);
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
    if (!exists) emit fileCreated();
    return true;
}

bool DocumentSlot::confirmClose(FileDialogState& dialog) {
    if (!isModified()) return true;
    wf::prompter().beep();
    const wf::Answer answer = wf::prompter().message(
        wf::MsgKind::Warning, qPath(saveQuestion(displayName(stdPath(path())))),
        wf::MsgButtons::YesNoCancel);
    if (answer == wf::Answer::Cancel) return false;
    if (answer == wf::Answer::No) return true;
    bool saved = false;
    wf::runGuarded([&] { saved = save(dialog); });
    return saved;
}

void DocumentSlot::clear() {
    editor_->clearDocument();
    pathBox_->clear();
}

}  // namespace wrenfold

// The file-name and folder boxes with their browse buttons.
#include "platform/ui/BrowseEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace wf {

// No margins, so the box takes the same space as its field and button alone. Stretch 1 gives all
// spare width to the field.
BrowseEdit::BrowseEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit_, 1);
    row->addWidget(button_);
    button_->setText("...");
    button_->setToolTip("Browse");
    button_->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the box, by tab order or a label buddy, passes to the field. setButtonOnly
    // moves it to the button while the field is hidden.
    setFocusProxy(edit_);
    // Forwarded for typing and for setText alike, so takePick's setText reaches listeners as
    // textChanged before picked.
    connect(edit_, &QLineEdit::textChanged, this, &BrowseEdit::textChanged);
    // browse()'s result is dropped here; it matters only to callers that run browse() themselves.
    connect(button_, &QToolButton::clicked, this, [this] { browse(); });
}

QString BrowseEdit::text() const {
    return edit_->text();
}

void BrowseEdit::setText(const QString& text) {
    edit_->setText(text);
}

void BrowseEdit::setButtonOnly(bool buttonOnly) {
    edit_->setVisible(!buttonOnly);
    setFocusProxy(buttonOnly ? static_cast<QWidget*>(button_) : edit_);
}

bool BrowseEdit::buttonOnly() const {
    // isHidden reflects the explicit hide by setButtonOnly, while isVisible would also be false
    // whenever the whole box is not shown.
    return edit_->isHidden();
}

QString BrowseEdit::startFolder(bool textIsFolder) const {
    const QString held = text();
    if (!held.isEmpty()) {
        // A file name gives its containing folder: "/home/u/a.txt" gives "/home/u". A relative
        // name resolves against the current folder. A folder that does not exist falls back to
        // initialFolder_, which may be empty.
        const QString folder = textIsFolder ? held : QFileInfo(held).absolutePath();
        if (QDir(folder).exists()) return folder;
    }
    return initialFolder_;
}

void BrowseEdit::takePick(const QString& path) {
    setText(path);
    emit picked(path);
}

FileNameEdit::FileNameEdit(QWidget* parent) : BrowseEdit(parent) {
    caption_ = "Browse";
}

bool FileNameEdit::browse() {
    FileDialogRequest request;
    request.caption = caption_;
    request.folder = startFolder(false);
    // The dialog gets the folder and the bare name separately, so the name is stripped of its
    // folder.
    request.fileName = QFileInfo(fileName()).fileName();
    request.filters = filters_;
    if (request.filters.empty()) request.filters.push_back({"All files (*.*)", "*"});
    const std::optional<FileChoice> choice = prompter().openFile(request);
    if (!choice) return false;
    takePick(choice->path);
    // filePicked follows picked and textChanged, which takePick has already emitted.
    emit filePicked(choice->path);
    return true;
}

DirectoryEdit::DirectoryEdit(QWidget* parent) : BrowseEdit(parent) {
    caption_ = "Browse for Folder";
}

bool DirectoryEdit::browse() {
    const std::optional<QString> folder = prompter().chooseFolder(caption_, startFolder(true));
    if (!folder) return false;
    takePick(*folder);
    emit folderPicked(*folder);
    return true;
}

}  // namespace wf

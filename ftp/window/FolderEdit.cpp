// FolderEdit.
#include "ftp/window/FolderEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "platform/ui/Prompter.h"

namespace sorxfer {

FolderEdit::FolderEdit(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      button_(new QToolButton(this)),
      caption_(QStringLiteral("Select Directory")) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Stretch 1 gives the box all the spare width, while the button keeps its size hint.
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    edit_->setObjectName(QStringLiteral("edit"));
    button_->setObjectName(QStringLiteral("browse"));
    button_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    button_->setToolTip(QStringLiteral("Browse"));
    button_->setFocusPolicy(Qt::NoFocus);  // the box takes the focus, as one control
    // Focus given to the FolderEdit, by tab or setFocus, goes to the line edit.
    setFocusProxy(edit_);
    // This signal-to-signal connection re-emits each change of the box's text, whether typed or
    // set through setText, as FolderEdit::textChanged.
    connect(edit_, &QLineEdit::textChanged, this, &FolderEdit::textChanged);
    connect(button_, &QToolButton::clicked, this, &FolderEdit::browse);
}

QString FolderEdit::text() const {
    return edit_->text();
}

void FolderEdit::setText(const QString& text) {
    edit_->setText(text);
}

void FolderEdit::browse() {
    // chooseFolder starts at the current text; an empty optional, as from a cancelled dialog,
    // leaves the text as it was.
    if (const auto folder = wf::prompter().chooseFolder(caption_, text())) setText(*folder);
}

}  // namespace sorxfer

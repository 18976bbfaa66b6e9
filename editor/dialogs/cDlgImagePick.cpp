// The image wizard's dialog.
#include "editor/dialogs/cDlgImagePick.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/document/TextCodec.h"
#include "editor/markup/ImageLink.h"
#include "platform/ui/BrowseEdit.h"

namespace wrenfold {

// Both folders are kept for FilenameEdit1Change, which writes a picked file as a path relative to
// one of them.
TDlgImagePick::TDlgImagePick(QString activePath, QString panelFolder, QWidget* parent)
    : WizardFrame("TDlgImagePick", "Image", parent),
      activePath_(std::move(activePath)),
      panelFolder_(std::move(panelFolder)) {
    auto* label = new QLabel("Image file:", this);
    EditImageFn = new QLineEdit(this);
    EditImageFn->setObjectName("EditImageFn");
    EditImageFn->setMinimumWidth(260);
    label->setBuddy(EditImageFn);
    FilenameEdit1 = new wf::FileNameEdit(this);
    FilenameEdit1->setObjectName("FilenameEdit1");
    // Button-only, the picker shows just its button; EditImageFn beside it holds the text, and
    // browsing starts in the panel folder.
    FilenameEdit1->setButtonOnly(true);
    FilenameEdit1->setInitialFolder(panelFolder_);
    cbBackground = new QCheckBox("Background Image", this);
    cbBackground->setObjectName("cbBackground");
    // Plain text: the label shows a tag, which rich text would swallow.
    auto* note = new QLabel("Background Image must be inserted \nin <BODY ...> tag", this);
    note->setTextFormat(Qt::PlainText);

    auto* path = new QHBoxLayout;
    // Stretch 1 gives the text field all the spare width of the row, so the browse button keeps
    // its own size.
    path->addWidget(EditImageFn, 1);
    path->addWidget(FilenameEdit1);
    QBoxLayout* fields = fieldsLayout();
    fields->addWidget(label);
    fields->addLayout(path);
    fields->addSpacing(4);
    fields->addWidget(cbBackground);
    fields->addWidget(note);

    // Tab order runs OK, Cancel, path field, browse button, background box; focus starts on OK.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, EditImageFn);
    setTabOrder(EditImageFn, FilenameEdit1);
    setTabOrder(FilenameEdit1, cbBackground);
    OKBtn->setFocus();

    // Only a pick in the browse box changes the path field; typing in EditImageFn does not call
    // back here.
    connect(FilenameEdit1, &wf::FileNameEdit::filePicked, this,
            &TDlgImagePick::FilenameEdit1Change);
}

// The picker's full file name goes through imagePathFor together with the document path and the
// panel folder, converted to std paths and back. The result replaces whatever the field held,
// typed text included.
void TDlgImagePick::FilenameEdit1Change() {
    EditImageFn->setText(qPath(imagePathFor(stdPath(activePath_), stdPath(panelFolder_),
                                            stdPath(FilenameEdit1->fileName()))));
}

}  // namespace wrenfold

// The background sound dialog.
#include "editor/dialogs/cDlgAudio.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/dialogs/WizardFrame.h"
#include "editor/document/TextCodec.h"
#include "editor/markup/BackgroundSound.h"
#include "platform/Paths.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/RadioGroup.h"

namespace wrenfold {

// This dialog does not derive from WizardFrame. It builds its own layout from the shared pieces,
// so it can put a browse row and a radio group above the buttons.
TdlgAudio::TdlgAudio(QString activePath, QString panelFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      activePath_(std::move(activePath)),
      panelFolder_(std::move(panelFolder)) {
    setObjectName("TdlgAudio");
    setWindowTitle("Audio");

    // Made first so that they lead the tab order: the dialog opens with the focus on OK.
    const OkCancel buttons = makeOkCancel(*this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    EditAudioFn = new QLineEdit(this);
    EditAudioFn->setObjectName("EditAudioFn");
    BtnAudFnEdit = new wf::FileNameEdit(this);
    BtnAudFnEdit->setObjectName("BtnAudFnEdit");
    BtnAudFnEdit->setButtonOnly(true);
    BtnAudFnEdit->setFilters(
        {{"Audio files", "*.mid;*.au;*.aif;*.wav"}, {"All files (*.*)", "*.*"}});
    // The browse dialog starts where the relative path is counted from.
    const std::string documentFolder = wf::folderPart(stdPath(activePath_));
    // When the document's path has no folder part, for example an untitled document, the browser
    // opens in the file panel's folder instead.
    BtnAudFnEdit->setInitialFolder(documentFolder.empty() ? panelFolder_ : qPath(documentFolder));
    connect(BtnAudFnEdit, &wf::FileNameEdit::filePicked, this, &TdlgAudio::BtnAudFnEditChange);

    // The radio buttons' order gives the indices that RGAudio reports: 0 is Netscape, 1 is
    // Internet Explorer and 2 is Crescendo.
    RGAudio = new wf::RadioGroup("Type", {"Netscape", "Internet Explorer", "Crescendo"}, this);
    RGAudio->setObjectName("RGAudio");

    auto* file = new QHBoxLayout;
    file->addWidget(EditAudioFn, 1);
    file->addWidget(BtnAudFnEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(RGAudio);
    layout->addStretch();
    layout->addLayout(buttons.row);
    // Sets the full Tab cycle: the two buttons first, then the path field, the browse button and
    // the first radio button.
    setTabChain({OKBtn, CancelBtn, EditAudioFn, BtnAudFnEdit->browseButton(), RGAudio->button(0)});
    // The width is fixed at 320 and the height at what the layout asks for, so the stretch above
    // the buttons adds no extra height.
    setFixedSize(QSize(320, sizeHint().height()));
    centreOnScreen(*this);
    // Focus is set again here, after the tab chain and the layout have been built.
    OKBtn->setFocus();
}

// Reads the picked name from BtnAudFnEdit itself, not from the signal. soundFieldPath makes that
// name relative to the document's folder or to the panel folder, and the result replaces the
// field's text.
void TdlgAudio::BtnAudFnEditChange() {
    EditAudioFn->setText(qPath(soundFieldPath(stdPath(activePath_), stdPath(panelFolder_),
                                              stdPath(BtnAudFnEdit->fileName()))));
}

}  // namespace wrenfold

// The New File dialog.
#include "editor/dialogs/cdlgNew.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/document/TextCodec.h"
#include "editor/document/myutils.h"
#include "platform/Paths.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/WindowPlacement.h"

namespace wrenfold {

namespace {

// Colours are written with blue in the high byte and red in the low byte. So kBlue is 0xFF0000 and
// kRed is 0x0000FF.
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0xFF0000, kPurple = 0x800080,
                        kRed = 0x0000FF;

QLineEdit* makeEdit(QWidget* parent, const char* name, const char* hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    return edit;
}

// Every swatch gets the same fixed 41×21 size, so the five colours line up in the grid.
wf::ColorSwatch* makeSwatch(QWidget* parent, const char* name, std::uint32_t color) {
    auto* swatch = new wf::ColorSwatch(parent);
    swatch->setObjectName(name);
    swatch->setToolTip("Click to change.");
    swatch->setColor(color);
    swatch->setFixedSize(41, 21);
    return swatch;
}

// A label whose access key moves to buddy.
QLabel* labelFor(QWidget* parent, const char* text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// A tool window with a title and a close button. The panel folder gets a trailing separator before
// it fills the directory box, so folder() and the file name join directly.
TdlgNew::TdlgNew(const QString& panelFolder, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TdlgNew");
    setWindowTitle("New File");
    const QString folder = qPath(wf::withTrailingSeparator(stdPath(panelFolder)));

    // Item 0 is an HTML file and item 1 a blank document; isHtmlFile tests for index 0.
    rgFileType = new wf::RadioGroup("File Type", {"HTML File", "BlankDocument"}, this, 2);
    rgFileType->setObjectName("rgFileType");
    rgFileType->setToolTip("What type of file do you want to start.");

    edtFileName = makeEdit(this, "edtFileName", "File Name (REQUIRED)");
    edtFileName->setText("Untitled");
    edtDirectory = makeEdit(this, "edtDirectory", "Diretory your file will be saved in.");
    edtDirectory->setText(folder);
    rxdeDirectory = new wf::DirectoryEdit(this);
    rxdeDirectory->setObjectName("rxdeDirectory");
    // Only the browse button shows. A chosen folder arrives through folderPicked and replaces the
    // text in edtDirectory.
    rxdeDirectory->setButtonOnly(true);
    rxdeDirectory->setInitialFolder(panelFolder);
    connect(rxdeDirectory, &wf::DirectoryEdit::folderPicked, this, &TdlgNew::rxdeDirectoryChange);

    auto* names = new QGridLayout;
    names->addWidget(labelFor(this, "File Name:", edtFileName), 0, 0);
    names->addWidget(edtFileName, 0, 1);
    names->addWidget(labelFor(this, "Directory:", edtDirectory), 1, 0);
    names->addWidget(edtDirectory, 1, 1);
    names->addWidget(rxdeDirectory, 1, 2);
    names->setColumnStretch(1, 1);

    auto* html = new QGroupBox("Quick HTML File Properties", this);
    html->setObjectName("gbHtmlProperties");
    edtTitle = makeEdit(html, "edtTitle", "Title of HTML Document");
    edtBGImage = makeEdit(html, "edtBGImage", "Background Image (if desired)");
    rxfeBGImage = new wf::FileNameEdit(html);
    rxfeBGImage->setObjectName("rxfeBGImage");
    rxfeBGImage->setButtonOnly(true);
    rxfeBGImage->setInitialFolder(panelFolder);
    // A picked image goes to rxfeBGImageChange, which writes it relative to the folder box.
    connect(rxfeBGImage, &wf::FileNameEdit::filePicked, this, &TdlgNew::rxfeBGImageChange);
    edtBGColor = makeSwatch(html, "edtBGColor", kWhite);
    edtTextColor = makeSwatch(html, "edtTextColor", kBlack);
    edtLinkColor = makeSwatch(html, "edtLinkColor", kBlue);
    edtVLinkColor = makeSwatch(html, "edtVLinkColor", kPurple);
    edtALinkColor = makeSwatch(html, "edtALinkColor", kRed);

    auto* props = new QGridLayout(html);
    props->addWidget(labelFor(html, "Title:", edtTitle), 0, 0);
    // The title spans columns 1 to 4. The image box spans 1 to 3, leaving column 4 for its browse
    // button.
    props->addWidget(edtTitle, 0, 1, 1, 4);
    props->addWidget(labelFor(html, "Background Image:", edtBGImage), 1, 0);
    props->addWidget(edtBGImage, 1, 1, 1, 3);
    props->addWidget(rxfeBGImage, 1, 4);
    // Colours in two columns: background and text left, the three link colours right.
    props->addWidget(labelFor(html, "Background Color:", edtBGColor), 2, 0);
    props->addWidget(edtBGColor, 2, 1);
    props->addWidget(labelFor(html, "Text Color:", edtTextColor), 3, 0);
    props->addWidget(edtTextColor, 3, 1);
    // The link labels are right-aligned in column 2. That column gets the stretch, so spare width
    // opens between the two colour columns.
    props->addWidget(labelFor(html, "Link Color:", edtLinkColor), 2, 2, Qt::AlignRight);
    props->addWidget(edtLinkColor, 2, 3);
    props->addWidget(labelFor(html, "Visited Link Color:", edtVLinkColor), 3, 2, Qt::AlignRight);
    props->addWidget(edtVLinkColor, 3, 3);
    props->addWidget(labelFor(html, "Active Link Color:", edtALinkColor), 4, 2, Qt::AlignRight);
    props->addWidget(edtALinkColor, 4, 3);
    props->setColumnStretch(2, 1);

    auto* meta = new QGroupBox("(Optional) Meta Options for Search Engines", this);
    meta->setObjectName("gbMeta");
    edtMetaDesc = makeEdit(meta, "edtMetaDesc", "A brief description of this page.");
    edtMetaKey = makeEdit(meta, "edtMetaKey", "Keywords for this page separated by commas.");
    auto* metaRows = new QGridLayout(meta);
    metaRows->addWidget(labelFor(meta, "Meta Description:", edtMetaDesc), 0, 0);
    metaRows->addWidget(edtMetaDesc, 0, 1);
    metaRows->addWidget(labelFor(meta, "Meta Keywords:", edtMetaKey), 1, 0);
    metaRows->addWidget(edtMetaKey, 1, 1);
    metaRows->setColumnStretch(1, 1);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    // OK goes through OKBtnClick rather than accept, so an empty file name keeps the dialog open.
    connect(OKBtn, &QPushButton::clicked, this, &TdlgNew::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);  // and Escape
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgFileType);
    layout->addLayout(names);
    layout->addWidget(html);
    layout->addWidget(meta);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    // Sixteen widgets, chained pairwise by the loop below in fifteen setTabOrder calls. The
    // file-type group enters through its first button.
    QWidget* const order[] = {rgFileType->button(0),
                              edtFileName,
                              edtDirectory,
                              rxdeDirectory,
                              edtTitle,
                              edtBGImage,
                              rxfeBGImage,
                              edtBGColor,
                              edtTextColor,
                              edtLinkColor,
                              edtVLinkColor,
                              edtALinkColor,
                              edtMetaDesc,
                              edtMetaKey,
                              OKBtn,
                              CancelBtn};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // The focus is set here and set again on first show, after centring.
    edtFileName->setFocus();
}

bool TdlgNew::isHtmlFile() const {
    return rgFileType->itemIndex() == 0;
}

// An empty box stays empty, so path() is then the bare file name. Any other text gets a trailing
// separator, so folder and name are never run together.
QString TdlgNew::folder() const {
    // A folder typed without its closing separator still holds the file.
    const QString typed = edtDirectory->text();
    return typed.isEmpty() ? typed : qPath(wf::withTrailingSeparator(stdPath(typed)));
}

// The target path is the folder box, with its separator, followed by the file name as typed.
QString TdlgNew::path() const {
    return folder() + edtFileName->text();
}

// The picked folder replaces whatever was typed, and gets the same trailing separator that
// folder() adds.
void TdlgNew::rxdeDirectoryChange(const QString& folder) {
    edtDirectory->setText(qPath(wf::withTrailingSeparator(stdPath(folder))));
}

// The relative text is computed once, when the image is picked. Changing the folder box later
// leaves it as it is.
void TdlgNew::rxfeBGImageChange(const QString& file) {
    // Relative to the folder the page will be saved in, as the folder box reads now.
    edtBGImage->setText(qPath(RelativeUrl(stdPath(folder()), stdPath(file))));
}

// Only an empty box is refused: the user hears a beep, sees an error and the dialog stays open.
// Any other text, even spaces, accepts the dialog.
void TdlgNew::OKBtnClick() {
    if (edtFileName->text().isEmpty()) {
        wf::prompter().beep();
        wf::prompter().error("You must input a filename.");
        return;
    }
    accept();
}

// The base handler runs first. placed_ limits centring and focusing to the first show, so later
// shows keep wherever the user moved the dialog.
void TdlgNew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    wf::centreOnScreen(*this);
    edtFileName->setFocus();
}

}  // namespace wrenfold

// The marquee dialog.
#include "editor/dialogs/cdlgMarquee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/dialogs/WizardFrame.h"
#include "platform/Convert.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"

namespace wrenfold {

namespace {

// The swatch's starting value is a system-colour code, not an RGB value. backgroundPicked relies
// on this to tell whether the user has chosen a colour.
constexpr std::uint32_t kClWindow = wf::kSystemColorBase + 5;

// A named number field. The tooltip is set only when a hint is given.
wf::NumberField* makeNumber(QWidget* parent, const char* name, int maximum,
                            const char* hint = nullptr) {
    auto* field = new wf::NumberField(0, maximum, 1, parent);
    field->setObjectName(name);
    if (hint) field->setToolTip(hint);
    return field;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// The label's access key moves the focus to its buddy field.
QLabel* makeLabel(QWidget* parent, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// A fixed-size wizard dialog: text row, three option frames, the behaviour group, a grid of
// numeric attributes, then OK and Cancel. OK accepts the dialog directly, so no field is checked
// here.
TDlgMarquee::TDlgMarquee(QWidget* parent) : QDialog(parent, kWizardWindow) {
    setObjectName("TDlgMarquee");
    setWindowTitle("Marquee");

    // Made first so that they lead the tab order: the dialog opens with the focus on OK.
    const OkCancel buttons = makeOkCancel(*this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    EditText = new QLineEdit(this);
    EditText->setObjectName("EditText");
    EditText->setToolTip("Scrolling Text");

    auto* colorFrame = new QGroupBox("Background Color", this);
    // The check box has no caption of its own: the frame title "Background Color" labels it.
    CheckBoxBGColor = makeCheck(colorFrame, "CheckBoxBGColor", "");
    EditBGColor = new wf::ColorSwatch(colorFrame);
    EditBGColor->setObjectName("EditBGColor");
    EditBGColor->setToolTip("Click to Change");
    // The swatch starts on the window colour, so backgroundPicked is false until the user picks a
    // colour.
    EditBGColor->setColor(kClWindow);
    auto* colorRow = new QHBoxLayout(colorFrame);
    colorRow->addWidget(CheckBoxBGColor);
    colorRow->addWidget(EditBGColor, 1);

    RadioGroupDirect = new wf::RadioGroup("Direction", {"Left", "Right"}, this, 2);
    RadioGroupDirect->setObjectName("RadioGroupDirect");

    auto* loopFrame = new QGroupBox("Loop", this);
    CheckBoxLoop = makeCheck(loopFrame, "CheckBoxLoop", "Infinite");
    // Infinite looping is checked to begin with. EditLoop holds a count up to 100.
    CheckBoxLoop->setChecked(true);
    EditLoop = makeNumber(loopFrame, "EditLoop", 100);
    auto* loopRow = new QHBoxLayout(loopFrame);
    loopRow->addWidget(CheckBoxLoop);
    loopRow->addWidget(EditLoop);

    RadioGroupBehav = new wf::RadioGroup("Behavior", {"Scroll", "Slide", "Alternate"}, this, 3);
    RadioGroupBehav->setObjectName("RadioGroupBehav");

    EditHeight = makeNumber(this, "EditHeight", 100, "0 for Default");
    CBHeightPer = makeCheck(this, "CBHeightPer", "%");
    EditWidth = makeNumber(this, "EditWidth", 100, "0 for Default");
    CBWidthPer = makeCheck(this, "CBWidthPer", "%");
    ComboAlign = new QComboBox(this);
    ComboAlign->setObjectName("ComboAlign");
    ComboAlign->setToolTip("Blank for Default");
    ComboAlign->setEditable(true);
    ComboAlign->setInsertPolicy(QComboBox::NoInsert);
    // A blank first item is chosen, which the tooltip names as the default alignment. Any other
    // text may be typed.
    ComboAlign->addItems({"", "Top", "Middle", "Bottom"});
    ComboAlign->setCurrentIndex(0);
    EditSA = makeNumber(this, "EditSA", 10000, "0 for Default");
    EditSD = makeNumber(this, "EditSD", 10000, "0 for Default");
    EditHSpace = makeNumber(this, "EditHSpace", 100, "0 for Default");
    EditVSpace = makeNumber(this, "EditVSpace", 100, "0 for Default");
    // The align box is made 24 pixels wider than the scroll fields' size hint, so it is never
    // narrower than the fields below it.
    ComboAlign->setMinimumWidth(EditSA->sizeHint().width() + 24);

    auto* textRow = new QHBoxLayout;
    textRow->addWidget(makeLabel(this, "Text:", EditText));
    textRow->addWidget(EditText, 1);

    auto* frames = new QHBoxLayout;
    frames->addWidget(colorFrame, 1);
    frames->addWidget(RadioGroupDirect, 1);
    frames->addWidget(loopFrame, 1);

    // Two columns of label and field; the % boxes stand right of their fields.
    auto* numbers = new QGridLayout;
    // Column 3 holds no widget. It is a gap between the left pairs (columns 0 to 2) and the right
    // pairs (columns 4 and 5): its stretch takes the spare width, and 16 pixels is its least
    // width.
    numbers->setColumnStretch(3, 1);
    numbers->setColumnMinimumWidth(3, 16);
    // Places a label at column, its field at column + 1 and an optional extra at column + 2. For
    // example, row(1, 4, "Scroll Amount:", EditSA) puts the label at (1, 4) and the field at (1,
    // 5).
    const auto row = [&](int r, int column, const char* caption, QWidget* field,
                         QWidget* extra = nullptr) {
        numbers->addWidget(makeLabel(this, caption, field), r, column);
        numbers->addWidget(field, r, column + 1);
        if (extra) numbers->addWidget(extra, r, column + 2);
    };
    row(0, 0, "Height:", EditHeight, CBHeightPer);
    row(1, 0, "Width:", EditWidth, CBWidthPer);
    row(2, 0, "HSpace:", EditHSpace);
    row(3, 0, "VSpace:", EditVSpace);
    row(0, 4, "Align:", ComboAlign);
    row(1, 4, "Scroll Amount:", EditSA);
    row(2, 4, "Scroll Delay:", EditSD);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addLayout(frames);
    layout->addWidget(RadioGroupBehav);
    layout->addLayout(numbers);
    layout->addStretch();
    layout->addLayout(buttons.row);

    // Each radio group enters the chain through its first button.
    setTabChain({OKBtn, CancelBtn, EditText, CheckBoxBGColor, EditBGColor,
                 RadioGroupDirect->button(0), CheckBoxLoop, EditLoop, RadioGroupBehav->button(0),
                 EditHeight, CBHeightPer, EditWidth, CBWidthPer, EditHSpace, EditVSpace, ComboAlign,
                 EditSA, EditSD});
    // The size is fixed once the layout is complete, and the dialog is centred afterwards, so
    // centring uses its final size.
    setFixedSize(sizeHint());
    centreOnScreen(*this);
    OKBtn->setFocus();
}

// True once the swatch holds anything other than a system-colour code. The starting kClWindow is
// one, so this is false until the user picks a colour.
bool TDlgMarquee::backgroundPicked() const {
    return !wf::isSystemColor(EditBGColor->color());
}

// A picked colour is returned as it is. Otherwise the Base colour of a default-constructed palette
// is packed byte by byte: a white Base (255, 255, 255) gives 0xFFFFFF.
std::uint32_t TDlgMarquee::backgroundRgb() const {
    if (backgroundPicked()) return EditBGColor->color();
    // The swatch shows the window colour as the palette's base colour.
    const QColor shown = QPalette().color(QPalette::Base);
    return wf::rgbColor(static_cast<std::uint8_t>(shown.red()),
                        static_cast<std::uint8_t>(shown.green()),
                        static_cast<std::uint8_t>(shown.blue()));
}

}  // namespace wrenfold

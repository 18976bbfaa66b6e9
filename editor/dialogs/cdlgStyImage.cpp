// The IMG rule dialog.
#include "editor/dialogs/cdlgStyImage.h"

#include "editor/dialogs/StyleDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

// Creates a radio button owned by parent, with the caption shown and the object name of the member
// it is kept in.
QRadioButton* radio(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A group that holds one box and nothing else.
QGroupBox* single(const char* title, QWidget* box, QWidget* parent) {
    // Reparents the box to the group, so a box made on the page ends up owned by the group and
    // drawn inside it; the slim margins keep the box close to the group's frame.
    auto* group = new QGroupBox(title, parent);
    box->setParent(group);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(box);
    return group;
}

}  // namespace

// Both pages are built, and so all their boxes created, while the tabs are being set up, before
// anything below runs.
TdlgStyImage::TdlgStyImage(QWidget* parent) : QDialog(parent) {
    setupStyleDialog(*this, "TdlgStyImage", "Style Sheet Image", 313, 214);
    pgcStyImage = pagesAboveButtons(
        *this, "pgcStyImage",
        {{"Position/Border", buildPositionPage()}, {"Padding/Margins", buildPaddingPage()}});

    // Hooked up only after buildPositionPage has run, since edtBorColor is null until then.
    onClick(edtBorColor, [this] { edtBorColorClick(); });
}

QWidget* TdlgStyImage::buildPositionPage() {
    auto* page = new QWidget;

    auto* position = new QGroupBox("Position", page);
    rbRelative = radio(position, "rbRelative", "Relative");
    rbAbsolute = radio(position, "rbAbsolute", "Absolute");
    rbPosNone = radio(position, "rbPosNone", "None");
    // The three radios share one parent and so exclude each other: checking None leaves Relative
    // and Absolute unchecked.
    rbPosNone->setChecked(true);
    edtPosTop = textBox(position, "edtPosTop");
    edtPosRight = textBox(position, "edtPosRight");
    edtPosBottom = textBox(position, "edtPosBottom");
    edtPosLeft = textBox(position, "edtPosLeft");
    // The choices in a column beside the offsets, so each caption shows whole.
    auto* radios = new QVBoxLayout;
    radios->setSpacing(2);
    radios->addWidget(rbRelative);
    radios->addWidget(rbAbsolute);
    radios->addWidget(rbPosNone);
    radios->addStretch();
    auto* offsets = new QFormLayout;
    offsets->setVerticalSpacing(2);
    offsets->setHorizontalSpacing(4);
    offsets->addRow("Top:", edtPosTop);
    offsets->addRow("Right:", edtPosRight);
    offsets->addRow("Bottom:", edtPosBottom);
    offsets->addRow("Left:", edtPosLeft);
    auto* positionLayout = new QHBoxLayout(position);
    positionLayout->setContentsMargins(3, 2, 3, 4);
    positionLayout->setSpacing(4);
    positionLayout->addLayout(radios);
    // Stretch 1 gives the offset boxes all the spare width, while the radio column keeps its
    // natural width.
    positionLayout->addLayout(offsets, 1);

    auto* border = new QGroupBox("Border", page);
    // The listed values are offered as choices for the border thickness and style.
    cbBorThick = suggestionBox(border, "cbBorThick", {"thin", "medium", "thick"});
    cbBorStyle = suggestionBox(
        border, "cbBorStyle",
        {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"});
    edtBorColor = textBox(border, "edtBorColor");
    // The narrow column leaves the offsets room; the labels above set its width.
    cbBorThick->setMinimumContentsLength(1);
    cbBorStyle->setMinimumContentsLength(1);
    QVBoxLayout* borderLayout = labelledColumn(
        border, {{"Thickness:", cbBorThick}, {"Style:", cbBorStyle}, {"Color:", edtBorColor}});
    borderLayout->setContentsMargins(3, 2, 3, 4);
    border->setLayout(borderLayout);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    // Spare width is split five to two: of 70 extra pixels the Position group gets 50 and the
    // Border group 20.
    layout->addWidget(position, 5);
    layout->addWidget(border, 2);
    return page;
}

QWidget* TdlgStyImage::buildPaddingPage() {
    auto* page = new QWidget;
    // Made on the page first; single then moves each box into its own titled group.
    edtStyImgPad = textBox(page, "edtStyImgPad");
    edtStyImgMar = textBox(page, "edtStyImgMar");
    cbStyImgVert = suggestionBox(
        page, "cbStyImgVert",
        {"baseline", "middle", "sub", "super", "text-top", "text-bottom", "top", "bottom"});
    cbStyImgWrap = suggestionBox(page, "cbStyImgWrap",
                                 {"left", "right", "left;clear:left", "right;clear:right"});
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    // Two rows of two groups: Padding and Margin on top, Vertical Alignment and Wrap / Float
    // below.
    grid->addWidget(single("Padding", edtStyImgPad, page), 0, 0);
    grid->addWidget(single("Margin", edtStyImgMar, page), 0, 1);
    grid->addWidget(single("Vertical Alignment", cbStyImgVert, page), 1, 0);
    grid->addWidget(single("Wrap / Float", cbStyImgWrap, page), 1, 1);
    // Row 2 holds nothing and takes all spare height, so the four groups stay at the top of the
    // page.
    grid->setRowStretch(2, 1);
    return page;
}

void TdlgStyImage::edtBorColorClick() {
    pickColor(*edtBorColor);
}

}  // namespace wrenfold

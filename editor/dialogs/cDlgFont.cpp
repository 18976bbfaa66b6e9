// The font wizard's dialog.
#include "editor/dialogs/cDlgFont.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ColorSwatch.h"
#include "platform/ui/FontListBox.h"
#include "platform/ui/NumberField.h"

namespace wrenfold {

namespace {

// The label's buddy is field, so a mnemonic in text would move the focus to field.
QLabel* labelFor(QWidget* field, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

}  // namespace

TDlgFont::TDlgFont(QWidget* parent) : WizardFrame("TDlgFont", "Font", parent) {
    cbFontSelect = new wf::FontListBox(this);
    cbFontSelect->setObjectName("cbFontSelect");
    cbFontSelect->setToolTip("Select fonts to be inserted in list below.");
    cbFontSelect->setMinimumWidth(160);
    cbGenericFont = new QComboBox(this);
    cbGenericFont->setObjectName("cbGenericFont");
    cbGenericFont->setToolTip("Select generic fonts to be inserted in list below.");
    cbGenericFont->setMinimumWidth(120);
    // With NoInsert, typed text stays in the edit line and is never added as a new list item.
    cbGenericFont->setEditable(true);
    cbGenericFont->setInsertPolicy(QComboBox::NoInsert);
    cbGenericFont->addItems({"serif", "sans-serif", "cursive", "fantasy", "monospace"});
    // The box opens blank. This happens before the editTextChanged connection further down, so
    // clearing it adds no face.
    cbGenericFont->setCurrentIndex(-1);
    cbGenericFont->setEditText(QString());
    edtFont = new QLineEdit(this);
    edtFont->setObjectName("edtFont");
    edtFont->setToolTip("Select fonts from select boxes above or type in desired fonts.");
    edtFont->setFixedWidth(265);
    CheckBoxColor = new QCheckBox("Color", this);
    CheckBoxColor->setObjectName("CheckBoxColor");
    CheckBoxColor->setToolTip("Checked changes color to below.");
    EditColor = new wf::ColorSwatch(this);
    EditColor->setObjectName("EditColor");
    EditColor->setToolTip("Click to select color.");
    EditColor->setFixedWidth(64);
    EditFontSize = new wf::NumberField(0, 7, 1, this);
    EditFontSize->setObjectName("EditFontSize");
    EditFontSize->setToolTip("Leave 0 for default");

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor(cbFontSelect, "Select Font:", this), 0, 0);
    grid->addWidget(cbFontSelect, 1, 0);
    grid->addWidget(labelFor(cbGenericFont, "Generic Font:", this), 0, 1);
    grid->addWidget(cbGenericFont, 1, 1);
    // The face list's label and field span both columns, under the two selectors.
    grid->addWidget(labelFor(edtFont, "Font List;", this), 2, 0, 1, 2);
    grid->addWidget(edtFont, 3, 0, 1, 2, Qt::AlignLeft);
    auto* colour = new QHBoxLayout;
    colour->addWidget(CheckBoxColor);
    colour->addWidget(EditColor);
    colour->addStretch();
    colour->addWidget(labelFor(EditFontSize, "Font Size:", this));
    colour->addWidget(EditFontSize);
    grid->addLayout(colour, 4, 0, 1, 2);
    fieldsLayout()->addLayout(grid);

    // Tab starts at OK, then Cancel, then runs through the fields top to bottom. The focus opens
    // on OK.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, cbFontSelect);
    setTabOrder(cbFontSelect, cbGenericFont);
    setTabOrder(cbGenericFont, edtFont);
    setTabOrder(edtFont, CheckBoxColor);
    setTabOrder(CheckBoxColor, EditColor);
    setTabOrder(EditColor, EditFontSize);
    OKBtn->setFocus();

    // These connections are made last, so the setup above triggers neither handler.
    connect(cbFontSelect, &wf::FontListBox::fontChanged, this, &TDlgFont::cbFontSelectChange);
    connect(cbGenericFont, &QComboBox::editTextChanged, this, &TDlgFont::cbGenericFontChange);
}

// Appends with a comma and a space: with "Arial" in the list, "serif" makes "Arial, serif"; with
// an empty list it makes just "serif". It does not check for duplicates.
void TDlgFont::addFace(const QString& face) {
    edtFont->setText(edtFont->text().isEmpty() ? face : edtFont->text() + ", " + face);
}

void TDlgFont::cbFontSelectChange() {
    addFace(cbFontSelect->fontName());
}

// Reads the box's current text on every edit. Typing "se" into an empty list therefore gives "s,
// se".
void TDlgFont::cbGenericFontChange() {
    addFace(cbGenericFont->currentText());
}

}  // namespace wrenfold

// The horizontal rule wizard's dialog.
#include "editor/dialogs/cDlgHR.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

#include "platform/ui/NumberField.h"

namespace wrenfold {

// OKBtn and CancelBtn are used here but not created here, so they come from WizardFrame before
// this body runs; the rule's fields go into the frame's fields layout.
TDlgHR::TDlgHR(QWidget* parent) : WizardFrame("TDlgHR", "Horizontal Rule", parent) {
    CBAlign = new QComboBox(this);
    CBAlign->setObjectName("CBAlign");
    CBAlign->setEditable(true);
    CBAlign->setInsertPolicy(QComboBox::NoInsert);
    // The empty first item is the one selected, so alignment starts blank; the box is editable
    // with NoInsert, so typed text stands without being added to the list.
    CBAlign->addItems({"", "Left", "Center", "Right"});
    CBAlign->setCurrentIndex(0);
    CBAlign->setMinimumWidth(110);
    EditSize = new wf::NumberField(0, 999, 1, this);
    EditSize->setObjectName("EditSize");
    // Width runs from 0 to 995 in steps of 5, where Size above steps by 1 up to 999.
    EditWidth = new wf::NumberField(0, 995, 5, this);
    EditWidth->setObjectName("EditWidth");
    CheckBox1 = new QCheckBox("No Shading", this);
    CheckBox1->setObjectName("CheckBox1");

    auto* form = new QFormLayout;
    form->addRow("Alignment:", CBAlign);
    form->addRow("Size:", EditSize);
    form->addRow("Width:", EditWidth);
    form->addRow(QString(), CheckBox1);
    fieldsLayout()->addLayout(form);

    // Tab order starts at the buttons, OK then Cancel, and goes on through the fields from top to
    // bottom; focus starts on OK.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, CBAlign);
    setTabOrder(CBAlign, EditSize);
    setTabOrder(EditSize, EditWidth);
    setTabOrder(EditWidth, CheckBox1);
    OKBtn->setFocus();
}

}  // namespace wrenfold

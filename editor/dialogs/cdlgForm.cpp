// The form dialog.
#include "editor/dialogs/cdlgForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/WizardFrame.h"

namespace wrenfold {

TdlgForm::TdlgForm(QWidget* parent) : QDialog(parent, kWizardWindow) {
    setObjectName("TdlgForm");
    setWindowTitle("Form");

    // Made first so that they lead the tab order: the dialog opens with the focus on OK.
    const OkCancel buttons = makeOkCancel(*this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    edtFormName = new QLineEdit(this);
    edtFormName->setObjectName("edtFormName");
    cbFormMethod = new QComboBox(this);
    cbFormMethod->setObjectName("cbFormMethod");
    cbFormMethod->setEditable(true);
    cbFormMethod->setInsertPolicy(QComboBox::NoInsert);
    cbFormMethod->addItems({"", "get", "post"});
    cbFormMethod->setCurrentIndex(0);
    edtFormAction = new QLineEdit(this);
    edtFormAction->setObjectName("edtFormAction");

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->addRow("Name:", edtFormName);
    fields->addRow("Method:", cbFormMethod);
    fields->addRow("Action:", edtFormAction);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons.row);
    setTabChain({OKBtn, CancelBtn, edtFormName, cbFormMethod, edtFormAction});
    // Narrow: room for a script's name and a short address.
    setFixedSize(QSize(220, sizeHint().height()));
    centreOnScreen(*this);
    OKBtn->setFocus();
}

}  // namespace wrenfold

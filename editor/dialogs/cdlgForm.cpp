// The form dialog.
#include "editor/dialogs/cdlgForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/DialogFrame.h"

namespace wrenfold {

TdlgForm::TdlgForm(QWidget* parent) : QDialog(parent, kToolWindowFlags) {
    setObjectName("TdlgForm");
    setWindowTitle("Form");

    // Made first so that they lead the tab order: the dialog opens with the focus on OK.
    OKBtn = makeOkButton(*this);
    CancelBtn = makeCancelButton(*this);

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
    layout->addLayout(okCancelRow(*OKBtn, *CancelBtn));
    setTabChain({OKBtn, CancelBtn, edtFormName, cbFormMethod, edtFormAction});
    // Narrow: room for a script's name and a short address.
    setFixedSize(QSize(220, sizeHint().height()));
    centreOnScreen(*this);
    OKBtn->setFocus();
}

}  // namespace wrenfold

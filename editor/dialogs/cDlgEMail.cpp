// The e-mail link wizard's dialog.
#include "editor/dialogs/cDlgEMail.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/WizardFields.h"

namespace wrenfold {

// Both fields go into fieldsLayout(), above the button row. Tab runs from address to description
// to OK to Cancel, and the focus starts in the address field instead of on OK.
TDlgEMail::TDlgEMail(QWidget* parent) : WizardFrame("TDlgEMail", "E-Mail", parent) {
    auto* form = new QFormLayout;
    EditEMail = addTextRow(form, this, "EditEMail", "E-Mail Address:");
    EditDescription = addTextRow(form, this, "EditDescription", "Description:");
    fieldsLayout()->addLayout(form);

    setTabOrder(EditEMail, EditDescription);
    setTabOrder(EditDescription, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    EditEMail->setFocus();
}

}  // namespace wrenfold

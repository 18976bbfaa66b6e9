// The link wizard's dialog.
#include "editor/dialogs/cDlgLink.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/WizardFields.h"

namespace wrenfold {

TDlgLink::TDlgLink(QWidget* parent) : WizardFrame("TDlgLink", "Link", parent) {
    auto* form = new QFormLayout;
    EditURL = addTextRow(form, this, "EditURL", "URL:", "http://www.");
    EditDesc = addTextRow(form, this, "EditDesc", "Description:");
    EditTarget = addTextRow(form, this, "EditTarget", "Target:");
    fieldsLayout()->addLayout(form);

    // Unlike the other wizards here, tab order runs through the fields first and ends at OK then
    // Cancel, and focus starts in URL.
    setTabOrder(EditURL, EditDesc);
    setTabOrder(EditDesc, EditTarget);
    setTabOrder(EditTarget, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    EditURL->setFocus();
}

}  // namespace wrenfold

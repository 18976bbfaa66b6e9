// Labelled one-line fields for the wizard dialogs.
#include "editor/dialogs/WizardFields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace wrenfold {

QLineEdit* addTextRow(QFormLayout* form, QWidget* parent, const char* name, const QString& label,
                      const QString& start) {
    auto* edit = new QLineEdit(start, parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(240);
    form->addRow(label, edit);
    return edit;
}

}  // namespace wrenfold

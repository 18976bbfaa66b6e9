// Labelled one-line fields for the wizard dialogs: a form of "Label:" and field rows.
#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace wrenfold {

// A field named name with its label in front of it, added as a row of form.
QLineEdit* addTextRow(QFormLayout* form, QWidget* parent, const char* name, const QString& label,
                      const QString& start = QString());

}  // namespace wrenfold

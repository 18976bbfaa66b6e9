// TDlgEMail, the e-mail link wizard's dialog: address and description.
#pragma once

#include "editor/dialogs/WizardFrame.h"

class QLineEdit;

namespace wrenfold {

class TDlgEMail : public WizardFrame {
    Q_OBJECT
  public:
    explicit TDlgEMail(QWidget* parent = nullptr);

    QLineEdit* EditEMail = nullptr;
    QLineEdit* EditDescription = nullptr;
};

}  // namespace wrenfold

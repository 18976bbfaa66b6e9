// TDlgLink, the link wizard's dialog: address, description and target frame.
#pragma once

#include "editor/dialogs/WizardFrame.h"

class QLineEdit;

namespace wrenfold {

class TDlgLink : public WizardFrame {
    Q_OBJECT
  public:
    explicit TDlgLink(QWidget* parent = nullptr);

    QLineEdit* EditURL = nullptr;
    QLineEdit* EditDesc = nullptr;
    QLineEdit* EditTarget = nullptr;
};

}  // namespace wrenfold

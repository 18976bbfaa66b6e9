// TDlgHR, the horizontal rule wizard's dialog: alignment, size, width (stepped in fives) and
// shading.
#pragma once

#include "editor/dialogs/WizardFrame.h"

class QCheckBox;
class QComboBox;

namespace wf {
class NumberField;
}

namespace wrenfold {

class TDlgHR : public WizardFrame {
    Q_OBJECT
  public:
    explicit TDlgHR(QWidget* parent = nullptr);

    QComboBox* CBAlign = nullptr;
    wf::NumberField* EditSize = nullptr;
    wf::NumberField* EditWidth = nullptr;
    QCheckBox* CheckBox1 = nullptr;
};

}  // namespace wrenfold

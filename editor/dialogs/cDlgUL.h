// TDlgUL, the unordered list dialog: the number of items, their bullet and their texts.
#pragma once

#include "editor/dialogs/ListDialog.h"

class QRadioButton;

namespace wrenfold {

class TDlgUL : public ListDialog {
    Q_OBJECT
  public:
    explicit TDlgUL(QWidget* parent = nullptr);

    void EditRow2Change() { rowsChange(); }

    wf::NumberField* EditRow2 = nullptr;
    QRadioButton* RadioButtonDisc = nullptr;
    QRadioButton* RadioButtonCircle = nullptr;
    QRadioButton* RadioButtonSquare = nullptr;
    wf::TextGrid* StringGridUL = nullptr;
};

}  // namespace wrenfold

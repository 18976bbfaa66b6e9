// TDlgOL, the ordered list dialog: the number of items, their numbering and their texts.
#pragma once

#include "editor/dialogs/ListDialog.h"

namespace wf {
class RadioGroup;
}

namespace wrenfold {

class TDlgOL : public ListDialog {
    Q_OBJECT
  public:
    explicit TDlgOL(QWidget* parent = nullptr);

    void EditRow1Change() { rowsChange(); }

    wf::NumberField* EditRow1 = nullptr;
    // Index 0 numbers, 1 capital letters, 2 small letters, 3 capital and 4 small Roman numerals.
    wf::RadioGroup* RadioGroupType = nullptr;
    wf::TextGrid* StringGridOL = nullptr;
};

}  // namespace wrenfold

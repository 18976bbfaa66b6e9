// The ordered list dialog.
#include "editor/dialogs/cDlgOL.h"

#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"

namespace wrenfold {

namespace {

// ListDialog is handed this group as a pointer, so the object name is set here for the constructor
// to find it again with findChild; the order of the captions fixes the indices noted on
// RadioGroupType.
wf::RadioGroup* makeTypes() {
    auto* types = new wf::RadioGroup(
        "Type", {"1 - Numbers (default)", "A - Capital Letters", "a - Small Letters",
                 "I - Capital Roman Numerals", "i - Small Roman Numerals"});
    types->setObjectName("RadioGroupType");
    return types;
}

}  // namespace

TDlgOL::TDlgOL(QWidget* parent)
    : ListDialog("TDlgOL", "Ordered List", "EditRow1", "StringGridOL", makeTypes(), parent) {
    // The row count field and the grid are made by ListDialog under the names passed above; here
    // they are bound to this dialog's own member names.
    EditRow1 = rows_;
    StringGridOL = grid_;
    RadioGroupType = findChild<wf::RadioGroup*>("RadioGroupType");
    // A change to the item count is passed to ListDialog's rowsChange.
    connect(EditRow1, &wf::NumberField::textChanged, this, &TDlgOL::EditRow1Change);
}

}  // namespace wrenfold

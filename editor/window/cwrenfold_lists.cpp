// TForm1: the list wizards of the Lists sheet and the table wizard of the Tables sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/dialogs/cDlgOL.h"
#include "editor/dialogs/cDlgTable.h"
#include "editor/dialogs/cDlgUL.h"
#include "editor/markup/Lists.h"
#include "editor/markup/Table.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TextGrid.h"

namespace wrenfold {

namespace {

// Texts that go into the document are converted to its encoding. The Rows and Columns texts
// never do: they are only read as numbers, or named in an error message (UTF-8).
std::vector<std::string> encodeAll(const DocumentEditor& memo, const QStringList& texts) {
    // Gives one encoded string per text, in the same order; an empty list gives an empty vector.
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& t : texts) bytes.push_back(memo.encode(t));
    return bytes;
}

}  // namespace

// A cancelled dialog leaves the document untouched. The radio index is cast straight to
// OrderedListType, so the enum's order must match the order of the radio group's items.
void TForm1::sbOrderedListClick() {
    TDlgOL dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    OrderedListValues values;
    values.type = static_cast<OrderedListType>(dialog.RadioGroupType->itemIndex());
    values.rows = dialog.rowsText().toStdString();
    values.items = encodeAll(*memo, dialog.items());
    writeOrderedList(*memo, values);
}

void TForm1::sbUnorderedListClick() {
    TDlgUL dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    UnorderedListValues values;
    // Circle is tested first, then Square. Any other state, including no radio checked, gives
    // Disc.
    values.type = dialog.RadioButtonCircle->isChecked()   ? BulletType::Circle
                  : dialog.RadioButtonSquare->isChecked() ? BulletType::Square
                                                          : BulletType::Disc;
    values.rows = dialog.rowsText().toStdString();
    values.items = encodeAll(*memo, dialog.items());
    writeUnorderedList(*memo, values);
}

// No dialog is shown: the list goes straight into the active document.
void TForm1::sbDefinitionListClick() {
    writeDefinitionList(*ActiveMemo());
}

void TForm1::sbTableWizClick() {
    TDlgTable dialog(this);
    if (!wf::prompter().execDialog(dialog)) return;
    DocumentEditor* memo = ActiveMemo();
    TableValues values;
    values.caption = memo->encode(dialog.EditCaption->text());
    values.bkgColor = dialog.CBBkgColor->isChecked();
    values.color = dialog.EditBkgColor->color();
    values.rows = dialog.EditRow->text().toStdString();
    values.columns = dialog.EditColumn->text().toStdString();
    values.width = memo->encode(dialog.EditTWidth->text());
    values.widthPercent = dialog.CBWidthPer->isChecked();
    values.border = memo->encode(dialog.EditBorWidth->text());
    values.padding = memo->encode(dialog.EditCPad->text());
    values.spacing = memo->encode(dialog.EditCSpace->text());
    values.align = memo->encode(dialog.CBAlign->currentText());
    values.valign = memo->encode(dialog.CBVAlign->currentText());
    // Each grid row becomes one vector of encoded cells, in row order. For example, a 2x3 grid
    // gives two vectors of three strings each.
    const wf::TextGrid& grid = *dialog.StringGridTable;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        // TextGrid::cell takes the column first and the row second.
        for (int k = 0; k < grid.columnCount(); ++k) row << grid.cell(k, r);
        values.cells.push_back(encodeAll(*memo, row));
    }
    writeTable(*memo, values);
}

}  // namespace wrenfold

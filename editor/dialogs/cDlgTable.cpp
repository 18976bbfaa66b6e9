// The table wizard's dialog.
#include "editor/dialogs/cDlgTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/GridCount.h"
#include "editor/dialogs/WizardFrame.h"
#include "platform/Convert.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/TextGrid.h"

namespace wrenfold {

namespace {

// Width in pixels of each grid column. The grid's minimum width is two such columns plus 24, e.g.
// 2 * 200 + 24 = 424.
constexpr int kCellColumnWidth = 200;

// Every numeric field steps by 1 between the given bounds.
wf::NumberField* makeNumber(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* field = new wf::NumberField(minimum, maximum, 1, parent);
    field->setObjectName(name);
    return field;
}

// Editable with NoInsert and nothing selected, so the attribute starts blank and stays so unless
// an item is chosen or text is typed; typed text is not added to the list.
QComboBox* makeChoice(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

// The label takes the field's parent, so the field must already have one; every field here is
// created on panel.
QLabel* labelFor(QWidget* field, const char* text) {
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}

}  // namespace

// OK is wired to OKBtnClick, not straight to accept, so the row and column texts are checked
// before the dialog closes.
TDlgTable::TDlgTable(QWidget* parent) : QDialog(parent, kWizardWindow) {
    setObjectName("TDlgTable");
    setWindowTitle("Table");

    const OkCancel buttons = makeOkCancel(*this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TDlgTable::OKBtnClick);

    auto* panel = new QWidget(this);
    EditCaption = new QLineEdit(panel);
    EditCaption->setObjectName("EditCaption");
    CBBkgColor = new QCheckBox("Bkg Color", panel);
    CBBkgColor->setObjectName("CBBkgColor");
    EditBkgColor = new wf::ColorSwatch(panel);
    EditBkgColor->setObjectName("EditBkgColor");
    EditBkgColor->setToolTip("Click to change background color");
    // The background colour starts as white, 255, 255, 255.
    EditBkgColor->setColor(wf::rgbColor(255, 255, 255));
    EditRow = makeNumber(panel, "EditRow", 1, 100);
    EditColumn = makeNumber(panel, "EditColumn", 1, 100);
    EditTWidth = makeNumber(panel, "EditTWidth", 0, 1000);
    CBWidthPer = new QCheckBox("%", panel);
    CBWidthPer->setObjectName("CBWidthPer");
    EditBorWidth = makeNumber(panel, "EditBorWidth", 0, 100);
    EditCPad = makeNumber(panel, "EditCPad", 0, 100);
    EditCSpace = makeNumber(panel, "EditCSpace", 0, 100);
    CBAlign = makeChoice(panel, "CBAlign", {"left", "center", "right"});
    CBVAlign = makeChoice(panel, "CBVAlign", {"top", "middle", "bottom"});

    // Two columns of labelled fields; the caption line runs across to the colour.
    auto* fields = new QGridLayout(panel);
    fields->setContentsMargins(0, 0, 0, 0);
    auto* colour = new QHBoxLayout;
    colour->addWidget(CBBkgColor);
    colour->addWidget(EditBkgColor);
    colour->addStretch();
    // Row 0: the caption label at column 0, its field spanning columns 1 and 2, and the colour box
    // and swatch spanning columns 3 and 4.
    fields->addWidget(labelFor(EditCaption, "Caption:"), 0, 0);
    fields->addWidget(EditCaption, 0, 1, 1, 2);
    fields->addLayout(colour, 0, 3, 1, 2);
    // The % box sits at row 2, column 2, just right of the Table Width field at column 1.
    fields->addWidget(CBWidthPer, 2, 2);
    // Labelled fields: a label at `column`, its field right of it.
    const struct {
        QWidget* field;
        const char* label;
        int row, column;
    } labelled[] = {{EditRow, "Rows:", 1, 0},           {EditColumn, "Columns:", 1, 3},
                    {EditTWidth, "Table Width:", 2, 0}, {EditBorWidth, "Border Width:", 2, 3},
                    {EditCPad, "Cell Padding:", 3, 0},  {EditCSpace, "Cell Spacing:", 3, 3},
                    {CBAlign, "Align:", 4, 0},          {CBVAlign, "VAlign:", 4, 3}};
    // Each entry puts its label at column and its field at column + 1, so the left pairs fill
    // columns 0 and 1 and the right pairs 3 and 4; column 2 holds only the % box.
    for (const auto& l : labelled) {
        fields->addWidget(labelFor(l.field, l.label), l.row, l.column);
        fields->addWidget(l.field, l.row, l.column + 1);
    }
    // Columns 1 and 4 hold the fields, so they take the extra width while the label columns keep
    // their size.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(4, 1);

    // The grid starts with a single cell; EditRowChange and EditColumnChange resize it as Rows and
    // Columns change.
    StringGridTable = new wf::TextGrid(1, 1, this);
    StringGridTable->setObjectName("StringGridTable");
    StringGridTable->setDefaultColumnWidth(kCellColumnWidth);
    // The minimum height is six rows at the vertical header's default section size.
    StringGridTable->setMinimumSize(2 * kCellColumnWidth + 24,
                                    6 * StringGridTable->verticalHeader()->defaultSectionSize());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    // Stretch 1 gives the grid all the extra height, above the OK and Cancel row.
    layout->addWidget(StringGridTable, 1);
    layout->addLayout(buttons.row);

    // Tab order: OK, Cancel, then the fields in the order of the panel, then the grid.
    QWidget* order[] = {OKBtn,    CancelBtn,  EditCaption, CBBkgColor, EditBkgColor,
                        EditRow,  EditColumn, EditTWidth,  CBWidthPer, EditBorWidth,
                        EditCPad, EditCSpace, CBAlign,     CBVAlign,   StringGridTable};
    // Each neighbouring pair is chained, so the 15 widgets take 14 setTabOrder calls.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(EditRow, &wf::NumberField::textChanged, this, &TDlgTable::EditRowChange);
    connect(EditColumn, &wf::NumberField::textChanged, this, &TDlgTable::EditColumnChange);
    centreOnScreen(*this);
}

void TDlgTable::EditRowChange() {
    // The row text goes to gridCountChanged with a callback that sets the grid's row count to n.
    gridCountChanged(EditRow->text(), [this](int n) { StringGridTable->setRowCountKeep(n); });
}

void TDlgTable::EditColumnChange() {
    // Same as EditRowChange, but the callback sets the grid's column count.
    gridCountChanged(EditColumn->text(), [this](int n) { StringGridTable->setColumnCountKeep(n); });
}

void TDlgTable::OKBtnClick() {
    // Rows first, as the table is written: one error box at a time.
    if (gridCountValid(EditRow->text()) && gridCountValid(EditColumn->text())) accept();
}

}  // namespace wrenfold

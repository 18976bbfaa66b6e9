// The list dialogs' common part.
#include "editor/dialogs/ListDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/dialogs/GridCount.h"
#include "editor/dialogs/WizardFrame.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/TextGrid.h"

namespace wrenfold {

namespace {
constexpr int kItemColumnWidth = 275;
constexpr int kMaxRows = 99;
}  // namespace

ListDialog::ListDialog(const char* className, const QString& caption, const char* rowsName,
                       const char* gridName, QWidget* typeBox, QWidget* parent)
    : QDialog(parent, kWizardWindow) {
    setObjectName(className);
    setWindowTitle(caption);

    const OkCancel buttons = makeOkCancel(*this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &ListDialog::OKBtnClick);

    auto* rowsFrame = new QGroupBox("Rows", this);
    rows_ = new wf::NumberField(1, kMaxRows, 1, rowsFrame);
    rows_->setObjectName(rowsName);
    (new QVBoxLayout(rowsFrame))->addWidget(rows_);

    grid_ = new wf::TextGrid(1, 1, this);
    grid_->setObjectName(gridName);
    grid_->setDefaultColumnWidth(kItemColumnWidth);
    // Room for the column and the vertical scroll bar beside it.
    grid_->setMinimumWidth(kItemColumnWidth + grid_->verticalScrollBar()->sizeHint().width() +
                           2 * grid_->frameWidth());
    grid_->setMinimumHeight(8 * grid_->verticalHeader()->defaultSectionSize());

    auto* left = new QVBoxLayout;
    left->addWidget(rowsFrame);
    left->addWidget(typeBox);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(grid_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons.row);

    // Tab goes from OK and Cancel through the fields from the top left: Rows, the type, then
    // the grid (the type box came in last, so it is placed by hand).
    QWidget* previous = CancelBtn;
    QList<QWidget*> order{rows_};
    for (QRadioButton* type : typeBox->findChildren<QRadioButton*>()) order << type;
    order << grid_;
    for (QWidget* next : order) {
        setTabOrder(previous, next);
        previous = next;
    }

    centreOnScreen(*this);
}

QString ListDialog::rowsText() const {
    return rows_->text();
}

QStringList ListDialog::items() const {
    QStringList texts;
    for (int r = 0; r < grid_->rowCount(); ++r) texts << grid_->cell(0, r);
    return texts;
}

void ListDialog::rowsChange() {
    gridCountChanged(rows_->text(), [this](int n) { grid_->setRowCountKeep(n); });
}

void ListDialog::OKBtnClick() {
    if (gridCountValid(rows_->text())) accept();
}

}  // namespace wrenfold

// The text grid over QTableWidget.
#include "platform/ui/TextGrid.h"

#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <algorithm>

namespace wf {

namespace {

// Remembers the open cell editor, so that a read can take its text before the edit closes
// (OK pressed with Enter while a cell is still being edited).
class GridDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base delegate builds the editor; keeping it and its cell lets commitOpen write the text
    // back later. The members are mutable because this override is const.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor_ = editor;
        index_ = index;
        return editor;
    }

    void commitOpen(QAbstractItemModel* model) const {
        // An editor that was destroyed leaves editor_ null, and a removed cell leaves index_
        // invalid; either way nothing is written.
        if (editor_ && index_.isValid()) setModelData(editor_, model, index_);
    }

  private:
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex index_;
};

}  // namespace

TextGrid::TextGrid(int columns, int rows, QWidget* parent)
    : QTableWidget(std::max(1, rows), std::max(1, columns), parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(true);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new GridDelegate(this));
    // Each row is as high as a line of text plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setCurrentCell(0, 0);
}

void TextGrid::commitOpenEdit() const {
    // The cast holds because the constructor installs a GridDelegate; replacing the delegate would
    // break every read and resize.
    static_cast<GridDelegate*>(itemDelegate())->commitOpen(model());
}

QString TextGrid::cell(int column, int row) const {
    commitOpenEdit();
    // QTableWidget's item takes (row, column), the reverse of this method's order.
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void TextGrid::setCell(int column, int row, const QString& text) {
    // A negative address is ignored; any other grows the grid, so setCell(3, 7, ...) on a 1×1 grid
    // leaves 4 columns and 8 rows.
    if (row < 0 || column < 0) return;
    if (row >= rowCount()) setRowCount(row + 1);
    if (column >= columnCount()) setColumnCount(column + 1);
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

void TextGrid::setRowCountKeep(int rows) {
    // The open edit is written first, so its text is kept if its cell stays.
    commitOpenEdit();
    setRowCount(std::max(1, rows));
}

void TextGrid::setColumnCountKeep(int columns) {
    commitOpenEdit();
    setColumnCount(std::max(1, columns));
}

void TextGrid::setDefaultColumnWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    // The default size only reaches columns added later, so the existing ones are set one by one.
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
}

}  // namespace wf

// A grid of text cells edited in place: no header rows or columns, grid lines, typing or a
// double-click edits a cell, Tab moves to the next cell. Cells are addressed (column, row),
// both from 0. Reading a cell takes the text of an edit still open in it.
//
//   auto* grid = new wf::TextGrid(1, 1, this);   // columns, rows
//   grid->setObjectName("StringGridOL");
//   grid->setRowCountKeep(5);                    // rows added empty, texts kept
//   grid->cell(0, 2);
#pragma once

#include <QTableWidget>

namespace wf {

class TextGrid : public QTableWidget {
    Q_OBJECT
  public:
    TextGrid(int columns, int rows, QWidget* parent = nullptr);
    explicit TextGrid(QWidget* parent = nullptr) : TextGrid(1, 1, parent) {}

    // The text of cell (column, row); empty for a cell never written or outside the grid.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // Resize keeping the texts of the cells that remain; counts below 1 give 1.
    void setRowCountKeep(int rows);
    void setColumnCountKeep(int columns);
    // Every column this many pixels wide (also those added later).
    void setDefaultColumnWidth(int width);

  private:
    void commitOpenEdit() const;
};

}  // namespace wf

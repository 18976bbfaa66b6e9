// TDlgTable, the table wizard's dialog: the table's attributes, its caption, its size and the
// text of every cell.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace wf {
class ColorSwatch;
class NumberField;
class TextGrid;
}  // namespace wf

namespace wrenfold {

class TDlgTable : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgTable(QWidget* parent = nullptr);

    // The Rows or Columns text changed: the grid takes that many rows or columns.
    void EditRowChange();
    void EditColumnChange();

    QLineEdit* EditCaption = nullptr;
    QCheckBox* CBBkgColor = nullptr;
    // A click runs the shared colour dialog; a confirmed choice becomes its colour.
    wf::ColorSwatch* EditBkgColor = nullptr;
    wf::NumberField* EditRow = nullptr;
    wf::NumberField* EditColumn = nullptr;
    wf::NumberField* EditTWidth = nullptr;
    QCheckBox* CBWidthPer = nullptr;
    wf::NumberField* EditBorWidth = nullptr;
    wf::NumberField* EditCPad = nullptr;
    wf::NumberField* EditCSpace = nullptr;
    QComboBox* CBAlign = nullptr;
    QComboBox* CBVAlign = nullptr;
    // Cell (column k, row r) holds the text of column k in table row r.
    wf::TextGrid* StringGridTable = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  private:
    // Refuses Rows or Columns texts that are not whole numbers; the dialog stays open.
    void OKBtnClick();
};

}  // namespace wrenfold

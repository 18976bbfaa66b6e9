// What the ordered and unordered list dialogs share: a Rows field that sizes a one-column
// grid of item texts, a place for the type choice, and OK, which refuses a Rows text that is
// not a whole number.
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace wf {
class NumberField;
class TextGrid;
}  // namespace wf

namespace wrenfold {

class ListDialog : public QDialog {
    Q_OBJECT
  public:
    // The Rows field's text as typed.
    QString rowsText() const;
    // The item texts, one per grid row from the top.
    QStringList items() const;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  protected:
    // className and caption name the dialog; rowsName and gridName its Rows field and grid.
    // typeBox is the type choice, placed below the Rows field.
    ListDialog(const char* className, const QString& caption, const char* rowsName,
               const char* gridName, QWidget* typeBox, QWidget* parent);

    // The Rows field's text changed: the grid takes that many rows. Each dialog connects
    // its own change handler, which comes here.
    void rowsChange();

    wf::NumberField* rows_ = nullptr;
    wf::TextGrid* grid_ = nullptr;

  private:
    void OKBtnClick();
};

}  // namespace wrenfold

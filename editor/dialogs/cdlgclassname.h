// TdlgClassName: the class name for a DIV, SPAN or P wrapped around the selection.
#pragma once

#include <QDialog>

class QLineEdit;

namespace wrenfold {

class TdlgClassName : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgClassName(QWidget* parent = nullptr);

    QLineEdit* edtClassName = nullptr;  // empty at start, first in the tab order
};

}  // namespace wrenfold

// TdlgForm, the form dialog: the name, method and action of a FORM element.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wrenfold {

class TdlgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgForm(QWidget* parent = nullptr);

    QLineEdit* edtFormName = nullptr;
    QComboBox* cbFormMethod = nullptr;  // editable: any method may be typed
    QLineEdit* edtFormAction = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace wrenfold

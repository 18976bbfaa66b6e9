// What every wizard dialog shares: a tool window with an "OK" button (the default) and a
// "Cancel" button (also Esc) in a row below its fields, centred on the screen when shown.
#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace wrenfold {

class WizardFrame : public QDialog {
    Q_OBJECT
  public:
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  protected:
    // name is the class name (the dialog's objectName), caption its title.
    WizardFrame(const char* name, const QString& caption, QWidget* parent);
    // The fields go into this layout, above the button row.
    QBoxLayout* fieldsLayout() const { return fields_; }

    void showEvent(QShowEvent* event) override;

  private:
    QBoxLayout* fields_;
};

}  // namespace wrenfold

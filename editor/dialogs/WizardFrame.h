// The frame every wizard dialog shares: a tool window centred on the screen, with "OK" (the
// default button) and "Cancel" (also Esc) in a row at the bottom right. Dialogs that lay out
// their own fields use the pieces; the simpler ones derive from WizardFrame.
#pragma once

#include <QDialog>

#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;

namespace wrenfold {

inline constexpr Qt::WindowFlags kWizardWindow =
    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

struct OkCancel {
    QPushButton* ok;      // objectName "OKBtn"; the dialog connects it, as it may check first
    QPushButton* cancel;  // objectName "CancelBtn"; rejects
    QHBoxLayout* row;     // both, right-aligned, for the bottom of the dialog's layout
};

// Makes the two buttons. Call it before making the fields: made first, OK leads the tab order
// and holds the focus when the dialog opens.
OkCancel makeOkCancel(QDialog& dialog);

// Sizes the dialog to its layout and centres it on the screen it belongs to.
void centreOnScreen(QDialog& dialog);

// The Tab key visits the widgets in this order.
void setTabChain(std::initializer_list<QWidget*> widgets);

// A wizard dialog whose OK accepts at once: the fields go into fieldsLayout(), above the
// button row; the dialog is centred each time it is shown.
class WizardFrame : public QDialog {
    Q_OBJECT
  public:
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

  protected:
    // name is the class name (the dialog's objectName), caption its title.
    WizardFrame(const char* name, const QString& caption, QWidget* parent);
    QBoxLayout* fieldsLayout() const { return fields_; }

    void showEvent(QShowEvent* event) override;

  private:
    QBoxLayout* fields_;
};

}  // namespace wrenfold

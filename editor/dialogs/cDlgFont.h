// TDlgFont, the font wizard's dialog. Every choice in the font list and every change of the
// generic box's text (each keystroke too) adds to the face list; the colour check box and
// its swatch, and the size.
#pragma once

#include "editor/dialogs/WizardFrame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace wf {
class ColorSwatch;
class FontListBox;
class NumberField;
}  // namespace wf

namespace wrenfold {

class TDlgFont : public WizardFrame {
    Q_OBJECT
  public:
    explicit TDlgFont(QWidget* parent = nullptr);

    void cbFontSelectChange();
    void cbGenericFontChange();

    wf::FontListBox* cbFontSelect = nullptr;
    QComboBox* cbGenericFont = nullptr;
    QLineEdit* edtFont = nullptr;
    QCheckBox* CheckBoxColor = nullptr;
    wf::ColorSwatch* EditColor = nullptr;
    wf::NumberField* EditFontSize = nullptr;

  private:
    void addFace(const QString& face);
};

}  // namespace wrenfold

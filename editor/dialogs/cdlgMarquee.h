// TDlgMarquee, the marquee dialog: the scrolling text and every attribute of the element.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace wf {
class ColorSwatch;
class NumberField;
class RadioGroup;
}  // namespace wf

namespace wrenfold {

class TDlgMarquee : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgMarquee(QWidget* parent = nullptr);

    // The background colour as an RGB value (00BBGGRR): the window colour the swatch starts
    // on is taken as the screen shows it.
    std::uint32_t backgroundRgb() const;
    // Whether a colour was chosen for the swatch (it no longer holds the window colour).
    bool backgroundPicked() const;

    QLineEdit* EditText = nullptr;
    QCheckBox* CheckBoxBGColor = nullptr;
    wf::ColorSwatch* EditBGColor = nullptr;      // a click runs the shared colour dialog
    wf::RadioGroup* RadioGroupDirect = nullptr;  // 0 Left, 1 Right
    QCheckBox* CheckBoxLoop = nullptr;
    wf::NumberField* EditLoop = nullptr;
    wf::RadioGroup* RadioGroupBehav = nullptr;  // 0 Scroll, 1 Slide, 2 Alternate
    wf::NumberField* EditHeight = nullptr;
    QCheckBox* CBHeightPer = nullptr;
    wf::NumberField* EditWidth = nullptr;
    QCheckBox* CBWidthPer = nullptr;
    QComboBox* ComboAlign = nullptr;
    wf::NumberField* EditSA = nullptr;
    wf::NumberField* EditSD = nullptr;
    wf::NumberField* EditHSpace = nullptr;
    wf::NumberField* EditVSpace = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace wrenfold

// TdlgStyImage: the boxes of an IMG rule on two pages (Position/Border, Padding/Margins).
// A click on the border colour box picks its colour with the shared colour dialog.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace wrenfold {

class TdlgStyImage : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgStyImage(QWidget* parent = nullptr);

    // Picks the border colour; a cancelled colour dialog changes nothing.
    void edtBorColorClick();

    QTabWidget* pgcStyImage = nullptr;
    // Position/Border
    QRadioButton* rbRelative = nullptr;
    QRadioButton* rbAbsolute = nullptr;
    QRadioButton* rbPosNone = nullptr;  // chosen at start
    QLineEdit* edtPosTop = nullptr;
    QLineEdit* edtPosRight = nullptr;
    QLineEdit* edtPosBottom = nullptr;
    QLineEdit* edtPosLeft = nullptr;
    QComboBox* cbBorThick = nullptr;
    QComboBox* cbBorStyle = nullptr;
    QLineEdit* edtBorColor = nullptr;
    // Padding/Margins
    QLineEdit* edtStyImgPad = nullptr;
    QLineEdit* edtStyImgMar = nullptr;
    QComboBox* cbStyImgVert = nullptr;
    QComboBox* cbStyImgWrap = nullptr;

  private:
    QWidget* buildPositionPage();
    QWidget* buildPaddingPage();
};

}  // namespace wrenfold

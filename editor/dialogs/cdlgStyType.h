// TdlgStyType: the boxes of a type or class rule on four pages (Type, Font, Color/Space, Text).
// Choosing a font or a generic family adds it to the font family box; a click on a colour box
// picks its colour with the shared colour dialog.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace wf {
class FontListBox;
}

namespace wrenfold {

class TdlgStyType : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgStyType(QWidget* parent = nullptr);

    // Adds a chosen name to the font family box.
    void CBSelectFontChange();
    void CBGenericFontChange();
    // Pick a colour for the text or the background; a cancelled colour dialog changes nothing.
    void edtStyColorClick();
    void edtStyBackgroundClick();

    QTabWidget* pcType = nullptr;
    // Type
    QLineEdit* edtTypeName = nullptr;
    // Font
    QLineEdit* EditFontFamily = nullptr;
    wf::FontListBox* CBSelectFont = nullptr;
    QComboBox* CBGenericFont = nullptr;
    QComboBox* CBFontStyle = nullptr;
    QComboBox* CBFontWeight = nullptr;
    QComboBox* CBFontSize = nullptr;
    QComboBox* cbLineHeight = nullptr;
    // Color/Space
    QLineEdit* edtStyColor = nullptr;
    QLineEdit* edtSample = nullptr;
    QLineEdit* edtStyBackground = nullptr;
    QComboBox* cbStyWordSpacing = nullptr;
    QComboBox* cbStyLetterSpacing = nullptr;
    QComboBox* cbStyIndent = nullptr;
    QComboBox* cbStyWhite = nullptr;
    // Text
    QComboBox* cbStyTextAlign = nullptr;
    QComboBox* cbStyDecoration = nullptr;
    QComboBox* cbStyCase = nullptr;
    QComboBox* cbStyVariant = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildTypePage();
    QWidget* buildFontPage();
    QWidget* buildColorPage();
    QWidget* buildTextPage();
    void addFamily(const QString& name);
};

}  // namespace wrenfold

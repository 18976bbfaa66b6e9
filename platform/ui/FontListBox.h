// The drop-down list of the installed fonts (the font families Qt knows), sorted, none chosen
// at first. fontChanged tells each new choice.
#pragma once

#include <QComboBox>

namespace wf {

// The family names a style sheet or FONT tag can use: Qt names a family that several foundries
// make "Family [Foundry]"; the foundry goes, and each family is listed once, sorted.
QStringList fontFamilyNames(const QStringList& families);

class FontListBox : public QComboBox {
    Q_OBJECT
  public:
    explicit FontListBox(QWidget* parent = nullptr);

    // The chosen font's family name; empty when none is chosen.
    QString fontName() const { return currentText(); }
    // Chooses the family of that name (nothing when it is not installed); emits fontChanged.
    void setFontName(const QString& family);

  signals:
    // Another font was chosen (by the user or setFontName).
    void fontChanged(const QString& family);
};

}  // namespace wf

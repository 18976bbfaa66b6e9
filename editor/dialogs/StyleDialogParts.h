// Pieces the style sheet dialogs share: the fixed-size tool window, the OK and Cancel row, and
// the drop-down boxes whose items are only suggestions.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

class QColor;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace wrenfold {

// Names the dialog, gives it its caption, fixes its client size and centres it on the screen.
void setupStyleDialog(QDialog& dialog, const char* name, const QString& caption, int width,
                      int height);
// The dialog's page control above its OK and Cancel row, with the pages in order (title,
// page), opened on the first.
QTabWidget* pagesAboveButtons(QDialog& dialog, const char* name,
                              std::initializer_list<std::pair<QString, QWidget*>> pages);
// "OK" (the default button, accepts) and "Cancel" (rejects), centred in a row.
QHBoxLayout* okCancelRow(QDialog& dialog);

// An editable drop-down box, empty at start, whose items are suggestions.
QComboBox* suggestionBox(QWidget* parent, const char* name, const QStringList& items);
// A column of boxes, each under its label, closed by a stretch.
QVBoxLayout* labelledColumn(QWidget* parent,
                            std::initializer_list<std::pair<const char*, QWidget*>> boxes);
// Lets the layout size a drop-down box narrower than its longest item.
void fitNarrow(QComboBox* box);
QLineEdit* textBox(QWidget* parent, const char* name);
QLabel* fieldLabel(const QString& text, QWidget* buddy, QWidget* parent);

// Runs action when the box is clicked with the left mouse button.
void onClick(QLineEdit* box, std::function<void()> action);
// A colour box's click: the shared colour dialog. A confirmed colour becomes the box's
// background and its HTML form the box's text, and is handed to alsoTo; a cancelled dialog
// changes nothing. True when a colour was confirmed.
bool pickColor(QLineEdit& box, const std::function<void(const QColor&)>& alsoTo = {});
void setTextColor(QWidget& widget, const QColor& color);
void setBaseColor(QWidget& widget, const QColor& color);

}  // namespace wrenfold

// A radio group: a framed box of radio buttons in one or more columns, one chosen by index.
//
//   auto* type = new wf::RadioGroup("Type", {"Netscape", "Internet Explorer"}, this);
//   type->setObjectName("RGAudio");
//   type->itemIndex();            // 0 at first
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace wf {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    // Items fill the columns row by row; the first item is chosen.
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr,
               int columns = 1);

    // The chosen item's index; -1 when none is chosen.
    int itemIndex() const;
    // Chooses item index (-1 clears the choice); emits itemIndexChanged when it changes.
    void setItemIndex(int index);
    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int index) const;

  signals:
    void itemIndexChanged(int index);

  private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace wf

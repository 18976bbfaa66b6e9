// The radio group over QGroupBox and QButtonGroup.
#include "platform/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace wf {

// Each button's id in the group is its item index, placed at row i / cols and column i % cols;
// with 5 items and 2 columns, item 4 lands at row 2, column 0, and a column count below 1 is
// treated as 1.
RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    const int cols = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        group_->addButton(b, i);
        grid->addWidget(b, i / cols, i % cols);
        buttons_.push_back(b);
    }
    if (!buttons_.empty()) buttons_.front()->setChecked(true);
    // A change of choice toggles two buttons, one off and one on; only the one turned on emits, so
    // each change gives one itemIndexChanged.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit itemIndexChanged(id);
    });
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // Asking for the current index emits nothing, and neither does -1 while nothing is chosen.
    if (index == itemIndex()) return;
    if (index >= 0 && index < count()) {
        // The idToggled connection above emits the signal for this case.
        buttons_[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // No choice: a button group would keep one checked while exclusive.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
    emit itemIndexChanged(-1);
}

QRadioButton* RadioGroup::button(int index) const {
    return index >= 0 && index < count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

}  // namespace wf

// The installed-font list over QFontDatabase.
#include "platform/ui/FontListBox.h"

#include <QFontDatabase>

namespace wf {

FontListBox::FontListBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(16);
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) families << family;
    families.sort(Qt::CaseInsensitive);
    addItems(families);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) emit fontChanged(itemText(index));
    });
}

void FontListBox::setFontName(const QString& family) {
    const int index = findText(family);
    if (index >= 0) setCurrentIndex(index);
}

}  // namespace wf

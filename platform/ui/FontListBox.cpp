// The installed-font list over QFontDatabase.
#include "platform/ui/FontListBox.h"

#include <QFontDatabase>

namespace wf {

QStringList fontFamilyNames(const QStringList& families) {
    QStringList names;
    for (QString family : families) {
        // Only a name with text before " [" and a final "]" loses its foundry: "Helvetica [Adobe]"
        // becomes "Helvetica".
        const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
        if (foundry > 0 && family.endsWith(QLatin1Char(']'))) family.truncate(foundry);
        names << family;
    }
    names.sort(Qt::CaseInsensitive);
    // Sorting puts the stripped copies of one family side by side. removeDuplicates drops only
    // exact repeats and keeps the first.
    names.removeDuplicates();
    return names;
}

FontListBox::FontListBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(16);
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) families << family;
    addItems(fontFamilyNames(families));
    // With no item chosen, and the connection made after addItems, building the list emits no
    // fontChanged.
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) emit fontChanged(itemText(index));
    });
}

void FontListBox::setFontName(const QString& family) {
    const int index = findText(family);
    // findText matches exactly and with case; an unknown name leaves the current choice as it was.
    if (index >= 0) setCurrentIndex(index);
}

}  // namespace wf

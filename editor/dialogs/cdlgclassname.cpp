// The class name dialog.
#include "editor/dialogs/cdlgclassname.h"

#include "editor/dialogs/StyleDialogParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wrenfold {

TdlgClassName::TdlgClassName(QWidget* parent) : QDialog(parent) {
    setupStyleDialog(*this, "TdlgClassName", "Class Name", 221, 161);
    // Made before the buttons so that it leads the tab order and takes the focus.
    edtClassName = textBox(this, "edtClassName");

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(fieldLabel("Class Name:", edtClassName, this));
    layout->addWidget(edtClassName);
    layout->addStretch();
    layout->addLayout(okCancelRow(*this));
    edtClassName->setFocus();
}

}  // namespace wrenfold

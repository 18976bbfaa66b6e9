// The unordered list dialog.
#include "editor/dialogs/cDlgUL.h"

#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/NumberField.h"

// Q_INIT_RESOURCE must be called outside any namespace, so it sits in this file-scope helper; it
// registers the bullets resources that the :/bullets/ paths below load from.
static void initBulletResources() {
    Q_INIT_RESOURCE(bullets);
}

namespace wrenfold {

namespace {

// The Type frame: each bullet's radio button shows the bullet's picture beside its caption.
QGroupBox* makeTypes() {
    // The resources are registered first, before the QIcon objects below load the pictures.
    initBulletResources();
    // The frame has no parent here; it is handed to ListDialog, which places it in the dialog.
    auto* frame = new QGroupBox("Type");
    auto* layout = new QVBoxLayout(frame);
    const struct {
        const char* name;
        const char* caption;
        const char* picture;
    } bullets[] = {{"RadioButtonDisc", "Disc (Default)", ":/bullets/disc.svg"},
                   {"RadioButtonCircle", "Circle", ":/bullets/circle.svg"},
                   {"RadioButtonSquare", "Square", ":/bullets/square.svg"}};
    for (const auto& b : bullets) {
        auto* button = new QRadioButton(b.caption, frame);
        button->setObjectName(b.name);
        button->setIcon(QIcon(b.picture));
        layout->addWidget(button);
    }
    return frame;
}

}  // namespace

TDlgUL::TDlgUL(QWidget* parent)
    : ListDialog("TDlgUL", "Unordered List", "EditRow2", "StringGridUL", makeTypes(), parent) {
    EditRow2 = rows_;
    StringGridUL = grid_;
    // The buttons are found by the object names given in makeTypes, after the base has taken the
    // frame into the dialog.
    RadioButtonDisc = findChild<QRadioButton*>("RadioButtonDisc");
    RadioButtonCircle = findChild<QRadioButton*>("RadioButtonCircle");
    RadioButtonSquare = findChild<QRadioButton*>("RadioButtonSquare");
    // Disc is checked at start, as its caption says; the three buttons share the frame, so
    // checking one clears the others.
    RadioButtonDisc->setChecked(true);
    connect(EditRow2, &wf::NumberField::textChanged, this, &TDlgUL::EditRow2Change);
}

}  // namespace wrenfold

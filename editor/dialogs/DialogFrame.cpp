// The wizard dialogs' common frame.
#include "editor/dialogs/DialogFrame.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace wrenfold {

// Builds the wizard dialogs' shared frame pieces. OK and Cancel buttons are parented to the dialog
// and wired to accept and reject. A row centres them between two stretches, a Tab chain runs over
// a list of widgets, and the dialog can be moved to the centre of its screen's available area.
QPushButton* makeOkButton(QDialog& dialog) {
    auto* ok = new QPushButton("OK", &dialog);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}

QPushButton* makeCancelButton(QDialog& dialog) {
    auto* cancel = new QPushButton("Cancel", &dialog);
    cancel->setObjectName("CancelBtn");
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return cancel;
}

QHBoxLayout* okCancelRow(QPushButton& ok, QPushButton& cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(&ok);
    row->addWidget(&cancel);
    row->addStretch();
    return row;
}

void setTabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        // Each widget is chained after the one before it, so a list of zero or one widget sets no
        // order at all.
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void centreOnScreen(QDialog& dialog) {
    QScreen* screen =
        dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With no parent and no primary screen there is nowhere to centre on, and the dialog stays
    // where it is.
    if (!screen) return;
    // frameGeometry includes the window frame, so the whole window is centred, not just its client
    // area.
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

}  // namespace wrenfold

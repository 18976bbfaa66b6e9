// The wizard dialogs' frame.
#include "editor/dialogs/WizardFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace wrenfold {

OkCancel makeOkCancel(QDialog& dialog) {
    OkCancel b{new QPushButton("OK", &dialog), new QPushButton("Cancel", &dialog), new QHBoxLayout};
    b.ok->setObjectName("OKBtn");
    b.ok->setDefault(true);
    b.cancel->setObjectName("CancelBtn");
    QObject::connect(b.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    b.row->addStretch();
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    b.ok->setFocus();
    return b;
}

void centreOnScreen(QDialog& dialog) {
    dialog.adjustSize();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

}  // namespace wrenfold

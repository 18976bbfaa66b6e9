// The about box: icon, name, version and OK.
#include "ftp/window/cabout.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The icon lives in the static library: its resources are registered by hand.
static void registerResources() {
    // Q_INIT_RESOURCE is called from outside the namespace sorxfer, as the macro requires; each
    // about box that is built calls it again.
    Q_INIT_RESOURCE(sorxfer);
}

namespace sorxfer {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Sorrel's FTP"));
    // The resources are registered before the icon below is loaded from ":/sorxfer/sorxfer.svg";
    // without them that load finds no file and the label gets an empty pixmap.
    registerResources();

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(QIcon(QStringLiteral(":/sorxfer/sorxfer.svg")).pixmap(QSize(48, 48)));
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Sorrel's FTP"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(16);
    name->setFont(arial);
    // The label's own palette is copied, so only its text colour changes and every other role
    // stays as the style set it.
    QPalette maroon = name->palette();
    maroon.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    name->setPalette(maroon);
    auto* version = new QLabel(QStringLiteral("Version 1.1"), this);
    version->setObjectName(QStringLiteral("Version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    // The stretch keeps the name and the version at the top, level with the icon's top edge.
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    // A stretch on each side of OK centres it under the icon and the texts.
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it; this
    // matches the fixed-size window hint given to QDialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace sorxfer

// The about box.
#include "editor/dialogs/cabout.h"

#include "platform/ui/Prompter.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

// Centres the label in its column and names it, so it can be found by object name.
QLabel* centredLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// The heavy face shared by both product-name lines: 12 points at Black weight.
QFont titleFont() {
    QFont font("Arial Black");
    font.setPointSize(12);
    font.setWeight(QFont::Black);
    return font;
}

}  // namespace

QString TAboutBox::manualLinkText() { return "The Wrenfold HTML Editor manual"; }

// Builds a dialog that cannot be resized and has only a title and a close button: the icon sits on
// the left, a centred text column on the right, and the OK button is centred below both.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About Wrenfold HTML Editor");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* icon = new QLabel(this);
    icon->setObjectName("ProgramIcon");
    icon->setPixmap(QIcon(":/icons/wrenfold.svg").pixmap(QSize(48, 48)));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QVBoxLayout;
    // The dialog's own palette is copied and only WindowText is changed, so the two title labels
    // keep every other colour the dialog has.
    QPalette maroon = palette();
    maroon.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    for (const auto& [caption, name] : {std::pair{"Wrenfold", "ProductName"},
                                        std::pair{"HTML Editor", "ProductKind"}}) {
        QLabel* label = centredLabel(caption, name, this);
        label->setFont(titleFont());
        label->setPalette(maroon);
        text->addWidget(label);
    }
    QLabel* version = centredLabel("Version 2.8", "Version", this);
    QFont arial("Arial");
    arial.setPointSize(10);
    version->setFont(arial);
    text->addWidget(version);
    text->addWidget(centredLabel("A source-level editor for hand-made web pages.", "Comments", this));
    text->addWidget(centredLabel("Free software, built with Qt and QScintilla.", "Copyright", this));

    // The link leads to the manual installed with the program, which the help window shows.
    QLabel* link = centredLabel(
        QString("<a href=\"manual\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
            .arg(manualLinkText()),
        "WebLink", this);
    link->setTextFormat(Qt::RichText);
    link->setCursor(Qt::PointingHandCursor);
    // The box is accepted before the signal goes out, so a handler of manualRequested finds it
    // already closed.
    connect(link, &QLabel::linkActivated, this, [this] {
        accept();
        emit manualRequested();
    });
    text->addWidget(link);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // Stretch 1 gives the text column all the spare width, so the icon keeps its 48-pixel size.
    top->addLayout(text, 1);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // With SetFixedSize the dialog takes the layout's size hint and keeps it, so the texts alone
    // set its size.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace wrenfold

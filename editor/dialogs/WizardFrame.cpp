// The wizard dialogs' frame.
#include "editor/dialogs/WizardFrame.h"

#include "platform/ui/WindowPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace wrenfold {

// Only Cancel is wired here, to reject; OK is left unconnected for the caller, and the returned
// row layout has no parent until the caller adds it to the dialog's layout.
OkCancel makeOkCancel(QDialog& dialog) {
    OkCancel b{new QPushButton("OK", &dialog), new QPushButton("Cancel", &dialog), new QHBoxLayout};
    b.ok->setObjectName("OKBtn");
    b.ok->setDefault(true);
    b.cancel->setObjectName("CancelBtn");
    QObject::connect(b.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    b.row->addStretch();
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    // The dialog is not shown yet, so this records OK as the widget that gets the focus once the
    // dialog opens.
    b.ok->setFocus();
    return b;
}

void centreOnScreen(QDialog& dialog) {
    dialog.adjustSize();
    wf::centreOnScreen(dialog);
}

// Links each widget to the next one in the list, so {a, b, c} makes two calls: a to b, then b to
// c. A list of one widget, or an empty list, changes nothing.
void setTabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

WizardFrame::WizardFrame(const char* name, const QString& caption, QWidget* parent)
    : QDialog(parent, kWizardWindow), fields_(new QVBoxLayout) {
    setObjectName(name);
    setWindowTitle(caption);
    const OkCancel buttons = makeOkCancel(*this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    // With SetFixedSize the dialog always takes its layout's size hint, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields_);
    layout->addSpacing(6);
    layout->addLayout(buttons.row);
}

// The base class runs first, and centring follows on every show, so a reopened wizard comes back
// to the middle of the screen and not to where it was left.
void WizardFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

}  // namespace wrenfold

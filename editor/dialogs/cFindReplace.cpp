// The modeless find and replace dialogs (see cFindReplace.h).
#include "editor/dialogs/cFindReplace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

// Sets the object name and returns the same pointer, so a widget can be made and named in one
// expression.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The caption goes in column 0 and the edit in column 1 of the given row; the label is the edit's
// buddy.
QLineEdit* addTextRow(QGridLayout* grid, int row, const QString& caption, const char* name) {
    auto* edit = named(new QLineEdit, name);
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

}  // namespace

// One class builds both dialogs: Replace gets the Replace with row and the Replace and Replace All
// buttons, Find gets the Direction group. Members for the parts not built are left null, and the
// getters and updateButtons test for that.
TFindReplaceDialog::TFindReplaceDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
    const bool replacing = kind == Kind::Replace;
    setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    // Modeless, so the document can still be edited while the dialog is open.
    setModal(false);
    setSizeGripEnabled(false);

    // Left: the texts, then the options; right: the column of buttons.
    auto* grid = new QGridLayout;
    edtFindWhat_ = addTextRow(grid, 0, QStringLiteral("Find what:"), "edtFindWhat");
    if (replacing)
        edtReplaceWith_ = addTextRow(grid, 1, QStringLiteral("Replace with:"), "edtReplaceWith");
    edtFindWhat_->setMinimumWidth(200);

    cbWholeWord_ = named(new QCheckBox(QStringLiteral("Match whole word only")), "cbWholeWord");
    cbMatchCase_ = named(new QCheckBox(QStringLiteral("Match case")), "cbMatchCase");
    auto* checks = new QVBoxLayout;
    // The stretch above the check boxes pushes them to the bottom of the options row, level with
    // the foot of the Direction group.
    checks->addStretch();
    checks->addWidget(cbWholeWord_);
    checks->addWidget(cbMatchCase_);

    auto* options = new QHBoxLayout;
    options->addLayout(checks);
    if (!replacing) {
        // Only rbDown_ is kept, and down() reads only it; Up and Down share the group box, so
        // checking one clears the other, and Down starts checked.
        auto* direction = named(new QGroupBox(QStringLiteral("Direction")), "gbDirection");
        auto* rbUp = named(new QRadioButton(QStringLiteral("Up")), "rbUp");
        rbDown_ = named(new QRadioButton(QStringLiteral("Down")), "rbDown");
        rbDown_->setChecked(true);
        auto* dirLayout = new QHBoxLayout(direction);
        dirLayout->addWidget(rbUp);
        dirLayout->addWidget(rbDown_);
        options->addWidget(direction);
    }
    options->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addLayout(options);
    left->addStretch();

    auto* buttons = new QVBoxLayout;
    btnFindNext_ = named(new QPushButton(QStringLiteral("Find Next")), "btnFindNext");
    // As the default button, Find Next is pressed by Enter in the text fields.
    btnFindNext_->setDefault(true);
    buttons->addWidget(btnFindNext_);
    connect(btnFindNext_, &QPushButton::clicked, this, &TFindReplaceDialog::findNext);
    if (replacing) {
        btnReplace_ = named(new QPushButton(QStringLiteral("Replace")), "btnReplace");
        btnReplaceAll_ = named(new QPushButton(QStringLiteral("Replace All")), "btnReplaceAll");
        buttons->addWidget(btnReplace_);
        buttons->addWidget(btnReplaceAll_);
        connect(btnReplace_, &QPushButton::clicked, this, &TFindReplaceDialog::replace);
        connect(btnReplaceAll_, &QPushButton::clicked, this, &TFindReplaceDialog::replaceAll);
    }
    auto* btnCancel = named(new QPushButton(QStringLiteral("Cancel")), "btnCancel");
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    // Cancel rejects, which hides the dialog.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 1);
    root->addLayout(buttons);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // Like the system's dialogs: nothing to look for, nothing to press.
    connect(edtFindWhat_, &QLineEdit::textChanged, this, &TFindReplaceDialog::updateButtons);
    // Called once here so the buttons start disabled while Find what is empty.
    updateButtons();
}

QString TFindReplaceDialog::findText() const { return edtFindWhat_->text(); }

// The Find dialog has no Replace with field and gives an empty string.
QString TFindReplaceDialog::replaceText() const {
    return edtReplaceWith_ ? edtReplaceWith_->text() : QString();
}

bool TFindReplaceDialog::wholeWord() const { return cbWholeWord_->isChecked(); }
bool TFindReplaceDialog::matchCase() const { return cbMatchCase_->isChecked(); }
// In the Replace dialog rbDown_ is null, so the search always runs down; in the Find dialog it
// follows the Down button.
bool TFindReplaceDialog::down() const { return !rbDown_ || rbDown_->isChecked(); }

// Bundles direction, case and whole-word settings as one SearchOptions for the search code.
SearchOptions TFindReplaceDialog::options() const {
    SearchOptions o;
    o.down = down();
    o.matchCase = matchCase();
    o.wholeWord = wholeWord();
    return o;
}

// Raising and activating brings an already open dialog to the front; selecting all lets new typing
// replace the last search text.
void TFindReplaceDialog::showDialog() {
    show();
    raise();
    activateWindow();
    edtFindWhat_->setFocus();
    edtFindWhat_->selectAll();
}

// The buttons are enabled only while Find what has text; Replace and Replace All are null in the
// Find dialog and skipped. Replace with is not checked, so an empty replacement is allowed.
void TFindReplaceDialog::updateButtons() {
    const bool any = !edtFindWhat_->text().isEmpty();
    for (QPushButton* b : {btnFindNext_, btnReplace_, btnReplaceAll_})
        if (b) b->setEnabled(any);
}

}  // namespace wrenfold

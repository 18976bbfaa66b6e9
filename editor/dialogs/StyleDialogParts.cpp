// Pieces the style sheet dialogs share.
#include "editor/dialogs/StyleDialogParts.h"

#include "editor/dialogs/WizardFrame.h"

#include "editor/document/myutils.h"
#include "platform/Convert.h"
#include "platform/ui/SharedColor.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

// Turns a left click on a box into an action; owned by the box.
class ClickFilter : public QObject {
  public:
    // Builds the style sheet dialogs from shared pieces. setupStyleDialog fixes the window,
    // pagesAboveButtons stacks a tab control over the OK and Cancel row, and the box helpers make
    // the named fields, their buddy labels and the columns they sit in. A colour box combines
    // onClick, whose event filter runs an action on each left-button release, with pickColor.
    // pickColor turns the shared colour dialog's 00BBGGRR answer into the box's background, its
    // HTML text and an optional callback.
    ClickFilter(QLineEdit* box, std::function<void()> action)
        : QObject(box), action_(std::move(action)) {}

  protected:
    // Only a left-button release runs the action. The event is still passed on, so the box goes on
    // handling the click as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void setupStyleDialog(QDialog& dialog, const char* name, const QString& caption, int width,
                      int height) {
    dialog.setWindowFlags(kWizardWindow);
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    // The size is fixed before centring, so centreOnScreen works from the final frame size.
    dialog.setFixedSize(width, height);
    // Placed before it shows, so Qt keeps it there instead of centring it over its owner.
    centreOnScreen(dialog);
}

QTabWidget* pagesAboveButtons(QDialog& dialog, const char* name,
                              std::initializer_list<std::pair<QString, QWidget*>> pages) {
    auto* pageControl = new QTabWidget(&dialog);
    pageControl->setObjectName(name);
    // Tabs appear in the list's order, and the tab control takes each page as its child.
    for (const auto& [title, page] : pages) pageControl->addTab(page, title);
    pageControl->setCurrentIndex(0);
    // The layout is set on the dialog itself, so the dialog must not have a layout yet.
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pageControl);
    layout->addLayout(okCancelRow(dialog));
    return pageControl;
}

QHBoxLayout* okCancelRow(QDialog& dialog) {
    const OkCancel buttons = makeOkCancel(dialog);
    // Only OK is connected to accept here; whatever Cancel does comes from makeOkCancel.
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return buttons.row;
}

QComboBox* suggestionBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Typed text is the value; it never joins the suggestions.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    fitNarrow(box);
    // Clearing the index and the edit text leaves nothing picked at start, even though items were
    // just added.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QVBoxLayout* labelledColumn(QWidget* parent,
                            std::initializer_list<std::pair<const char*, QWidget*>> boxes) {
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    for (const auto& [text, box] : boxes) {
        // Each label is made the buddy of its box, so a mnemonic in the label's text moves focus
        // to the box.
        column->addWidget(fieldLabel(text, box, parent));
        column->addWidget(box);
    }
    column->addStretch();
    return column;
}

void fitNarrow(QComboBox* box) {
    // The layout gives the width; the longest item would otherwise push the page wider.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Four characters is the narrowest the box may be laid out.
    box->setMinimumContentsLength(4);
}

QLineEdit* textBox(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QLabel* fieldLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

void onClick(QLineEdit* box, std::function<void()> action) {
    // The filter is parented to the box and deleted with it. Each call installs another filter, so
    // every action given runs on a click.
    box->installEventFilter(new ClickFilter(box, std::move(action)));
}

bool pickColor(QLineEdit& box, const std::function<void(const QColor&)>& alsoTo) {
    const std::optional<std::uint32_t> chosen = wf::chooseSharedColor();
    if (!chosen) return false;
    const std::uint32_t c = *chosen;  // 00BBGGRR
    // The low byte is red. For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    const QColor color(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                       static_cast<int>((c >> 16) & 0xFF));
    // The background is set before the text, and alsoTo is called last, only once a colour was
    // confirmed.
    setBaseColor(box, color);
    box.setText(QString::fromStdString(HtmlColor(wf::colorToString(c))));
    if (alsoTo) alsoTo(color);
    return true;
}

void setTextColor(QWidget& widget, const QColor& color) {
    // The palette is copied, changed in one role and set back, so the widget's other palette roles
    // keep their values.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

void setBaseColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, color);
    widget.setPalette(palette);
}

}  // namespace wrenfold

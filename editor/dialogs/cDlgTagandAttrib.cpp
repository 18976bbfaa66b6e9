// The tag and attribute lists window.
#include "editor/dialogs/cDlgTagandAttrib.h"

#include "editor/document/DocumentEditor.h"
#include "editor/document/TextCodec.h"
#include "editor/markup/TagEntry.h"
#include "platform/ListFile.h"
#include "platform/Paths.h"
#include "platform/ui/ErrorHandler.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

// The same hint is set on the page control and on each list, so it shows wherever the pointer is
// over the pages.
const char* const kListTip =
    "Double Click on the Tag or Attribute to enter on form.  Cancel when finished.";

// Each list becomes the next tab, so the order of the calls fixes the tab indices; one entry can
// be selected at a time.
QListWidget* makeList(QTabWidget* pages, const char* name, const char* caption) {
    auto* list = new QListWidget(pages);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The page control's hint shows over the whole page area, lists included.
    list->setToolTip(kListTip);
    pages->addTab(list, caption);
    return list;
}

// The file is read as byte strings and sorted, and each entry is turned into text with
// textFromBytes before it is added, so the list shows entries in sorted order.
void fill(QListWidget* list, const QString& path) {
    for (const std::string& entry : wf::sortedEntries(wf::readListFile(stdPath(path))))
        list->addItem(textFromBytes(entry));
}

}  // namespace

// The editor callback is kept and asked on each double-click, so an insert goes to whichever
// document is active at that moment.
TDlgTagandAttrib::TDlgTagandAttrib(const QString& appDir,
                                   std::function<DocumentEditor*()> activeEditor,
                                   QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      activeEditor_(std::move(activeEditor)) {
    setObjectName("TDlgTagandAttrib");
    setWindowTitle("Tags and Attributes");
    // The window has a fixed size of 336 by 239 and cannot be resized.
    setFixedSize(336, 239);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setToolTip(kListTip);
    ListBoxTags = makeList(PageControl1, "ListBoxTags", "HTML Tags");
    ListBoxAttrib = makeList(PageControl1, "ListBoxAttrib", "Attributes");
    // Creation order sets the pages: tags at 0, attributes at 1, special characters at 2.
    ListBoxSC = makeList(PageControl1, "ListBoxSC", "Special Characters");

    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    // Enter in a list must not close the window; only Cancel and Escape do.
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);

    connect(ListBoxTags, &QListWidget::itemDoubleClicked, this,
            &TDlgTagandAttrib::ListBoxTagsDblClick);
    connect(ListBoxAttrib, &QListWidget::itemDoubleClicked, this,
            &TDlgTagandAttrib::ListBoxAttribDblClick);
    connect(ListBoxSC, &QListWidget::itemDoubleClicked, this,
            &TDlgTagandAttrib::ListBoxSCDblClick);

    // FormCreate runs after the lists exist, since it fills them.
    FormCreate(appDir);
}

void TDlgTagandAttrib::FormCreate(const QString& appDir) {
    // All three reads share one guarded call, so they run in order tags, attributes, special
    // characters inside it.
    wf::runGuarded([&] {
        fill(ListBoxTags, qPath(wf::dataFilePath(stdPath(appDir), "tag.lst")));
        fill(ListBoxAttrib, qPath(wf::dataFilePath(stdPath(appDir), "attrib.lst")));
        fill(ListBoxSC, qPath(wf::dataFilePath(stdPath(appDir), "spc.lst")));
    });
    // Runs after the guarded block, so the tags page is shown whether or not the files were read.
    PageControl1->setCurrentIndex(0);
}

// With no item or no callback, null is returned without asking for an editor; the callback may
// return null too. bytes is written only when an editor is returned, so callers must check the
// result before using it.
DocumentEditor* TDlgTagandAttrib::target(const QListWidgetItem* item, std::string& bytes) const {
    DocumentEditor* editor = (item && activeEditor_) ? activeEditor_() : nullptr;
    if (editor) bytes = editor->encode(item->text());
    return editor;
}

// Nothing is inserted when there is no active document; the three handlers differ only in the
// insert function they call.
void TDlgTagandAttrib::ListBoxTagsDblClick(QListWidgetItem* item) {
    std::string entry;
    if (DocumentEditor* editor = target(item, entry)) insertTagEntry(*editor, entry);
}

void TDlgTagandAttrib::ListBoxAttribDblClick(QListWidgetItem* item) {
    std::string entry;
    if (DocumentEditor* editor = target(item, entry)) insertAttributeEntry(*editor, entry);
}

void TDlgTagandAttrib::ListBoxSCDblClick(QListWidgetItem* item) {
    std::string entry;
    if (DocumentEditor* editor = target(item, entry)) insertSpecialCharEntry(*editor, entry);
}

}  // namespace wrenfold

// The main window's controls, buttons and menu, all made here from tables. An entry without
// a handler is a command whose work is not built yet: it exists, named and captioned, and
// stays disabled.
#include "editor/window/cwrenfold.h"

#include "platform/ui/ErrorHandler.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace wrenfold {

namespace {

using Handler = void (TForm1::*)();

// One button of the main panel. The icon is a base name that becomes :/icons/<icon>.svg in
// buildMainButtons. A null handler leaves the button disabled and unconnected.
struct ButtonSpec {
    const char* name;
    const char* hint;
    const char* icon;  // in :/icons/
    Handler handler;
};

// pnlMain, two rows of six.
const ButtonSpec kMainButtons[] = {
    {"sbNew", "New File", "new", &TForm1::mmiNewClick},
    {"sbOpen", "Open File", "open", &TForm1::mmiOpenClick},
    {"sbClose", "Close Current File", "close", &TForm1::mmiCloseClick},
    {"sbSave", "Save Current File", "save", &TForm1::mmiSaveClick},
    {"sbPrint", "Print Current File", "print", &TForm1::sbPrintClick},
    {"sbBrowser", "View Current File In Default Browser", "browser", &TForm1::sbBrowserClick},
    {"sbCut", "Cut to Clipboard", "cut", &TForm1::mmiCutClick},
    {"sbCopy", "Copy to Clipboard", "copy", &TForm1::mmiCopyClick},
    {"sbPaste", "Paste from Clipboard.", "paste", &TForm1::mmiPasteClick},
    {"sbFind", "Find Text", "find", &TForm1::sbFindClick},
    {"sbReplace", "Replace Text", "replace", &TForm1::sbReplaceClick},
    {"sbLists", "Tag, Attribute, and Special Character Lists", "lists", &TForm1::sbListsClick},
};

// One menu entry. A null name makes a separator, and its other fields are never read. A non-empty
// submenu makes a cascading menu; addMenuItems then skips the entry's own shortcut and handler.
// The defaults let a plain entry give only its name, caption, shortcut and handler.
struct ItemSpec {
    const char* name;  // nullptr: a separator
    const char* caption = nullptr;
    const char* shortcut = nullptr;
    Handler handler = nullptr;
    std::vector<ItemSpec> submenu = {};
};

// One menu of the bar. The caption carries the & mnemonic, and the items stay in the order given.
struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<ItemSpec> items;
};

// Only the name is set, to nullptr, which is the mark addMenuItems reads as a separator.
const ItemSpec kSeparator{nullptr};

// The table is a function-local static, built on the first call and shared after that. Its order
// is the order of the menus in the bar and of the items within each menu. Every leaf entry here
// names a handler, so every menu action comes out enabled. The Highlighter entry names none
// because its submenu stands in its place.
const std::vector<MenuSpec>& menuTable() {
    static const std::vector<MenuSpec> table = {
        {"mmiFile",
         "&File",
         {{"mmiNew", "&New", nullptr, &TForm1::mmiNewClick},
          {"mmiOpen", "&Open", nullptr, &TForm1::mmiOpenClick},
          kSeparator,
          {"mmiSave", "&Save", nullptr, &TForm1::mmiSaveClick},
          {"mmiSaveAs", "Save &As", nullptr, &TForm1::mmiSaveAsClick},
          {"mmiPrint", "&Print", nullptr, &TForm1::sbPrintClick},
          kSeparator,
          {"mmiClose", "&Close", nullptr, &TForm1::mmiCloseClick},
          {"Exit1", "E&xit", nullptr, &TForm1::Exit1Click}}},
        {"mmiEdit",
         "&Edit",
         {{"mmiUndo", "&Undo", nullptr, &TForm1::mmiUndoClick},
          {"mmiRedo", "&Redo", nullptr, &TForm1::mmiRedoClick},
          kSeparator,
          {"mmiCut", "Cu&t", nullptr, &TForm1::mmiCutClick},
          {"mmiCopy", "&Copy", nullptr, &TForm1::mmiCopyClick},
          {"mmiPaste", "&Paste", nullptr, &TForm1::mmiPasteClick},
          {"mmiSelectAll", "Se&lect All", nullptr, &TForm1::mmiSelectAllClick}}},
        {"mmiSearch",
         "&Search",
         {{"mmiFind", "&Find", nullptr, &TForm1::sbFindClick},
          {"mmiFindAgain", "Find Again", "F3", &TForm1::FindDialog1Find},
          {"mmiReplace", "&Replace", nullptr, &TForm1::sbReplaceClick}}},
        {"mmiBrowse",
         "&Browse",
         {{"mmiQuickView", "Quick View (Unsaved File)", nullptr, &TForm1::mmiQuickViewClick},
          {"mmiLinkView", "Quick View (From disk)", nullptr, &TForm1::mmiLinkViewClick},
          kSeparator,
          {"mmiDefault", "&Default Browser", nullptr, &TForm1::sbBrowserClick}}},
        {"mmiTools",
         "&Tools",
         {{"mmiFTP", "FTP", nullptr, &TForm1::mmiFTPClick},
          kSeparator,
          {"mmiexplore", "Launch Explorer", nullptr, &TForm1::mmiexploreClick},
          kSeparator,
          {"mmiHighlight",
           "Highlighter",
           nullptr,
           nullptr,
           {{"mmiHighlightNone", "None", nullptr, &TForm1::mmiHighlightNoneClick},
            {"mmiHighlighterHTML", "HTML", nullptr, &TForm1::mmiHighlighterHTMLClick},
            {"mmiHIghlightOOP", "Object Pascal", nullptr, &TForm1::mmiHIghlightOOPClick},
            {"C1", "C++", nullptr, &TForm1::C1Click}}}}},
        {"mmiHelp",
         "&Help",
         {{"mmiHelp1", "&Contents", nullptr, &TForm1::mmiHelp1Click},
          {"mmiAbout", "&About", nullptr, &TForm1::mmiAboutClick}}},
    };
    // A reference to the static is returned, so callers hold no copy and the table lives as long
    // as the program.
    return table;
}

// One page of the toolbar tab widget: its object name and its tab caption.
struct SheetSpec {
    const char* name;
    const char* caption;
};

// This order is the tab order in pgcToolbar_ and the order in which buildToolbarSheets stores the
// pages in sheets_.
const SheetSpec kSheets[] = {
    {"tsStandard", "Standard"}, {"tsFonts", "Fonts"},         {"tsLists", "Lists"},
    {"tsTables", "Tables"},     {"tsFrames", "Frames"},       {"tsAdvanced", "Advanced"},
    {"tsTagList", "Tag List"},  {"tsStyleSheets", "Style Sheets"}, {"tsCustom", "Custom"},
};

// Every command runs under the default error handler.
void connectCommand(TForm1* form, QObject* sender, Handler handler) {
    // The signal is chosen by the sender's type: clicked for buttons, triggered for actions. A
    // sender that is neither gets no connection, and nothing reports it.
    if (auto* button = qobject_cast<QAbstractButton*>(sender))
        wf::connectGuarded(button, &QAbstractButton::clicked, form, handler);
    else if (auto* action = qobject_cast<QAction*>(sender))
        wf::connectGuarded(action, &QAction::triggered, form, handler);
}

// Walks the items in order and recurses into submenus, so nested specs of any depth come out as
// nested QMenus.
void addMenuItems(TForm1* form, QMenu* menu, const std::vector<ItemSpec>& items) {
    for (const ItemSpec& item : items) {
        // The separator test comes first. A separator has no name or caption, so the steps below
        // must never see one.
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        // The submenu's action takes the item's name, and the QMenu itself takes the name plus
        // "Menu". For example, mmiHighlight and mmiHighlightMenu stay two distinct object names
        // for findChild.
        if (!item.submenu.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(item.caption));
            sub->menuAction()->setObjectName(QString::fromUtf8(item.name));
            sub->setObjectName(QString::fromUtf8(item.name) + "Menu");
            addMenuItems(form, sub, item.submenu);
            continue;
        }
        // The action is parented to the window, not the menu, so its lifetime follows the window.
        auto* action = new QAction(QString::fromUtf8(item.caption), form);
        action->setObjectName(QString::fromUtf8(item.name));
        // The shortcut is parsed from text. For example, "F3" on Find Again makes the key work
        // even while the menu is closed.
        if (item.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        // An entry with no handler still appears, but greyed.
        action->setEnabled(item.handler != nullptr);
        if (item.handler) connectCommand(form, action, item.handler);
        menu->addAction(action);
    }
}

}  // namespace

// Lays out the window: a fixed-height top panel above a row, which holds a 160-pixel left panel
// and the document tabs. The menu, the find/replace step and the tag toolbar come last, after the
// toolbar sheets and document slots exist.
void TForm1::buildWindow() {
    setObjectName("Form1");
    setWindowTitle("Wrenfold HTML Editor");
    setWindowIcon(QIcon(":/icons/wrenfold.svg"));
    resize(640, 480);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    // Zero margins and spacing let the panels meet the window's edges and each other without gaps.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopPanel());

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pnlLeft_ = new QWidget(central);
    pnlLeft_->setObjectName("pnlLeft");
    // This is the same width as pnlMain in the top panel, so the left column lines up under the
    // main buttons.
    pnlLeft_->setFixedWidth(160);
    row->addWidget(pnlLeft_);
    // Stretch 1 gives the document tabs all the spare width beside the fixed left panel.
    row->addWidget(buildDocumentTabs(), 1);
    // Stretch 1 gives the row all the spare height below the fixed 70-pixel top panel.
    column->addLayout(row, 1);
    setCentralWidget(central);

    buildMenu();
    buildFindReplace();
    setupTagToolbar();
}

// Builds a 70-pixel frame. pnlMain is placed there by hand, and the toolbar tabs are laid out to
// its right. This method also creates pgcToolbar_ and its sheets.
QWidget* TForm1::buildTopPanel() {
    auto* pnlTop = new QFrame;
    pnlTop->setObjectName("pnlTop");
    pnlTop->setFixedHeight(70);
    // A one-pixel raised edge, inside which the two panels stand.
    pnlTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlTop->setLineWidth(1);

    auto* pnlMain = new QWidget(pnlTop);
    pnlMain->setObjectName("pnlMain");
    // pnlMain sits at (1,1) inside the one-pixel edge. Its height of 68 is 70 minus the top and
    // bottom edge pixels.
    pnlMain->setGeometry(1, 1, 160, 68);
    buildMainButtons(pnlMain);

    // The toolbar stands right of the button panel and takes the rest of the row.
    auto* pnlToolBar = new QWidget(pnlTop);
    pnlToolBar->setObjectName("pnlToolBar");
    auto* layout = new QHBoxLayout(pnlTop);
    layout->setContentsMargins(160, 0, 0, 0);  // inside the edge: Left 161, Top 1
    layout->addWidget(pnlToolBar);
    auto* inner = new QVBoxLayout(pnlToolBar);
    inner->setContentsMargins(0, 0, 0, 0);
    pgcToolbar_ = new QTabWidget(pnlToolBar);
    pgcToolbar_->setObjectName("pgcToolbar");
    // WA_Hover makes the tab bar get paint events as the mouse enters and leaves tabs, so hovered
    // tabs can be drawn.
    pgcToolbar_->tabBar()->setAttribute(Qt::WA_Hover);
    pgcToolbar_->setDocumentMode(true);
    inner->addWidget(pgcToolbar_);
    // This call runs only after pgcToolbar_ is assigned, because buildToolbarSheets adds its tabs
    // to it.
    buildToolbarSheets();
    return pnlTop;
}

// Places the buttons on a six-column grid of 25-pixel squares. Columns step 26 pixels and rows
// step 33. For example, i = 7 (sbCopy) gives x = 3 + 1*26 = 29 and y = 5 + 1*33 = 38. The last
// button, i = 11, ends at x = 158 and y = 63, inside the 160x68 panel.
void TForm1::buildMainButtons(QWidget* pnlMain) {
    constexpr int size = 25, gap = 1, left = 3, top = 5, rowGap = 8;
    int i = 0;
    for (const ButtonSpec& spec : kMainButtons) {
        const int x = left + (i % 6) * (size + gap);
        const int y = top + (i / 6) * (size + rowGap);
        QToolButton* button =
            addSpeedButton(pnlMain, QString::fromUtf8(spec.name), QRect(x, y, size, size),
                           QString::fromUtf8(spec.hint));
        button->setIcon(QIcon(QString(":/icons/%1.svg").arg(QString::fromUtf8(spec.icon))));
        button->setIconSize(QSize(16, 16));
        button->setEnabled(spec.handler != nullptr);
        if (spec.handler) connectCommand(this, button, spec.handler);
        ++i;
    }
    // The lookup is by object name, so kMainButtons must keep an entry named "sbSave".
    sbSave_ = pnlMain->findChild<QToolButton*>("sbSave");
    sbSave_->setEnabled(false);  // lights up with the first change
}

// Makes a flat tool button at a fixed position on the given parent; no layout manages it.
QToolButton* TForm1::addSpeedButton(QWidget* sheet, const QString& objectName,
                                    const QRect& geometry, const QString& hint) {
    auto* button = new QToolButton(sheet);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // Clicking must leave the editor its focus and selection.
    button->setFocusPolicy(Qt::NoFocus);
    // Hints carry CR LF line breaks; a tooltip breaks lines at LF.
    button->setToolTip(QString(hint).replace("\r\n", "\n"));
    return button;
}

// Adds one page per kSheets entry, storing each in sheets_ by index. It then places the
// hand-positioned controls on the Advanced, Tag List and Custom pages.
void TForm1::buildToolbarSheets() {
    std::size_t i = 0;
    for (const SheetSpec& spec : kSheets) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromUtf8(spec.name));
        pgcToolbar_->addTab(sheet, QString::fromUtf8(spec.caption));
        sheets_[i++] = sheet;
    }

    // The drag-and-drop audio choice, kept in the settings.
    rgDandDAudio_ = new QGroupBox("Drag and Drop Audio", tsAdvanced());
    rgDandDAudio_->setObjectName("rgDandDAudio");
    rgDandDAudio_->setGeometry(40, 0, 137, 33);
    rgDandDAudio_->setToolTip(
        "Drag and Drop Audio Properties\nN = Netscape\nIE = Internet Explorer\nC = Crescendo\n"
        "L = As a Link");
    // Four columns in 137 pixels: a small face keeps them apart.
    QFont small = rgDandDAudio_->font();
    small.setPointSize(7);
    rgDandDAudio_->setFont(small);
    auto* radios = new QHBoxLayout(rgDandDAudio_);
    radios->setContentsMargins(3, 0, 0, 0);
    radios->setSpacing(0);
    // The ids 0 to 3 follow the order N, IE, C, L. audioIndex() returns them through checkedId(),
    // and setAudioIndex() checks a radio by them. An id with no button leaves the choice
    // unchanged.
    audioGroup_ = new QButtonGroup(rgDandDAudio_);
    int id = 0;
    for (const char* item : {"N", "IE", "C", "L"}) {
        auto* radio = new QRadioButton(QString::fromUtf8(item), rgDandDAudio_);
        radio->setObjectName(QString("rgDandDAudio_%1").arg(id));
        radio->setFocusPolicy(Qt::NoFocus);
        audioGroup_->addButton(radio, id++);
        radios->addWidget(radio);
    }

    // The tag list boxes cbTagList1, cbTagList2 and their insert buttons sbTagList1,
    // sbTagList2 (made live with the tag lists).
    const int comboLefts[] = {8, 232};
    for (std::size_t n = 0; n < 2; ++n) {
        auto* combo = new QComboBox(tsTagList());
        combo->setObjectName(QString("cbTagList%1").arg(n + 1));
        combo->setEditable(true);
        // With NoInsert, typed text is never added to the list. It stays the edit text, which the
        // settings save and restore.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(comboLefts[n], 8, 185, 22);
        cbTagList_[n] = combo;
        QToolButton* insert =
            addSpeedButton(tsTagList(), QString("sbTagList%1").arg(n + 1),
                           QRect(comboLefts[n] + 188, 8, 23, 22), "Click to insert Tag in Document");
        insert->setText(">");
        insert->setEnabled(false);
    }

    QToolButton* setup = addSpeedButton(tsCustom(), "sbSetupCustom", QRect(8, 8, 41, 22),
                                        "Customize your own buttons.");
    setup->setText("Setup");
    setup->setEnabled(false);
    // The custom buttons sbC1 sbC2 sbC3 sbC4 sbC5 sbC6 sbC7 sbC8 sbC9 sbC10.
    for (std::size_t n = 0; n < sbC_.size(); ++n) {
        const QString number = QString::number(n + 1);
        QToolButton* button = addSpeedButton(
            tsCustom(), "sbC" + number, QRect(56 + static_cast<int>(n) * 30, 8, 29, 22), QString());
        button->setText(number);
        button->setEnabled(false);
        sbC_[n] = button;
    }
}

// Creates kSlotCount slots, each with its tab page. Every editor feeds the same Memo1Change
// handler, and every slot's file creation asks for a file list refresh.
QWidget* TForm1::buildDocumentTabs() {
    pgcEdit_ = new QTabWidget;
    pgcEdit_->setObjectName("pgcEdit");
    pgcEdit_->tabBar()->setAttribute(Qt::WA_Hover);
    // The slots: tab pages ts1 ts2 ts3 ts4 ts5 ts6 ts7 ts8 ts9, each with its editor
    // Memo1 Memo2 Memo3 Memo4 Memo5 Memo6 Memo7 Memo8 Memo9 and its hidden path box
    // Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9.
    for (int n = 0; n < kSlotCount; ++n) {
        // The slot is numbered from 1 while slots_ is indexed from 0, so slots_[0] holds slot 1.
        auto* slot = new DocumentSlot(n + 1, this);
        slots_[static_cast<std::size_t>(n)] = slot;
        connect(slot->editor(), &DocumentEditor::documentChanged, this, &TForm1::Memo1Change);
        connect(slot, &DocumentSlot::fileCreated, this, &TForm1::fileListRefreshRequested);
        // After the key or paste that caused it has been handled, not inside it.
        connect(slot->editor(), &DocumentEditor::charactersReferenced, this,
                &TForm1::noticeCharacterReferences, Qt::QueuedConnection);
        // Every tab starts captioned "Untitled". FormCreate later hides all but the first.
        pgcEdit_->addTab(slot->page(), "Untitled");
    }
    // Measures pictures for image tags; never shown.
    Image1_ = new QLabel(DocumentTab(0));
    Image1_->setObjectName("Image1");
    Image1_->hide();
    // The lambda drops the new index, because pgcEditChange takes no argument.
    connect(pgcEdit_, &QTabWidget::currentChanged, this, [this] { pgcEditChange(); });
    return pgcEdit_;
}

// Every menu action is parented to this window through addMenuItems.
void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    for (const MenuSpec& spec : menuTable()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(spec.caption));
        menu->setObjectName(QString::fromUtf8(spec.name));
        addMenuItems(this, menu, spec.items);
    }
}

}  // namespace wrenfold

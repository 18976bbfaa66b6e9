// The frames wizard.
#include "editor/dialogs/cDlgFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/document/TextCodec.h"
#include "platform/Paths.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/Prompter.h"

namespace wrenfold {

namespace {

// The values listed in each frame's width and height boxes, and in its scrolling box.
const QStringList kSizes = {"10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"};
const QStringList kScrolling = {"Auto", "Yes", "No"};
// Indexed by frame number. The same captions are used for the tab titles and in the browse
// dialog's caption.
const char* const kTabCaptions[kFrameCount] = {"Frame1", "Frame 2", "Frame 3", "Frame 4"};

// Builds the object names of the per-frame controls. For example, ("Edit", 0, "Name") gives
// "EditF1Name", and ("CB", 2, "Width") gives "CBF3Width".
QString frameName(const char* kind, int index, const char* what = "") {
    return QString("%1F%2%3").arg(kind).arg(index + 1).arg(what);
}

// Editable with NoInsert, so text the user types is kept as typed and never joins the list.
QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Free text: a completion would turn a typed "5" into "50%" or "4 F" into a layout.
    box->setCompleter(nullptr);
    box->addItems(items);
    return box;
}

// findText returns -1 for text that is not listed, and index -1 clears the edit line. That is why
// the text is set afterwards. "Auto" selects item 0; "25%" or "" leaves no item selected but shows
// that text.
void setBoxText(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    box->setCurrentIndex(i);
    box->setEditText(text);
}

// Only the Window colour shows, because each panel has autoFillBackground set when it is created.
// The number is drawn in black.
void setPanelColour(QLabel* panel, Qt::GlobalColor colour) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(p);
}

}  // namespace

// The dialog is fixed at 451x241 and holds four frame tabs, but a chosen layout shows only the
// frames it uses.
TDlgFrame::TDlgFrame(QString activePath, QString panelFolder, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      activePath_(std::move(activePath)),
      panelFolder_(std::move(panelFolder)) {
    setObjectName("TDlgFrame");
    setWindowTitle("Frames");
    setFixedSize(451, 241);

    auto* guide1 = new QLabel(
        "The Frames must be placed in the top part of the HTML document before the <BODY> tag.",
        this);
    auto* guide2 =
        new QLabel("The <BODY>..</BODY> tag must be included in the <NOFRAMES> section.", this);
    for (QLabel* g : {guide1, guide2}) {
        g->setTextFormat(Qt::PlainText);
        g->setWordWrap(true);
    }

    CBox1 = makeCombo(this, "CBox1", {});
    // The layout box's items come from kFrameLayoutTexts, in that order.
    for (std::string_view text : kFrameLayoutTexts)
        CBox1->addItem(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    CBox1->setFixedWidth(kPictureWidth);

    PnlMain = new QFrame(this);
    PnlMain->setObjectName("PnlMain");
    PnlMain->setFrameStyle(QFrame::Box | QFrame::Plain);
    PnlMain->setLineWidth(1);
    // The panels inside have no layout: drawPicture gives each one its geometry inside this
    // fixed-size picture.
    PnlMain->setFixedSize(kPictureWidth, kPictureHeight);
    for (int n = 0; n < kFrameCount; ++n) {
        auto* p = new QLabel(QString::number(n + 1), PnlMain);
        p->setObjectName(QString("Pnl%1").arg(n + 1));
        p->setAlignment(Qt::AlignCenter);
        p->setFrameStyle(QFrame::Box | QFrame::Plain);
        p->setAutoFillBackground(true);
        // Pnl[n] is frame n's panel and holds the label "n+1".
        Pnl[static_cast<std::size_t>(n)] = p;
    }

    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName("PageControl2");
    // All four tabs in view at once: the bar neither scrolls nor elides.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->tabBar()->setElideMode(Qt::ElideNone);
    QFont tabFont = PageControl2->tabBar()->font();
    // The tab captions are drawn at 85% of the normal size, so the four of them fit the bar.
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    PageControl2->tabBar()->setFont(tabFont);
    // buildFrameTab adds each tab to PageControl2, so the tab widget must exist before it runs.
    for (int n = 0; n < kFrameCount; ++n) buildFrameTab(n);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Guidance on top; below it the layout box over the picture at the left, the frame tabs
    // over the buttons at the right.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(CBox1);
    left->addWidget(PnlMain);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(PageControl2, 1);
    right->addLayout(buttons);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    middle->addLayout(left);
    middle->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(guide1);
    layout->addWidget(guide2);
    layout->addLayout(middle, 1);

    connect(CBox1, &QComboBox::currentTextChanged, this, &TDlgFrame::CBox1Change);
    connect(PageControl2, &QTabWidget::currentChanged, this, &TDlgFrame::PageControl2Change);
    // The sizes the picture follows; frame 3's width and frame 4's sizes are never in use.
    const struct {
        int index;
        bool height;
    } followed[] = {{0, false}, {0, true}, {1, false}, {1, true}, {2, true}};
    for (const auto& f : followed) {
        const FrameControls& c = frames_[static_cast<std::size_t>(f.index)];
        connect(f.height ? c.height : c.width, &QComboBox::currentTextChanged, this,
                [this, f] { sizeChange(f.index, f.height); });
    }

    // Built afresh for each use, so this is the one activation that sets the dialog up.
    FormActivate();
    // The focus starts in the layout box, because nothing else is live until a layout is chosen.
    CBox1->setFocus();
}

void TDlgFrame::buildFrameTab(int index) {
    FrameControls& c = frames_[static_cast<std::size_t>(index)];
    // The tab is created without a parent; addTab at the end of this method gives it one.
    auto* tab = new QWidget;
    tab->setObjectName(QString("TabSheet%1").arg(index + 1));
    c.tab = tab;

    c.name = new QLineEdit(tab);
    c.name->setObjectName(frameName("Edit", index, "Name"));
    c.url = new QLineEdit(tab);
    c.url->setObjectName(frameName("Edit", index, "URL"));
    // A file-name box narrowed to its browse button; the URL box beside it gets the pick.
    c.browse = new wf::FileNameEdit(tab);
    c.browse->setObjectName(frameName("Btn", index, "URL"));
    c.browse->setButtonOnly(true);
    // At 25 pixels wide, only the browse button shows.
    c.browse->setFixedWidth(25);
    c.browse->setDialogCaption(QString("Source of %1").arg(kTabCaptions[index]));
    c.browse->setFilters(
        {{"HTML files (*.htm;*.html)", "*.htm;*.html;*.shtml"}, {"All files (*.*)", "*"}});
    // Uses the same starting folder as the other browse buttons: the document's folder, or the
    // panel folder when that is empty.
    const QString base = qPath(wf::folderPart(stdPath(activePath_)));
    c.browse->setInitialFolder(base.isEmpty() ? panelFolder_ : base);
    // index is captured, so a file picked on one tab fills only that tab's URL box.
    connect(c.browse, &wf::FileNameEdit::filePicked, this,
            [this, index](const QString& path) { BtnURLChange(index, path); });
    c.scroll = makeCombo(tab, frameName("CB", index, "Scroll"), kScrolling);
    c.noResize = new QCheckBox("No resize", tab);
    c.noResize->setObjectName(frameName("CB", index, "Resize"));
    c.width = makeCombo(tab, frameName("CB", index, "Width"), kSizes);
    c.height = makeCombo(tab, frameName("CB", index, "Height"), kSizes);

    // Matched to c.labels by position: 0 is Name, 1 URL, 2 Scrolling, 3 Width and 4 Height.
    // enableFrame uses 0 to 2, and the size code uses 3 and 4.
    const char* captions[] = {"Name:", "URL:", "Scrolling:", "Width:", "Height:"};
    QWidget* buddies[] = {c.name, c.url, c.scroll, c.width, c.height};
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        c.labels[i] = new QLabel(captions[i], tab);
        c.labels[i]->setBuddy(buddies[i]);
    }

    // Columns 1 and 3 stretch so the boxes widen, and row 4 takes the spare height so the rows
    // stay at the top.
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    grid->addWidget(c.labels[0], 0, 0);
    grid->addWidget(c.name, 0, 1, 1, 4);
    grid->addWidget(c.labels[1], 1, 0);
    auto* urlRow = new QHBoxLayout;
    urlRow->setSpacing(0);
    urlRow->addWidget(c.url);
    urlRow->addWidget(c.browse);
    grid->addLayout(urlRow, 1, 1, 1, 4);
    grid->addWidget(c.labels[2], 2, 0);
    grid->addWidget(c.scroll, 2, 1);
    grid->addWidget(c.noResize, 2, 2, 1, 3);
    grid->addWidget(c.labels[3], 3, 0);
    grid->addWidget(c.width, 3, 1);
    grid->addWidget(c.labels[4], 3, 2, Qt::AlignRight);
    grid->addWidget(c.height, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    PageControl2->addTab(tab, kTabCaptions[index]);
}

// These read the controls as they currently stand, for callers after the dialog closes. None of
// them checks whether the frame is in use.
QString TDlgFrame::layoutText() const {
    return CBox1->currentText();
}
QString TDlgFrame::name(int i) const {
    return frame(i).name->text();
}
QString TDlgFrame::url(int i) const {
    return frame(i).url->text();
}
QString TDlgFrame::scrolling(int i) const {
    return frame(i).scroll->currentText();
}
QString TDlgFrame::width(int i) const {
    return frame(i).width->currentText();
}
QString TDlgFrame::height(int i) const {
    return frame(i).height->currentText();
}
bool TDlgFrame::noResize(int i) const {
    return frame(i).noResize->isChecked();
}

// The optional is empty when frameLayoutFromText does not recognise the box's text.
std::optional<FrameLayout> TDlgFrame::layout() const {
    return frameLayoutFromText(layoutText().toStdString());
}

// Puts the prompt text in the layout box, then clears every frame.
void TDlgFrame::FormActivate() {
    CBox1->setEditText(
        QString::fromUtf8(kFrameLayoutPrompt.data(), static_cast<int>(kFrameLayoutPrompt.size())));
    ResetFrameDialog();
}

// Switches only the name, URL, browse, scrolling and no-resize controls, and labels 0 to 2. The
// size boxes are enabled separately, following each layout's defaults.
void TDlgFrame::enableFrame(int index, bool on) {
    const FrameControls& c = frame(index);
    const std::array<QWidget*, 5> fields = {c.name, c.url, c.browse, c.scroll, c.noResize};
    for (QWidget* w : fields) w->setEnabled(on);
    for (std::size_t i = 0; i < 3; ++i) c.labels[i]->setEnabled(on);
}

// Sets settingUp_ so that sizeChange and PageControl2Change ignore the signals raised by these
// edits. Every frame goes back to "FrameN", a blank URL, "Auto" scrolling, blank sizes and
// no-resize checked, with its tab hidden. Every panel turns white and is hidden.
void TDlgFrame::ResetFrameDialog() {
    settingUp_ = true;
    PageControl2->setCurrentIndex(0);
    for (QLabel* p : Pnl) {
        setPanelColour(p, Qt::white);
        p->hide();
    }
    for (int n = 0; n < kFrameCount; ++n) {
        const FrameControls& c = frame(n);
        c.name->setText(QString("Frame%1").arg(n + 1));
        c.url->clear();
        setBoxText(c.scroll, "Auto");
        setBoxText(c.width, QString());
        setBoxText(c.height, QString());
        c.noResize->setChecked(true);
        enableFrame(n, false);
        for (QComboBox* box : {c.width, c.height}) box->setEnabled(false);
        c.labels[3]->setEnabled(false);
        c.labels[4]->setEnabled(false);
        PageControl2->setTabVisible(n, false);
    }
    // With every tab hidden no page may show either: nothing but the layout box is live.
    PageControl2->setEnabled(false);
    settingUp_ = false;
}

// Runs on every change of the layout text, each keystroke included, and always resets first. Only
// recognised text turns frames on again. For example, a two-frame layout shows tabs 1 and 2, and
// any frame whose default width is empty keeps its width box disabled.
void TDlgFrame::CBox1Change() {
    ResetFrameDialog();
    const auto chosen = layout();
    if (!chosen) return;

    settingUp_ = true;
    PageControl2->setEnabled(true);
    // Indexed by frame. The loop further down reads an entry for each of the kFrameCount frames,
    // in use or not.
    const auto defaults = frameSizeDefaults(*chosen);
    for (int n = 0; n < frameCount(*chosen); ++n) {
        PageControl2->setTabVisible(n, true);
        enableFrame(n, true);
    }
    for (int n = 0; n < kFrameCount; ++n) {
        const FrameControls& c = frame(n);
        const FrameSizeDefaults& d = defaults[static_cast<std::size_t>(n)];
        const bool widthInUse = !d.width.empty();
        const bool heightInUse = !d.height.empty();
        c.width->setEnabled(widthInUse);
        c.labels[3]->setEnabled(widthInUse);
        c.height->setEnabled(heightInUse);
        c.labels[4]->setEnabled(heightInUse);
        setBoxText(c.width, QString::fromStdString(d.width));
        setBoxText(c.height, QString::fromStdString(d.height));
    }
    // Still inside setup, so PageControl2Change does nothing here, and colourPanels is called
    // explicitly at the end instead.
    PageControl2->setCurrentIndex(0);
    settingUp_ = false;
    drawPicture();
    colourPanels();
}

void TDlgFrame::PageControl2Change() {
    if (!settingUp_) colourPanels();
}

// The panel of the current tab turns yellow and the others white. For example, tab index 1
// highlights Pnl2.
void TDlgFrame::colourPanels() {
    const int current = PageControl2->currentIndex();
    for (int n = 0; n < kFrameCount; ++n)
        setPanelColour(Pnl[static_cast<std::size_t>(n)], n == current ? Qt::yellow : Qt::white);
}

// Passes the five followed sizes and applies the panel rectangles and visibility that framePicture
// returns. It returns false without a layout; otherwise it returns framePicture's frame-4 warning
// flag.
bool TDlgFrame::drawPicture() {
    const auto chosen = layout();
    if (!chosen) return false;
    const FramePicture pic = framePicture(
        *chosen, {width(0).toStdString(), height(0).toStdString(), width(1).toStdString(),
                  height(1).toStdString(), height(2).toStdString()});
    for (std::size_t n = 0; n < Pnl.size(); ++n) {
        const PanelRect& r = pic.panels[n];
        Pnl[n]->setGeometry(r.left, r.top, r.width, r.height);
        Pnl[n]->setVisible(r.shown);
    }
    return pic.frame4Warning;
}

// Ignored while the dialog is being set up. A change to any width or to frame 3's height redraws
// the picture but never beeps.
void TDlgFrame::sizeChange(int index, bool isHeight) {
    if (settingUp_) return;
    const bool noRoomForFrame4 = drawPicture();
    // Only the two heights above frame 4 warn, as they are changed.
    if (noRoomForFrame4 && isHeight && index <= 1) {
        wf::prompter().beep();
        wf::prompter().notice(
            QString::fromUtf8(kFrame4Warning.data(), static_cast<int>(kFrame4Warning.size())));
    }
}

// FrameFileUrl turns the picked file into the URL text, relative to the document's folder or the
// panel folder, and it replaces that tab's URL.
void TDlgFrame::BtnURLChange(int index, const QString& picked) {
    frame(index).url->setText(
        qPath(FrameFileUrl(stdPath(activePath_), stdPath(panelFolder_), stdPath(picked))));
}

// Centres only on the first show, within the available area of the dialog's screen. With an
// available-area centre of (960,520) and a rect centre of (225,120) for 451x241, the dialog moves
// to (735,400).
void TDlgFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

}  // namespace wrenfold

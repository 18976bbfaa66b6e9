// The preview window.
#include "editor/dialogs/cDlgBrowse.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "editor/dialogs/PreviewPages.h"
#include "platform/ui/WindowPlacement.h"

namespace wrenfold {

// Runs before the profile and the view below are created.
TdlgBrowse::TdlgBrowse(QWidget* parent) : QDialog(parent) {
    preparePreviewEngine();
    setObjectName("TdlgBrowse");
    // The window gets maximise and close buttons but no minimise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName("pnlBrowseTop");
    bar->setFixedHeight(41);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    btnCloseBrowser_ = new QPushButton("Return to Editor", bar);
    btnCloseBrowser_->setObjectName("btnCloseBrowser");
    // Without auto-default, pressing Enter in the page cannot trigger "Return to Editor" and close
    // the window.
    btnCloseBrowser_->setAutoDefault(false);
    sbBack_ = new QToolButton(bar);
    sbBack_->setObjectName("sbBack");
    sbBack_->setText("Back");
    sb640480_ = new QToolButton(bar);
    sb640480_->setObjectName("sb640480");
    sb640480_->setText("640x480");
    for (QToolButton* b : {sbBack_, sb640480_}) {
        b->setFocusPolicy(Qt::NoFocus);  // the page keeps the keyboard
        b->setMinimumWidth(75);
    }
    row->addWidget(btnCloseBrowser_);
    row->addWidget(sbBack_);
    row->addWidget(sb640480_);
    row->addStretch(1);
    column->addWidget(bar);

    // A private profile per window: its pages come from this window's handler, and it keeps
    // nothing on disk.
    profile_ = new QWebEngineProfile(this);
    pages_ = new PreviewPages(profile_);
    // Requests for "wfpage" addresses made through this profile are answered by pages_. The
    // profile is the handler's parent.
    profile_->installUrlSchemeHandler("wfpage", pages_);

    // The border around the view shows whether it has the keyboard.
    viewFrame_ = new QFrame(this);
    viewFrame_->setObjectName("pnlView");
    viewFrame_->setFrameShape(QFrame::Box);
    viewFrame_->setLineWidth(1);
    auto* inFrame = new QVBoxLayout(viewFrame_);
    inFrame->setContentsMargins(1, 1, 1, 1);
    htmlLite1_ = new QWebEngineView(viewFrame_);
    htmlLite1_->setObjectName("htmlLite1");
    // The page is built on profile_, so it uses the private profile and its scheme handler instead
    // of the default profile.
    htmlLite1_->setPage(new QWebEnginePage(profile_, htmlLite1_));
    QWebEngineSettings* settings = htmlLite1_->settings();
    settings->setFontFamily(QWebEngineSettings::StandardFont, "Times New Roman");
    settings->setFontFamily(QWebEngineSettings::SerifFont, "Times New Roman");
    settings->setFontFamily(QWebEngineSettings::FixedFont, "Courier New");
    inFrame->addWidget(htmlLite1_);
    column->addWidget(viewFrame_, 1);
    htmlLite1_->setFocus();
    showViewFocus();
    // Runs on every focus change in the application, because focus can move into or out of the
    // view's inner widgets without the view being told.
    connect(qApp, &QApplication::focusChanged, this, [this] { showViewFocus(); });

    connect(btnCloseBrowser_, &QPushButton::clicked, this, &TdlgBrowse::btnCloseBrowserClick);
    connect(sbBack_, &QToolButton::clicked, this, &TdlgBrowse::sbBackClick);
    connect(sb640480_, &QToolButton::clicked, this, &TdlgBrowse::sb640480Click);
}

TdlgBrowse::~TdlgBrowse() {
    // The page goes before the profile it lives in.
    delete htmlLite1_;
}

// A folder counts only when the path is absolute and has a folder part. For example,
// "C:/site/a.htm" serves the page under its own address, while "" serves it as "/Untitled". The
// memory page is stored before the load, so the handler already has it when the request arrives.
void TdlgBrowse::showText(const std::string& bytes, bool utf8, const QString& path) {
    const bool hasFolder = !QFileInfo(path).path().isEmpty() && QFileInfo(path).isAbsolute();
    const QUrl url = hasFolder ? previewUrl(path) : previewUrl("/Untitled");
    pages_->setMemoryPage(url, pageForBrowser(bytes, utf8), hasFolder);
    htmlLite1_->load(url);
}

// The memory page is dropped before the load, so this load and every link followed from it come
// from disk. The path is made absolute first.
void TdlgBrowse::loadFile(const QString& path) {
    pages_->serveFilesOnly();
    htmlLite1_->load(previewUrl(QFileInfo(path).absoluteFilePath()));
}

// frame is the difference between the outer size and the client size. For example, 640x480 with a
// 16x39 frame resizes the client area to 624x441. frameSize_ is kept so that showEvent can apply
// the size again once the real frame is known.
void TdlgBrowse::setFrameSize(const QSize& size) {
    frameSize_ = size;
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(size - frame);
}

void TdlgBrowse::btnCloseBrowserClick() {
    close();
}

// With five entries, entry1 is 3, and the view goes to entry 3 unless it is already there. With
// one entry, entry1 is -1 and nothing happens.
void TdlgBrowse::sbBackClick() {
    QWebEngineHistory* history = htmlLite1_->history();
    // Entry 1 is the page before the newest one; the history ends with the newest.
    const int entry1 = history->count() - 2;
    if (entry1 < 0 || history->currentItemIndex() == entry1) return;
    history->goToItem(history->itemAt(entry1));
}

void TdlgBrowse::sb640480Click() {
    setFrameSize(QSize(640, 480));
}

// Sizing and centring happen only on the first show. After that, reopening keeps the user's
// position and size.
void TdlgBrowse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (frameSize_.isValid()) setFrameSize(frameSize_);
    wf::centreOnScreen(*this);
}

// The view counts as focused when it has the focus itself or when any widget inside it does.
void TdlgBrowse::showViewFocus() {
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus && (focus == htmlLite1_ || htmlLite1_->isAncestorOf(focus));
    viewFrame_->setStyleSheet(focused ? "QFrame#pnlView { border: 1px solid palette(highlight); }"
                                      : "QFrame#pnlView { border: 1px solid transparent; }");
}

}  // namespace wrenfold

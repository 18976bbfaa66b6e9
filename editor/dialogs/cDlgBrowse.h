// TdlgBrowse: the preview window, a web view under a bar of three buttons. It shows either a
// document's text from memory or a page loaded from disk, whose links can be followed.
#pragma once

#include <QDialog>
#include <QSize>
#include <string>

class QFrame;
class QPushButton;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;

namespace wrenfold {

class PreviewPages;

class TdlgBrowse : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgBrowse(QWidget* parent = nullptr);
    ~TdlgBrowse() override;

    // Shows a document's bytes (UTF-8 when utf8, else Windows-1252) as the page at path, so
    // relative addresses resolve against path's folder. An empty path (an untitled document)
    // resolves nothing beside the page itself.
    void showText(const std::string& bytes, bool utf8, const QString& path);
    // Loads the file at path from disk; followed links go into the history.
    void loadFile(const QString& path);

    // The window's size with its frame; kept until the window is first shown, when the
    // frame's size is known.
    void setFrameSize(const QSize& size);

    QWebEngineView* htmlLite1() const { return htmlLite1_; }
    QPushButton* btnCloseBrowser() const { return btnCloseBrowser_; }
    QToolButton* sbBack() const { return sbBack_; }
    QToolButton* sb640480() const { return sb640480_; }

    void btnCloseBrowserClick();
    // Shows the page before the most recent one of the history; from there it changes nothing.
    void sbBackClick();
    void sb640480Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showViewFocus();

    QWebEngineProfile* profile_ = nullptr;
    PreviewPages* pages_ = nullptr;
    QFrame* viewFrame_ = nullptr;
    QWebEngineView* htmlLite1_ = nullptr;
    QPushButton* btnCloseBrowser_ = nullptr;
    QToolButton* sbBack_ = nullptr;
    QToolButton* sb640480_ = nullptr;
    QSize frameSize_;
    bool placed_ = false;
};

}  // namespace wrenfold

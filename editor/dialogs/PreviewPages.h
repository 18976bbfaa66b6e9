// The preview's own URL scheme: a page held in memory (the editor's unsaved text) and, beside
// it, files read from disk by their path, so relative images, style sheets and links of a
// document resolve against its folder without anything being written to disk.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <string>

namespace wrenfold {

// Registers the scheme and sets the engine's start flags. Runs once; call it before the
// first web view is made (main does, before the application object).
void preparePreviewEngine();

// The address of a file in the preview's scheme; path is absolute, with either separator.
QUrl previewUrl(const QString& path);

// A page's bytes as the browser is to read them: UTF-8 with a byte-order mark, which outranks
// any charset the page declares. utf8 says whether the bytes are UTF-8 (else Windows-1252).
QByteArray pageForBrowser(const std::string& bytes, bool utf8);

class PreviewPages : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
  public:
    explicit PreviewPages(QObject* parent = nullptr);

    // Serves bytes (already as pageForBrowser makes them) at url. serveFiles says whether other
    // addresses may be read from disk: not for a document without a folder.
    void setMemoryPage(const QUrl& url, const QByteArray& bytes, bool serveFiles);
    // Serves only files from disk.
    void serveFilesOnly();

    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    QUrl memoryUrl_;
    QByteArray memoryPage_;
    bool serveFiles_ = true;
};

}  // namespace wrenfold

// The preview's URL scheme.
#include "editor/dialogs/PreviewPages.h"

#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "platform/Encoding.h"
#include "editor/document/TextCodec.h"

namespace wrenfold {

namespace {

// Serves the preview's own URL scheme to the web engine. preparePreviewEngine registers the scheme
// once, previewUrl builds its path-only addresses, and PreviewPages answers each request with
// either the single page held in memory or a file read from disk. HTML read from disk is passed
// through pageForBrowser, so the engine gets UTF-8 behind a byte-order mark; other files keep
// their bytes and get a type from their extension. setMemoryPage and serveFilesOnly change what
// later calls to requestStarted serve.
const QByteArray kScheme = "wfpage";

bool isHtmlFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "html" || suffix == "htm" || suffix == "shtml";
}

}  // namespace

void preparePreviewEngine() {
    static bool prepared = false;
    // A second call returns at once, so the scheme is never registered twice.
    if (prepared) return;
    prepared = true;

    QWebEngineUrlScheme scheme(kScheme);
    // Paths without a host, so "img/a.gif" resolves against the page's folder.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);

    // The engine's sandbox refuses to start as root; only then is it switched off.
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // The flag is added only once, and any flags already set are kept, joined by a space.
        if (!flags.contains("--no-sandbox")) {
            flags += flags.isEmpty() ? "--no-sandbox" : " --no-sandbox";
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        }
    }
}

QUrl previewUrl(const QString& path) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    QString p = QDir::fromNativeSeparators(path);
    if (!p.startsWith('/')) p.prepend('/');  // "C:/web/x.html" keeps its drive as a segment
    url.setPath(p);
    return url;
}

QByteArray pageForBrowser(const std::string& bytes, bool utf8) {
    QByteArray page("\xEF\xBB\xBF");
    // Either way the bytes after the mark are UTF-8: Windows-1252 bytes are decoded to text and
    // re-encoded.
    if (utf8)
        page.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    else
        page.append(cp1252ToText(bytes).toUtf8());
    return page;
}

PreviewPages::PreviewPages(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void PreviewPages::setMemoryPage(const QUrl& url, const QByteArray& bytes, bool serveFiles) {
    memoryUrl_ = url;
    memoryPage_ = bytes;
    serveFiles_ = serveFiles;
}

void PreviewPages::serveFilesOnly() {
    memoryUrl_.clear();
    memoryPage_.clear();
    serveFiles_ = true;
}

void PreviewPages::requestStarted(QWebEngineUrlRequestJob* job) {
    // Dropping the fragment and the query lets "page.html#row" or "page.html?x" match the memory
    // page's URL and name the same file on disk.
    const QUrl url = job->requestUrl().adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    // Only GET is answered; any other method is denied before anything is looked up.
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    QByteArray body;
    QByteArray type;
    // After serveFilesOnly the memory URL is empty and never matches, so every request goes to
    // disk.
    if (!memoryUrl_.isEmpty() && url == memoryUrl_) {
        body = memoryPage_;
        type = "text/html";
    } else {
        const QString path = url.path(QUrl::FullyDecoded);
        const QFileInfo info(path);
        // Folders and missing paths fail as not found. With serveFiles_ off, so does every address
        // except the memory page.
        if (!serveFiles_ || !info.isFile()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QByteArray raw = file.readAll();
        // Only the extension decides this: html, htm or shtml, with case ignored. Other files keep
        // their raw bytes.
        if (isHtmlFile(path)) {
            // Pages read as the editor shows them.
            body =
                pageForBrowser(raw.toStdString(),
                               wf::isValidUtf8(raw.constData(), static_cast<std::size_t>(raw.size())));
            type = "text/html";
        } else {
            body = raw;
            type = QMimeDatabase()
                       .mimeTypeForFile(path, QMimeDatabase::MatchExtension)
                       .name()
                       .toUtf8();
        }
    }
    // The buffer is parented to the job, so it lives as long as the reply and is deleted with the
    // job.
    auto* buffer = new QBuffer(job);
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    job->reply(type, buffer);
}

}  // namespace wrenfold

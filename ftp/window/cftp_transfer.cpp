// TForm1: uploading and downloading the selected files, with the progress lines.
#include <QPlainTextEdit>

#include "ftp/window/PaneRules.h"
#include "ftp/window/WaitCursor.h"
#include "ftp/window/cftp.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/Prompter.h"

namespace sorxfer {

namespace {
QString joined(const QString& folder, const QString& name) {
    return QString::fromStdString(wf::joinPath(folder.toStdString(), name.toStdString()));
}
}  // namespace

void TForm1::BtnXferLocalClick() {
    runCommand([this] {
        // Taken once: the local pane may move while the files go.
        const QString folder = FileListBox1->directory();
        const QStringList names = FileListBox1->selectedFileNames();
        for (const QString& name : names) {
            log(QStringLiteral("Uploading \"") + name + QStringLiteral("\""));
            NMFTP1->setBinaryMode();
            WaitCursor wait;
            NMFTP1->upload(joined(folder, name), name);
        }
        ReadRemoteDirectory();
    });
}

void TForm1::btnXferRemoteClick() {
    runCommand([this] {
        const QString folder = DirectoryListBox1->directory();
        const QStringList names = selectedRemoteFiles();
        // A name the server sent that cannot be a local file name ("..", "a/b", "a\\b") is
        // left out; the rest still come, and the skipped ones are named once at the end.
        QStringList skipped;
        for (const QString& name : names) {
            if (!isSafeLocalName(name)) {
                log(QStringLiteral("Skipped \"%1\": not a plain file name").arg(name));
                skipped << QLatin1Char('"') + name + QLatin1Char('"');
                continue;
            }
            NMFTP1->setBinaryMode();
            WaitCursor wait;
            // An existing local file is replaced, once the new one is complete.
            NMFTP1->download(name, joined(folder, name));
        }
        FileListBox1->reread();
        setUploadEnabled(false);
        wf::prompter().beep();
        if (!skipped.isEmpty())
            throw wf::Error(
                "These files were not downloaded, as their names are not plain file names:\n" +
                skipped.join(QLatin1Char('\n')).toStdString());
    });
}

// The log shows only the latest progress line of the file that moves.
void TForm1::NMFTP1PacketSent() {
    Memo1->clear();
    log(progressLine(Direction::Upload, NMFTP1->bytesSent(), NMFTP1->bytesTotal()));
}

void TForm1::NMFTP1PacketRecvd() {
    Memo1->clear();
    log(progressLine(Direction::Download, NMFTP1->bytesRecvd(), NMFTP1->bytesTotal()));
}

}  // namespace sorxfer

// TForm1: the remote folder of a profile, kept whenever the current directory changes and
// opened again after the next login.
#include <QLineEdit>

#include "ftp/window/ConnectStore.h"
#include "ftp/window/PaneRules.h"
#include "ftp/window/cftp.h"

namespace sorxfer {

// Runs inside the login, before the first listing: an error that escapes ends the connection.
void TForm1::restoreRemoteDirectory() {
    const QString folder = connection_.remoteDirectory;
    if (folder.isEmpty()) return;
    log(changeDirectoryLine(folder));
    try {
        NMFTP1->changeDirectory(folder);
    } catch (const FtpError& e) {
        // Only a folder the server will not enter: a lost connection still ends the login.
        if (e.reason() != FtpError::Reason::Refused && e.reason() != FtpError::Reason::Local) throw;
        log(QStringLiteral("Remote folder \"") + folder +
            QStringLiteral("\" is gone; staying in the server's folder"));
    }
}

void TForm1::rememberRemoteDirectory(const QString& folder) {
    if (folder.isEmpty() || !NMFTP1->isConnected()) return;
    connection_.remoteDirectory = folder;
    try {
        ConnectStore(AppDir).rememberRemoteDirectory(connection_, folder);
    } catch (const wf::Error& e) {
        // The folder is only a convenience: the listing goes on, the log says why it is lost.
        log(QString::fromStdString(e.what()));
    }
}

}  // namespace sorxfer

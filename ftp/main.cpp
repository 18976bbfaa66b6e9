// Sorrel's FTP: the main window over the program's own folder.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "ftp/window/cftp.h"
#include "platform/ui/TerminationSignals.h"

// Runs the FTP window until it is closed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Sorrel's FTP"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/sorxfer/sorxfer.svg")));
    // The program's folder uses native separators and ends in one, for example "C:\Apps\" on
    // Windows.
    const QString appDir =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    sorxfer::TForm1 form(appDir);
    // A termination signal closes the window like a user would, instead of killing the process.
    wf::closeOnTerminationSignal(&form);
    form.show();
    return QApplication::exec();
}

// The Wrenfold HTML Editor: the main window over the program's own folder.
#include "editor/dialogs/PreviewPages.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    // The preview's address scheme must be known before the application object exists.
    wrenfold::preparePreviewEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Wrenfold HTML Editor");
    const QString appDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                           QDir::separator();
    wrenfold::TForm1 form(appDir, QApplication::arguments().mid(1));
    wf::closeOnTerminationSignal(&form);
    form.showMaximized();
    return QApplication::exec();
}

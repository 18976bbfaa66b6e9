// The Wrenfold HTML Editor: the main window over the program's own folder.
#include "editor/dialogs/PreviewPages.h"
#include "editor/window/DesktopRules.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // --help and --version answer on the terminal, before any window or display is needed.
    std::vector<std::string> args(argv + 1, argv + argc);
    const wrenfold::CommandLine line = wrenfold::parseCommandLine(args);
    if (line.help) {
        std::fputs(wrenfold::usageText("wrenfold").c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("wrenfold %s\n", WRENFOLD_VERSION);
        return 0;
    }
    if (!line.unknownOption.empty()) {
        std::fprintf(stderr, "wrenfold: unknown option %s\n%s", line.unknownOption.c_str(),
                     wrenfold::usageText("wrenfold").c_str());
        return 2;
    }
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

// Preview window: the time from the Quick View command to the page loaded in the web engine,
// for a 20 KB and a 20 MB page held in the editor, and the memory the preview adds (the
// proportional set size of this process and the engine's helper processes, while the page is
// shown, less the same before the first preview). Runs the real main window offscreen.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/PreviewPages.h"
#include "editor/dialogs/cDlgBrowse.h"
#include "editor/window/cwrenfold.h"
#include "platform/ui/Prompter.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Kilobytes of proportional set size of pid and all its descendants.
long pssTreeKb(pid_t root) {
    std::vector<pid_t> tree{root};
    const QStringList procs = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Parents before children is not guaranteed by pid order: repeat until nothing is added.
    for (bool added = true; added;) {
        added = false;
        for (const QString& name : procs) {
            bool ok = false;
            const pid_t pid = name.toInt(&ok);
            if (!ok || std::find(tree.begin(), tree.end(), pid) != tree.end()) continue;
            std::ifstream stat(("/proc/" + name + "/stat").toStdString());
            std::string line;
            std::getline(stat, line);
            const std::size_t close = line.rfind(')');
            if (close == std::string::npos) continue;
            char state = 0;
            int ppid = 0;
            std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid);
            if (std::find(tree.begin(), tree.end(), ppid) != tree.end()) {
                tree.push_back(pid);
                added = true;
            }
        }
    }
    long total = 0;
    for (pid_t pid : tree) {
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        for (std::string line; std::getline(rollup, line);)
            if (line.rfind("Pss:", 0) == 0) total += std::stol(line.substr(4));
    }
    return total;
}

std::string generatePage(std::size_t size) {
    std::string page = "<HTML>\r\n<HEAD><TITLE>Large page</TITLE></HEAD>\r\n<BODY>\r\n";
    const std::string rows[] = {
        "<P>Plain paragraph text with an entity &amp; and <B>bold</B> words in it.</P>\r\n",
        "<TABLE><TR><TD><A HREF=\"page.html#row\">A link</A></TD><TD>Text</TD></TR></TABLE>\r\n",
        "<!-- a comment between the paragraphs -->\r\n",
    };
    page.reserve(size + 64);
    for (std::size_t i = 0; page.size() < size; ++i) page += rows[i % 3];
    return page + "</BODY>\r\n</HTML>\r\n";
}

// Answers the preview window: waits until its page has loaded, runs what the bench asks,
// then closes it. Every other prompt is refused.
class BenchPrompter : public wf::Prompter {
  public:
    std::function<void(wrenfold::TdlgBrowse&)> onLoaded;

    wf::Answer message(wf::MsgKind, const QString& text, wf::MsgButtons, const QString&) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return wf::Answer::Cancel;
    }
    void beep() override {}
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<wf::FileChoice> openFile(const wf::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<wf::FileChoice> saveFile(const wf::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<std::uint32_t> chooseColor(std::uint32_t) override { return std::nullopt; }
    bool execDialog(QDialog& dialog) override {
        auto& browse = dynamic_cast<wrenfold::TdlgBrowse&>(dialog);
        browse.show();
        QEventLoop loop;
        bool ok = false;
        QObject::connect(browse.htmlLite1(), &QWebEngineView::loadFinished, &loop,
                         [&](bool loaded) {
                             ok = loaded;
                             loop.quit();
                         });
        loop.exec();
        if (!ok) std::fprintf(stderr, "the page did not load\n");
        if (onLoaded) onLoaded(browse);
        return false;
    }
    bool shellOpen(const QString&, const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openFileManager(const QString&) override { return false; }
};

// The peer: the same page saved to a file and loaded by a plain web view from a file:// address.
double fileUrlLoadMs(const QString& file) {
    QWebEngineView view;
    view.resize(800, 600);
    view.show();
    QEventLoop loop;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    const auto start = Clock::now();
    view.load(QUrl::fromLocalFile(file));
    loop.exec();
    return msSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    wrenfold::preparePreviewEngine();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString appDir = dir.path() + "/";
    for (const char* name : {"tag.lst", "attrib.lst", "spc.lst"}) {
        QFile f(appDir + name);
        f.open(QIODevice::WriteOnly);
        f.write("<P>\r\n");
    }
    BenchPrompter prompter;
    wf::setPrompter(&prompter);
    wrenfold::TForm1 form(appDir, {});
    form.resize(1024, 768);
    form.show();
    QAction* quickView = form.findChild<QAction*>("mmiQuickView");
    const pid_t self = getpid();

    QCoreApplication::processEvents();
    const long before = pssTreeKb(self);
    std::printf("memory before the first preview: %.1f MB (this process and its helpers)\n",
                static_cast<double>(before) / 1024.0);

    // The large page's size in MB: 20 unless given as the first argument.
    const std::size_t largeMb = argc > 1 ? std::stoul(argv[1]) : 20u;
    const std::string largeName = std::to_string(largeMb) + " MB";
    struct Size {
        std::string name;
        std::size_t bytes;
        int rounds;  // the first starts the engine's page process; the rest are warm
    };
    for (const Size& size :
         {Size{"20 KB", 20u * 1024, 6}, Size{largeName, largeMb * 1024 * 1024, 2}}) {
        const std::string page = generatePage(size.bytes);
        form.ActiveMemo()->setBytes(page);
        std::vector<double> runs;
        long shownKb = 0;
        for (int round = 0; round < size.rounds; ++round) {
            prompter.onLoaded = [&, round](wrenfold::TdlgBrowse&) {
                if (round == size.rounds - 1) shownKb = pssTreeKb(self);
            };
            const auto start = Clock::now();
            quickView->trigger();
            runs.push_back(msSince(start));
        }
        std::vector<double> warm(runs.begin() + 1, runs.end());
        std::sort(warm.begin(), warm.end());
        const QString file = dir.path() + "/page.html";
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(page.data(), static_cast<qint64>(page.size()));
        out.close();
        const double peer = fileUrlLoadMs(file);
        std::printf(
            "Quick View %-6s: first %9.1f ms, warm median %9.1f ms (of %zu); "
            "added memory while shown %.1f MB; file:// in a plain view %9.1f ms "
            "(ratio %.2f)\n",
            size.name.c_str(), runs.front(), warm[warm.size() / 2], warm.size(),
            static_cast<double>(shownKb - before) / 1024.0, peer, warm[warm.size() / 2] / peer);
        std::fflush(stdout);
    }
    wf::setPrompter(nullptr);
    return 0;
}

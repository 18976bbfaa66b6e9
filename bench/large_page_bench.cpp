// Large pages in the real main window (offscreen): opens one page given on the command line
// (or generates it), and reports
//   open to first paint   the window built with the file as its argument, until the editor
//                         has painted the page's text;
//   key at start/middle/end  one typed key, handled and painted;
//   Ctrl+End to coloured paint  the jump to the end, until the lines on screen are painted
//                         with their colours;
//   peak memory           the process's peak resident size.
// Usage: large_page_bench multi|single [file]  (multi: a 100 MB page of many lines; single:
// a 20 MB page on one line). bench/large_pages.sh runs both and the peer.
// Targets: single-line open < 2000 ms, keys < 100 ms; Ctrl+End coloured at once.
#include "bench/BenchClock.h"
#include "editor/document/DocumentEditor.h"
#include "editor/window/cwrenfold.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

namespace {

using bench::Clock;
using bench::msSince;
using bench::peakMb;
using Sci = QsciScintillaBase;

// Rows of markup, each ending in CR LF (multi) or run together on one line (single).
std::string generatePage(std::size_t size, bool oneLine) {
    const std::string rows[] = {
        "<TR><TD ALIGN=\"left\"><A HREF=\"page.html#row\">A link</A></TD><TD>Some text</TD></TR>",
        "<P>Plain paragraph text with an entity &amp; and <B>bold</B> words in it.</P>",
        "<!-- a comment between the rows of the table -->",
        "<SCRIPT LANGUAGE=\"JavaScript\">var x = 1; if (x > 0) { x = x + 1; }</SCRIPT>",
    };
    const std::string eol = oneLine ? "" : "\r\n";
    std::string page = "<HTML><HEAD><TITLE>Large page</TITLE></HEAD><BODY><TABLE>" + eol;
    page.reserve(size + 256);
    for (std::size_t i = 0; page.size() < size; ++i) {
        page += rows[i % 4];
        page += std::to_string(i);  // no two rows alike
        page += eol;
    }
    page += "</TABLE></BODY></HTML>" + eol;
    return page;
}

// The editor paints now, as it does when the event loop gets to it.
void paint(wrenfold::DocumentEditor& editor) {
    QApplication::processEvents();
    editor.viewport()->repaint();
}

// True when every line on screen that starts with a tag shows it coloured. (The end of the
// colouring, SCI_GETENDSTYLED, may lag behind the screen: the editor colours the screen
// first.)
bool screenColoured(wrenfold::DocumentEditor& editor) {
    if (!editor.lexer()) return true;  // shown uncoloured: nothing to wait for
    const long first = editor.SendScintilla(
        Sci::SCI_DOCLINEFROMVISIBLE,
        static_cast<unsigned long>(editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)));
    const long last = std::min(first + editor.SendScintilla(Sci::SCI_LINESONSCREEN),
                               editor.SendScintilla(Sci::SCI_GETLINECOUNT) - 1);
    for (long line = first; line <= last; ++line) {
        const auto at = static_cast<unsigned long>(
            editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
        if (editor.SendScintilla(Sci::SCI_GETCHARAT, at) == '<' &&
            editor.SendScintilla(Sci::SCI_GETSTYLEAT, at) == 0)
            return false;
    }
    return true;
}

double key(wrenfold::DocumentEditor& editor, long at) {
    editor.setSelStart(at);
    paint(editor);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    const auto start = Clock::now();
    QApplication::sendEvent(&editor, &press);
    paint(editor);
    return msSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool single = argc > 1 && std::strcmp(argv[1], "single") == 0;
    QTemporaryDir dir;
    QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath("large.html");
    if (argc <= 2) {
        const std::string page = generatePage(single ? 20u << 20 : 100u << 20, single);
        std::ofstream(file.toStdString(), std::ios::binary)
            .write(page.data(), static_cast<long>(page.size()));
    }

    // The lists the window reads at start; without them it stops to report them missing.
    for (const auto& [name, text] : {std::pair{"tag.lst", "<P>\r\n"}, {"attrib.lst", "ALIGN=\r\n"},
                                     {"spc.lst", "&amp; ampersand\r\n"}})
        std::ofstream(dir.filePath(name).toStdString(), std::ios::binary) << text;

    auto start = Clock::now();
    auto form = std::make_unique<wrenfold::TForm1>(
        QDir::toNativeSeparators(dir.path()) + QDir::separator(), QStringList{file});
    form->resize(1024, 768);
    form->show();
    wrenfold::DocumentEditor& editor = *form->ActiveMemo();
    paint(editor);
    const double open = msSince(start);
    const long length = editor.documentLength();

    const double keyStart = key(editor, 0);
    const double keyMiddle = key(editor, editor.documentLength() / 2);
    const double keyEnd = key(editor, editor.documentLength());

    // From the start, the jump to the end; the colours count only once on screen.
    editor.setSelStart(0);
    paint(editor);
    start = Clock::now();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&editor, &end);
    paint(editor);
    while (!screenColoured(editor) && msSince(start) < 60000) paint(editor);
    const double jump = msSince(start);

    std::printf("page                      %s, %.1f MB, %ld lines\n",
                single ? "one line" : "many lines", static_cast<double>(length) / (1 << 20),
                editor.SendScintilla(Sci::SCI_GETLINECOUNT));
    std::printf("open to first paint       %8.1f ms\n", open);
    std::printf("key at start              %8.1f ms\n", keyStart);
    std::printf("key in the middle         %8.1f ms\n", keyMiddle);
    std::printf("key at end                %8.1f ms\n", keyEnd);
    std::printf("Ctrl+End to coloured      %8.1f ms\n", jump);
    std::printf("peak memory               %8.1f MB\n", peakMb());
    // The document is modified: leave without the question whether to save it.
    std::fflush(stdout);
    std::_Exit(0);
}

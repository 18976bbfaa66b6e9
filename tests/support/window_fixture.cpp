// The main-window test fixture.
#include "tests/support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <fstream>

namespace wrenfold::test {

// Waits up to 30 s. "-" sends the text to stdout, and -layout keeps the page layout. When
// pdftotext fails, the marker string is returned instead of empty text.
QString pdfText(const QString& pdf) {
    QProcess run;
    run.start("pdftotext", {"-layout", pdf, "-"});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return "<pdftotext failed>";
    return QString::fromUtf8(run.readAllStandardOutput());
}

void EditorWindow::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // Native separators plus a trailing separator, so path() can simply append relative names.
    appDir = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    // These files are written in SetUp, before start(), so a test can overwrite them before the
    // window reads them.
    writeFile("tag.lst", "<P>\r\n<B>..</B>\r\n<a href=\"\">..</a>\r\n");
    // The tag and attribute window reads these at start; without them it reports them missing.
    writeFile("attrib.lst", "ALIGN=\r\n");
    writeFile("spc.lst", "&amp; ampersand\r\n");
}

// On a second call the new window is built before the assignment destroys the old one, so both
// exist for a moment.
TForm1& EditorWindow::start(const QStringList& args) {
    form = std::make_unique<TForm1>(appDir, args);
    form->show();
    return *form;
}

// Parent folders are created first. Binary mode writes the bytes unchanged, with CRLF kept, and a
// failed write is not reported.
QString EditorWindow::writeFile(const QString& relative, const std::string& bytes) const {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    std::ofstream(file.toStdString(), std::ios::binary) << bytes;
    return file;
}

// A missing file reads as an empty string.
std::string EditorWindow::readFile(const QString& file) const {
    std::ifstream in(file.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A button wins over an action with the same name. A disabled control fails the assertion and is
// not clicked.
void EditorWindow::click(const QString& name) const {
    if (auto* button = form->findChild<QAbstractButton*>(name)) {
        ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
        button->click();
        return;
    }
    auto* action = form->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    ASSERT_TRUE(action->isEnabled()) << name.toStdString() << " is disabled";
    action->trigger();
}

// A missing name is a non-fatal failure and counts as disabled.
bool EditorWindow::enabled(const QString& name) const {
    if (auto* button = form->findChild<QAbstractButton*>(name)) return button->isEnabled();
    if (auto* action = form->findChild<QAction*>(name)) return action->isEnabled();
    ADD_FAILURE() << "no control " << name.toStdString();
    return false;
}

// The file choice is queued before the click, because the Open command's file dialog takes the
// next queued choice.
void EditorWindow::openThroughDialog(const QString& file, int filterIndex) {
    script.file(wf::FileChoice{file, filterIndex});
    click("sbOpen");
}

// The text is sent as one key event per character to the active document.
void EditorWindow::type(const QString& text) const { QTest::keyClicks(form->ActiveMemo(), text); }

QString EditorWindow::tabText(int index) const { return form->pgcEdit()->tabText(index); }

bool EditorWindow::tabShown(int index) const { return form->pgcEdit()->isTabVisible(index); }

}  // namespace wrenfold::test

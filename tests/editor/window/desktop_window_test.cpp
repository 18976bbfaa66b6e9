// The desktop conveniences of the main window: standard keys, the status bar and the tab mark,
// line numbers, recent files, the command line, printing to PDF, dropped files and the find
// text shared by the two search dialogs.
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QTabBar>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <functional>

#include "editor/dialogs/cFindReplace.h"
#include "editor/window/DesktopRules.h"
#include "platform/IniFile.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/HelpWindow.h"
#include "tests/support/window_fixture.h"

using namespace wrenfold;
using namespace wrenfold::test;

namespace {

// Turns a QString into a std::string for gtest failure output.
std::string text(const QString& s) {
    return s.toStdString();
}

}  // namespace

// ---- the plain rules -------------------------------------------------------------------

TEST(DesktopRules, EncodingAndLineBreaksOfBytes) {
    // Each case gives the bytes of a file, whether they are taken as UTF-8, and the expected
    // encoding name and line-break name.
    struct Case {
        std::string bytes;
        bool utf8;
        std::string encoding;
        std::string breaks;
    };
    // With no line break at all, as in "one line" and the empty text, the answer is "CR LF". A
    // lone "\r" is "CR". "mixed" covers CR LF together with LF, and also CR together with LF. When
    // utf8 is false the name is "Windows-1252"; when it is true, a leading byte order mark adds
    // "with BOM".
    const Case cases[] = {
        {"a\r\nb\r\n", true, "UTF-8", "CR LF"},
        {"\xEF\xBB\xBF<p>\n", true, "UTF-8 with BOM", "LF"},
        {"caf\xE9\rx\r", false, "Windows-1252", "CR"},
        {"a\r\nb\nc", true, "UTF-8", "mixed"},
        {"a\rb\nc", true, "UTF-8", "mixed"},
        {"one line", true, "UTF-8", "CR LF"},
        {"", true, "UTF-8", "CR LF"},
        {"\r", true, "UTF-8", "CR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(encodingName(c.bytes.data(), c.bytes.size(), c.utf8), c.encoding);
        EXPECT_EQ(lineBreakName(c.bytes.data(), c.bytes.size()), c.breaks);
        // Split anywhere, as the editor's gap splits its text, the answer is the same.
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut)
            EXPECT_EQ(lineBreakName(c.bytes.data(), cut, c.bytes.data() + cut,
                                    c.bytes.size() - cut),
                      c.breaks)
                << "cut at " << cut;
    }
}

// Multi-byte characters must count once each, even where they fall across eight-byte words, and
// stray or invalid bytes must not break the count.
TEST(DesktopRules, CharacterCountCountsEveryUtf8CharacterOnce) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t characters;
    };
    // These sequences are three, two and four bytes long.
    const std::string euro = "\xE2\x82\xAC", e = "\xC3\xA9", emoji = "\xF0\x9F\x98\x80";
    std::string mixed;
    for (int i = 0; i < 37; ++i) mixed += "a" + euro + e + emoji;  // across eight-byte words
    // "1234567" + euro + "89" is 7 + 3 + 2 = 12 bytes. The euro's bytes at 7 to 9 cross the end of
    // the first eight-byte word, and the count is 10. The mixed text is 37 groups of 10 bytes with
    // 4 characters each, giving 148. In "caf\xE9!" the "!" after the lone high byte is no
    // continuation byte, so it still counts: 5 in all.
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"ASCII shorter than a word", "abc", 3},
        {"ASCII over several words", std::string(29, 'x'), 29},
        {"a character across two words", "1234567" + euro + "89", 10},
        {"mixed lengths", mixed, 37 * 4},
        // A stray continuation byte belongs to the character before it.
        {"a stray continuation byte", "ab\x80\x80" "cd", 4},
        {"a byte of Windows-1252 between ASCII", "caf\xE9!", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(characterCount(c.text), c.characters);
    }
}

// After ten paths, only the newest eight remain, newest first: f10 down to f3. Remembering f5
// again moves it to the front without a second copy, so the size stays 8. Forgetting it leaves 7.
TEST(DesktopRules, RecentFilesPutTheLatestFirstOnceAndKeepEight) {
    std::vector<std::string> list;
    for (int n = 1; n <= 10; ++n) list = rememberRecent(list, "/f" + std::to_string(n));
    EXPECT_EQ(list,
              (std::vector<std::string>{"/f10", "/f9", "/f8", "/f7", "/f6", "/f5", "/f4", "/f3"}));
    list = rememberRecent(list, "/f5");
    EXPECT_EQ(list.front(), "/f5");
    EXPECT_EQ(std::count(list.begin(), list.end(), "/f5"), 1);
    EXPECT_EQ(list.size(), 8u);
    EXPECT_EQ(forgetRecent(list, "/f5").size(), 7u);
}

// "-h" and "--help" both ask for help, and files after them are still collected. "--" ends the
// options, so a "--help" after it is a file name. An unknown option is recorded while the names
// after it are still taken as files. A lone "-" is a file name.
TEST(DesktopRules, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool help, version;
        std::vector<std::string> files;
        std::string unknown;
    };
    const Case cases[] = {
        {{"a.html", "b.html"}, false, false, {"a.html", "b.html"}, ""},
        {{"--help"}, true, false, {}, ""},
        {{"-h", "x"}, true, false, {"x"}, ""},
        {{"--version"}, false, true, {}, ""},
        {{"--", "--help"}, false, false, {"--help"}, ""},
        {{"--bogus", "a"}, false, false, {"a"}, "--bogus"},
        {{"-"}, false, false, {"-"}, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.unknownOption, c.unknown);
    }
}

// ---- the window ------------------------------------------------------------------------

TEST_F(EditorWindow, StandardKeysTriggerTheirCommands) {
    start();
    // The window must be active, because Qt delivers window-wide shortcuts only to the active
    // window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct Case {
        const char* action;
        QKeySequence key;
    };
    const Case cases[] = {
        {"mmiOpen", QKeySequence("Ctrl+O")},         {"mmiSave", QKeySequence("Ctrl+S")},
        {"mmiSaveAs", QKeySequence("Ctrl+Shift+S")}, {"mmiPrint", QKeySequence("Ctrl+P")},

        {"mmiFind", QKeySequence("Ctrl+F")},         {"mmiReplace", QKeySequence("Ctrl+H")},
        {"mmiFindAgain", QKeySequence("F3")},        {"mmiClose", QKeySequence("Ctrl+W")},
        {"Exit1", QKeySequence("Ctrl+Q")},
    };
    // The keys go to the editor, so the test also proves the editor lets these shortcuts through
    // to the window.
    QWidget* target = form->ActiveMemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        auto* action = find<QAction>(c.action);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->shortcuts().contains(c.key)) << text(c.key.toString());
        QSignalSpy fired(action, &QAction::triggered);
        // Every key here is a single combination, so the first entry of the sequence is the whole
        // key.
        const QKeyCombination combo = c.key[0];
        QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
        EXPECT_EQ(fired.count(), 1) << text(c.key.toString());
    }
    // In the editor the edit keys are the editor's own, with the effect of the menu items,
    // which show the same keys.
    const Case editKeys[] = {
        {"mmiUndo", QKeySequence("Ctrl+Z")},       {"mmiRedo", QKeySequence("Ctrl+Y")},
        {"mmiRedo", QKeySequence("Ctrl+Shift+Z")}, {"mmiCut", QKeySequence("Ctrl+X")},
        {"mmiCopy", QKeySequence("Ctrl+C")},       {"mmiPaste", QKeySequence("Ctrl+V")},
        {"mmiSelectAll", QKeySequence("Ctrl+A")},
    };
    for (const Case& c : editKeys)
        EXPECT_TRUE(find<QAction>(c.action)->shortcuts().contains(c.key)) << c.action;
    start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    DocumentEditor* memo = form->ActiveMemo();
    struct Step {
        QKeyCombination key;
        std::string bytes;
    };
    // Select all, then copy, leaves "abc". Cut empties the text and paste brings it back. Undo
    // takes back the paste and Ctrl+Y redoes it. The second undo is redone by Ctrl+Shift+Z,
    // proving both redo keys work.
    const Step steps[] = {
        {Qt::CTRL | Qt::Key_A, "abc"}, {Qt::CTRL | Qt::Key_C, "abc"},
        {Qt::CTRL | Qt::Key_X, ""},    {Qt::CTRL | Qt::Key_V, "abc"},
        {Qt::CTRL | Qt::Key_Z, ""},    {Qt::CTRL | Qt::Key_Y, "abc"},
        {Qt::CTRL | Qt::Key_Z, ""},    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "abc"},
    };
    type("abc");
    for (const Step& step : steps) {
        QTest::keyClick(memo, step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(memo->bytes(), step.bytes) << text(QKeySequence(step.key).toString());
    }
    // Commands not built yet still show their keys.
    EXPECT_FALSE(find<QAction>("mmiNew")->shortcut().isEmpty());
    EXPECT_FALSE(find<QAction>("mmiQuickView")->shortcut().isEmpty());
}

// Opening each file through the dialog fills the status bar from the file's bytes. Its caret
// position is shown counted from one.
TEST_F(EditorWindow, StatusBarNamesPathPositionEncodingAndLineBreaks) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* encoding;
        const char* breaks;
    };
    const Case cases[] = {
        {"utf8.html", "<p>caf\xC3\xA9</p>\r\n<p>b</p>\r\n", "UTF-8", "CR LF"},
        {"bom.html", "\xEF\xBB\xBF<p>a</p>\r\n<p>b</p>\r\n", "UTF-8 with BOM", "CR LF"},
        {"ansi.html", "<p>caf\xE9</p>\r\n<p>b</p>\r\n", "Windows-1252", "CR LF"},
        {"unix.html", "<p>a</p>\n<p>b</p>\n", "UTF-8", "LF"},
        {"mixed.html", "<p>a</p>\r\n<p>b</p>\n", "UTF-8", "mixed"},
    };
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeFile(c.name, c.bytes);
        openThroughDialog(file);
        EXPECT_EQ(find<QLabel>("lblStatusPath")->text(), file);
        EXPECT_EQ(find<QLabel>("lblStatusEncoding")->text(), c.encoding);
        EXPECT_EQ(find<QLabel>("lblStatusLineBreaks")->text(), c.breaks);
        form->ActiveMemo()->setCursorPosition(1, 2);
        form->ActiveMemo()->viewport()->repaint();  // the editor reports its caret as it paints
        EXPECT_EQ(find<QLabel>("lblStatusPosition")->text(), "Ln 2, Col 3");
    }
    // An added line break of another kind makes the document mixed.
    form->activateSlot(0);
    form->ActiveMemo()->setCursorPosition(0, 0);
    form->ActiveMemo()->replaceSelection("\n");
    EXPECT_EQ(find<QLabel>("lblStatusLineBreaks")->text(), "mixed");
}

// A modified document's tab gets " *" after its name. Saving writes the typed "x" in front of the
// old text and takes the mark away.
TEST_F(EditorWindow, ModifiedTabsCarryAMarkUntilSaved) {
    start();
    const QString file = writeFile("index.html", "<p>a</p>");
    openThroughDialog(file);
    EXPECT_EQ(tabText(0), "index.html");
    type("x");
    EXPECT_EQ(tabText(0), "index.html *");
    click("sbSave");
    EXPECT_EQ(tabText(0), "index.html");
    EXPECT_EQ(readFile(file), "x<p>a</p>");
}

// The View menu sits between Search and Browse. The line-number choice is saved and restored on
// the next start. Margin 0 has a width of zero when the numbers are off.
TEST_F(EditorWindow, LineNumbersAreOnByDefaultAndTheChoiceSurvivesARestart) {
    start();
    QMenuBar* bar = form->menuBar();
    QStringList titles;
    for (QAction* menu : bar->actions()) titles << menu->text();
    EXPECT_EQ(titles.indexOf("&View"), titles.indexOf("&Search") + 1);
    EXPECT_EQ(titles.indexOf("&Browse"), titles.indexOf("&View") + 1);

    EXPECT_TRUE(find<QAction>("mmiLineNumbers")->isChecked());
    EXPECT_GT(form->Memo(0)->marginWidth(0), 0);
    click("mmiLineNumbers");
    EXPECT_EQ(form->Memo(0)->marginWidth(0), 0);
    // Memo(8) is checked as well as Memo(0), so the switch reaches every editor and not just the
    // first.
    EXPECT_EQ(form->Memo(8)->marginWidth(0), 0);
    quit();

    start();
    EXPECT_FALSE(find<QAction>("mmiLineNumbers")->isChecked());
    EXPECT_EQ(form->Memo(0)->marginWidth(0), 0);
    click("mmiLineNumbers");
    quit();
    start();
    EXPECT_TRUE(find<QAction>("mmiLineNumbers")->isChecked());
    // After turning the numbers back on and restarting, Memo(3) shows them too.
    EXPECT_GT(form->Memo(3)->marginWidth(0), 0);
}

// The recent list is newest first and is kept across starts. Reopening an entry moves it to the
// front. An entry whose file is gone gives one message naming the file, leaves the list, and opens
// no tab.
TEST_F(EditorWindow, RecentFilesSurviveARestartAndAVanishedOneLeaves) {
    start();
    const QString a = writeFile("a.html", "A");
    const QString b = writeFile("b.html", "B");
    openThroughDialog(a);
    openThroughDialog(b);
    EXPECT_EQ(form->recentFiles(), QStringList({b, a}));
    quit();

    start();
    EXPECT_EQ(form->recentFiles(), QStringList({b, a}));
    // The second recent item carries the path of the second entry in its data, here a.
    EXPECT_EQ(find<QAction>("mmiRecent2")->data().toString(), a);
    click("mmiRecent2");
    EXPECT_EQ(form->ActiveMemo()->bytes(), "A");
    EXPECT_EQ(form->recentFiles(), QStringList({a, b}));

    QFile::remove(b);
    script.clear();
    // After a moved to the front, the second item now points at b, which was just deleted.
    click("mmiRecent2");
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains("b.html"));
    EXPECT_EQ(form->recentFiles(), QStringList({a}));
    EXPECT_EQ(form->NumberTabsVisible(), 1);
    quit();
    start();
    EXPECT_EQ(form->recentFiles(), QStringList({a}));
}

// The scripted file choice answers the save dialog with the path, and that path becomes the only
// recent entry.
TEST_F(EditorWindow, SavingAsPutsTheFileInTheRecentList) {
    start();
    type("new");
    const QString file = path("saved.html");
    script.file(wf::FileChoice{file, 0});
    click("mmiSaveAs");
    EXPECT_EQ(form->recentFiles(), QStringList({file}));
}

// A named file that does not exist still gets a tab with that path, shows no message, and is not
// created on disk. Saving it later writes to that path without asking for a name.
TEST_F(EditorWindow, CommandLineOpensEveryFileAndNamesForNewOnes) {
    const QString a = writeFile("a.html", "A");
    const QString b = writeFile("b.html", "B");
    const QString fresh = path("new.html");
    start({a, fresh, b});
    EXPECT_EQ(form->NumberTabsVisible(), 3);
    EXPECT_EQ(form->Document(0)->path(), a);
    EXPECT_EQ(form->Document(1)->path(), fresh);
    EXPECT_EQ(form->Document(2)->path(), b);
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(fresh));

    form->activateSlot(1);
    EXPECT_EQ(form->ActiveMemo()->bytes(), "");
    type("hello");
    click("sbSave");
    EXPECT_TRUE(script.eventsOf(wf::PromptEvent::Type::SaveFile).empty());
    EXPECT_EQ(readFile(fresh), "hello");
}

// Ten files on the command line open nine tabs. The tenth gives a single "no free slot" message.
TEST_F(EditorWindow, CommandLineOpensNineAndSaysSoAboutTheTenth) {
    QStringList args;
    for (int n = 1; n <= 10; ++n) args << writeFile(QString("f%1.html").arg(n), std::to_string(n));
    start(args);
    EXPECT_EQ(form->NumberTabsVisible(), 9);
    EXPECT_EQ(form->Document(8)->path(), args[8]);
    EXPECT_EQ(script.messages(), QStringList({qPath(noFreeSlotMessage())}));
}

// Runs the built program with each option, waiting up to 30 seconds. It checks the exit code and
// the start of what it prints on standard output.
TEST(EditorProgram, HelpAndVersionAnswerOnTheTerminal) {
    struct Case {
        const char* arg;
        const char* expected;
    };
    const Case cases[] = {{"--help", "Usage: wrenfold"},
                          {"--version", "wrenfold " WRENFOLD_VERSION}};
    for (const Case& c : cases) {
        QProcess run;
        run.start(QString(WF_BIN_DIR) + "/wrenfold", {c.arg});
        ASSERT_TRUE(run.waitForFinished(30000)) << c.arg;
        EXPECT_EQ(run.exitCode(), 0) << c.arg;
        EXPECT_TRUE(QString::fromUtf8(run.readAllStandardOutput()).startsWith(c.expected)) << c.arg;
    }
}

TEST_F(EditorWindow, PrintingOffersADialogThatWritesAPdf) {
    start();
    const QString file = writeFile("page.html", "<p>printed text</p>\r\n");
    openThroughDialog(file);
    const QString pdf = path("out.pdf");
    bool offered = false;
    // The scripted answer turns the printer into a PDF writer aimed at pdf, then accepts. If the
    // dialog is not a print dialog, it refuses it and the check below fails.
    script.dialog([&](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        offered = dialog != nullptr;
        if (!dialog) return false;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        return true;
    });
    click("sbPrint");
    ASSERT_TRUE(offered);
    const QString printed = pdfText(pdf);
    // The markup is printed as plain text. The page number and the file name must appear in the
    // output as well.
    EXPECT_TRUE(printed.contains("<p>printed text</p>")) << text(printed);
    EXPECT_TRUE(printed.contains("Page 1")) << text(printed);
    EXPECT_TRUE(printed.contains("page.html")) << text(printed);

    // Cancelled, nothing is printed.
    QFile::remove(pdf);
    click("sbPrint");
    EXPECT_FALSE(QFile::exists(pdf));
}

// Seven files are opened, then three more are dropped. The first two fill slots 7 and 8 and the
// third is refused with the "no free slot" message.
TEST_F(EditorWindow, FilesDroppedFromOutsideOpenUpToNine) {
    start();
    for (int n = 1; n <= 7; ++n) openThroughDialog(writeFile(QString("f%1.html").arg(n), "x"));
    const QString a = writeFile("drop/a.html", "dropped A");
    const QString b = writeFile("drop/b.html", "dropped B");
    const QString c = writeFile("drop/c.html", "dropped C");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
    QWidget* viewport = form->Memo(0)->viewport();
    // As the file manager drags: no source inside the program.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag must be accepted on entry, or a real drag would never deliver the drop.
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Earlier prompts are cleared so only the drop's messages are compared.
    script.clear();
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(form->NumberTabsVisible(), 9);
    EXPECT_EQ(form->Document(7)->path(), a);
    EXPECT_EQ(form->Document(8)->path(), b);
    EXPECT_EQ(script.messages(), QStringList({qPath(noFreeSlotMessage())}));
    // Nothing went into the document the drop landed on.
    EXPECT_EQ(form->Memo(0)->bytes(), "x");
}

// A drop on the tab bar opens the file in the active tab, just as a drop on an editor does.
TEST_F(EditorWindow, FilesDroppedFromOutsideOnTheTabsOpenToo) {
    start();
    const QString a = writeFile("drop/a.html", "dropped A");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a)});
    QWidget* tabs = form->pgcEdit()->tabBar();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tabs, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tabs, &drop);
    EXPECT_EQ(form->ActiveDocument()->path(), a);
    EXPECT_EQ(form->ActiveMemo()->bytes(), "dropped A");
    // Text dragged from elsewhere is no file: the tabs do not take it.
    QMimeData text;
    text.setText("just words");
    QDragEnterEvent words(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event is marked as not accepted first, so only the tab bar's own handler could accept
    // it.
    words.setAccepted(false);
    QCoreApplication::sendEvent(tabs, &words);
    EXPECT_FALSE(words.isAccepted());
}

// Pressing Find Next in one search dialog carries its text to the other dialog, in both
// directions.
TEST_F(EditorWindow, TheFindTextCarriesOverBetweenFindAndReplace) {
    start();
    type("alpha beta");
    click("sbFind");
    auto* find1 = form->FindDialog1();
    find1->findChild<QLineEdit*>("edtFindWhat")->setText("beta");
    find1->findChild<QPushButton*>("btnFindNext")->click();
    click("sbReplace");
    auto* replace1 = form->ReplaceDialog1();
    EXPECT_EQ(replace1->findText(), "beta");

    replace1->findChild<QLineEdit*>("edtFindWhat")->setText("alpha");
    replace1->findChild<QPushButton*>("btnFindNext")->click();
    click("sbFind");
    EXPECT_EQ(find1->findText(), "alpha");
}

// Creating, renaming and removing files in the panel's folder is reflected in the file list, kept
// sorted. Through every step, the selection stays on two.html.
TEST_F(EditorWindow, TheFileListFollowsTheDiskAndKeepsItsSelection) {
    writeFile("site/one.html", "1");
    writeFile("site/two.html", "2");
    start();
    form->setPanelFolder(QDir::cleanPath(path("site")));
    wf::FileListBox* list = form->FileListBox1();
    ASSERT_EQ(list->fileNames(), QStringList({"one.html", "two.html"}));
    list->setCurrentRow(1);
    ASSERT_EQ(list->fileName(), "two.html");

    struct Step {
        std::function<void()> change;
        QStringList names;
    };
    const Step steps[] = {
        {[&] { writeFile("site/new.html", "n"); }, {"new.html", "one.html", "two.html"}},
        {[&] { QFile::rename(path("site/one.html"), path("site/uno.html")); },
         {"new.html", "two.html", "uno.html"}},
        {[&] { QFile::remove(path("site/new.html")); }, {"two.html", "uno.html"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.names.join(' ').toStdString());
        step.change();
        // Waits for the system's notice of the change, however long it takes to come.
        for (int n = 0; n < 200 && list->fileNames() != step.names; ++n) QTest::qWait(25);
        EXPECT_EQ(list->fileNames(), step.names);
        EXPECT_EQ(list->fileName(), "two.html");
    }
}

// With the window at 900 by 700, the help window's frame centre must lie within 2 pixels, counting
// x and y together, of the window's centre.
TEST_F(EditorWindow, HelpOpensOverTheMiddleOfTheWindow) {
    start();
    form->setGeometry(200, 150, 900, 700);
    click("mmiHelp1");
    ASSERT_NE(form->helpWindow(), nullptr);
    const QPoint offset =
        form->helpWindow()->frameGeometry().center() - form->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

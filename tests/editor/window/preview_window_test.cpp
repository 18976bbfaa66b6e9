// The previews through the window: the preview window on a web engine (offscreen), checked
// through the loaded page itself, and the default browser through the scripted shell.
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

#include "editor/dialogs/cDlgBrowse.h"
#include "tests/support/window_fixture.h"

using namespace wrenfold;
using namespace wrenfold::test;
using wf::PromptEvent;

namespace {

// The engine runs without its sandbox and GPU process here: test machines and CI containers
// may lack the namespaces and the GPU they need. Set before the engine first starts.
[[maybe_unused]] const bool kEngineFlags = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    return true;
}();

// Loading waits without a time limit of its own; ctest's limit ends a hung run.
constexpr int kLoadWait = 60000;

// What the preview showed, read from the page before the window closed.
struct Seen {
    QString caption;
    bool backVisible = true;
    QString title;
    QVariant value;  // of the probe script
};

class Preview : public EditorWindow {
  protected:
    static TdlgBrowse& browser(QDialog& dialog) { return dynamic_cast<TdlgBrowse&>(dialog); }

    // Waits for the page being loaded; true when it loaded.
    static bool waitLoaded(QSignalSpy& spy) {
        if (spy.isEmpty() && !spy.wait(kLoadWait)) return false;
        return spy.takeFirst().at(0).toBool();
    }

    static QVariant run(QWebEngineView* view, const QString& script) {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kLoadWait)) << script.toStdString();
        return result;
    }

    // Scripts the next preview window: waits for its page, runs probe in it, closes it.
    void expectPreview(Seen& seen, const QString& probe) {
        script.dialog([&seen, probe](QDialog& dialog) {
            TdlgBrowse& dlg = browser(dialog);
            QSignalSpy loaded(dlg.htmlLite1(), &QWebEngineView::loadFinished);
            EXPECT_TRUE(waitLoaded(loaded));
            seen.caption = dlg.windowTitle();
            seen.backVisible = !dlg.sbBack()->isHidden();
            seen.title = dlg.htmlLite1()->title();
            seen.value = run(dlg.htmlLite1(), probe);
            return false;
        });
    }

    // Replaces the active document's text, as the keyboard would, marking it modified.
    void setText(const std::string& bytes) {
        form->ActiveMemo()->setBytes(bytes);
        ASSERT_TRUE(form->ActiveMemo()->isModified());
    }

    int dialogs() const {
        return static_cast<int>(script.eventsOf(PromptEvent::Type::Dialog).size());
    }
};

TEST_F(Preview, QuickViewShowsTheUnsavedTextOfANeverSavedDocument) {
    start();
    type(
        "<html><head><title>Draft</title></head><body><p id=p>Wrens nest low.</p></body>"
        "</html>");
    ASSERT_TRUE(form->ActiveMemo()->isModified());
    Seen seen;
    expectPreview(seen, "document.getElementById('p').textContent");
    click("mmiQuickView");
    ASSERT_EQ(dialogs(), 1);
    EXPECT_EQ(seen.caption, "");
    EXPECT_FALSE(seen.backVisible);
    EXPECT_EQ(seen.title, "Draft");
    EXPECT_EQ(seen.value.toString(), "Wrens nest low.");
    EXPECT_TRUE(script.messages().isEmpty());
    // Nothing was written beside the program.
    EXPECT_EQ(QDir(appDir).entryList(QDir::Files).size(), 3);
}

TEST_F(Preview, RelativePicturesAndStyleSheetsResolveAgainstTheDocumentsFolder) {
    start();
    writeFile("site/css/look.css", "p { color: rgb(1, 2, 3); }");
    const QString page = writeFile("site/pages/page.html", "saved text");
    QDir().mkpath(path("site/img"));
    QFile::copy(QString(WF_TEST_FIXTURES) + "/pictures/png_100x50.png", path("site/img/a.png"));
    openThroughDialog(page);
    setText(
        "<html><head><link rel=stylesheet href=\"../css/look.css\"></head><body>"
        "<p id=p>x</p><img id=i src=\"../img/a.png\"></body></html>");
    Seen seen;
    expectPreview(seen,
                  "document.getElementById('i').naturalWidth + ' ' + "
                  "getComputedStyle(document.getElementById('p')).color");
    click("mmiQuickView");
    EXPECT_EQ(seen.caption, page);
    EXPECT_EQ(seen.value.toString(), "100 rgb(1, 2, 3)");
    // The unsaved text was shown; the file on disk stayed as it was.
    EXPECT_EQ(readFile(page), "saved text");
}

// Pictures and style sheets beside the page load, but its scripts cannot read files.
TEST_F(Preview, APagesScriptsCannotReadTheFilesBesideIt) {
    start();
    writeFile("site/secret.txt", "secret");
    openThroughDialog(writeFile("site/page.html", "saved"));
    setText(
        "<title>wait</title><script>fetch('secret.txt').then(r => r.text())"
        ".then(t => { document.title = 'read ' + t; })"
        ".catch(() => { document.title = 'refused'; });</script>");
    QString title;
    script.dialog([&title](QDialog& dialog) {
        QWebEngineView* view = browser(dialog).htmlLite1();
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        EXPECT_TRUE(waitLoaded(loaded));
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->title() != "wait"; }, kLoadWait));
        title = view->title();
        return false;
    });
    click("mmiQuickView");
    EXPECT_EQ(title, "refused");
}

TEST_F(Preview, AnUntitledDocumentsPageReadsNothingFromDisk) {
    start();
    QFile::copy(QString(WF_TEST_FIXTURES) + "/pictures/png_100x50.png", path("b.png"));
    setText(("<img id=i src=\"" + path("b.png").toStdString() + "\">").c_str());
    Seen seen;
    expectPreview(seen, "document.getElementById('i').naturalWidth");
    click("mmiQuickView");
    EXPECT_EQ(seen.value.toInt(), 0);
}

TEST_F(Preview, APageOfManyMegabytesShowsWhole) {
    start();
    std::string text = "<html><body>";
    const std::string row = "<p>The wren is a small brown bird with a loud song.</p>\r\n";
    while (text.size() < 3'000'000) text += row;
    text += "<p id=end>last line</p></body></html>";
    setText(text);
    Seen seen;
    expectPreview(seen,
                  "document.getElementById('end').textContent + ' ' + "
                  "document.getElementsByTagName('p').length");
    click("mmiQuickView");
    const long rows = static_cast<long>((text.size() - 12) / row.size());
    EXPECT_EQ(seen.value.toString(), QString("last line %1").arg(rows + 1));
}

struct CharsetCase {
    const char* name;
    std::string bytes;  // the document, as the editor holds it
    const char* shown;  // the paragraph's text in the page
};

class PreviewCharset : public Preview, public testing::WithParamInterface<CharsetCase> {};

// The page reads as the editor shows the bytes, whatever charset it declares.
TEST_P(PreviewCharset, ThePageReadsAsTheEditorShowsIt) {
    const CharsetCase& c = GetParam();
    start();
    openThroughDialog(writeFile("page.html", c.bytes));
    // Both views: the editor's text, and the same file from disk.
    Seen memory, disk;
    expectPreview(memory, "document.getElementById('p').textContent");
    click("mmiQuickView");
    expectPreview(disk, "document.getElementById('p').textContent");
    click("mmiLinkView");
    EXPECT_EQ(memory.value.toString(), QString::fromUtf8(c.shown));
    EXPECT_EQ(disk.value.toString(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, PreviewCharset,
    testing::Values(CharsetCase{"Utf8DeclaringLatin1",
                                "<meta charset=\"iso-8859-1\"><p id=p>caf\xC3\xA9 \xE2\x82\xAC</p>",
                                "caf\xC3\xA9 \xE2\x82\xAC"},
                    CharsetCase{"Windows1252DeclaringUtf8",
                                "<meta charset=\"utf-8\"><p id=p>caf\xE9 \x80 \x93</p>",
                                "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C"},
                    CharsetCase{"Windows1252DeclaringNothing",
                                "<p id=p>\xAB"
                                "na\xEF"
                                "ve\xBB</p>",
                                "\xC2\xAB"
                                "na\xC3\xAF"
                                "ve\xC2\xBB"}),
    [](const testing::TestParamInfo<CharsetCase>& info) { return std::string(info.param.name); });

// The commands that show the saved file refuse while it has changes, and an untitled one.
struct RefusalCase {
    const char* command;
    const char* unsavedMessage;
};

class PreviewRefusal : public Preview, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PreviewRefusal, RefusesUnsavedChangesAndWorksAgainAfterSave) {
    const RefusalCase& c = GetParam();
    start();
    // Untitled and untouched: no file to show.
    click(c.command);
    EXPECT_EQ(script.messages(), QStringList({"Save the file first to view it from disk."}));
    EXPECT_EQ(script.beeps(), 1);

    const QString page = writeFile("site/page.html", "<title>Saved</title>");
    openThroughDialog(page);
    setText("<title>Changed</title>");
    script.clear();
    click(c.command);
    EXPECT_EQ(script.messages(), QStringList({c.unsavedMessage}));
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(script.eventsOf(PromptEvent::Type::ShellOpen).empty());
    EXPECT_EQ(dialogs(), 0);

    click("sbSave");
    script.clear();
    Seen seen;
    const bool browser = QString(c.command) != "mmiLinkView";
    if (!browser) expectPreview(seen, "document.title");
    click(c.command);
    EXPECT_TRUE(script.messages().isEmpty());
    if (browser) {
        const auto opened = script.eventsOf(PromptEvent::Type::ShellOpen);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].text, page);
        EXPECT_EQ(opened[0].initial, path("site"));
    } else {
        EXPECT_EQ(dialogs(), 1);
        EXPECT_EQ(seen.caption, page);
        EXPECT_TRUE(seen.backVisible);
        EXPECT_EQ(seen.value.toString(), "Changed");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PreviewRefusal,
    testing::Values(RefusalCase{"sbBrowser", "You must save changes before viewing."},
                    RefusalCase{"mmiDefault", "You must save changes before viewing."},
                    RefusalCase{"mmiLinkView",
                                "You must save file before viewing with this option."}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        return std::string(info.param.command);
    });

TEST_F(Preview, BackShowsThePageBeforeTheLastAndASecondBackChangesNothing) {
    start();
    for (const char* name : {"one", "two", "three"}) {
        const std::string next = name == std::string("one")   ? "two"
                                 : name == std::string("two") ? "three"
                                                              : "one";
        writeFile(QString("walk/%1.html").arg(name), "<title>" + std::string(name) +
                                                         "</title><a id=next href=\"" + next +
                                                         ".html\">next</a>");
    }
    openThroughDialog(path("walk/one.html"));
    QStringList titles;
    script.dialog([&titles](QDialog& dialog) {
        TdlgBrowse& dlg = browser(dialog);
        QWebEngineView* view = dlg.htmlLite1();
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        // Does what act does, waits for the page it leads to and notes its title.
        const auto step = [&](const std::function<void()>& act) {
            if (act) act();
            EXPECT_TRUE(waitLoaded(loaded));
            titles << view->title();
        };
        const auto follow = [view] { run(view, "document.getElementById('next').click()"); };
        const auto back = [&dlg] { dlg.sbBack()->click(); };
        step({});
        step(follow);  // two links followed
        step(follow);
        step(back);
        const int at = view->history()->currentItemIndex();
        back();  // stands at entry 1 already
        QCoreApplication::processEvents();
        EXPECT_TRUE(loaded.isEmpty());
        EXPECT_EQ(view->history()->currentItemIndex(), at);
        titles << view->title();
        // A link from there makes a new newest page; Back goes to the one it came from.
        step(follow);
        step(back);
        return false;
    });
    click("mmiLinkView");
    EXPECT_EQ(titles, QStringList({"one", "two", "three", "two", "two", "three", "two"}));
}

TEST_F(Preview, OpensAtTheDocumentAreasSizeCentredAnd640x480SizesTheWholeWindow) {
    start();
    form->resize(900, 700);
    QSize opened, after;
    QPoint centre, screenCentre;
    script.dialog([&](QDialog& dialog) {
        TdlgBrowse& dlg = browser(dialog);
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        opened = dlg.frameGeometry().size();
        centre = dlg.frameGeometry().center();
        screenCentre = dlg.screen()->availableGeometry().center();
        dlg.sb640480()->click();
        after = dlg.frameGeometry().size();
        EXPECT_TRUE(dlg.htmlLite1()->hasFocus() ||
                    dlg.htmlLite1()->isAncestorOf(QApplication::focusWidget()));
        return false;
    });
    click("mmiQuickView");
    EXPECT_EQ(opened, form->pgcEdit()->size());
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(after, QSize(640, 480));
}

}  // namespace

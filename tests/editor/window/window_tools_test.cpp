// The highlighter menu, printing, help, the about box and the two programs the window starts.
#include "tests/support/window_fixture.h"

#include "editor/dialogs/cabout.h"
#include "editor/window/cwrenfold_print.h"
#include "platform/ui/HelpWindow.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

using namespace wrenfold;
using namespace wrenfold::test;
using wf::PromptEvent;

namespace {

// Keeps trimmed, non-blank lines, so spacing in the text taken from the PDF does not matter.
QStringList nonEmptyLines(const QString& text) {
    QStringList out;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) out << line.trimmed();
    return out;
}

}  // namespace

// The highlighter belongs to the slot, not the file: each menu choice changes only the active
// memo.
TEST_F(EditorWindow, AHighlighterChoiceStaysWithItsTab) {
    start();
    openThroughDialog(writeFile("a.html", "<P>a"));
    openThroughDialog(writeFile("b.pas", "begin end."));
    // b.pas was opened last, so slot 1 is active and takes None.
    click("mmiHighlightNone");
    EXPECT_EQ(form->Memo(1)->highlighter(), Highlighter::None);
    EXPECT_EQ(form->Memo(0)->highlighter(), Highlighter::Html);

    form->activateSlot(0);
    click("C1");
    EXPECT_EQ(form->Memo(0)->highlighter(), Highlighter::Cpp);
    EXPECT_EQ(form->Memo(1)->highlighter(), Highlighter::None);

    // Closing the document and opening another in the same tab keeps the tab's choice.
    form->activateSlot(1);
    click("sbClose");
    openThroughDialog(writeFile("c.pas", "x"));
    // Closing slot 1 frees it and the next open lands there, so the None chosen earlier still
    // applies to c.pas.
    ASSERT_EQ(form->activeSlot(), 1);
    EXPECT_EQ(form->Memo(1)->highlighter(), Highlighter::None);
    click("mmiHIghlightOOP");
    EXPECT_EQ(form->Memo(1)->highlighter(), Highlighter::Pascal);
    click("mmiHighlighterHTML");
    EXPECT_EQ(form->Memo(1)->highlighter(), Highlighter::Html);
}

// An untitled document prints with no header line; a named one prints its full path above the
// text. Both end with "Page 1".
TEST_F(EditorWindow, PrintingPutsThePathInTheHeaderAndThePageInTheFooter) {
    const QString named = writeFile("site/page.html", "<P>Hello printed world");
    struct Case {
        bool untitled;
        QStringList lines;
    };
    const Case cases[] = {
        {true, {"Draft text", "Page 1"}},
        {false, {named, "<P>Hello printed world", "Page 1"}},
    };
    for (const Case& c : cases) {
        start();
        if (c.untitled)
            form->ActiveMemo()->setBytes("Draft text");
        else
            openThroughDialog(named);
        script.clear();
        const QString pdf = path("out.pdf");
        {
            DocumentPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            form->printTo(printer);
        }
        EXPECT_EQ(nonEmptyLines(pdfText(pdf)), c.lines);
        EXPECT_TRUE(script.events().empty());
        // The PDF is removed so the next case starts without it.
        QFile::remove(pdf);
        quit();
    }
}

// 150 lines do not fit on one page, so a second page number must appear and the last line must not
// be lost.
TEST_F(EditorWindow, ALongDocumentNumbersEveryPage) {
    start();
    std::string text;
    for (int i = 1; i <= 150; ++i) text += "line " + std::to_string(i) + "\r\n";
    form->ActiveMemo()->setBytes(text);
    {
        DocumentPrinter printer;  // the file is complete when the printer goes
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("long.pdf"));
        form->printTo(printer);
    }
    const QStringList lines = nonEmptyLines(pdfText(path("long.pdf")));
    EXPECT_TRUE(lines.contains("Page 1"));
    EXPECT_TRUE(lines.contains("Page 2"));
    EXPECT_TRUE(lines.contains("line 150"));
}

// Help opens a window even when wrenfold.hlp is missing and puts the missing-file text in its
// browser.
TEST_F(EditorWindow, HelpShowsTheManualOrSaysItIsMissing) {
    start();
    click("mmiHelp1");
    wf::HelpWindow* help = form->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->fileFound());
    EXPECT_EQ(help->fileName(), path("wrenfold.hlp"));
    EXPECT_EQ(help->browser()->toPlainText(), wf::HelpWindow::missingFileText(path("wrenfold.hlp")));
    EXPECT_TRUE(script.events().empty());  // the window reports it, not a message box

    writeFile("wrenfold.hlp", "<html><head><title>Manual</title></head><body><h1>Menus</h1>"
                              "<p>The File menu.</p></body></html>");
    // A second click reuses the same window and reloads the file, which is now found. The window
    // title is taken from the HTML title.
    click("mmiHelp1");
    EXPECT_EQ(form->helpWindow(), help);
    EXPECT_TRUE(help->fileFound());
    EXPECT_TRUE(help->browser()->toPlainText().contains("The File menu."));
    EXPECT_EQ(help->windowTitle(), "Manual");
}

TEST_F(EditorWindow, TheShippedManualCoversTheMenusAndSheets) {
    // The manual next to the built program must mention every menu and every toolbar sheet
    // caption.
    QFile manual(QString(WF_BIN_DIR) + "/wrenfold.hlp");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << manual.fileName().toStdString();
    const QString text = QString::fromUtf8(manual.readAll());
    for (const char* topic : {"File menu", "Edit menu", "Search menu", "Browse menu", "Tools menu",
                              "Help menu", "Standard", "Fonts", "Lists", "Tables", "Frames",
                              "Advanced", "Tag List", "Style Sheets", "Custom"})
        EXPECT_TRUE(text.contains(topic)) << topic;
}

TEST_F(EditorWindow, AboutBoxShowsTheProgramAndVersion) {
    start();
    QStringList labels;
    QString caption;
    // The handler records the dialog's title and its non-empty label texts in child order.
    script.dialog([&](QDialog& box) {
        caption = box.windowTitle();
        for (QLabel* label : box.findChildren<QLabel*>())
            if (!label->text().isEmpty()) labels << label->text();
        return true;
    });
    click("mmiAbout");
    ASSERT_EQ(script.eventsOf(PromptEvent::Type::Dialog).size(), 1u);
    // The recorded event carries "AboutBox", which differs from the window title checked next.
    EXPECT_EQ(script.events()[0].caption, "AboutBox");
    EXPECT_EQ(caption, "About Wrenfold HTML Editor");
    ASSERT_GE(labels.size(), 4);
    // The first three labels give the program and version; the last one holds the manual link
    // text.
    EXPECT_EQ(labels.mid(0, 3), QStringList({"Wrenfold", "HTML Editor", "Version 2.8"}));
    EXPECT_TRUE(labels.last().contains(TAboutBox::manualLinkText()));
}

TEST_F(EditorWindow, AboutBoxLinkShowsTheInstalledManual) {
    start();
    // The handler reports success only if activating the link left the box accepted.
    script.dialog([](QDialog& box) {
        auto* link = box.findChild<QLabel*>("WebLink");
        if (!link) return false;
        emit link->linkActivated("manual");  // as a click on the link does
        return box.result() == QDialog::Accepted;
    });
    click("mmiAbout");
    ASSERT_NE(form->helpWindow(), nullptr);
    EXPECT_TRUE(form->helpWindow()->isVisible());
    EXPECT_TRUE(script.eventsOf(PromptEvent::Type::ShellOpen).empty());
}

TEST_F(EditorWindow, FtpStartsTheClientFromTheProgramFolderUnchecked) {
    start();
    // The start is scripted to fail, to show that no message follows for FTP.
    script.shellResult(false);  // missing: nothing to say
    click("mmiFTP");
    const auto started = script.eventsOf(PromptEvent::Type::StartProgram);
    ASSERT_EQ(started.size(), 1u);
    // The client path is appDir followed directly by "sorxfer", with an empty initial value.
    EXPECT_EQ(started[0].text, appDir + "sorxfer");
    EXPECT_EQ(started[0].initial, "");
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(EditorWindow, LaunchExplorerOpensThePanelsFolderAndReportsAFailure) {
    writeFile("site/x.html", "");
    start();
    // The file manager is opened on the panel's folder as set, and a successful start shows
    // nothing.
    form->setPanelFolder(path("site"));
    click("mmiexplore");
    auto opened = script.eventsOf(PromptEvent::Type::FileManager);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, path("site"));
    EXPECT_TRUE(script.messages().isEmpty());

    // Unlike FTP, a failed start here raises an error message.
    script.shellResult(false);
    click("mmiexplore");
    EXPECT_EQ(script.messages(), QStringList({"Explorer failed to execute!"}));
    EXPECT_EQ(script.events().back().kind, wf::MsgKind::Error);
}

TEST_F(EditorWindow, ExitClosesTheWindow) {
    start();
    // Exit leaves the main window hidden.
    click("Exit1");
    EXPECT_FALSE(form->isVisible());
}

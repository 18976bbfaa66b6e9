// The document slots through the window: Open, the already-open rule, Close with its
// question, Save and Save As, and the Save button following the modified flag.
#include "tests/support/window_fixture.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace wrenfold;
using namespace wrenfold::test;
using wf::Answer;
using wf::FileChoice;
using wf::PromptEvent;

// Fixture for the document-slot tests. It adds helpers that open three files through the scripted
// dialog, script the answer to the changed-on-disk question, and pick the save questions out of
// the recorded prompts.
class DocumentSlots : public EditorWindow {
protected:
    // Files a.html, b.html, c.html open in tabs 1 .. 3, each typed in when modified is set.
    void openThree(bool modified) {
        // Each file goes to the next free slot. The first lands in slot 0 only because that slot
        // is still the untouched Untitled one, as the first test below checks.
        for (const char* name : {"a.html", "b.html", "c.html"}) {
            openThroughDialog(writeFile(name, std::string("text of ") + name));
            // The typed "x" lands before the loaded text, so a saved file reads "xtext of a.html";
            // the quit tests rely on that.
            if (modified) type("x");
        }
        // Dropping the three open-dialog events lets each test count only the prompts raised by
        // its own actions.
        script.clear();
    }
    // The next question about a file changed on disk is answered Overwrite.
    void overwriteOutsideChange() {
        script.dialog([](QDialog& box) {
            // The Overwrite button is looked up by its object name inside whatever dialog the
            // window shows next.
            box.findChild<QAbstractButton*>("btnOverwrite")->click();
            return true;
        });
    }
    // Returns the text of each Yes/No/Cancel message in the order shown, which keeps the
    // save-before-close questions and leaves out beeps, dialogs and messages with other buttons.
    QStringList questions() const {
        QStringList out;
        for (const PromptEvent& e : script.eventsOf(PromptEvent::Type::Message))
            if (e.buttons == wf::MsgButtons::YesNoCancel) out << e.text;
        return out;
    }
};

// Opening a file while slot 0 holds an untouched Untitled document reuses that slot instead of
// showing a second tab. The tab shows the bare file name, while the hidden edit keeps the full
// path.
TEST_F(DocumentSlots, TheFirstFileTakesTheUntouchedUntitledTab) {
    start();
    openThroughDialog(writeFile("a.html", "aaa"));
    EXPECT_EQ(tabText(0), "a.html");
    EXPECT_EQ(form->Edit(0)->text(), path("a.html"));
    EXPECT_EQ(form->NumberTabsVisible(), 1);
    EXPECT_EQ(form->ActiveMemo(), form->Memo(0));
    EXPECT_FALSE(form->sbSave()->isEnabled());
}

TEST_F(DocumentSlots, AfterTypingInTheUntitledTabTheNextFileGoesToTabTwo) {
    start();
    // Typing marks slot 0 modified, so it can no longer be reused and keeps its text.
    type("draft");
    openThroughDialog(writeFile("a.html", "aaa"));
    EXPECT_TRUE(tabShown(0));
    // A modified document's tab caption ends in " *".
    EXPECT_EQ(tabText(0), "Untitled *");
    EXPECT_EQ(tabText(1), "a.html");
    EXPECT_EQ(form->activeSlot(), 1);
    EXPECT_EQ(form->Memo(1)->bytes(), "aaa");
}

// There are only nine slots, so after nine opens the tenth is refused with a beep and a plain
// notice, leaving every slot and the active one as they were.
TEST_F(DocumentSlots, TheTenthFileIsRefused) {
    start();
    for (int n = 1; n <= 9; ++n)
        openThroughDialog(writeFile(QString("%1.html").arg(n), std::to_string(n)));
    EXPECT_EQ(form->NumberTabsVisible(), 9);
    // Activating slot 4 first shows that the refusal does not move the active slot.
    form->activateSlot(4);
    script.clear();
    openThroughDialog(writeFile("ten.html", "10"));
    ASSERT_EQ(script.messages(), QStringList({"Sorry, Only 9 files open at a time."}));
    ASSERT_EQ(script.events().size(), 3u);  // the dialog, the beep, the notice
    EXPECT_EQ(script.events()[1].type, PromptEvent::Type::Beep);
    EXPECT_EQ(script.events()[2].kind, wf::MsgKind::Plain);
    EXPECT_EQ(form->activeSlot(), 4);
    // Slot n still holds file n+1: slot 0 has 1.html and slot 8 has 9.html.
    for (int n = 0; n < 9; ++n) EXPECT_EQ(form->Edit(n)->text(), path(QString("%1.html").arg(n + 1)));
}

// The already-open check compares file names only, not folders, so b/index.html matches the open
// a/index.html.
TEST_F(DocumentSlots, AFileOfAnOpenFilesNameIsNotOpenedAgain) {
    start();
    openThroughDialog(writeFile("a/index.html", "first"));
    openThroughDialog(writeFile("other.html", "other"));
    script.clear();

    openThroughDialog(writeFile("b/index.html", "second"));
    EXPECT_EQ(script.messages(), QStringList({"A file named \"index.html\" is already open."}));
    EXPECT_EQ(script.beeps(), 1);
    // The matching tab is activated instead. The active slot moves from 1, where other.html was
    // opened, back to 0, whose text is still "first".
    EXPECT_EQ(form->activeSlot(), 0);
    EXPECT_EQ(form->ActiveMemo()->bytes(), "first");
    EXPECT_EQ(form->NumberTabsVisible(), 2);

    // Another case is another name.
    script.clear();
    // The comparison is case-sensitive, so Index.html is a new name and takes slot 2.
    openThroughDialog(writeFile("a/Index.html", "third"));
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(form->NumberTabsVisible(), 3);
    EXPECT_EQ(tabText(2), "Index.html");
}

// Typing first makes slot 1 the target of the open, so the checks on slot 1 show that a failed
// read leaves it empty and hidden.
TEST_F(DocumentSlots, AFileThatCannotBeReadChangesNothing) {
    start();
    type("draft");
    // The open dialog's folder is kept here to show that a failed read does not move it.
    const QString before = form->openDialog().folder;
    openThroughDialog(path("sub/missing.html"));
    const QStringList messages = script.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(script.events().back().kind, wf::MsgKind::Error);
    EXPECT_TRUE(messages[0].contains(path("sub/missing.html"))) << messages[0].toStdString();
    EXPECT_EQ(form->NumberTabsVisible(), 1);
    EXPECT_EQ(form->Memo(1)->bytes(), "");
    EXPECT_EQ(form->Edit(1)->text(), "");
    EXPECT_EQ(form->openDialog().folder, before);
    // Save stays enabled because the unsaved draft in slot 0 is still the active document.
    EXPECT_TRUE(form->sbSave()->isEnabled());
}

TEST_F(DocumentSlots, OpenDialogOffersItsFiltersAndKeepsTheLastChoice) {
    start();
    // The second argument is the filter index picked in the dialog, and the next dialog should
    // come back with it.
    openThroughDialog(writeFile("docs/a.txt", "t"), 1);
    // A null choice cancels the next dialog, so only the request it was given is inspected.
    script.file(std::nullopt);
    click("mmiOpen");
    const wf::FileDialogRequest& r = script.lastFileRequest();
    ASSERT_EQ(r.filters.size(), 4u);
    EXPECT_EQ(r.filters[0].description, "HTML Files (*.html,*.htm)");
    EXPECT_EQ(r.filters[0].patterns, "*.html;*.htm");
    EXPECT_EQ(r.filters[3].description, "*.*");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.fileName, "a.txt");
    // The dialog reopens on the last file's name and folder, with the folder ending in a
    // separator.
    EXPECT_EQ(r.folder, path("docs/"));
}

// With a, b and c in slots 0 to 2 and b active, each close hides and empties a slot and activates
// a neighbour. Nothing is asked because no document is modified.
TEST_F(DocumentSlots, ClosingActivatesTheTabThatTakesItsPlace) {
    start();
    openThree(false);
    form->activateSlot(1);
    click("sbClose");
    EXPECT_FALSE(tabShown(1));
    EXPECT_EQ(tabText(1), "Untitled");
    EXPECT_EQ(form->Edit(1)->text(), "");
    EXPECT_EQ(form->Memo(1)->bytes(), "");
    EXPECT_EQ(form->activeSlot(), 2);  // the one to its right

    click("mmiClose");                 // the rightmost: the new rightmost follows
    // Slot 1 is already hidden, so closing slot 2 makes slot 0 active, the rightmost slot still
    // shown.
    EXPECT_EQ(form->activeSlot(), 0);
    click("sbClose");                  // the only one: tab 1 again, empty
    // The last document is never hidden: slot 0 stays shown and is reset to an empty Untitled.
    EXPECT_TRUE(tabShown(0));
    EXPECT_EQ(tabText(0), "Untitled");
    EXPECT_EQ(form->Edit(0)->text(), "");
    EXPECT_EQ(form->NumberTabsVisible(), 1);
    EXPECT_TRUE(script.events().empty());
}

// The question calls an unsaved document "Untitled". Answering No discards the text and clears the
// modified flag, which disables Save.
TEST_F(DocumentSlots, ClosingAModifiedUntitledDocumentAsksUnderTheNameUntitled) {
    start();
    type("draft");
    script.answer(Answer::No);
    click("sbClose");
    EXPECT_EQ(questions(), QStringList({"Untitled has been changed, Save?"}));
    // The beep comes before the warning-kind question.
    EXPECT_EQ(script.events()[0].type, PromptEvent::Type::Beep);
    EXPECT_EQ(script.events()[1].kind, wf::MsgKind::Warning);
    EXPECT_EQ(form->Memo(0)->bytes(), "");
    EXPECT_FALSE(form->Memo(0)->isModified());
    EXPECT_FALSE(form->sbSave()->isEnabled());
}

// close() asks about modified documents from the rightmost slot down. c is asked first and
// answered No, which discards it and closes slot 2. Cancel at b stops the quit, so a is never
// asked and close() returns false.
TEST_F(DocumentSlots, CancelAtTheSecondOfThreeQuestionsStopsTheQuitWithTheFirstClosed) {
    start();
    openThree(true);
    script.answer(Answer::No);
    script.answer(Answer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(questions(), QStringList({"c.html has been changed, Save?",
                                        "b.html has been changed, Save?"}));
    EXPECT_FALSE(tabShown(2));
    EXPECT_TRUE(tabShown(1));
    EXPECT_TRUE(tabShown(0));
    EXPECT_EQ(readFile(path("c.html")), "text of c.html");  // discarded as answered
    // The slot whose question was cancelled becomes the active one.
    EXPECT_EQ(form->activeSlot(), 1);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DocumentSlots, YesSavesEachDocumentOnTheWayOut) {
    start();
    openThree(true);
    for (int i = 0; i < 3; ++i) script.answer(Answer::Yes);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(questions().size(), 3);
    // Yes saves each document before it is closed, with the typed "x" ahead of the loaded text.
    EXPECT_EQ(readFile(path("a.html")), "xtext of a.html");
    EXPECT_EQ(readFile(path("c.html")), "xtext of c.html");
}

TEST_F(DocumentSlots, QuittingWithNothingModifiedAsksNothing) {
    start();
    openThree(false);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(script.events().empty());
}

// An untitled document has no file to save to, so Yes opens the Save As dialog. Cancelling it
// aborts the quit and keeps both the text and its modified flag.
TEST_F(DocumentSlots, YesFollowedByACancelledSaveAsKeepsTheDocument) {
    start();
    type("precious");
    script.answer(Answer::Yes);
    script.file(std::nullopt);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(script.eventsOf(PromptEvent::Type::SaveFile).size(), 1u);
    EXPECT_TRUE(tabShown(0));
    EXPECT_EQ(form->Memo(0)->bytes(), "precious");
    EXPECT_TRUE(form->Memo(0)->isModified());
}

// Yes leads to a save that fails, and the failure stops the quit with the document still shown and
// modified.
TEST_F(DocumentSlots, ASaveThatFailsDuringTheQuitStopsIt) {
    start();
    openThroughDialog(writeFile("site/a.html", "old"));
    type("new ");
    // The folder has gone and a file of its name stands there: nothing can be written.
    QDir(path("site")).removeRecursively();
    writeFile("site", "a file");
    script.answer(Answer::Yes);
    // Any question about the file changing on disk is answered Overwrite, so the write itself is
    // tried.
    overwriteOutsideChange();
    EXPECT_FALSE(form->close());
    const QStringList messages = script.messages();
    // Two messages appear: the save question, then the write error naming the file's path.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(path("site/a.html"))) << messages[1].toStdString();
    EXPECT_EQ(script.events().back().kind, wf::MsgKind::Error);
    EXPECT_TRUE(tabShown(0));
    EXPECT_TRUE(form->Memo(0)->isModified());
    EXPECT_TRUE(form->sbSave()->isEnabled());
    EXPECT_EQ(readFile(path("site")), "a file");
}

// Save writes the bytes as they stand, CRLF included, then clears the modified flag and disables
// Save without any prompt.
TEST_F(DocumentSlots, SaveWritesExactlyTheTextAndClearsTheButton) {
    start();
    openThroughDialog(writeFile("a.html", "line 1\r\nline 2"));
    script.clear();
    // Moving the caret to the end makes "!" an append instead of an insert before the text.
    form->ActiveMemo()->setSelStart(form->ActiveMemo()->documentLength());
    type("!");
    EXPECT_TRUE(form->sbSave()->isEnabled());
    click("sbSave");
    EXPECT_EQ(readFile(path("a.html")), "line 1\r\nline 2!");
    EXPECT_FALSE(form->sbSave()->isEnabled());
    EXPECT_FALSE(form->ActiveMemo()->isModified());
    EXPECT_TRUE(script.events().empty());
}

TEST_F(DocumentSlots, SaveOfADocumentWithoutAFileNameAsksForOne) {
    // An empty path and a path ending in "Untitled" both count as having no file name. In both
    // cases Save shows the Save As dialog once, and "new" under filter 0 is written as new.html.
    for (const char* name : {"", "Untitled"}) {
        start();
        form->ActiveFileEdit()->setText(name[0] ? path(name) : QString());
        type("text");
        script.file(FileChoice{path("new"), 0});
        click("mmiSave");
        EXPECT_EQ(script.eventsOf(PromptEvent::Type::SaveFile).size(), 1u) << name;
        EXPECT_EQ(readFile(path("new.html")), "text");
        EXPECT_EQ(tabText(0), "new.html");
        // Removing new.html keeps the next pass from meeting an overwrite question.
        QFile::remove(path("new.html"));
        script.clear();
        quit();
    }
}

TEST_F(DocumentSlots, ASaveThatFailsKeepsTheFormerState) {
    start();
    openThroughDialog(writeFile("a.html", "old"));
    type("x");
    QFile::remove(path("a.html"));
    QDir(appDir).mkdir("a.html");  // a folder now stands where the file was
    script.clear();
    overwriteOutsideChange();
    click("sbSave");
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(path("a.html")));
    EXPECT_TRUE(form->sbSave()->isEnabled());
    EXPECT_TRUE(form->ActiveMemo()->isModified());
    EXPECT_EQ(form->ActiveFileEdit()->text(), path("a.html"));
    EXPECT_EQ(tabText(0), "a.html *");
}

TEST_F(DocumentSlots, SaveAsNamesTheFileByTheChosenFilter) {
    struct Case {
        const char* chosen;
        int filter;
        const char* written;
    };
    // With no extension in the chosen name, filter 0 adds .html, filter 1 adds .htm and filter 2
    // adds .txt. "page.txt" keeps its own extension even under filter 0.
    const Case cases[] = {
        {"page", 1, "page.htm"}, {"page.txt", 0, "page.txt"}, {"page", 0, "page.html"},
        {"notes", 2, "notes.txt"}};
    for (const Case& c : cases) {
        start();
        type("body");
        script.file(FileChoice{path(QString("out/") + c.chosen), c.filter});
        // The out folder is made before the click so the write has a folder to go to.
        QDir(appDir).mkpath("out");
        click("mmiSaveAs");
        EXPECT_EQ(readFile(path(QString("out/") + c.written)), "body") << c.written;
        EXPECT_EQ(form->ActiveFileEdit()->text(), path(QString("out/") + c.written));
        EXPECT_EQ(tabText(0), c.written);
        EXPECT_FALSE(form->sbSave()->isEnabled());
        EXPECT_TRUE(script.messages().isEmpty());
        // The Save dialog now starts in the folder just saved into.
        EXPECT_EQ(form->saveDialog().folder, path("out/"));
        QDir(path("out")).removeRecursively();
        script.clear();
        quit();
    }
}

TEST_F(DocumentSlots, SaveAsAsksBeforeOverwriting) {
    // Each answer meets an existing page.html holding "old". Only Yes writes, renames the tab and
    // disables Save; No and Cancel leave the file on disk and the modified Untitled document as
    // they were.
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        // Writing the file on each pass restores "old" after the Yes pass wrote "new".
        const QString target = writeFile("page.html", "old");
        start();
        type("new");
        script.file(FileChoice{path("page"), 0});
        script.answer(answer);
        click("mmiSaveAs");
        EXPECT_EQ(script.messages(), QStringList({"page.html already exists, Overwrite?"}));
        const bool yes = answer == Answer::Yes;
        EXPECT_EQ(readFile(target), yes ? "new" : "old");
        EXPECT_EQ(form->ActiveFileEdit()->text(), yes ? target : QString());
        EXPECT_EQ(tabText(0), yes ? "page.html" : "Untitled *");
        EXPECT_EQ(form->sbSave()->isEnabled(), !yes);
        script.clear();
        quit();
    }
}

// The panel refresh is requested only when Save As creates a file. The first save creates
// one.html; the second overwrites it after a Yes and requests nothing.
TEST_F(DocumentSlots, SaveAsOfANewFileAsksTheFilePanelToShowIt) {
    start();
    int refreshes = 0;
    QObject::connect(form.get(), &TForm1::fileListRefreshRequested, [&] { ++refreshes; });
    type("a");
    script.file(FileChoice{path("one"), 0});
    click("mmiSaveAs");
    EXPECT_EQ(refreshes, 1);
    script.file(FileChoice{path("one"), 0});
    script.answer(Answer::Yes);
    click("mmiSaveAs");
    EXPECT_EQ(refreshes, 1);  // an overwritten file was listed already
}

// Save reflects the active document's modified flag and is re-read on each tab change; here slot 1
// is modified and slot 0 is not.
TEST_F(DocumentSlots, SaveButtonFollowsTheActiveDocumentsFlag) {
    start();
    openThroughDialog(writeFile("a.html", "a"));
    openThroughDialog(writeFile("b.html", "b"));
    EXPECT_FALSE(form->sbSave()->isEnabled());
    type("typed");
    EXPECT_TRUE(form->sbSave()->isEnabled());
    form->pgcEdit()->setCurrentIndex(0);  // as a click on the tab does
    EXPECT_EQ(form->ActiveMemo(), form->Memo(0));
    EXPECT_FALSE(form->sbSave()->isEnabled());
    form->pgcEdit()->setCurrentIndex(1);
    EXPECT_TRUE(form->sbSave()->isEnabled());
    click("sbSave");
    // Switching away and back after the save shows that the flag itself was cleared, not just the
    // button.
    form->pgcEdit()->setCurrentIndex(0);
    form->pgcEdit()->setCurrentIndex(1);
    EXPECT_FALSE(form->sbSave()->isEnabled());
}

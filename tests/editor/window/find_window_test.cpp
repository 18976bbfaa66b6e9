// Find, replace and the Edit menu in a real main window: the dialogs are opened from the
// toolbar, filled and pressed through their controls, F3 is a key press, and every message
// and beep goes to the scripted prompter.
#include "editor/document/DocumentEditor.h"
#include "editor/window/cwrenfold.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

using wrenfold::DocumentEditor;
using wrenfold::TForm1;

// Each text is compared whole with what the prompter records; %1 takes the searched text, so
// kNotFound.arg("ab") is the exact message after a failed search for ab.
const QString kNotFound = QStringLiteral("\"%1\" not found.");
const QString kComplete = QStringLiteral("Search from Cursor to End of File Complete.");

// Each test gets a fresh main window over a temporary application folder and an empty scripted
// prompter, so event counts in a test start from zero.
class FindWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appDir = dir.path() + "/";
        // TForm1 is built on appDir, so the three list files are created there, empty, before the
        // window is constructed.
        for (const char* list : {"tag.lst", "attrib.lst", "spc.lst"}) {
            QFile f(appDir + list);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        form = std::make_unique<TForm1>(appDir, QStringList());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Clearing the clipboard makes Paste start disabled, which
        // EditMenuFollowsTheSelectionAndTheClipboard relies on.
        QGuiApplication::clipboard()->clear();
    }
    // Resetting form here destroys the window while the temporary folder it was built on still
    // exists.
    void TearDown() override { form.reset(); }

    // Every helper works on whichever tab is active, so after OpenNewFile they act on the new
    // document.
    DocumentEditor* memo() const { return form->ActiveMemo(); }

    void setDocument(const std::string& text, long start = 0, long length = 0) {
        memo()->setBytes(text);
        memo()->setSelStart(start);
        memo()->setSelLength(length);
    }

    // Start and signed length are compared together, so a forward and a backward selection of the
    // same bytes differ: Sel{2, -2} and Sel{0, 2} both cover bytes 0 to 2.
    struct Sel {
        long s, l;
        bool operator==(const Sel&) const = default;
    };
    Sel sel() const { return {memo()->selStart(), memo()->selLength()}; }

    template <typename T>
    T* named(QObject* root, const char* name) const {
        // Looked up by object name anywhere under root; a missing object records a failure naming
        // it and yields null.
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QDialog* dialog(const char* name) const { return named<QDialog>(form.get(), name); }

    void clickButton(QObject* root, const char* name) const {
        auto* b = named<QAbstractButton>(root, name);
        ASSERT_NE(b, nullptr);
        // These ASSERTs return only from this helper; a disabled button fails the test instead of
        // being clicked without effect.
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Opens a dialog from its toolbar button and fills it.
    QDialog* openFind(const QString& text, bool down = true, bool matchCase = false,
                      bool wholeWord = false) {
        // FindDialog1 already exists under the window before it is first opened, so the fields set
        // here are still there after Cancel hides it.
        clickButton(form.get(), "sbFind");
        QDialog* d = dialog("FindDialog1");
        EXPECT_TRUE(d->isVisible());
        named<QLineEdit>(d, "edtFindWhat")->setText(text);
        named<QRadioButton>(d, down ? "rbDown" : "rbUp")->setChecked(true);
        named<QCheckBox>(d, "cbMatchCase")->setChecked(matchCase);
        named<QCheckBox>(d, "cbWholeWord")->setChecked(wholeWord);
        return d;
    }
    QDialog* openReplace(const QString& what, const QString& with, bool matchCase = false,
                         bool wholeWord = false) {
        clickButton(form.get(), "sbReplace");
        QDialog* d = dialog("ReplaceDialog1");
        EXPECT_TRUE(d->isVisible());
        named<QLineEdit>(d, "edtFindWhat")->setText(what);
        named<QLineEdit>(d, "edtReplaceWith")->setText(with);
        named<QCheckBox>(d, "cbMatchCase")->setChecked(matchCase);
        named<QCheckBox>(d, "cbWholeWord")->setChecked(wholeWord);
        return d;
    }

    void pressF3() const {
        // The window is activated first so that the F3 press reaches the editor.
        form->activateWindow();
        QTest::keyClick(memo(), Qt::Key_F3);
    }

    // Opens the Edit menu (which sets its items) and closes it again.
    void openEditMenu() const {
        auto* menu = named<QMenu>(form->menuBar(), "mmiEdit");
        // processEvents lets the menu's show handling run before the menu is hidden again.
        menu->popup(form->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        menu->hide();
    }
    bool itemEnabled(const char* name) const { return named<QAction>(form.get(), name)->isEnabled(); }

    // dir is declared before form, so the window is destroyed before the folder even without
    // TearDown.
    QTemporaryDir dir;
    QString appDir;
    wf::ScriptedPrompter script;
    std::unique_ptr<TForm1> form;
};

TEST_F(FindWindow, FindNextThenF3ThenNotFoundAfterABeep) {
    setDocument("ab ab");
    QDialog* d = openFind("ab");
    clickButton(d, "btnFindNext");
    // A forward find leaves the caret at the end of the match with a negative length: the first ab
    // at 0..2 gives Sel{2, -2}.
    EXPECT_EQ(sel(), (Sel{2, -2}));
    EXPECT_TRUE(d->isVisible()) << "the dialog is modeless and stays open";
    pressF3();
    // F3 repeats the search from the caret: the second ab at 3..5 gives Sel{5, -2}, with no beep
    // or message.
    EXPECT_EQ(sel(), (Sel{5, -2}));
    EXPECT_TRUE(script.events().empty());
    pressF3();
    // With no further match the selection stays, and the prompter records a beep followed by a
    // plain message.
    EXPECT_EQ(sel(), (Sel{5, -2}));
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].type, wf::PromptEvent::Type::Beep);
    EXPECT_EQ(script.events()[1].type, wf::PromptEvent::Type::Message);
    EXPECT_EQ(script.events()[1].kind, wf::MsgKind::Plain);
    EXPECT_EQ(script.messages(), QStringList{kNotFound.arg("ab")});
}

TEST_F(FindWindow, F3UsesTheFindDialogsTextWhenItIsClosed) {
    setDocument("xx ab ab");
    QDialog* d = openFind("ab");
    // Cancel only hides the dialog; its text stays, and F3 from caret 0 finds ab at 3..5.
    clickButton(d, "btnCancel");
    EXPECT_FALSE(d->isVisible());
    pressF3();
    EXPECT_EQ(sel(), (Sel{5, -2}));
}

TEST_F(FindWindow, F3WithNothingToLookForOpensTheFindDialog) {
    setDocument("ab");
    QDialog* d = dialog("FindDialog1");
    EXPECT_FALSE(d->isVisible());
    // With no text to look for, F3 opens the dialog instead of searching, and neither moves the
    // selection nor beeps.
    pressF3();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(sel(), (Sel{0, 0}));
    EXPECT_TRUE(script.events().empty());
}

TEST_F(FindWindow, UpFromTheEndFindsTheSecondThenTheFirst) {
    // Caret at 5, the end of the text. An upward find selects forward from the match start: 3..5
    // gives Sel{3, 2}, then 0..2 gives Sel{0, 2}; the third search finds nothing and keeps Sel{0,
    // 2}.
    setDocument("ab ab", 5);
    QDialog* d = openFind("ab", false);
    clickButton(d, "btnFindNext");
    EXPECT_EQ(sel(), (Sel{3, 2}));
    clickButton(d, "btnFindNext");
    EXPECT_EQ(sel(), (Sel{0, 2}));
    clickButton(d, "btnFindNext");
    EXPECT_EQ(sel(), (Sel{0, 2}));
    EXPECT_EQ(script.messages(), QStringList{kNotFound.arg("ab")});
}

TEST_F(FindWindow, MatchCaseAndWholeWordDecideWhatIsFound) {
    struct Case {
        std::string text;
        const char* what;
        bool matchCase, wholeWord, found;
    };
    // Without Match case AB finds ab; with Whole word a comma ends a word but letters and angle
    // brackets do not, so ab is found in "x ab," yet not in "xab" or "<ab>", and div not in
    // "<div>".
    const Case cases[] = {
        {"ab", "AB", false, false, true},  {"ab", "AB", true, false, false},
        {"x ab,", "ab", false, true, true}, {"xab", "ab", false, true, false},
        {"<ab>", "ab", false, true, false}, {"<div>", "div", false, true, false},
    };
    for (const Case& c : cases) {
        setDocument(c.text);
        script.clear();
        QDialog* d = openFind(c.what, true, c.matchCase, c.wholeWord);
        clickButton(d, "btnFindNext");
        // A found match is a nonzero selection, and only the cases without a match leave a
        // message.
        EXPECT_EQ(memo()->selLength() != 0, c.found) << c.text << " / " << c.what;
        EXPECT_EQ(script.messages().isEmpty(), c.found) << c.text;
    }
}

TEST_F(FindWindow, FindsAccentedTextInAWindows1252Document) {
    // The document is given as single bytes that are not UTF-8, while the search text is given as
    // UTF-8.
    setDocument("x CAF\xC9 caf\xE9");
    ASSERT_FALSE(memo()->isUtf8());
    QDialog* d = openFind(QString::fromUtf8("caf\xC3\xA9"));
    clickButton(d, "btnFindNext");
    // Case is ignored, so both words match: the first selection ends at 6 and reaches back 4 bytes
    // to 2, the second ends at 11 and reaches back to 7.
    EXPECT_EQ(sel(), (Sel{6, -4}));
    clickButton(d, "btnFindNext");
    EXPECT_EQ(sel(), (Sel{11, -4}));
}

TEST_F(FindWindow, ReplaceAllOfAByAaEndsWithItsMessageAndEachStepUndoes) {
    setDocument("a a");
    // Clearing the flag and running pgcEditChange leaves sbSave disabled, so its enabling
    // afterwards shows the replace marked the document modified.
    memo()->setModified(false);
    form->pgcEditChange();
    ASSERT_FALSE(form->sbSave()->isEnabled());
    QDialog* d = openReplace("a", "aa");
    clickButton(d, "btnReplaceAll");
    // Inserted text is not searched again: each a becomes aa once, giving "aa aa".
    EXPECT_EQ(memo()->bytes(), "aa aa");
    EXPECT_TRUE(form->sbSave()->isEnabled());
    EXPECT_TRUE(memo()->isModified());
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].type, wf::PromptEvent::Type::Beep);
    EXPECT_EQ(script.messages(), QStringList{kComplete});

    openEditMenu();
    ASSERT_TRUE(itemEnabled("mmiUndo"));
    // Each replacement is its own undo step, undone last first: one undo gives "aa a", a second
    // restores "a a", and redo reapplies the first replacement.
    named<QAction>(form.get(), "mmiUndo")->trigger();
    EXPECT_EQ(memo()->bytes(), "aa a");
    named<QAction>(form.get(), "mmiUndo")->trigger();
    EXPECT_EQ(memo()->bytes(), "a a");
    openEditMenu();
    EXPECT_TRUE(itemEnabled("mmiRedo"));
    named<QAction>(form.get(), "mmiRedo")->trigger();
    EXPECT_EQ(memo()->bytes(), "aa a");
}

TEST_F(FindWindow, ReplaceAllFromTheMiddleLeavesTheStart) {
    // From caret 5, inside the second foo, the search runs only to the end; foo at 9 and Foo at 13
    // (case ignored) are replaced, and the caret ends at 16, the end of the document.
    setDocument("foo foo\r\nfoo Foo", 5);
    QDialog* d = openReplace("foo", "bar");
    clickButton(d, "btnReplaceAll");
    EXPECT_EQ(memo()->bytes(), "foo foo\r\nbar bar");
    EXPECT_EQ(sel(), (Sel{16, 0}));
    EXPECT_EQ(script.messages(), QStringList{kComplete});
}

TEST_F(FindWindow, FindNextThenReplaceThenReplaceWithoutAMatchDoesNothing) {
    setDocument("x foo foo");
    QDialog* d = openReplace("foo", "bar");
    clickButton(d, "btnFindNext");
    // The match at 2..5 is selected backwards from 5, and Replace then works on that selection.
    EXPECT_EQ(sel(), (Sel{5, -3}));
    clickButton(d, "btnReplace");
    EXPECT_EQ(memo()->bytes(), "x bar foo");
    // Replace does not search on: the caret behind "bar" selects nothing to replace.
    clickButton(d, "btnReplace");
    EXPECT_EQ(memo()->bytes(), "x bar foo");
    EXPECT_TRUE(script.events().empty());
}

TEST_F(FindWindow, ReplaceOfASelectedFooIgnoresMatchCase) {
    // The selection 2..5 holds Foo; Replace exchanges it even with Match case on and foo searched.
    setDocument("a Foo b", 2, 3);
    QDialog* d = openReplace("foo", "bar", true);
    clickButton(d, "btnReplace");
    EXPECT_EQ(memo()->bytes(), "a bar b");
}

TEST_F(FindWindow, EditMenuFollowsTheSelectionAndTheClipboard) {
    // Caret at 3 with nothing selected and the clipboard cleared in SetUp, so Cut, Copy and Paste
    // are disabled while Select all is not.
    setDocument("one two", 3);
    openEditMenu();
    EXPECT_FALSE(itemEnabled("mmiCut"));
    EXPECT_FALSE(itemEnabled("mmiCopy"));
    EXPECT_FALSE(itemEnabled("mmiPaste"));
    EXPECT_TRUE(itemEnabled("mmiSelectAll"));
    // The toolbar's buttons stay enabled and do nothing.
    QGuiApplication::clipboard()->setText("kept");
    for (const char* b : {"sbCut", "sbCopy"}) clickButton(form.get(), b);
    EXPECT_EQ(memo()->bytes(), "one two");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");

    // Start 7 with length -3 selects two, bytes 4..7, backwards; the clipboard now holds text, so
    // Paste is enabled too.
    memo()->setSelStart(7);
    memo()->setSelLength(-3);
    openEditMenu();
    EXPECT_TRUE(itemEnabled("mmiCut"));
    EXPECT_TRUE(itemEnabled("mmiCopy"));
    EXPECT_TRUE(itemEnabled("mmiPaste"));
    clickButton(form.get(), "sbCut");
    EXPECT_EQ(memo()->bytes(), "one ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "two");
    // The caret moves to 0, so the paste goes in front: "two" then "one " gives "twoone ".
    memo()->setSelStart(0);
    clickButton(form.get(), "sbPaste");
    EXPECT_EQ(memo()->bytes(), "twoone ");
    named<QAction>(form.get(), "mmiSelectAll")->trigger();
    // Select all also selects backwards, from the end at 7 over all 7 bytes.
    EXPECT_EQ(sel(), (Sel{7, -7}));
    named<QAction>(form.get(), "mmiCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "twoone ");
}

TEST_F(FindWindow, CommandsWorkOnTheActiveTab) {
    setDocument("ab");
    const QString second = appDir + "second.html";
    {
        QFile f(second);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zz ab");
    }
    // The opened file becomes the active tab, so memo() now returns its editor while Memo(0) still
    // holds the first document.
    form->OpenNewFile(second);
    ASSERT_EQ(memo()->bytes(), "zz ab");
    QDialog* d = openReplace("ab", "X");
    clickButton(d, "btnReplaceAll");
    EXPECT_EQ(memo()->bytes(), "zz X");
    EXPECT_EQ(form->Memo(0)->bytes(), "ab");
}

}  // namespace

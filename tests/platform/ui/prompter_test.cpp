// The default error handler and the scripted prompter that all window tests use.
#include "platform/Error.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/QtPrompter.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace wf;

TEST(ErrorHandler, FailedCommandShowsItsTextInAnErrorBox) {
    ScriptedPrompter script;
    bool after = false;
    // runGuarded returns false when its body throws an Error. The throw also ends the body, so
    // after stays false.
    EXPECT_FALSE(runGuarded([&] {
        throw Error("Unable to write to /x/wrenfold.ini");
        after = true;
    }));
    EXPECT_FALSE(after);
    // The error's text is shown once, as an Error message.
    ASSERT_EQ(script.events().size(), 1u);
    EXPECT_EQ(script.events()[0].kind, MsgKind::Error);
    EXPECT_EQ(script.events()[0].text, "Unable to write to /x/wrenfold.ini");
}

TEST(ErrorHandler, CommandThatSucceedsShowsNothing) {
    ScriptedPrompter script;
    int runs = 0;
    // A body that returns normally gives true and raises no prompt.
    EXPECT_TRUE(runGuarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(script.events().empty());
}

TEST(ScriptedPrompter, AnswersInOrderAndFallsBackToCancel) {
    ScriptedPrompter script;
    script.answer(Answer::No);
    // The first message takes the scripted No.
    EXPECT_EQ(prompter().message(MsgKind::Warning, "a", MsgButtons::YesNoCancel), Answer::No);
    // No answer is left, so a box with Cancel among its buttons falls back to Cancel.
    EXPECT_EQ(prompter().message(MsgKind::Warning, "b", MsgButtons::YesNoCancel), Answer::Cancel);
    // A message with the default buttons falls back to Ok, as an Ok-only box does.
    EXPECT_EQ(prompter().message(MsgKind::Plain, "c"), Answer::Ok);
    EXPECT_EQ(script.messages(), QStringList({"a", "b", "c"}));
}

TEST(ScriptedPrompter, FillsADialogBeforeAcceptingIt) {
    ScriptedPrompter script;
    QDialog dialog;
    dialog.setObjectName("TdlgCustom");
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("edtCaption");
    script.dialog([](QDialog& d) {
        d.findChild<QLineEdit*>("edtCaption")->setText("Bold");
        return true;
    });
    // The scripted function fills the line edit and returns true, so the dialog is accepted.
    EXPECT_TRUE(prompter().execDialog(dialog));
    EXPECT_EQ(edit->text(), "Bold");
    EXPECT_FALSE(prompter().execDialog(dialog));  // nothing scripted: cancelled
    // Both calls are recorded, the unscripted one too, with the dialog's object name as the
    // caption.
    EXPECT_EQ(script.eventsOf(PromptEvent::Type::Dialog).size(), 2u);
    EXPECT_EQ(script.events()[0].caption, "TdlgCustom");
}

// Each scripted prompter restores the one that was active before it, so nesting unwinds in reverse
// order.
TEST(ScriptedPrompter, RestoresThePreviousPrompterWhenDone) {
    Prompter* real = &prompter();
    {
        ScriptedPrompter outer;
        {
            ScriptedPrompter inner;
            EXPECT_EQ(&prompter(), &inner);
        }
        EXPECT_EQ(&prompter(), &outer);
    }
    EXPECT_EQ(&prompter(), real);
}

// The real file dialog, answered by a user who picks a filter and types a name.
TEST(QtPrompter, SaveDialogReportsTheFilterTheUserPicked) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileDialogRequest request;
    request.caption = "Save As";
    request.folder = folder.path();
    request.filters = {{"HTML files (*.html)", "*.html"},
                       {"HTML files (*.htm)", "*.htm"},
                       {"Text Files (*.txt)", "*.txt"}};
    // Each pass runs a fresh dialog and picks a different filter, 1, 2 and then 0.
    for (int pick : {1, 2, 0}) {
        QStringList shown;
        // Runs once the dialog's own modal event loop is going, which lets the test act as the
        // user.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // What the user reads in the filter box: the two HTML entries differ.
            if (auto* box = dialog->findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
            // Picks by position in the dialog's own filter list and types a name without an
            // extension.
            dialog->selectNameFilter(dialog->nameFilters().at(pick));
            dialog->selectFile("page");
            static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        });
        QtPrompter real;
        const std::optional<FileChoice> choice = real.saveFile(request);
        ASSERT_TRUE(choice.has_value());
        // The reported index matches the filter position the user picked.
        EXPECT_EQ(choice->filterIndex, pick);
        EXPECT_EQ(shown.size(), 3);
        // removeDuplicates returns how many entries it dropped. Zero means all three captions the
        // user read were distinct.
        EXPECT_EQ(shown.removeDuplicates(), 0) << shown.join(" | ").toStdString();
    }
}

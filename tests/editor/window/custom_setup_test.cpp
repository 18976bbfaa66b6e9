// The custom buttons in a real window: the setup dialog driven through its controls, what it
// stores in wrenfold.ini, the enable rules, pressing the buttons, and a refused write.
#include "tests/support/ToolbarFixture.h"

#include "editor/dialogs/cdlgCustom.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace wrenfold::testing_toolbar {
namespace {

// One run of the setup dialog. The button number is kept as typed text so that invalid entries
// such as "", "0" and "11" can be tried. When ok is false, the dialog callback returns false,
// which the Cancel case below relies on.
struct SetupInput {
    QString number;  // typed into the number box
    // These three are typed into edtCaption, edtOpeningTag and edtClosingTag, in that order.
    QString caption, open, close;
    bool ok = true;
};

// Adds helpers to the window fixture for reading back wrenfold.ini and for finding the ten
// numbered buttons.
class CustomButtons : public WindowFixture {
protected:
    // The same path serves both key lookups and the raw byte comparisons. The byte comparisons
    // check the key order and that nothing was written.
    std::string iniPath() const {
        return wf::settingsPath(appDir.toStdString(), "wrenfold.ini");
    }
    std::string stored(const std::string& key) const {
        // Reads from the CustomButton section. A missing key reads as "<unset>", so an absent key
        // is told apart from a stored empty value.
        return wf::IniFile(iniPath()).readString("CustomButton", key, "<unset>");
    }
    QToolButton* sbC(int n) const {
        // The button name is built from the number: n = 3 gives "sbC3".
        return control<QToolButton>(("sbC" + std::to_string(n)).c_str());
    }

    // Runs one setup through sbSetupCustom, typing into the dialog's controls.
    void runSetup(const SetupInput& s) {
        // The callback is taken by value because it runs later, when the click below opens the
        // dialog. Its return value stands for OK (true) or Cancel (false).
        prompter.dialog([s](QDialog& d) {
            auto& dlg = static_cast<TdlgCustom&>(d);
            QLineEdit* number = dlg.cbButtonNumber->lineEdit();
            // The number goes in first because choosing a number loads that button's stored texts
            // into the fields. The number box is cleared so the typed text replaces any current
            // entry rather than adding to it.
            number->clear();
            QTest::keyClicks(number, s.number);
            // Each field is emptied before typing, because typing the number may just have filled
            // it with the button's stored values.
            for (auto [edit, text] : {std::pair{dlg.edtCaption, s.caption},
                                      std::pair{dlg.edtOpeningTag, s.open},
                                      std::pair{dlg.edtClosingTag, s.close}}) {
                edit->selectAll();
                edit->del();
                QTest::keyClicks(edit, text);
            }
            return s.ok;
        });
        click("sbSetupCustom");
    }
};

// Setting up a button shows its caption, enables it, and stores three keys. Pressing it then wraps
// the selection.
TEST_F(CustomButtons, ButtonThreeBecomesBoldAndWraps) {
    runSetup({"3", "Bold", "<B>", "</B>"});
    EXPECT_EQ(sbC(3)->text(), "Bold");
    EXPECT_TRUE(sbC(3)->isEnabled());
    EXPECT_EQ(stored("Caption3"), "Bold");
    EXPECT_EQ(stored("C3Open"), "<B>");
    EXPECT_EQ(stored("C3Close"), "</B>");
    // Written key by key in this order, so they stand so in a new file.
    const QByteArray file = readFile(QString::fromStdString(iniPath()));
    EXPECT_LT(file.indexOf("Caption3="), file.indexOf("C3Open="));
    EXPECT_LT(file.indexOf("C3Open="), file.indexOf("C3Close="));

    // The selection starts at 1 and is 2 long, covering "bc". After wrapping, it starts at 1 + 3
    // (the length of "<B>") = 4 and still covers "bc".
    setDocument("abcd", 1, 2);
    click(sbC(3));
    EXPECT_EQ(memo()->bytes(), "a<B>bc</B>d");
    EXPECT_EQ(memo()->selStart(), 4);
    EXPECT_EQ(memo()->selLength(), 2);
}

// A length of -2 from 3 selects "bc" backwards, so its front is at 1. "<BR>" goes in there, and
// the start moves by its 4 characters, from 3 to 7. The backward length is kept.
TEST_F(CustomButtons, OpeningTagAloneGoesInFrontOfTheSelection) {
    runSetup({"5", "Br", "<BR>", ""});
    setDocument("abcd", 3, -2);
    click(sbC(5));
    EXPECT_EQ(memo()->bytes(), "a<BR>bcd");
    EXPECT_EQ(memo()->selStart(), 7);
    EXPECT_EQ(memo()->selLength(), -2);
}

// With no caption, the number stands in both as the button's text and as the stored caption, and
// the button stays disabled.
TEST_F(CustomButtons, EmptyCaptionShowsTheNumberDisabledAndStoresIt) {
    runSetup({"7", "", "<I>", "</I>"});
    EXPECT_EQ(sbC(7)->text(), "7");
    EXPECT_FALSE(sbC(7)->isEnabled());
    EXPECT_EQ(stored("Caption7"), "7");
    EXPECT_EQ(stored("C7Open"), "<I>");
}

// The number can be missing, above 10 or below 1, or the dialog can be cancelled. In each case the
// settings file must keep its bytes and all ten buttons must keep their default number and stay
// disabled.
TEST_F(CustomButtons, NoNumberOrCancelChangesNothing) {
    const SetupInput cases[] = {
        {"", "Cap", "<X>", "</X>"},
        {"11", "Cap", "<X>", "</X>"},
        {"0", "Cap", "<X>", "</X>"},
        {"4", "Cap", "<X>", "</X>", false},  // Cancel
    };
    // The file is read once, before any case runs. Since no case may write, every case is compared
    // with the same bytes.
    const QByteArray before = readFile(QString::fromStdString(iniPath()));
    for (const SetupInput& s : cases) {
        runSetup(s);
        EXPECT_EQ(readFile(QString::fromStdString(iniPath())), before) << s.number.toStdString();
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(sbC(n)->text(), QString::number(n));
            EXPECT_FALSE(sbC(n)->isEnabled());
        }
    }
    // Four dialog events prove that the dialog really opened each time. So "nothing changed" is
    // not just a sign that no setup ran.
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Dialog).size(), 4u);
}

// Picking a number from the list loads that button's stored texts. Only the button shown when OK
// is pressed is saved.
TEST_F(CustomButtons, ChoosingANumberLoadsThatButton) {
    runSetup({"2", "Two", "<2>", "</2>"});
    runSetup({"4", "Four", "<4>", "</4>"});
    // Choose 2, edit, then choose 4: the fields show button 4, edited further, then OK.
    QStringList seenFor2, seenFor4;
    // The lists are captured by reference so the callback can fill them while the dialog is open.
    prompter.dialog([&](QDialog& d) {
        auto& dlg = static_cast<TdlgCustom&>(d);
        // Buttons 2 and 4 are already set up, but the fields start empty, because no number is
        // chosen yet.
        EXPECT_TRUE(dlg.edtCaption->text().isEmpty());  // empty when it opens
        // The items run "1" to "10" from index 0, so index 1 is "2" and index 3 is "4".
        dlg.cbButtonNumber->setCurrentIndex(1);           // "2" from the list
        seenFor2 << dlg.edtCaption->text() << dlg.edtOpeningTag->text()
                 << dlg.edtClosingTag->text();
        // This edit to button 2 is dropped when button 4 is chosen: Caption2 is still "Two"
        // afterwards.
        dlg.edtCaption->setText("Changed");
        dlg.cbButtonNumber->setCurrentIndex(3);           // "4"
        seenFor4 << dlg.edtCaption->text() << dlg.edtOpeningTag->text()
                 << dlg.edtClosingTag->text();
        // A "!" is added after the loaded "</4>", so button 4 stores "</4>!".
        QTest::keyClicks(dlg.edtClosingTag, "!");
        return true;
    });
    click("sbSetupCustom");
    EXPECT_EQ(seenFor2, (QStringList{"Two", "<2>", "</2>"}));
    EXPECT_EQ(seenFor4, (QStringList{"Four", "<4>", "</4>"}));
    EXPECT_EQ(sbC(2)->text(), "Two");
    EXPECT_EQ(stored("Caption2"), "Two");
    EXPECT_EQ(stored("C4Close"), "</4>!");
    // CustomClose is indexed from zero, so index 3 holds button 4.
    EXPECT_EQ(form->CustomClose[3], "</4>!");
}

// Each key press reloads the fields from the number typed so far. "1" loads button 1 and "10"
// loads button 10. "101" matches no button, so the fields keep button 10's texts.
TEST_F(CustomButtons, TypingTenLoadsButtonOneThenTen) {
    runSetup({"1", "One", "<1>", ""});
    runSetup({"10", "Ten", "<10>", "</10>"});
    QStringList captions;
    prompter.dialog([&](QDialog& d) {
        auto& dlg = static_cast<TdlgCustom&>(d);
        QTest::keyClick(dlg.cbButtonNumber->lineEdit(), Qt::Key_1);
        captions << dlg.edtCaption->text();
        QTest::keyClick(dlg.cbButtonNumber->lineEdit(), Qt::Key_0);
        captions << dlg.edtCaption->text();
        QTest::keyClick(dlg.cbButtonNumber->lineEdit(), Qt::Key_1);  // "101": loads nothing
        captions << dlg.edtCaption->text();
        // The dialog is cancelled, so only the loading is checked and nothing is stored.
        return false;
    });
    click("sbSetupCustom");
    EXPECT_EQ(captions, (QStringList{"One", "Ten", "Ten"}));
}

// Only the opening tag is cleared. Pressing the button then adds just the closing tag after the
// selection: "abcd" with 1,2 becomes "abc</EM>d". Nothing is inserted in front, so the selection
// stays at 1,2.
TEST_F(CustomButtons, ClearedOpeningTagKeepsTheButtonEnabledUntilTheNextStart) {
    runSetup({"6", "Em", "<EM>", "</EM>"});
    runSetup({"6", "Em", "", "</EM>"});
    EXPECT_TRUE(sbC(6)->isEnabled());
    setDocument("abcd", 1, 2);
    click(sbC(6));
    EXPECT_EQ(memo()->bytes(), "abc</EM>d");
    EXPECT_EQ(memo()->selStart(), 1);
    EXPECT_EQ(memo()->selLength(), 2);

    // The next start disables it by the start-up rule, with the stored texts.
    form.reset();
    form = std::make_unique<TForm1>(appDir, QStringList());
    EXPECT_EQ(sbC(6)->text(), "Em");
    EXPECT_FALSE(sbC(6)->isEnabled());
    // Index 5 holds button 6. Its closing tag was loaded even though the button is now disabled.
    EXPECT_EQ(form->CustomClose[5], "</EM>");
}

TEST_F(CustomButtons, SetupDialogLayout) {
    bool checked = false;
    prompter.dialog([&](QDialog& d) {
        auto& dlg = static_cast<TdlgCustom&>(d);
        EXPECT_EQ(dlg.windowTitle(), form->findChild<QToolButton*>("sbSetupCustom")->text());
        EXPECT_EQ(dlg.windowTitle(), "Setup");
        // The dialog has a fixed size of 236 by 214.
        EXPECT_EQ(dlg.size(), QSize(236, 214));
        EXPECT_EQ(dlg.cbButtonNumber->count(), 10);
        EXPECT_EQ(dlg.cbButtonNumber->itemText(0), "1");
        EXPECT_EQ(dlg.cbButtonNumber->itemText(9), "10");
        // No number is chosen when the dialog opens, which matches the empty fields seen in the
        // loading test.
        EXPECT_TRUE(dlg.cbButtonNumber->currentText().isEmpty());
        EXPECT_EQ(dlg.cbButtonNumber->toolTip(), "Select button to configure (1-10)");
        EXPECT_EQ(dlg.edtCaption->toolTip(), "Caption for button");
        EXPECT_EQ(dlg.edtOpeningTag->toolTip(), "Type the opening tag");
        EXPECT_EQ(dlg.edtClosingTag->toolTip(), "Type the closing tag.");
        QStringList labels;
        for (auto* l : dlg.findChildren<QLabel*>()) labels << l->text();
        for (const char* text : {"Button #:", "Button Caption:", "Opening Tag:", "Closing Tag:"})
            EXPECT_TRUE(labels.contains(text)) << text;
        EXPECT_TRUE(dlg.OKBtn->isDefault());
        EXPECT_EQ(dlg.OKBtn->text(), "OK");
        EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");

        // Tab order: OK, Cancel, number, caption, opening tag, closing tag; the first one
        // takes the focus when the dialog opens. Walked as Tab walks it.
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(dlg.focusWidget(), dlg.OKBtn);
        QList<QWidget*> order;
        // Walks the focus chain from the dialog until it comes back round, stopping after six
        // controls.
        for (QWidget* w = dlg.nextInFocusChain(); w != &dlg && order.size() < 6;
             w = w->nextInFocusChain()) {
            // Skips widgets that Tab would pass over: those without tab focus and those hidden
            // inside the dialog.
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&dlg)) continue;
            // The combo box's line edit is its child. It is counted as the combo box itself, so
            // that the combo appears once.
            QWidget* control = w->parentWidget() == dlg.cbButtonNumber ? dlg.cbButtonNumber : w;
            if (order.isEmpty() || order.back() != control) order << control;
        }
        EXPECT_EQ(order, (QList<QWidget*>{dlg.OKBtn, dlg.CancelBtn, dlg.cbButtonNumber,
                                          dlg.edtCaption, dlg.edtOpeningTag, dlg.edtClosingTag}));
        checked = true;
        // The dialog is cancelled so the layout check stores nothing.
        return false;
    });
    click("sbSetupCustom");
    // This fails if the dialog never opened and the checks inside it never ran.
    EXPECT_TRUE(checked);
    EXPECT_EQ(control("sbSetupCustom")->toolTip(), "Customize your own buttons.");
    EXPECT_EQ(control("sbSetupCustom")->text(), "Setup");
}

// After one accepted and one cancelled setup, no setup dialog is left under the window.
TEST_F(CustomButtons, TheDialogIsMadeForOneSetupAndFreed) {
    runSetup({"1", "A", "<A>", ""});
    runSetup({"2", "B", "<B>", "", false});
    EXPECT_TRUE(form->findChildren<TdlgCustom*>().isEmpty());
}

// A settings file the system refuses to write: the error box names it, the setup stops there.
class CustomButtonsUnwritable : public CustomButtons {
protected:
    // The base class sets up the program folder first. Then a folder is made in the settings
    // file's place.
    void writeProgramFolder() override {
        CustomButtons::writeProgramFolder();
        // A folder where the settings file should be: every write to it fails.
        ASSERT_TRUE(QDir(appDir).mkdir("wrenfold.ini"));
    }
};

TEST_F(CustomButtonsUnwritable, RefusedWriteIsReportedAndChangesNothing) {
    // Earlier prompts are cleared so the message list holds only this setup's messages.
    prompter.clear();
    runSetup({"3", "Bold", "<B>", "</B>"});
    // The expected text is the settings path, a line break, and the system's reason.
    const QString expected =
        "Unable to write to " + QString::fromStdString(iniPath()) + "\nIs a directory.";
    ASSERT_EQ(prompter.messages(), QStringList{expected});
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Message).front().kind, wf::MsgKind::Error);
    // The refused write leaves button 3 at its defaults. The form's CustomOpen[2], which holds
    // button 3, stays empty as well, so memory is not updated either.
    EXPECT_EQ(sbC(3)->text(), "3");
    EXPECT_FALSE(sbC(3)->isEnabled());
    EXPECT_TRUE(form->CustomOpen[2].isEmpty());
    EXPECT_TRUE(form->findChildren<TdlgCustom*>().isEmpty());
    prompter.clear();
}

}  // namespace
}  // namespace wrenfold::testing_toolbar

// The Advanced sheet's commands in a real window: each dialog once through its controls with
// the scripted prompter, Cancel writing nothing, and the skeletons typed into at the caret.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/cdlgForm.h"
#include "tests/support/ToolbarFixture.h"

namespace wrenfold::testing_toolbar {
namespace {

using AdvancedSheet = WindowFixture;

template <class T>
T* field(QDialog& dialog, const char* name) {
    T* w = dialog.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The texts of the labels a dialog shows, in no particular order.
QStringList labelTexts(QDialog& dialog) {
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

TEST_F(AdvancedSheet, FormDialogWrapsTheSelection) {
    // A Windows-1252 document: typed text goes in as that encoding's bytes.
    setDocument("caf\xE9 word", 5, 4);
    prompter.dialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "TdlgForm");
        EXPECT_EQ(d.windowTitle(), "Form");
        EXPECT_EQ(d.focusWidget(), field<QPushButton>(d, "OKBtn"));
        EXPECT_TRUE(field<QPushButton>(d, "OKBtn")->isDefault());
        EXPECT_EQ(field<QPushButton>(d, "CancelBtn")->text(), "Cancel");
        for (const char* label : {"Name:", "Method:", "Action:"})
            EXPECT_TRUE(labelTexts(d).contains(label)) << label;
        auto* method = field<QComboBox>(d, "cbFormMethod");
        EXPECT_TRUE(method->isEditable());
        EXPECT_EQ(method->count(), 3);
        EXPECT_EQ(method->itemText(0), "");
        EXPECT_EQ(method->itemText(1), "get");
        EXPECT_EQ(method->itemText(2), "post");
        EXPECT_EQ(method->currentText(), "");

        field<QLineEdit>(d, "edtFormName")->setText(QString::fromUtf8("f\u00E9"));
        method->setCurrentIndex(2);
        field<QLineEdit>(d, "edtFormAction")->setText("go.cgi");
        return true;
    });
    click("sbForm");
    EXPECT_TRUE(prompter.scriptUsedUp());
    const std::string open = "<FORM name=\"f\xE9\" method=\"post\" action=\"go.cgi\">";
    EXPECT_EQ(memo()->bytes(), "caf\xE9 " + open + "word</FORM>");
    EXPECT_EQ(memo()->selStart(), 5 + static_cast<long>(open.size()));
    EXPECT_EQ(memo()->selLength(), 4);
}

TEST_F(AdvancedSheet, FormDialogTakesATypedMethodAndCancelWritesNothing) {
    setDocument("ab", 1, 0);
    prompter.dialog([](QDialog& d) {
        field<QComboBox>(d, "cbFormMethod")->setEditText("PUT");
        return true;
    });
    click("sbForm");
    EXPECT_EQ(memo()->bytes(), "a<FORM method=\"PUT\"></FORM>b");

    setDocument("ab", 1, 1);
    prompter.dialog([](QDialog& d) {
        field<QLineEdit>(d, "edtFormName")->setText("f1");
        return false;
    });
    click("sbForm");
    EXPECT_EQ(memo()->bytes(), "ab");
    EXPECT_EQ(memo()->selStart(), 1);
    EXPECT_EQ(memo()->selLength(), 1);
}

TEST_F(AdvancedSheet, MenuAndScriptLeaveTheCaretWhereTypingGoes) {
    const struct {
        const char* button;
        const char* before;
        long start, length;
        const char* after;  // with Red typed at once
    } cases[] = {
        {"sbFormMenu", "<P>\r\n\r\n</P>", 5, 0,
         "<P>\r\n<SELECT NAME=\"x\" SIZE=\"1\">\r\n\t<OPTION SELECTED VALUE=\"x\">Red\r\n"
         "\t<OPTION VALUE=\"x\">\r\n</SELECT>\r\n</P>"},
        {"sbFormMenu", "a word", 2, 4,
         "a <SELECT NAME=\"x\" SIZE=\"1\">\r\n\t<OPTION SELECTED VALUE=\"x\">Red\r\n"
         "\t<OPTION VALUE=\"x\">\r\n</SELECT>word"},
        {"sbJavaScript", "a word", 2, 4,
         "a <SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\nRed\r\n// -->\r\n</SCRIPT>"},
    };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& c : cases) {
        setDocument(c.before, c.start, c.length);
        memo()->setFocus();
        click(c.button);
        QTest::keyClicks(memo(), "Red");
        EXPECT_EQ(memo()->bytes(), c.after) << c.button;
        EXPECT_TRUE(prompter.events().empty()) << c.button;  // no dialog, no message
    }
}

}  // namespace
}  // namespace wrenfold::testing_toolbar

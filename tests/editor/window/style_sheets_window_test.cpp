// The Style Sheets sheet in a real window: each button clicked, its dialog filled through its
// controls by the scripted prompter, and the exact bytes and selection it leaves.
#include "tests/support/ToolbarFixture.h"

#include "editor/dialogs/cdlgCSS.h"
#include "editor/dialogs/cdlgStyImage.h"
#include "editor/dialogs/cdlgStyType.h"
#include "editor/dialogs/cdlgclassname.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/FontListBox.h"
#include "platform/ui/SharedColor.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace wrenfold::testing_toolbar {
namespace {

// Types text into a box as the keyboard does.
void type(QLineEdit* box, const QString& text) {
    // Selecting all and deleting clears any preset text first; then each character arrives as a
    // key event, so the box's own key handling runs.
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// Types into the combo's line edit, so the text counts as typed rather than picked from the list.
void type(QComboBox* box, const QString& text) {
    type(box->lineEdit(), text);
}

class StyleSheetsWindow : public WindowFixture {
  protected:
    // The colour reset keeps the colour prompts in these tests from inheriting an earlier choice.
    void SetUp() override {
        wf::resetLastChosenColor();
        WindowFixture::SetUp();
    }
};

TEST_F(StyleSheetsWindow, StyWrapsTheSelectionOrLeavesTheCaretBetween) {
    // Start 4, length 5 selects "Hello"; the opening tag <STYLE type="text/css"> is 23 bytes, so
    // the selection moves to 4 + 23 = 27 and keeps its length.
    setDocument("say Hello", 4, 5);
    click("sbStyle");
    EXPECT_EQ(memo()->bytes(), "say <STYLE type=\"text/css\">Hello</STYLE>");
    EXPECT_EQ(memo()->selStart(), 27);
    EXPECT_EQ(memo()->selLength(), 5);

    // With only a caret, the empty pair goes in and the caret lands between the tags: 1 + 23 = 24.
    setDocument("ab", 1, 0);
    click("sbStyle");
    EXPECT_EQ(memo()->bytes(), "a<STYLE type=\"text/css\"></STYLE>b");
    EXPECT_EQ(memo()->selStart(), 24);
    EXPECT_EQ(memo()->selLength(), 0);
}

TEST_F(StyleSheetsWindow, LinkRulesAreFiveLinesEachItsOwnEdit) {
    setDocument("<STYLE></STYLE>", 7, 0);
    // The spy starts before the click so it counts every edit the button makes.
    QSignalSpy edits(memo(), &DocumentEditor::documentChanged);
    click("sbStyleLink");
    const std::string rules =
        "A {color:Blue; font-family: Verdana, Arial, sans-serif; font-size: 10pt}\r\n"
        "     :link{text-decoration: underline}\r\n"
        "     :visited{text-decoration: underline}\r\n"
        "     :active{color: Red; text-decoration: none}\r\n"
        "     :hover{text-decoration: none; background: Yellow}\r\n";
    EXPECT_EQ(memo()->bytes(), "<STYLE>" + rules + "</STYLE>");
    EXPECT_EQ(memo()->selStart(), static_cast<long>(7 + rules.size()));
    // Each of the five lines is its own document change, and the caret ends after the last one.
    EXPECT_EQ(edits.count(), 5);
}

TEST_F(StyleSheetsWindow, ClassWrappersAroundTheSelection) {
    const struct {
        const char* button;
        const char* className;
        std::string text;
    } cases[] = {
        {"sbStyleDiv", "intro", "x<DIV class=\"intro\">Hello</DIV>y"},
        {"sbStyleSpan", "note", "x<SPAN class=\"note\">Hello</SPAN>y"},
        {"sbStyleParagraph", "", "x<P class=\"\">Hello</P>y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        setDocument("xHelloy", 1, 5);
        const QString name = c.className;
        // The name is copied into the script because the script runs later, when the click opens
        // the dialog.
        prompter.dialog([name](QDialog& d) {
            auto& dlg = dynamic_cast<TdlgClassName&>(d);
            type(dlg.edtClassName, name);
            return true;
        });
        click(c.button);
        EXPECT_EQ(memo()->bytes(), c.text);
        EXPECT_EQ(memo()->selStart(), static_cast<long>(c.text.find("Hello")));
        EXPECT_EQ(memo()->selLength(), 5);
        // The window remembers the opening tag it wrote: the text from just after "x" up to
        // "Hello", such as <DIV class="intro">.
        EXPECT_EQ(form->OpenTag, c.text.substr(1, c.text.find("Hello") - 1));
    }
}

// Every editable line in each dialog is filled and the dialog is then cancelled; the bytes and the
// one-byte selection must survive.
TEST_F(StyleSheetsWindow, CancelInEveryDialogInsertsNothing) {
    for (const char* button :
         {"CSS", "sbStyTypeClass", "sbStyleDiv", "sbStyleSpan", "sbStyleParagraph", "sbStyImage"}) {
        SCOPED_TRACE(button);
        setDocument("abc", 1, 1);
        prompter.dialog([](QDialog& d) {
            // Fill what there is, then cancel.
            for (QLineEdit* box : d.findChildren<QLineEdit*>())
                if (!box->isReadOnly()) box->setText("filled");
            return false;
        });
        click(button);
        EXPECT_EQ(memo()->bytes(), "abc");
        EXPECT_EQ(memo()->selStart(), 1);
        EXPECT_EQ(memo()->selLength(), 1);
    }
    // One dialog per button, six in all, was opened and cancelled.
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Dialog).size(), 6u);
}

TEST_F(StyleSheetsWindow, TypeRuleFromTheDialogsBoxes) {
    // Caret 9 sits after "<STYLE>" and its CRLF, where the rule goes.
    setDocument("<STYLE>\r\n</STYLE>", 9, 0);
    QString firstFont;
    // Queued before the dialog, so clicking the colour box inside it takes this colour.
    prompter.color(0x0000FF);  // red
    prompter.dialog([&firstFont](QDialog& d) {
        auto& dlg = dynamic_cast<TdlgStyType&>(d);
        EXPECT_EQ(dlg.pcType->currentIndex(), 0);
        type(dlg.edtTypeName, "H1");
        // The first font is read from the list, since the installed fonts differ between machines.
        firstFont = dlg.CBSelectFont->itemText(0);
        dlg.CBSelectFont->setCurrentIndex(0);
        dlg.CBGenericFont->setCurrentIndex(1);  // sans-serif
        QTest::mouseClick(dlg.edtStyColor, Qt::LeftButton);
        type(dlg.cbStyTextAlign, "center");
        dlg.CBFontWeight->setCurrentIndex(1);  // bold
        return true;
    });
    click("sbStyTypeClass");
    // Properties come out in a fixed order, not the order they were set, one per line after a tab,
    // and the rule closes with a tab and a brace.
    const std::string rule = "H1 {font-family: " + firstFont.toStdString() +
                             ", sans-serif;\r\n\tfont-weight: bold;\r\n\tcolor: red;\r\n\t"
                             "text-align: center;\r\n\t}\r\n";
    EXPECT_EQ(memo()->bytes(), "<STYLE>\r\n" + rule + "</STYLE>");
    EXPECT_EQ(memo()->selStart(), static_cast<long>(9 + rule.size()));
}

// With every box empty the selector is empty, so the rule is just a space and braces.
TEST_F(StyleSheetsWindow, TypeRuleWithEveryBoxEmpty) {
    setDocument("", 0, 0);
    prompter.dialog([](QDialog&) { return true; });
    click("sbStyTypeClass");
    EXPECT_EQ(memo()->bytes(), " {}\r\n");
}

TEST_F(StyleSheetsWindow, TypedTextGoesInInTheDocumentsEncoding) {
    // A Windows-1252 document gets the typed é as one byte.
    setDocument("caf\xE9 ", 5, 0);
    prompter.dialog([](QDialog& d) {
        auto& dlg = dynamic_cast<TdlgStyType&>(d);
        // Test key events know only ASCII; the box takes the text as a paste would.
        dlg.edtTypeName->insert(QString::fromUtf8(".caf\xC3\xA9"));
        return true;
    });
    click("sbStyTypeClass");
    // The whole document, the new rule included, stays single-byte.
    EXPECT_EQ(memo()->bytes(), "caf\xE9 .caf\xE9 {}\r\n");
}

TEST_F(StyleSheetsWindow, ImageRuleFromTheDialogsBoxes) {
    setDocument("", 0, 0);
    // Absolute position brings top and left, and the border's empty colour leaves a space before
    // the semicolon.
    prompter.dialog([](QDialog& d) {
        auto& dlg = dynamic_cast<TdlgStyImage&>(d);
        EXPECT_EQ(dlg.pgcStyImage->currentIndex(), 0);
        QTest::mouseClick(dlg.rbAbsolute, Qt::LeftButton);
        type(dlg.edtPosTop, "10px");
        type(dlg.edtPosLeft, "20px");
        dlg.cbBorThick->setCurrentIndex(0);  // thin
        type(dlg.cbBorStyle, "solid");
        dlg.cbStyImgWrap->setCurrentIndex(2);  // left;clear:left
        return true;
    });
    click("sbStyImage");
    EXPECT_EQ(memo()->bytes(),
              "IMG {position:absolute;top:10px;left:20px;\r\n\tborder:thin solid ;\r\n\t"
              "float:left;clear:left;\r\n\t}\r\n");

    setDocument("", 0, 0);
    prompter.color(0x00FF0000);  // blue
    // Relative position adds no offsets, and a border with only a colour leaves out thickness and
    // style, giving "blue ;".
    prompter.dialog([](QDialog& d) {
        auto& dlg = dynamic_cast<TdlgStyImage&>(d);
        QTest::mouseClick(dlg.rbRelative, Qt::LeftButton);
        QTest::mouseClick(dlg.edtBorColor, Qt::LeftButton);
        type(dlg.edtStyImgPad, "2px");
        return true;
    });
    click("sbStyImage");
    EXPECT_EQ(memo()->bytes(),
              "IMG {position:relative;\r\n\tborder:blue ;\r\n\tpadding:2px;\r\n\t}\r\n");
}

// Builds a saved page in web/ and a style sheet with a mixed-case name in web/css/, and points the
// folder panel at panel/, the base for untitled documents.
class CssLink : public StyleSheetsWindow {
  protected:
    void SetUp() override {
        StyleSheetsWindow::SetUp();
        ASSERT_TRUE(QDir(appDir).mkpath("web/css"));
        ASSERT_TRUE(QDir(appDir).mkpath("panel"));
        writeFile(path("web/index.html"), "<HTML></HTML>");
        writeFile(path("web/css/Site.CSS"), "P {}");
        form->DirectoryListBox1()->setDirectory(path("panel"));
    }

    // Queues the file, then a dialog script that clicks the browse button to take it, then opens
    // the dialog through the CSS button.
    void linkThroughDialog(const QString& picked) {
        prompter.file(wf::FileChoice{picked, 0});
        prompter.dialog([](QDialog& d) {
            auto& dlg = dynamic_cast<TDlgCSS&>(d);
            QTest::mouseClick(dlg.BtnFnEditCSS->browseButton(), Qt::LeftButton);
            return true;
        });
        click("CSS");
    }
};

TEST_F(CssLink, RelativeToTheSavedDocumentsFolderKeepingTheCase) {
    form->OpenNewFile(path("web/index.html"));
    // Caret 6 is just after "<HTML>", where the link tag goes.
    memo()->setSelStart(6);
    linkThroughDialog(path("web/css/Site.CSS"));
    EXPECT_EQ(memo()->bytes(),
              "<HTML><LINK REL=stylesheet TYPE=\"text/css\" HREF=\"css/Site.CSS\"></HTML>");
}

// With no file name the link is relative to the folder panel's folder, panel/, hence the leading
// ../.
TEST_F(CssLink, UntitledDocumentLinksFromThePanelsFolder) {
    setDocument("", 0, 0);
    ASSERT_TRUE(form->ActiveFileEdit()->text().isEmpty());
    linkThroughDialog(path("web/css/Site.CSS"));
    EXPECT_EQ(memo()->bytes(),
              "<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"../web/css/Site.CSS\">");
}

// Text typed in the name box goes in verbatim, spaces and the empty string included.
TEST_F(CssLink, TypedOrEmptyNameGoesInAsItIs) {
    for (const char* typed : {"", "http://example.org/a b.css"}) {
        setDocument("", 0, 0);
        const QString name = typed;
        prompter.dialog([name](QDialog& d) {
            type(dynamic_cast<TDlgCSS&>(d).EditFNCss, name);
            return true;
        });
        click("CSS");
        EXPECT_EQ(memo()->bytes(),
                  "<LINK REL=stylesheet TYPE=\"text/css\" HREF=\"" + std::string(typed) + "\">");
    }
}

}  // namespace
}  // namespace wrenfold::testing_toolbar

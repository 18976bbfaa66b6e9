// The Advanced sheet's commands in a real window: each dialog once through its controls with
// the scripted prompter, Cancel writing nothing, and the skeletons typed into at the caret.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "editor/markup/FileDrop.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SharedColor.h"
#include "tests/support/ToolbarFixture.h"

namespace wrenfold::testing_toolbar {
namespace {

using AdvancedSheet = WindowFixture;

// Finds a child widget by type and object name. A missing one records a failure naming it, and
// nullptr comes back.
template <class T>
T* field(QDialog& dialog, const char* name) {
    T* w = dialog.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The texts of the labels a dialog shows, in no particular order.
QStringList labelTexts(QDialog& dialog) {
    // Collects every QLabel under the dialog, nested ones included.
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// The selection is "word": start 5, length 4, after "caf\xE9 ".
TEST_F(AdvancedSheet, FormDialogWrapsTheSelection) {
    // A Windows-1252 document: typed text goes in as that encoding's bytes.
    setDocument("caf\xE9 word", 5, 4);
    // The queued callback runs when the dialog opens. Returning true accepts it and returning
    // false cancels, as the Cancel cases below show.
    prompter.dialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "TdlgForm");
        EXPECT_EQ(d.windowTitle(), "Form");
        EXPECT_EQ(d.focusWidget(), field<QPushButton>(d, "OKBtn"));
        EXPECT_TRUE(field<QPushButton>(d, "OKBtn")->isDefault());
        EXPECT_EQ(field<QPushButton>(d, "CancelBtn")->text(), "Cancel");
        for (const char* label : {"Name:", "Method:", "Action:"})
            EXPECT_TRUE(labelTexts(d).contains(label)) << label;
        // The editable method box starts blank, so an untouched dialog writes no method attribute.
        auto* method = field<QComboBox>(d, "cbFormMethod");
        EXPECT_TRUE(method->isEditable());
        EXPECT_EQ(method->count(), 3);
        EXPECT_EQ(method->itemText(0), "");
        EXPECT_EQ(method->itemText(1), "get");
        EXPECT_EQ(method->itemText(2), "post");
        EXPECT_EQ(method->currentText(), "");

        // A Unicode e-acute typed in the name comes out as the single byte 0xE9, the document's
        // encoding.
        field<QLineEdit>(d, "edtFormName")->setText(QString::fromUtf8("f\u00E9"));
        method->setCurrentIndex(2);
        field<QLineEdit>(d, "edtFormAction")->setText("go.cgi");
        return true;
    });
    // scriptUsedUp confirms the dialog really opened and consumed the callback.
    click("sbForm");
    EXPECT_TRUE(prompter.scriptUsedUp());
    const std::string open = "<FORM name=\"f\xE9\" method=\"post\" action=\"go.cgi\">";
    EXPECT_EQ(memo()->bytes(), "caf\xE9 " + open + "word</FORM>");
    // The open tag goes in before the selection, so the selection shifts right by its length and
    // keeps its 4 characters.
    EXPECT_EQ(memo()->selStart(), 5 + static_cast<long>(open.size()));
    EXPECT_EQ(memo()->selLength(), 4);
}

// A typed method is written as typed, in capitals. Empty name and action fields give no attribute
// at all.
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
    // Cancel leaves both the bytes and the selection (1, 1) as they were.
    click("sbForm");
    EXPECT_EQ(memo()->bytes(), "ab");
    EXPECT_EQ(memo()->selStart(), 1);
    EXPECT_EQ(memo()->selLength(), 1);
}

// The menu skeleton goes in before a selected word and leaves the word after it. The script
// skeleton replaces the selection. In the first case the caret is at 5, between the two line
// breaks inside <P>.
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
    // The window must be active for typed keys to be delivered as they would be from the keyboard.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& c : cases) {
        setDocument(c.before, c.start, c.length);
        memo()->setFocus();
        click(c.button);
        QTest::keyClicks(memo(), "Red");
        EXPECT_EQ(memo()->bytes(), c.after) << c.button;
        // These two commands never show a dialog or a message.
        EXPECT_TRUE(prompter.events().empty()) << c.button;  // no dialog, no message
    }
}

// The document is saved as web/index.html, so a file picked in web/snd is written relative to it
// as snd/a.mid.
TEST_F(AdvancedSheet, SoundDialogWritesThePickedFileRelativeToTheDocument) {
    ASSERT_TRUE(QDir().mkpath(path("web/snd")));
    writeFile(path("web/index.html"), "<HTML>");
    form->OpenNewFile(path("web/index.html"));
    setDocument("<HTML>", 6, 0);
    // The queued choice answers the file chooser that the browse button opens.
    prompter.file(wf::FileChoice{path("web/snd/a.mid"), 0});
    prompter.dialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "TdlgAudio");
        EXPECT_EQ(d.windowTitle(), "Audio");
        EXPECT_EQ(d.focusWidget(), field<QPushButton>(d, "OKBtn"));
        auto* type = field<wf::RadioGroup>(d, "RGAudio");
        EXPECT_EQ(type->title(), "Type");
        EXPECT_EQ(type->itemIndex(), 0);
        EXPECT_EQ(type->button(2)->text(), "Crescendo");
        auto* file = field<QLineEdit>(d, "EditAudioFn");
        EXPECT_EQ(file->text(), "");
        field<wf::FileNameEdit>(d, "BtnAudFnEdit")->browseButton()->click();
        EXPECT_EQ(file->text(), "snd/a.mid");
        // Type 1 writes a BGSOUND tag, as the expected bytes show.
        type->button(1)->click();
        return true;
    });
    click("sbBGSound");
    EXPECT_TRUE(prompter.scriptUsedUp());
    // The recorded request holds the filters the chooser was opened with.
    const auto& request = prompter.lastFileRequest();
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "Audio files");
    EXPECT_EQ(request.filters[0].patterns, "*.mid;*.au;*.aif;*.wav");
    EXPECT_EQ(request.filters[1].description, "All files (*.*)");
    EXPECT_EQ(request.filters[1].patterns, "*.*");
    EXPECT_EQ(memo()->bytes(), "<HTML><BGSOUND src=\"snd/a.mid\">");
}

// With no file name, relative paths count from the folder panel's directory. From web/pages,
// web/snd/b.wav becomes ../snd/b.wav.
TEST_F(AdvancedSheet, SoundDialogOfAnUntitledDocumentCountsFromThePanelFolder) {
    ASSERT_TRUE(QDir().mkpath(path("web/pages")));
    form->DirectoryListBox1()->setDirectory(path("web/pages"));
    // The file list must already follow the folder list, or the later path would count from
    // elsewhere.
    ASSERT_EQ(form->FileListBox1()->directory(), path("web/pages"));
    setDocument("", 0, 0);
    prompter.file(wf::FileChoice{path("web/snd/b.wav"), 0});
    prompter.dialog([](QDialog& d) {
        field<wf::FileNameEdit>(d, "BtnAudFnEdit")->browseButton()->click();
        // The Crescendo type writes an EMBED tag with a fixed plugin page and a 200 x 55 size.
        field<wf::RadioGroup>(d, "RGAudio")->button(2)->click();
        return true;
    });
    click("sbBGSound");
    EXPECT_EQ(memo()->bytes(),
              "<EMBED type=\"music/crescendo\" song=\"../snd/b.wav\" pluginspage=\"" +
                  std::string(PLUGINPAGE) + "\" width=200 height=55>");

    // Cancel writes nothing, whatever was picked.
    prompter.file(wf::FileChoice{path("web/snd/b.wav"), 0});
    // A file is picked before cancelling, to show that picking alone writes nothing.
    prompter.dialog([](QDialog& d) {
        field<wf::FileNameEdit>(d, "BtnAudFnEdit")->browseButton()->click();
        return false;
    });
    setDocument("ab", 1, 0);
    click("sbBGSound");
    EXPECT_EQ(memo()->bytes(), "ab");
}

TEST_F(AdvancedSheet, MarqueeDialogThroughEveryControl) {
    // Clears the swatch's remembered colour, so the queued colour is what the click picks.
    wf::resetLastChosenColor();
    // A locale that groups thousands: the fields still never write a separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setDocument("a news b", 2, 4);
    prompter.color(0x00800000);  // navy, chosen on the swatch
    prompter.dialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "TDlgMarquee");
        EXPECT_EQ(d.windowTitle(), "Marquee");
        EXPECT_EQ(d.focusWidget(), field<QPushButton>(d, "OKBtn"));
        for (const char* label : {"Text:", "Height:", "Width:", "Align:", "Scroll Amount:",
                                  "Scroll Delay:", "HSpace:", "VSpace:"})
            EXPECT_TRUE(labelTexts(d).contains(label)) << label;
        EXPECT_EQ(field<QLineEdit>(d, "EditText")->toolTip(), "Scrolling Text");
        EXPECT_EQ(field<wf::ColorSwatch>(d, "EditBGColor")->toolTip(), "Click to Change");
        EXPECT_EQ(field<QComboBox>(d, "ComboAlign")->toolTip(), "Blank for Default");
        for (const char* name : {"EditHeight", "EditWidth", "EditSA", "EditSD", "EditHSpace",
                                 "EditVSpace", "EditLoop"})
            EXPECT_EQ(field<wf::NumberField>(d, name)->text(), "0") << name;
        EXPECT_TRUE(field<QCheckBox>(d, "CheckBoxLoop")->isChecked());
        EXPECT_EQ(field<wf::RadioGroup>(d, "RadioGroupBehav")->button(2)->text(), "Alternate");

        field<QLineEdit>(d, "EditText")->setText("Hi");
        field<QCheckBox>(d, "CheckBoxBGColor")->setChecked(true);
        QTest::mouseClick(field<wf::ColorSwatch>(d, "EditBGColor"), Qt::LeftButton);
        field<wf::RadioGroup>(d, "RadioGroupDirect")->button(1)->click();
        field<QCheckBox>(d, "CheckBoxLoop")->setChecked(false);
        field<wf::NumberField>(d, "EditLoop")->setText("3");
        // Behaviour 1 is written as slide. Direction 1 above is written as right, and since loop
        // is unchecked, loop=3 comes from the field.
        field<wf::RadioGroup>(d, "RadioGroupBehav")->button(1)->click();
        field<wf::NumberField>(d, "EditHeight")->setText("50");
        field<QCheckBox>(d, "CBHeightPer")->setChecked(true);
        field<QCheckBox>(d, "CBWidthPer")->setChecked(true);  // width stays 0: no attribute
        field<QComboBox>(d, "ComboAlign")->setEditText("Bottom");
        auto* amount = field<wf::NumberField>(d, "EditSA");
        amount->setText("999");
        // 999 plus one step gives 1000, written without a group separator despite the US locale.
        QTest::keyClick(amount, Qt::Key_Up);  // steps to a thousand
        field<wf::NumberField>(d, "EditSD")->setText("85");
        field<wf::NumberField>(d, "EditHSpace")->setText("4");
        field<wf::NumberField>(d, "EditVSpace")->setText("6");
        return true;
    });
    click("sbMarquee");
    // Restored only after the click, because the numbers are formatted when the tag is written.
    // Later tests then see the C locale again.
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(prompter.scriptUsedUp());
    const std::string open =
        "<MARQUEE align=bottom height=50% behavior=slide scrollamount=1000 scrolldelay=85 "
        "direction=right bgcolor=navy hspace=4 vspace=6 loop=3>";
    EXPECT_EQ(memo()->bytes(), "a " + open + "Hinews</MARQUEE> b");
    // The text "Hi" goes in before the old selection, so the start moves past the open tag and
    // those 2 characters.
    EXPECT_EQ(memo()->selStart(), 2 + static_cast<long>(open.size()) + 2);
    EXPECT_EQ(memo()->selLength(), 4);
}

// Unchecked loop, behaviour and direction defaults give loop=infinite, scroll and left.
TEST_F(AdvancedSheet, MarqueeUntouchedSwatchWritesTheWindowColourByValue) {
    const QColor window = QPalette().color(QPalette::Base);
    setDocument("", 0, 0);
    prompter.dialog([](QDialog& d) {
        field<QCheckBox>(d, "CheckBoxBGColor")->setChecked(true);
        return true;
    });
    click("sbMarquee");
    // name(HexRgb) gives "#rrggbb", which is upper-cased to match how the tag writes it.
    const std::string hex = window.name(QColor::HexRgb).toUpper().toStdString();
    EXPECT_EQ(memo()->bytes(), "<MARQUEE behavior=scroll direction=left bgcolor=" + hex +
                                   " loop=infinite></MARQUEE>");

    setDocument("ab", 1, 0);
    prompter.dialog([](QDialog& d) {
        field<QLineEdit>(d, "EditText")->setText("Hi");
        return false;
    });
    // Cancel leaves the document and the caret untouched even after text was typed.
    click("sbMarquee");
    EXPECT_EQ(memo()->bytes(), "ab");
    EXPECT_EQ(memo()->selStart(), 1);
}

}  // namespace
}  // namespace wrenfold::testing_toolbar

// The dialogs of the Standard and Fonts sheets, each once through its controls: captions,
// labels, start values, focus, the image path from a picked file, the font dialog's face
// list and the rule's width stepping in fives.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "editor/dialogs/cDlgEMail.h"
#include "editor/dialogs/cDlgFont.h"
#include "editor/dialogs/cDlgHR.h"
#include "editor/dialogs/cDlgImagePick.h"
#include "editor/dialogs/cDlgLink.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/FontListBox.h"
#include "platform/ui/NumberField.h"
#include "tests/support/ScriptedPrompter.h"

using namespace wrenfold;

// Google Test looks this overload up for QString values, so a failed comparison prints the text in
// quotes instead of a dump of the object's bytes.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Collects the text of every QLabel anywhere under the dialog, since findChildren searches
// recursively by default; callers only test membership, so the order does not matter.
QStringList labels(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Shows the dialog as its handler would and waits until it has the focus.
void showActive(QDialog& dialog) {
    dialog.show();
    // Activation lets the dialog's initial focus widget take the focus, and the wait below blocks
    // until the window is reported active, so the focusWidget checks that follow see the dialog's
    // own start state.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// The widgets the Tab key visits from first, in order, until it comes back.
QStringList tabChain(QWidget* first, int count) {
    QStringList names;
    QWidget* w = first;
    // Each pass records the current widget before stepping, so a count of 5 yields first and the
    // next four Tab stops.
    for (int i = 0; i < count; ++i) {
        names << w->objectName();
        w = w->nextInFocusChain();
        // Tab passes over widgets whose focus policy lacks Qt::TabFocus and over those not visible
        // within the dialog, so the walk skips them the same way.
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(first->window()))
            w = w->nextInFocusChain();
    }
    return names;
}

TEST(ImageDialog, APickedFileBecomesAPathRelativeToTheDocument) {
    // The first case has a document path, so the panel folder /tmp plays no part and the picked
    // file is made relative to /srv/web; the second has none, so the panel folder /srv/web takes
    // its place, and both end as img/a.gif.
    const struct {
        const char* activePath;
        const char* panelFolder;
        const char* picked;
        const char* path;
    } cases[] = {
        {"/srv/web/index.html", "/tmp", "/srv/web/img/a.gif", "img/a.gif"},
        {"", "/srv/web", "/srv/web/img/a.gif", "img/a.gif"},
    };
    for (const auto& c : cases) {
        // The prompter answers the next file request with the queued choice instead of opening a
        // real file dialog; it is declared inside the loop, so each case starts with its own
        // queue.
        wf::ScriptedPrompter script;
        script.file(wf::FileChoice{c.picked, 0});
        TDlgImagePick dialog(c.activePath, c.panelFolder);
        showActive(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Image");
        EXPECT_EQ(QApplication::focusWidget(), dialog.OKBtn);
        EXPECT_TRUE(dialog.OKBtn->isDefault());
        EXPECT_EQ(dialog.EditImageFn->text(), "");
        EXPECT_FALSE(dialog.cbBackground->isChecked());
        EXPECT_EQ(dialog.cbBackground->text(), "Background Image");
        EXPECT_TRUE(labels(dialog).contains("Image file:"));
        EXPECT_TRUE(
            labels(dialog).contains("Background Image must be inserted \nin <BODY ...> tag"));

        // The click consumes the scripted choice: the line edit then gets the relative path, while
        // the browse field keeps the full picked path.
        QTest::mouseClick(dialog.FilenameEdit1->browseButton(), Qt::LeftButton);

        EXPECT_EQ(dialog.EditImageFn->text(), c.path);
        EXPECT_EQ(dialog.FilenameEdit1->fileName(), c.picked);
        EXPECT_EQ(script.lastFileRequest().filters.size(), 1u);  // any file
        // Typing into the field leaves the picked file as it was.
        QTest::keyClicks(dialog.EditImageFn, "x");
        EXPECT_EQ(dialog.FilenameEdit1->fileName(), c.picked);
    }
}

TEST(LinkAndEMailDialogs, StartOnTheirFirstFieldInTabOrder) {
    TDlgLink link;
    showActive(link);
    EXPECT_EQ(link.windowTitle(), "Link");
    EXPECT_EQ(link.EditURL->text(), "http://www.");
    EXPECT_EQ(link.EditDesc->text(), "");
    EXPECT_EQ(link.EditTarget->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), link.EditURL);
    // The chain runs fields first, then OK, then Cancel; the names compared are object names, so
    // renaming a widget changes this list.
    EXPECT_EQ(tabChain(link.EditURL, 5),
              QStringList({"EditURL", "EditDesc", "EditTarget", "OKBtn", "CancelBtn"}));
    for (const char* text : {"URL:", "Description:", "Target:"})
        EXPECT_TRUE(labels(link).contains(text)) << text;

    TDlgEMail mail;
    showActive(mail);
    EXPECT_EQ(mail.windowTitle(), "E-Mail");
    EXPECT_EQ(QApplication::focusWidget(), mail.EditEMail);
    EXPECT_EQ(tabChain(mail.EditEMail, 4),
              QStringList({"EditEMail", "EditDescription", "OKBtn", "CancelBtn"}));
    for (const char* text : {"E-Mail Address:", "Description:"})
        EXPECT_TRUE(labels(mail).contains(text)) << text;
    // The key goes to the dialog itself, which QDialog handles as reject, so result() becomes
    // Rejected without any button being clicked.
    QTest::keyClick(&mail, Qt::Key_Escape);
    EXPECT_EQ(mail.result(), QDialog::Rejected);
}

// Picks from the font list and the generic box add to the face list; so does every
// keystroke typed into the generic box.
TEST(FontDialog, EveryChangeOfBothBoxesAddsToTheFaceList) {
    wf::ScriptedPrompter script;
    // Queued now so that the click on the colour swatch further down receives this value rather
    // than opening a colour dialog.
    script.color(0x563412u);
    TDlgFont dialog;
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Font");
    EXPECT_EQ(QApplication::focusWidget(), dialog.OKBtn);
    EXPECT_EQ(dialog.cbFontSelect->currentIndex(), -1);
    EXPECT_EQ(dialog.cbGenericFont->currentText(), "");
    QStringList generic;
    for (int i = 0; i < dialog.cbGenericFont->count(); ++i)
        generic << dialog.cbGenericFont->itemText(i);
    EXPECT_EQ(generic, QStringList({"serif", "sans-serif", "cursive", "fantasy", "monospace"}));
    // The face list field is expected at exactly 265 pixels wide once shown.
    EXPECT_EQ(dialog.edtFont->width(), 265);
    EXPECT_EQ(dialog.EditFontSize->text(), "0");
    EXPECT_EQ(dialog.EditFontSize->toolTip(), "Leave 0 for default");
    EXPECT_EQ(dialog.EditColor->colorText(), "clBlack");
    EXPECT_EQ(dialog.EditColor->toolTip(), "Click to select color.");
    EXPECT_FALSE(dialog.CheckBoxColor->isChecked());
    for (const char* text : {"Select Font:", "Generic Font:", "Font List;", "Font Size:"})
        EXPECT_TRUE(labels(dialog).contains(text)) << text;

    QStringList expected;
    // Depends on the installed fonts: with fewer than two, the picks are skipped and expected
    // starts with the typed entries; choosing index 1 then 0 adds both, in that order, because
    // each change of current index appends.
    if (dialog.cbFontSelect->count() >= 2) {
        dialog.cbFontSelect->setCurrentIndex(1);
        dialog.cbFontSelect->setCurrentIndex(0);
        expected << dialog.cbFontSelect->itemText(1) << dialog.cbFontSelect->itemText(0);
    }
    // Four keystrokes are four edits of the box text, and each appends the whole text so far,
    // giving m, mo, mon and mono rather than single letters; choosing index 1 then appends
    // sans-serif.
    QTest::keyClicks(dialog.cbGenericFont->lineEdit(), "mono");
    dialog.cbGenericFont->setCurrentIndex(1);
    expected << "m"
             << "mo"
             << "mon"
             << "mono"
             << "sans-serif";
    EXPECT_EQ(dialog.edtFont->text(), expected.join(", "));

    QTest::mouseClick(dialog.EditColor, Qt::LeftButton);
    // The swatch shows the scripted value as a dollar sign and eight hex digits, the queued six
    // digits padded with two leading zeros.
    EXPECT_EQ(dialog.EditColor->colorText(), "$00563412");
    // Nine steps up from 0 end at 7, not 9, so the size field stops at 7.
    for (int i = 0; i < 9; ++i) QTest::keyClick(dialog.EditFontSize, Qt::Key_Up);
    EXPECT_EQ(dialog.EditFontSize->text(), "7");
}

TEST(RuleDialog, WidthStepsInFivesAndAlignmentHasItsThreeItems) {
    TDlgHR dialog;
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Horizontal Rule");
    EXPECT_EQ(QApplication::focusWidget(), dialog.OKBtn);
    QStringList items;
    for (int i = 0; i < dialog.CBAlign->count(); ++i) items << dialog.CBAlign->itemText(i);
    EXPECT_EQ(items, QStringList({"", "Left", "Center", "Right"}));
    EXPECT_EQ(dialog.CBAlign->currentText(), "");
    EXPECT_EQ(dialog.EditSize->text(), "0");
    EXPECT_EQ(dialog.EditWidth->text(), "0");
    EXPECT_EQ(dialog.CheckBox1->text(), "No Shading");
    for (const char* text : {"Alignment:", "Size:", "Width:"})
        EXPECT_TRUE(labels(dialog).contains(text)) << text;

    QStringList stepped;
    // From 0, each Up adds five: 5, 10, 15.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(dialog.EditWidth, Qt::Key_Up);
        stepped << dialog.EditWidth->text();
    }
    EXPECT_EQ(stepped, QStringList({"5", "10", "15"}));
    // 993 is not a multiple of five, and one Up lands on 995 rather than 998, so stepping snaps to
    // the next multiple of five.
    dialog.EditWidth->setText("993");
    QTest::keyClick(dialog.EditWidth, Qt::Key_Up);
    EXPECT_EQ(dialog.EditWidth->text(), "995");
    // The size field steps by one, from 0 to 1, unlike the width.
    QTest::keyClick(dialog.EditSize, Qt::Key_Up);
    EXPECT_EQ(dialog.EditSize->text(), "1");
}

}  // namespace

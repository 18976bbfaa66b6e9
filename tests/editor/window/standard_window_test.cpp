// The Standard and Fonts sheets' wizards in a real window: each button clicked, its dialog
// filled through the scripted prompter, and the document's bytes and selection checked;
// Cancel inserts nothing, a picture that cannot be read shows its error.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "editor/dialogs/cDlgEMail.h"
#include "editor/dialogs/cDlgFont.h"
#include "editor/dialogs/cDlgHR.h"
#include "editor/dialogs/cDlgImagePick.h"
#include "editor/dialogs/cDlgLink.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/NumberField.h"
#include "platform/ui/SharedColor.h"
#include "tests/support/ToolbarFixture.h"

namespace wrenfold::testing_toolbar {
namespace {

using Fill = std::function<bool(QDialog&)>;

// Casts to the dialog class a button is expected to open; a different class is reported with the
// dialog's object name.
template <class T>
T& as(QDialog& d) {
    auto* dialog = qobject_cast<T*>(&d);
    EXPECT_NE(dialog, nullptr) << d.objectName().toStdString();
    return *dialog;
}

// Resets the remembered colour before the window is built, so each test's colour prompts start
// from the same value; the anchor test expects the first prompt to open on 0.
class StandardSheet : public WindowFixture {
  protected:
    void SetUp() override {
        wf::resetLastChosenColor();
        WindowFixture::SetUp();
    }
};

// Each dialog wizard on "say Home now" with Home selected.
TEST_F(StandardSheet, DialogWizardsWriteTheirMarkupAtTheSelection) {
    // Each case names the button, the fill that sets its dialog's controls and accepts it, and the
    // bytes expected afterwards.
    const struct {
        const char* button;
        Fill fill;
        const char* text;
    } cases[] = {
        {"sbLink",
         [](QDialog& d) {
             auto& link = as<TDlgLink>(d);
             link.EditURL->setText("http://www.x.org/");
             // The description is put before the selected word, so "Go " and "Home" make the link
             // text "Go Home".
             link.EditDesc->setText("Go ");
             link.EditTarget->setText("_top");
             return true;
         },
         "say <A href=\"http://www.x.org/\" target=\"_top\">Go Home</A> now"},
        {"sbEMail",
         [](QDialog& d) {
             as<TDlgEMail>(d).EditEMail->setText("me@x.org");
             return true;
         },
         "say <A href=\"mailto:me@x.org\">Home</A> now"},
        {"sbHR",
         [](QDialog& d) {
             // The rule goes in ahead of the selection rather than wrapping it, and the checked
             // box adds noshade.
             auto& rule = as<TDlgHR>(d);
             rule.CBAlign->setCurrentText("Center");
             rule.EditSize->setText("2");
             rule.EditWidth->setText("300");
             rule.CheckBox1->setChecked(true);
             return true;
         },
         "say <HR align=center size=2 width=300 noshade>Home now"},
        {"sbFontSelect",
         [](QDialog& d) {
             auto& font = as<TDlgFont>(d);
             font.cbGenericFont->setCurrentText("serif");
             font.EditFontSize->setText("3");
             // The colour box adds a color attribute; with the colour reset in SetUp it reads
             // "black".
             font.CheckBoxColor->setChecked(true);
             return true;
         },
         "say <FONT face=serif size=3 color=\"black\">Home</FONT> now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Start 4, length 4 selects "Home"; the checks below show it is still selected inside the
        // new markup.
        setDocument("say Home now", 4, 4);
        prompter.dialog(c.fill);
        click(c.button);
        EXPECT_EQ(memo()->bytes(), c.text);
        const std::string& text = c.text;
        EXPECT_EQ(memo()->selLength(), 4);
        EXPECT_EQ(text.substr(static_cast<std::size_t>(memo()->selStart()), 4), "Home");
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
}

TEST_F(StandardSheet, CancelInsertsNothing) {
    for (const char* button : {"sbColor", "sbImage", "sbLink", "sbAnchorLink", "sbAnchorName",
                               "sbEMail", "sbHR", "sbFontSelect"}) {
        setDocument("say Home now", 4, 4);
        // Counting child dialogs before and after shows each cancelled dialog was destroyed rather
        // than left parented to the window.
        const auto dialogsBefore = form->findChildren<QDialog*>().size();
        click(button);  // the unscripted dialog, input box or colour dialog is cancelled
        EXPECT_EQ(memo()->bytes(), "say Home now") << button;
        EXPECT_EQ(form->findChildren<QDialog*>().size(), dialogsBefore)
            << button << ": dialog not destroyed";
    }
    // Five buttons open a dialog, both anchor buttons an input box and sbColor a colour dialog:
    // eight prompts for eight buttons.
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Dialog).size(), 5u);
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Input).size(), 2u);
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Color).size(), 1u);
}

TEST_F(StandardSheet, AnchorsAskForANameAndColourOpensOnTheLastChoice) {
    setDocument("say Home now", 4, 4);
    prompter.input("top");
    click("sbAnchorLink");
    prompter.input("");
    click("sbAnchorName");
    // The colour is written ahead of the selection as hex with the lowest byte first, so 0x0080FF
    // becomes #FF8000, while 0xFFFFFF is written as white.
    prompter.color(0x0080FFu);
    click("sbColor");
    prompter.color(0xFFFFFFu);
    click("sbColor");

    // Both anchors wrap the selection, the empty name still giving name="", so the two tags nest.
    EXPECT_EQ(memo()->bytes(), "say <A href=\"#top\"><A name=\"\">#FF8000whiteHome</A></A> now");
    const auto inputs = prompter.eventsOf(wf::PromptEvent::Type::Input);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].caption, "Anchor Link");
    EXPECT_EQ(inputs[0].text, "Input Anchor Name:");
    EXPECT_EQ(inputs[0].initial, "");
    EXPECT_EQ(inputs[1].caption, "Anchor Name");
    const auto colours = prompter.eventsOf(wf::PromptEvent::Type::Color);
    ASSERT_EQ(colours.size(), 2u);
    // The first prompt opens on the reset value and the second on the previous choice, shown as
    // hex without leading zeros.
    EXPECT_EQ(colours[0].text, "0");
    EXPECT_EQ(colours[1].text, "80ff");
}

// The image wizard measures the picked file; the path field's text goes into the tag.
TEST_F(StandardSheet, ImageTagCarriesThePickedPicturesSizeOrItsError) {
    ASSERT_TRUE(QDir(appDir).mkpath("web/img"));
    const QString page = path("web/index.html");
    writeFile(page, "say Home now");
    form->OpenNewFile(page);
    const QString picture = path("web/img/photo.jpeg");
    ASSERT_TRUE(QFile::copy(WF_TEST_FIXTURES "/pictures/jpeg_37x21.jpg", picture));
    const QString missing = path("web/img/gone.png");

    // Queues the file choice before the dialog script, so the browse button clicked inside the
    // dialog takes that file as the picked picture.
    const auto pick = [this](const QString& file) {
        prompter.file(wf::FileChoice{file, 0});
        prompter.dialog([](QDialog& d) {
            QTest::mouseClick(as<TDlgImagePick>(d).FilenameEdit1->browseButton(), Qt::LeftButton);
            return true;
        });
    };
    // The tag goes in at the caret, and its src is relative to web/, the saved page's folder.
    memo()->setSelStart(4);
    pick(picture);
    click("sbImage");
    EXPECT_EQ(memo()->bytes(),
              "say <IMG src=\"img/photo.jpeg\" width=37 height=21 border=0>Home now");

    setDocument("say Home now", 4, 0);
    pick(missing);
    click("sbImage");
    // A picture that cannot be opened inserts nothing and reports its path.
    EXPECT_EQ(memo()->bytes(), "say Home now");
    EXPECT_EQ(prompter.messages(), QStringList({"Cannot open file " + missing}));

    prompter.dialog([](QDialog& d) {
        auto& image = as<TDlgImagePick>(d);
        image.EditImageFn->setText("back.gif");
        image.cbBackground->setChecked(true);
        return true;
    });
    // With no picked file, the typed name and the checked background box yield only a background
    // attribute, with no IMG tag.
    click("sbImage");
    EXPECT_EQ(memo()->bytes(), "say  background=\"back.gif\"Home now");
}

}  // namespace
}  // namespace wrenfold::testing_toolbar

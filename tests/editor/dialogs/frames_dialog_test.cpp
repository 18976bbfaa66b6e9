// The frames wizard driven through its controls: the start state, a layout choice, the tab
// colours of the picture, typed sizes and the Frame 4 warning, and the browse boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "editor/dialogs/cDlgFrame.h"
#include "platform/ui/BrowseEdit.h"
#include "tests/support/ScriptedPrompter.h"

namespace wrenfold {
namespace {

QColor panelColour(const QLabel* p) {
    // The preview panels show their state through the palette's Window colour.
    return p->palette().color(QPalette::Window);
}

class FramesDialog : public testing::Test {
  protected:
    // isVisible on a child is only true while the dialog is shown, so the panel and tab checks
    // need it shown.
    void SetUp() override { dlg.show(); }

    QLineEdit* comboEdit(QComboBox* box) { return box->lineEdit(); }

    // Types text into an editable box as the keyboard does, after selecting what it holds.
    void typeInto(QComboBox* box, const QString& text) {
        // Every key reaches the line edit as a separate change, so the dialog sees each text on
        // the way, as with real typing.
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), text);
    }

    void chooseLayout(const char* text) {
        // The layout is found by its text, so a renamed item fails here with its name.
        const int i = dlg.CBox1->findText(text);
        ASSERT_GE(i, 0) << text;
        dlg.CBox1->setCurrentIndex(i);
    }

    // Pnl holds one preview panel for each frame, indexed from 0.
    QRect geometryOf(int n) const { return dlg.Pnl[static_cast<std::size_t>(n)]->geometry(); }

    // Declared before dlg, so it is built before the dialog and outlives it; the tests read its
    // events() and messages() and script file choices through file().
    wf::ScriptedPrompter prompter;
    // The first argument is the active document's path, here none, and the second the panel's
    // folder, as in the cases further down.
    TDlgFrame dlg{"", "/home/ann/site"};
};

TEST_F(FramesDialog, StartsWithThePromptAndNothingToEdit) {
    EXPECT_EQ(dlg.objectName(), "TDlgFrame");
    EXPECT_EQ(dlg.windowTitle(), "Frames");
    // The preview panel is 160×120 pixels, the area the frame panels share.
    EXPECT_EQ(dlg.size(), QSize(451, 241));
    EXPECT_EQ(dlg.PnlMain->size(), QSize(160, 120));
    EXPECT_EQ(dlg.CBox1->currentText(), "Click here to begin -->");
    QStringList items;
    for (int i = 0; i < dlg.CBox1->count(); ++i) items << dlg.CBox1->itemText(i);
    EXPECT_EQ(items, QStringList({"2 Frame Horizontal", "2 Frame Vertical", "3 Frame",
                                  "3 Frame Vert", "4 Frame", "4 Frame Vert"}));
    QStringList labels;
    for (const QLabel* l : dlg.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(
        labels.contains("The Frames must be placed in the top part of the HTML document "
                        "before the <BODY> tag."));
    EXPECT_TRUE(
        labels.contains("The <BODY>..</BODY> tag must be included in the <NOFRAMES> "
                        "section."));
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    // The first tab's text has no space, unlike the other three.
    const char* tabs[] = {"Frame1", "Frame 2", "Frame 3", "Frame 4"};
    for (int n = 0; n < kFrameCount; ++n) {
        SCOPED_TRACE(n + 1);
        const auto& c = dlg.frame(n);
        EXPECT_EQ(dlg.PageControl2->tabText(n), tabs[n]);
        EXPECT_EQ(c.tab->objectName(), QString("TabSheet%1").arg(n + 1));
        // Until a layout is chosen every tab is hidden, its panel is hidden and its fields are
        // disabled.
        EXPECT_FALSE(dlg.PageControl2->isTabVisible(n));
        EXPECT_FALSE(dlg.Pnl[static_cast<std::size_t>(n)]->isVisible());
        EXPECT_EQ(c.name->text(), QString("Frame%1").arg(n + 1));
        EXPECT_EQ(c.scroll->currentText(), "Auto");
        EXPECT_TRUE(c.noResize->isChecked());
        EXPECT_EQ(c.noResize->text(), "No resize");
        for (QWidget* w : {static_cast<QWidget*>(c.name), static_cast<QWidget*>(c.url),
                           static_cast<QWidget*>(c.browse), static_cast<QWidget*>(c.scroll),
                           static_cast<QWidget*>(c.width), static_cast<QWidget*>(c.height)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Browse buttons are a fixed 25 pixels wide.
        EXPECT_EQ(c.browse->width(), 25);
    }
    EXPECT_TRUE(dlg.CBox1->isEnabled());
}

TEST_F(FramesDialog, ChoosingALayoutOpensItsFramesAndSizes) {
    chooseLayout("4 Frame Vert");
    // For "4 Frame Vert" only frame 1 takes both sizes and frame 3 only a height; the others get
    // theirs from the rest of the space.
    const struct {
        bool widthOn, heightOn;
        const char* width;
        const char* height;
    } frames[] = {{true, true, "50%", "50%"},
                  {false, false, "", ""},
                  {false, true, "", "50%"},
                  {false, false, "", ""}};
    for (int n = 0; n < kFrameCount; ++n) {
        SCOPED_TRACE(n + 1);
        const auto& c = dlg.frame(n);
        const auto& f = frames[n];
        EXPECT_TRUE(dlg.PageControl2->isTabVisible(n));
        EXPECT_TRUE(c.name->isEnabled());
        EXPECT_TRUE(c.browse->isEnabled());
        EXPECT_EQ(c.width->isEnabled(), f.widthOn);
        EXPECT_EQ(c.height->isEnabled(), f.heightOn);
        // labels[3] is the width caption, enabled together with its box.
        EXPECT_EQ(c.labels[3]->isEnabled(), f.widthOn);
        EXPECT_EQ(c.width->currentText(), f.width);
        EXPECT_EQ(c.height->currentText(), f.height);
    }
    // The panels fill x 1..159 and y 1..119 inside a one-pixel border: 50% of 160 is 80, so the
    // right column starts at 81 and is 159 - 81 = 78 wide, and the lower row is 119 - 61 = 58
    // high.
    EXPECT_EQ(geometryOf(0), QRect(1, 1, 80, 60));
    EXPECT_EQ(geometryOf(1), QRect(1, 61, 80, 58));
    EXPECT_EQ(geometryOf(2), QRect(81, 1, 78, 60));
    EXPECT_EQ(geometryOf(3), QRect(81, 61, 78, 58));
    // The frame of the shown tab is yellow and the others white.
    EXPECT_EQ(panelColour(dlg.Pnl[0]), QColor(Qt::yellow));
    EXPECT_EQ(panelColour(dlg.Pnl[3]), QColor(Qt::white));

    // A two-frame layout hides tabs 3 and 4 again and gives frame 1 a height but no width.
    chooseLayout("2 Frame Horizontal");
    EXPECT_TRUE(dlg.PageControl2->isTabVisible(1));
    EXPECT_FALSE(dlg.PageControl2->isTabVisible(2));
    EXPECT_FALSE(dlg.frame(2).name->isEnabled());
    EXPECT_FALSE(dlg.Pnl[2]->isVisible());
    EXPECT_EQ(dlg.frame(0).height->currentText(), "50%");
    EXPECT_EQ(dlg.frame(0).width->currentText(), "");
}

TEST_F(FramesDialog, TheShownTabsFrameIsYellow) {
    chooseLayout("3 Frame");
    QTabBar* bar = dlg.PageControl2->tabBar();
    // Clicking the tab bar, and not setting the index, checks that the colour follows the user's
    // choice.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    ASSERT_EQ(dlg.PageControl2->currentIndex(), 2);
    EXPECT_EQ(panelColour(dlg.Pnl[2]), QColor(Qt::yellow));
    EXPECT_EQ(panelColour(dlg.Pnl[0]), QColor(Qt::white));
    EXPECT_EQ(panelColour(dlg.Pnl[1]), QColor(Qt::white));
}

TEST_F(FramesDialog, AnotherLayoutBringsTypedFieldsBack) {
    chooseLayout("3 Frame");
    dlg.PageControl2->setCurrentIndex(1);
    const auto& f2 = dlg.frame(1);
    // The keys are added after the text already there, so the name becomes "Frame2menu".
    QTest::keyClicks(f2.name, "menu");
    QTest::keyClicks(f2.url, "nav.htm");
    QTest::mouseClick(f2.noResize, Qt::LeftButton);
    ASSERT_EQ(f2.name->text(), "Frame2menu");
    ASSERT_FALSE(f2.noResize->isChecked());

    // Choosing a layout puts every frame's fields back to their defaults and returns to the first
    // tab.
    chooseLayout("4 Frame");
    EXPECT_EQ(f2.name->text(), "Frame2");
    EXPECT_EQ(f2.url->text(), "");
    EXPECT_TRUE(f2.noResize->isChecked());
    EXPECT_EQ(dlg.PageControl2->currentIndex(), 0);

    // A half-typed layout name leaves the dialog as a reset does.
    typeInto(dlg.CBox1, "4 Fra");
    EXPECT_FALSE(dlg.PageControl2->isTabVisible(0));
    EXPECT_FALSE(dlg.frame(0).name->isEnabled());
    EXPECT_FALSE(dlg.Pnl[0]->isVisible());
}

TEST_F(FramesDialog, TypedSizesMoveThePictureWithoutErrorBoxes) {
    chooseLayout("3 Frame Vert");
    typeInto(dlg.frame(0).width, "30%");
    // 30% of the 160-pixel width is 48, so frame 2 begins at x 49.
    EXPECT_EQ(geometryOf(0), QRect(1, 1, 48, 118));
    EXPECT_EQ(geometryOf(1).left(), 49);
    typeInto(dlg.frame(1).height, "*");
    // With "*" frames 2 and 3 split the 118 pixels of height, 59 each.
    EXPECT_EQ(geometryOf(1), QRect(49, 1, 110, 59));
    EXPECT_EQ(geometryOf(2), QRect(49, 60, 110, 59));
    typeInto(dlg.frame(0).width, "auto");
    // "auto" gives the first column 79 pixels.
    EXPECT_EQ(geometryOf(0).width(), 79);
    // "*", "auto" and every keystroke on the way are sizes too: nothing to complain about.
    EXPECT_TRUE(prompter.events().empty());
    EXPECT_EQ(dlg.width(0), "auto");
    EXPECT_EQ(dlg.height(1), "*");
    // Free text: a typed "5" is not completed to the listed "50%".
    typeInto(dlg.frame(0).width, "5");
    // The box is free text, so "5" is kept even though "50%" is in the list.
    EXPECT_EQ(dlg.width(0), "5");
}

TEST_F(FramesDialog, NoHeightLeftForFrame4BeepsAndWarns) {
    chooseLayout("4 Frame");
    // With the defaults frame 4 keeps a 24-pixel strip at the bottom.
    EXPECT_EQ(geometryOf(3), QRect(1, 95, 158, 24));
    typeInto(dlg.frame(0).height, "50%");  // 50% + 60%
    // One beep and one plain message, in that order, and nothing else.
    ASSERT_EQ(prompter.events().size(), 2u);
    EXPECT_EQ(prompter.events()[0].type, wf::PromptEvent::Type::Beep);
    EXPECT_EQ(prompter.messages(), QStringList({"Insufficient screen height for Frame 4."}));
    EXPECT_EQ(prompter.events()[1].kind, wf::MsgKind::Plain);
    // Frame 4's panel keeps no height at all while the sizes leave none.
    EXPECT_EQ(geometryOf(3).height(), 0);
    EXPECT_EQ(dlg.height(0), "50%");  // the value stays as typed

    prompter.clear();
    // 50% and 30% leave room, so frame 4 returns to its strip and nothing is said.
    typeInto(dlg.frame(1).height, "30%");  // 50% + 30%: room again
    EXPECT_TRUE(prompter.events().empty());
    EXPECT_EQ(geometryOf(3), QRect(1, 95, 158, 24));
    // Frame 2's width is no height: it never warns.
    typeInto(dlg.frame(1).height, "90%");
    // Setting 90% warns; clearing the record makes the following check see only what the width
    // change does.
    prompter.clear();
    typeInto(dlg.frame(1).width, "20%");
    EXPECT_TRUE(prompter.events().empty());
}

TEST_F(FramesDialog, PickedFileBecomesTheFramesUrl) {
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    ASSERT_TRUE(QDir(site.path()).mkpath("Pages"));
    const QString picked = site.path() + "/Pages/Left.HTM";
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        QString active;
        QString panel;
        QString url;
    } cases[] = {
        {site.path() + "/index.html", "/elsewhere", "Pages/Left.HTM"},  // the document's folder
        {"", site.path(), "Pages/Left.HTM"},                            // untitled: the panel's
        {"", site.path() + "/Pages", "Left.HTM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // Each case builds its own dialog from its paths.
        TDlgFrame d(c.active, c.panel);
        d.CBox1->setCurrentText("2 Frame Vertical");
        const auto& f2 = d.frame(1);
        f2.url->setText("old.htm");
        // One file choice is scripted for each case, used up by the Browse click that follows.
        prompter.file(wf::FileChoice{picked, 0});
        QTest::mouseClick(f2.browse->browseButton(), Qt::LeftButton);
        // The picked file replaces what the URL field held.
        EXPECT_EQ(f2.url->text(), c.url);
        // Browsing for frame 2 leaves frame 1's URL untouched.
        EXPECT_EQ(d.frame(0).url->text(), "");
    }
    // Every scripted choice was asked for, so each case really opened the file dialog.
    EXPECT_TRUE(prompter.scriptUsedUp());
}

}  // namespace
}  // namespace wrenfold

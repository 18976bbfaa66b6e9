// The frames wizard in a real window: the block it writes at the caret of the active
// document, what Cancel and a prompt left in the layout box do, and the URL a browse box gives
// for a saved and for an untitled document.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include "editor/dialogs/cDlgFrame.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/FileControls.h"
#include "tests/support/ToolbarFixture.h"

namespace wrenfold::testing_toolbar {
namespace {

class FramesWindow : public WindowFixture {
  protected:
    template <class T>
    static T* field(QDialog& d, const char* name) {
        T* w = d.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(FramesWindow, WizardWritesTheLayoutAtTheCaretBeforeTheSelection) {
    setDocument("<HEAD></HEAD>body", 13, 4);
    prompter.dialog([](QDialog& d) {
        field<QComboBox>(d, "CBox1")->setCurrentText("2 Frame Vertical");
        field<QComboBox>(d, "CBF1Width")->setCurrentText("200");
        field<QLineEdit>(d, "EditF1Name")->setText("menu");
        field<QLineEdit>(d, "EditF2URL")->setText("main.htm");
        field<QComboBox>(d, "CBF2Scroll")->setCurrentText("No");
        field<QCheckBox>(d, "CBF2Resize")->setChecked(false);
        return true;
    });
    click("sbFrameWizard");
    const std::string block =
        "<FRAMESET cols=\"200,*\" border=0>\r\n"
        "     <FRAME name=\"menu\" src=\"\" scrolling=\"Auto\" noresize>\r\n"
        "     <FRAME name=\"Frame2\" src=\"main.htm\" scrolling=\"No\">\r\n"
        "</FRAMESET>\r\n";
    EXPECT_EQ(memo()->bytes(), "<HEAD></HEAD>" + block + "body");
    EXPECT_EQ(memo()->selStart(), 13 + static_cast<long>(block.size()));
    EXPECT_EQ(memo()->selLength(), 4);
    EXPECT_TRUE(prompter.scriptUsedUp());
}

TEST_F(FramesWindow, CancelOrNoLayoutInsertsNothing) {
    const std::function<bool(QDialog&)> fills[] = {
        [](QDialog& d) {  // Cancel after choosing a layout
            field<QComboBox>(d, "CBox1")->setCurrentText("3 Frame");
            return false;
        },
        [](QDialog&) { return true; },  // OK with "Click here to begin -->"
        [](QDialog& d) {                // OK with a layout name in the wrong case
            field<QComboBox>(d, "CBox1")->setCurrentText("3 frame");
            return true;
        },
    };
    for (const auto& fill : fills) {
        setDocument("abc", 1, 1);
        prompter.dialog(fill);
        click("sbFrameWizard");
        EXPECT_EQ(memo()->bytes(), "abc");
        EXPECT_EQ(memo()->selLength(), 1);
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(FramesWindow, BrowseBoxGivesTheFileRelativeToDocumentOrPanelFolder) {
    QDir(appDir).mkpath("site/Pages");
    const QString page = path("site/Pages/Left.HTM");
    writeFile(page, "<HTML></HTML>");
    const auto pickInFrame1 = [this, page] {
        prompter.file(wf::FileChoice{page, 0});
        prompter.dialog([](QDialog& d) {
            field<QComboBox>(d, "CBox1")->setCurrentText("2 Frame Horizontal");
            QTest::mouseClick(field<wf::FileNameEdit>(d, "BtnF1URL")->browseButton(),
                              Qt::LeftButton);
            return true;
        });
        click("sbFrameWizard");
    };

    // Untitled: relative to the folder the file panel shows.
    form->DirectoryListBox1()->setDirectory(path("site"));
    setDocument("", 0, 0);
    pickInFrame1();
    EXPECT_NE(memo()->bytes().find("<FRAME name=\"Frame1\" src=\"Pages/Left.HTM\""),
              std::string::npos)
        << memo()->bytes();

    // Saved: relative to the document's own folder, wherever the panel is.
    writeFile(path("site/Pages/index.html"), "");
    form->OpenNewFile(path("site/Pages/index.html"));
    form->DirectoryListBox1()->setDirectory(appDir);
    pickInFrame1();
    EXPECT_NE(memo()->bytes().find("<FRAME name=\"Frame1\" src=\"Left.HTM\""), std::string::npos)
        << memo()->bytes();
    EXPECT_TRUE(prompter.scriptUsedUp());
}

}  // namespace
}  // namespace wrenfold::testing_toolbar

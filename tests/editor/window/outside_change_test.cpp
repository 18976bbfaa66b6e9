// A document's file changed, deleted or moved by another program: the window asks when it gets
// the focus back and before a save, and never overwrites the other version unasked.
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include "tests/support/window_fixture.h"

using namespace wrenfold;
using namespace wrenfold::test;
using wf::PromptEvent;

namespace {

enum class Outside { Changed, Deleted };

class OutsideChanges : public EditorWindow {
  protected:
    // Opens page.html; types into it when modified is set. Returns the document's bytes.
    std::string openPage(bool modified) {
        start();
        openThroughDialog(writeFile("page.html", "as it was loaded"));
        if (modified) type("mine ");
        script.clear();
        return form->ActiveMemo()->bytes();
    }
    void changeOutside(Outside how) {
        if (how == Outside::Changed)
            writeFile("page.html", "written by another program");
        else
            ASSERT_TRUE(QFile::remove(path("page.html")));
    }
    // The next question is answered with the button of that name; the names of the buttons it
    // had go to offered.
    void answer(const QString& button) {
        script.dialog([this, button](QDialog& box) {
            offered.clear();
            for (QPushButton* b : box.findChildren<QPushButton*>())
                if (!b->objectName().isEmpty()) offered << b->objectName();
            offered.sort();
            auto* pressed = box.findChild<QPushButton*>(button);
            EXPECT_NE(pressed, nullptr) << button.toStdString();
            if (pressed) pressed->click();
            return true;
        });
    }
    std::vector<PromptEvent> questions() const {
        return script.eventsOf(PromptEvent::Type::Dialog);
    }
    bool onDisk() const { return QFile::exists(path("page.html")); }

    QStringList offered;
};

const QStringList kAllThree{"btnKeepEditing", "btnOverwrite", "btnReload"};
const QStringList kNoReload{"btnKeepEditing", "btnOverwrite"};

TEST_F(OutsideChanges, RegainingTheFocusAsksAndDoesWhatTheUserChose) {
    const char* outside = "written by another program";
    struct Case {
        const char* name;
        bool modified;
        Outside how;
        const char* button;
        QStringList offered;
        const char* text;  // the editor's bytes after; nullptr: the document as it was
        const char* disk;  // the file after; nullptr: the document as it was; "" no file
        bool saveEnabled;
    };
    const Case cases[] = {
        {"reload", false, Outside::Changed, "btnReload", kAllThree, outside, outside, false},
        {"keep editing", false, Outside::Changed, "btnKeepEditing", kAllThree, nullptr, outside,
         false},
        {"overwrite", false, Outside::Changed, "btnOverwrite", kAllThree, nullptr, nullptr, false},
        {"edited: keep", true, Outside::Changed, "btnKeepEditing", kNoReload, nullptr, outside,
         true},
        {"edited: overwrite", true, Outside::Changed, "btnOverwrite", kNoReload, nullptr, nullptr,
         false},
        {"deleted: keep", false, Outside::Deleted, "btnKeepEditing", kNoReload, nullptr, "", false},
        {"edited, deleted: save again", true, Outside::Deleted, "btnOverwrite", kNoReload, nullptr,
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string mine = openPage(c.modified);
        changeOutside(c.how);
        answer(c.button);
        form->FormActivate();

        ASSERT_EQ(questions().size(), 1u);
        EXPECT_EQ(questions()[0].caption, "OutsideChangeBox");
        EXPECT_EQ(script.events()[0].type, PromptEvent::Type::Beep);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(form->ActiveMemo()->bytes(), c.text ? std::string(c.text) : mine);
        if (c.disk && !*c.disk) {
            EXPECT_FALSE(onDisk());
        } else {
            EXPECT_EQ(readFile(path("page.html")), c.disk ? std::string(c.disk) : mine);
        }
        EXPECT_EQ(form->sbSave()->isEnabled(), c.saveEnabled);
        form.reset();
        QFile::remove(path("page.html"));
    }
}

TEST_F(OutsideChanges, TheQuestionNamesTheFileAndWhatHappened) {
    for (Outside how : {Outside::Changed, Outside::Deleted}) {
        openPage(false);
        changeOutside(how);
        QString text;
        script.dialog([&](QDialog& box) {
            text = box.findChild<QObject*>("qt_msgbox_label")->property("text").toString();
            return false;
        });
        form->FormActivate();
        EXPECT_EQ(text, "\"" + path("page.html") +
                            (how == Outside::Changed
                                 ? "\" has been changed by another program."
                                 : "\" has been deleted or moved away by another program."));
        form.reset();
    }
}

TEST_F(OutsideChanges, AnUnchangedFileIsNotAskedAbout) {
    const std::string mine = openPage(true);
    form->FormActivate();
    ASSERT_TRUE(form->SaveActiveFile());
    form->FormActivate();  // our own save is no outside change
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(readFile(path("page.html")), mine);
}

// Keep Editing stands for that outside version while the window regains the focus; a save
// asks again, since it would overwrite it.
TEST_F(OutsideChanges, EachSaveAsksBeforeItOverwritesAnOutsideChange) {
    const std::string mine = openPage(true);
    changeOutside(Outside::Changed);
    answer("btnKeepEditing");
    form->FormActivate();
    form->FormActivate();
    EXPECT_EQ(questions().size(), 1u);

    answer("btnKeepEditing");
    EXPECT_FALSE(form->SaveActiveFile());
    EXPECT_EQ(questions().size(), 2u);
    EXPECT_EQ(readFile(path("page.html")), "written by another program");
    EXPECT_TRUE(form->sbSave()->isEnabled());

    answer("btnOverwrite");
    EXPECT_TRUE(form->SaveActiveFile());
    EXPECT_EQ(questions().size(), 3u);
    EXPECT_EQ(readFile(path("page.html")), mine);
    EXPECT_FALSE(form->sbSave()->isEnabled());
}

TEST_F(OutsideChanges, SaveOfAnUneditedDocumentMayReloadInstead) {
    openPage(false);
    changeOutside(Outside::Changed);
    answer("btnReload");
    EXPECT_FALSE(form->SaveActiveFile());
    EXPECT_EQ(form->ActiveMemo()->bytes(), "written by another program");
    EXPECT_FALSE(form->sbSave()->isEnabled());
    // Closing the question without an answer keeps editing: nothing is written.
    type("more ");
    writeFile("page.html", "a third version, longer");
    EXPECT_FALSE(form->SaveActiveFile());
    EXPECT_EQ(readFile(path("page.html")), "a third version, longer");
}

}  // namespace

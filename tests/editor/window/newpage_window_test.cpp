// The New command through the window: the New File dialog's controls, the new document's
// tab, path, text, caret and modified state, and the three refusals.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "editor/dialogs/cdlgNew.h"
#include "platform/ui/BrowseEdit.h"
#include "platform/ui/ColorSwatch.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SharedColor.h"
#include "tests/support/window_fixture.h"

using namespace wrenfold;
using namespace wrenfold::test;
using wf::PromptEvent;

// Gives googletest a readable form for QString values in failure messages: the text converted to
// std::string and wrapped in double quotes.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The body tag the dialog's five default colours produce; the image test cuts off its final '>' to
// append a background attribute.
const std::string kDefaultBody =
    "<BODY bgcolor=\"white\" text=\"black\" link=\"blue\" vlink=\"purple\" alink=\"red\">";
// Four CRLF pairs and then the closing tags, 26 bytes in all; the caret check subtracts
// kTail.size() - 4 = 22 from the text's size, which puts the caret after the first two CRLF pairs.
const std::string kTail = "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";

// Builds a whole expected document; head must bring its own trailing CRLF, as every caller's
// "<TITLE>...</TITLE>\r\n" does.
std::string page(const std::string& head, const std::string& body) {
    return "<HTML>\r\n\r\n<HEAD>\r\n" + head + "</HEAD>\r\n\r\n" + body + kTail;
}

// Looks a child up by object name; a missing one records a failure that names it, and null is
// returned.
template <typename T>
T* child(QDialog& dialog, const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void setText(QDialog& dialog, const char* name, const QString& text) {
    child<QLineEdit>(dialog, name)->setText(text);
}

// Closes the dialog through its OK button; true when that accepted it.
bool pressOk(QDialog& dialog) {
    // Clicking OK leaves result() at Accepted only when the dialog took the input, so a refused OK
    // reads as false here.
    child<QPushButton>(dialog, "OKBtn")->click();
    return dialog.result() == QDialog::Accepted;
}

class NewPage : public EditorWindow {
  protected:
    // The colour reset comes before start() so each window begins from the same colour state, and
    // the web folder is created before the panel is pointed at it.
    void SetUp() override {
        EditorWindow::SetUp();
        wf::resetLastChosenColor();
        QDir().mkpath(path("web"));
        start();
        // web("") ends in "/", which is the value the dialog's Directory box shows by default.
        form->setPanelFolder(web(""));
        // Drops the prompts recorded while the window started, so a test's event and message
        // checks see only its own.
        script.clear();
    }
    // A path below the file panel's folder.
    QString web(const QString& name) const { return QDir::cleanPath(path("web")) + "/" + name; }

    // Runs New with the dialog filled by fill, then closed with OK.
    void runNew(const std::function<void(QDialog&)>& fill = {}) {
        // The scripted handler's return value stands for whether the dialog was accepted; an empty
        // fill just presses OK on the defaults.
        script.dialog([fill](QDialog& dialog) {
            if (fill) fill(dialog);
            return pressOk(dialog);
        });
        click("sbNew");
    }

    // The caret is read as the start of the active editor's selection.
    long caret() const { return form->ActiveMemo()->selStart(); }
    std::string text() const { return form->ActiveMemo()->bytes(); }
};

// Everything shown is gathered into one list, in a fixed order, so that a single comparison checks
// captions, tooltips and defaults together.
TEST_F(NewPage, TheDialogShowsItsCaptionsHintsAndDefaults) {
    QStringList seen;
    bool focusOnName = false;
    script.dialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "TdlgNew");
        EXPECT_EQ(dialog.windowTitle(), "New File");
        // The dialog is shown and exposed first, so that the focus check reads the real focus
        // widget.
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        focusOnName = QApplication::focusWidget() == child<QLineEdit>(dialog, "edtFileName");
        auto* type = child<wf::RadioGroup>(dialog, "rgFileType");
        seen << type->title() << type->toolTip() << QString::number(type->itemIndex())
             << type->button(0)->text() << type->button(1)->text();
        for (const char* name : {"edtFileName", "edtDirectory", "edtTitle", "edtBGImage",
                                 "edtMetaDesc", "edtMetaKey"}) {
            auto* edit = child<QLineEdit>(dialog, name);
            const auto labels = dialog.findChildren<QLabel*>();
            QString label;
            // A label belongs to an edit when its buddy is that edit; if several match, the last
            // one found wins.
            for (const QLabel* l : labels)
                if (l->buddy() == edit) label = l->text();
            seen << QString("%1|%2|%3|%4").arg(name, label, edit->toolTip(), edit->text());
        }
        for (const char* name :
             {"edtBGColor", "edtTextColor", "edtLinkColor", "edtVLinkColor", "edtALinkColor"}) {
            auto* swatch = child<wf::ColorSwatch>(dialog, name);
            QString label;
            for (const QLabel* l : dialog.findChildren<QLabel*>())
                if (l->buddy() == swatch) label = l->text();
            seen << QString("%1|%2|%3|%4")
                        .arg(name, label, swatch->toolTip(),
                             QString::fromStdString(swatch->colorText()));
        }
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) seen << box->title();
        EXPECT_TRUE(child<QPushButton>(dialog, "OKBtn")->isDefault());
        EXPECT_EQ(child<QPushButton>(dialog, "CancelBtn")->text(), "Cancel");
        EXPECT_NE(child<wf::DirectoryEdit>(dialog, "rxdeDirectory"), nullptr);
        EXPECT_NE(child<wf::FileNameEdit>(dialog, "rxfeBGImage"), nullptr);
        // Escape rejects the dialog, so the handler returns false and New does nothing.
        QTest::keyClick(&dialog, Qt::Key_Escape);  // Escape cancels
        return dialog.result() == QDialog::Accepted;
    });
    click("mmiNew");
    EXPECT_TRUE(focusOnName);
    const QString folder = web("");
    EXPECT_EQ(
        seen,
        QStringList({"File Type", "What type of file do you want to start.", "0", "HTML File",
                     "BlankDocument", "edtFileName|File Name:|File Name (REQUIRED)|Untitled",
                     "edtDirectory|Directory:|Diretory your file will be saved in.|" + folder,
                     "edtTitle|Title:|Title of HTML Document|",
                     "edtBGImage|Background Image:|Background Image (if desired)|",
                     "edtMetaDesc|Meta Description:|A brief description of this page.|",
                     "edtMetaKey|Meta Keywords:|Keywords for this page separated by commas.|",
                     "edtBGColor|Background Color:|Click to change.|clWhite",
                     "edtTextColor|Text Color:|Click to change.|clBlack",
                     "edtLinkColor|Link Color:|Click to change.|clBlue",
                     "edtVLinkColor|Visited Link Color:|Click to change.|clPurple",
                     "edtALinkColor|Active Link Color:|Click to change.|clRed", "File Type",
                     "Quick HTML File Properties", "(Optional) Meta Options for Search Engines"}));
    // Cancelled: nothing changed.
    EXPECT_EQ(form->NumberTabsVisible(), 1);
    // The untouched tab still has no path after the cancel.
    EXPECT_EQ(form->ActiveFileEdit()->text(), "");
    EXPECT_FALSE(form->ActiveMemo()->isModified());
}

TEST_F(NewPage, AcceptedUnchangedItReusesTheUntouchedTabAsAnUntitledPage) {
    runNew();
    EXPECT_EQ(form->NumberTabsVisible(), 1);
    EXPECT_EQ(form->activeSlot(), 0);
    EXPECT_EQ(tabText(0), "Untitled *");  // a new page is modified until it is saved
    EXPECT_EQ(form->ActiveFileEdit()->text(), web("Untitled"));
    EXPECT_EQ(text(), page("<TITLE></TITLE>\r\n", kDefaultBody));
    // The caret sits 22 bytes before the end, on the empty line between the body tag and the
    // closing tags, and nothing is selected.
    EXPECT_EQ(caret(), static_cast<long>(text().size() - (kTail.size() - 4)));
    EXPECT_EQ(form->ActiveMemo()->selLength(), 0);
    EXPECT_EQ(form->focusWidget(), form->ActiveMemo());
    EXPECT_TRUE(form->ActiveMemo()->isModified());
    EXPECT_TRUE(form->sbSave()->isEnabled());
    // New only builds the page in the editor; nothing is written to disk.
    EXPECT_FALSE(QFileInfo::exists(web("Untitled")));
    // A page named Untitled is asked a name for.
    script.clear();
    // Saving a page still named Untitled must ask for a name exactly once.
    click("sbSave");
    EXPECT_EQ(script.eventsOf(PromptEvent::Type::SaveFile).size(), 1u);
}

// fileType selects the radio button (0 is an HTML file, 1 a blank document); text is the exact
// bytes the editor is expected to hold.
struct FieldsCase {
    const char* name;
    int fileType;
    const char* fileName;
    const char* title;
    const char* description;
    const char* keywords;
    std::string text;
};

class NewPageFields : public NewPage, public testing::WithParamInterface<FieldsCase> {};

TEST_P(NewPageFields, MakeTheDocumentAtTheNameAsTyped) {
    const FieldsCase& c = GetParam();
    runNew([&c](QDialog& dialog) {
        child<wf::RadioGroup>(dialog, "rgFileType")->setItemIndex(c.fileType);
        setText(dialog, "edtFileName", c.fileName);
        setText(dialog, "edtTitle", c.title);
        setText(dialog, "edtMetaDesc", c.description);
        setText(dialog, "edtMetaKey", c.keywords);
    });
    // The path is the folder plus the name exactly as typed, so "page" gets no extension.
    EXPECT_EQ(form->ActiveFileEdit()->text(), web(c.fileName));
    EXPECT_EQ(tabText(form->activeSlot()), QString(c.fileName) + " *");
    EXPECT_EQ(text(), c.text);
    EXPECT_TRUE(form->ActiveMemo()->isModified());
    // Save lights up with the skeleton's changes; a blank document waits for its first edit.
    EXPECT_EQ(form->sbSave()->isEnabled(), c.fileType == 0);
}

// Empty meta fields leave out their META lines, and values are written without escaping; the blank
// type ignores every field and starts empty. Each name serves as the gtest case name, so it must
// be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Values, NewPageFields,
    testing::Values(
        FieldsCase{"NoExtensionAdded", 0, "page", "Wrens", "", "",
                   page("<TITLE>Wrens</TITLE>\r\n", kDefaultBody)},
        FieldsCase{"OnlyKeywords", 0, "kw.html", "", "", "wren,nest",
                   page("<TITLE></TITLE>\r\n<META name=\"keywords\" content=\"wren,nest\">\r\n",
                        kDefaultBody)},
        FieldsCase{"BothMetaLinesUnescaped", 0, "m.htm", "A & B", "say \"hi\"", "<k>",
                   page("<TITLE>A & B</TITLE>\r\n<META name=\"description\" content=\"say "
                        "\"hi\"\">\r\n<META name=\"keywords\" content=\"<k>\">\r\n",
                        kDefaultBody)},
        FieldsCase{"BlankDocument", 1, "notes.txt", "ignored", "ignored", "ignored", ""}),
    [](const testing::TestParamInfo<FieldsCase>& info) { return std::string(info.param.name); });

// A blank document counts as modified but Save stays off; closing it still asks, and Cancel keeps
// its tab.
TEST_F(NewPage, ABlankDocumentIsModifiedAndClosingItAsks) {
    runNew([](QDialog& dialog) { child<wf::RadioGroup>(dialog, "rgFileType")->setItemIndex(1); });
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(form->sbSave()->isEnabled());
    script.clear();
    script.answer(wf::Answer::Cancel);
    click("mmiClose");
    EXPECT_EQ(script.messages(), QStringList({"Untitled has been changed, Save?"}));
    EXPECT_TRUE(tabShown(0));
}

struct ImageCase {
    const char* name;
    const char* folder;  // picked for the folder box, below the panel's folder ("" keeps it)
    const char* address;
};

class NewPageImage : public NewPage, public testing::WithParamInterface<ImageCase> {};

// The order matters: the queued folder, when there is one, is consumed by the directory browse,
// the Directory box is read after that, and only then is the image picked, so the image's address
// is relative to the folder just chosen.
TEST_P(NewPageImage, APickedBackgroundIsRelativeToTheFolderBox) {
    const ImageCase& c = GetParam();
    writeFile("web/images/back.gif", "GIF89a");
    QDir().mkpath(web("pages"));
    QString directory;
    // An empty folder queues no answer and presses no browse button, so the default folder is
    // kept.
    if (*c.folder) script.folder(web(c.folder));
    script.file(wf::FileChoice{web("images/back.gif"), 0});
    runNew([&](QDialog& dialog) {
        if (*c.folder) child<wf::DirectoryEdit>(dialog, "rxdeDirectory")->browseButton()->click();
        directory = child<QLineEdit>(dialog, "edtDirectory")->text();
        child<wf::FileNameEdit>(dialog, "rxfeBGImage")->browseButton()->click();
    });
    // A browsed folder comes back with "/" added, while web("") already ends in one.
    const QString expectFolder = *c.folder ? web(c.folder) + "/" : web("");
    EXPECT_EQ(directory, expectFolder);
    EXPECT_EQ(form->ActiveFileEdit()->text(), expectFolder + "Untitled");
    // Both browsers start in the file panel's folder.
    EXPECT_EQ(script.lastFileRequest().folder, form->panelFolder());
    // For SiblingFolder the page is in web/pages and the image in web/images, so the address
    // becomes ../images/back.gif.
    const std::string body =
        kDefaultBody.substr(0, kDefaultBody.size() - 1) + " background=\"" + c.address + "\">";
    EXPECT_EQ(text(), page("<TITLE></TITLE>\r\n", body));
}

INSTANTIATE_TEST_SUITE_P(Folders, NewPageImage,
                         testing::Values(ImageCase{"SameFolder", "", "images/back.gif"},
                                         ImageCase{"SiblingFolder", "pages", "../images/back.gif"}),
                         [](const testing::TestParamInfo<ImageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(NewPage, AColourWithoutANameIsWrittenInUpperCaseHex) {
    // Answers are used in order: the first swatch click takes 0xCCFFFF and the second takes
    // 0x00FF00.
    script.color(0xCCFFFFu);  // a pale yellow
    script.color(0x00FF00u);  // lime, a named one
    runNew([](QDialog& dialog) {
        QTest::mouseClick(child<wf::ColorSwatch>(dialog, "edtBGColor"), Qt::LeftButton);
        QTest::mouseClick(child<wf::ColorSwatch>(dialog, "edtALinkColor"), Qt::LeftButton);
    });
    // 0xCCFFFF is written with its low byte first, as #FFFFCC, because it has no colour name;
    // 0x00FF00 matches the name lime.
    EXPECT_EQ(text(), page("<TITLE></TITLE>\r\n",
                           "<BODY bgcolor=\"#FFFFCC\" text=\"black\" link=\"blue\" "
                           "vlink=\"purple\" alink=\"lime\">"));
}

TEST_F(NewPage, AnEmptyFileNameIsRefusedAndTheDialogStaysOpen) {
    bool stayedOpen = false;
    script.dialog([&](QDialog& dialog) {
        setText(dialog, "edtFileName", "");
        // The refused OK leaves the dialog open and Rejected; the same handler then types a name
        // and presses OK again.
        stayedOpen = !pressOk(dialog) && dialog.result() == QDialog::Rejected;
        setText(dialog, "edtFileName", "late.html");
        return pressOk(dialog);
    });
    click("sbNew");
    EXPECT_TRUE(stayedOpen);
    const auto messages = script.eventsOf(PromptEvent::Type::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "You must input a filename.");
    EXPECT_EQ(messages[0].kind, wf::MsgKind::Error);
    // The refusal sounds exactly one beep together with its single error message.
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(form->ActiveFileEdit()->text(), web("late.html"));
}

// Typed without its closing separator, the folder still holds the file, and a picked
// background is still relative to it.
TEST_F(NewPage, AFolderTypedWithoutItsSeparatorStillHoldsTheFile) {
    writeFile("web/images/back.gif", "GIF89a");
    script.file(wf::FileChoice{web("images/back.gif"), 0});
    runNew([this](QDialog& dialog) {
        // cleanPath strips any trailing separator, so the folder is typed without its closing "/".
        setText(dialog, "edtDirectory", QDir::cleanPath(path("web")));
        setText(dialog, "edtFileName", "page.html");
        child<wf::FileNameEdit>(dialog, "rxfeBGImage")->browseButton()->click();
    });
    EXPECT_EQ(form->ActiveFileEdit()->text(), web("page.html"));
    EXPECT_NE(text().find(" background=\"images/back.gif\">"), std::string::npos) << text();
}

// An existing file at the typed name is refused: the untouched tab keeps no path and stays
// unmodified, and the file on disk keeps its bytes.
TEST_F(NewPage, AnExistingFileIsNotMadeAgain) {
    writeFile("web/index.html", "kept");
    runNew([](QDialog& dialog) { setText(dialog, "edtFileName", "index.html"); });
    EXPECT_EQ(script.messages(), QStringList({"File Already Exists!"}));
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(form->ActiveFileEdit()->text(), "");
    EXPECT_FALSE(form->ActiveMemo()->isModified());
    EXPECT_EQ(readFile(web("index.html")), "kept");
}

TEST_F(NewPage, WithNineDocumentsOpenNoneIsAdded) {
    // Files 1.html to 9.html fill slots 0 to 8, in that order.
    for (int n = 1; n <= 9; ++n)
        openThroughDialog(writeFile(QString("web/%1.html").arg(n), std::to_string(n)));
    // Slot 3 is made active so the test can show that a refused New leaves the active slot where
    // it was.
    form->activateSlot(3);
    script.clear();
    runNew([](QDialog& dialog) { setText(dialog, "edtFileName", "ten.html"); });
    EXPECT_EQ(script.messages(), QStringList({"Sorry, Only 9 files open at a time."}));
    EXPECT_EQ(form->activeSlot(), 3);
    // Every slot still holds the file it had before, so the tenth document was neither added nor
    // put in place of one.
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(form->Edit(n)->text(), web(QString("%1.html").arg(n + 1)));
}

}  // namespace

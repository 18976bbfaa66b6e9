// TDlgConnect on real INI files in a temporary program folder, driven by its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "ftp/window/ConnectStore.h"
#include "ftp/window/FolderEdit.h"
#include "ftp/window/ReverseText.h"
#include "ftp/window/cdlgConnect.h"
#include "platform/IniFile.h"
#include "tests/support/ScriptedPrompter.h"

namespace sorxfer {
namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only the list items in their order; the edit text of the box is not included.
QStringList listOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Each test gets its own temporary program folder: ftpcon.ini holds the saved profiles and
// sorxfer.ini the last values, as the tests below read them.
class ConnectDialog : public ::testing::Test {
  protected:
    QTemporaryDir appDirHolder;
    // The trailing slash is needed because the file paths are made by appending names directly.
    QString appDir() const { return appDirHolder.path() + "/"; }
    QString ftpcon() const { return appDir() + "ftpcon.ini"; }
    QString sorxfer() const { return appDir() + "sorxfer.ini"; }
    // Reads one key straight from a file, bypassing the dialog.
    std::string ini(const QString& path, const char* section, const char* key) const {
        return wf::IniFile(path.toStdString()).readString(section, key);
    }
    // Each call builds a fresh dialog on the same folder, so reopening reads what earlier dialogs
    // wrote; destroying a dialog writes the last values, as the first test shows.
    std::unique_ptr<TDlgConnect> open() { return std::make_unique<TDlgConnect>(appDir()); }
    // setEditText puts a profile name into the box without choosing a list entry, which loads
    // nothing.
    static void fill(TDlgConnect& d, const QString& profile, const QString& host,
                     const QString& user, const QString& password, const QString& dir) {
        d.CBProfile->setEditText(profile);
        d.EditHostName->setText(host);
        d.EditUserID->setText(user);
        d.EditPassword->setText(password);
        d.DirectoryEdit1->setText(dir);
    }
    // The user picks an entry of the drop-down list.
    static void pick(TDlgConnect& d, const QString& name) {
        const int i = d.CBProfile->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        d.CBProfile->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, the signal that loads a profile, so it is
        // emitted by hand as a user's pick would.
        emit d.CBProfile->activated(i);
    }
    // The tests read back every message, question and folder request that the dialog makes through
    // this object.
    wf::ScriptedPrompter prompter;
};

// The inner block destroys the dialog before the file checks, because closing is what writes
// sorxfer.ini.
TEST_F(ConnectDialog, FirstStartWithoutFilesIsEmptyAndCreatesNothingButTheLastValues) {
    {
        auto d = open();
        EXPECT_EQ(d->CBProfile->count(), 0);
        EXPECT_EQ(d->CBProfile->currentText(), "");
        EXPECT_EQ(d->hostName(), "");
        EXPECT_EQ(d->userID(), "");
        EXPECT_EQ(d->password(), "");
        EXPECT_EQ(d->directory(), "");
        EXPECT_FALSE(d->passive());
    }
    // Opening reads the profiles but must not create the profile file.
    EXPECT_FALSE(QFile::exists(ftpcon()));
    EXPECT_TRUE(QFile::exists(sorxfer()));  // closing records the (empty) values
    EXPECT_TRUE(prompter.events().empty());
}

// The stored form is the reversed password, "abc" as "cba", in the profile and in the last values
// alike.
TEST_F(ConnectDialog, PasswordIsStoredReversedInBothFilesAndShownAsTyped) {
    {
        auto d = open();
        fill(*d, "site", "ftp.example.org", "me", "abc", "/tmp");
        d->btnSave->click();
    }
    EXPECT_EQ(ini(ftpcon(), "site", "Password"), "cba");
    EXPECT_EQ(ini(sorxfer(), "Connect", "Password"), "cba");
    EXPECT_EQ(ini(ftpcon(), "site", "Host"), "ftp.example.org");
    EXPECT_EQ(ini(ftpcon(), "site", "UserID"), "me");
    EXPECT_EQ(ini(ftpcon(), "site", "Directory"), "/tmp");
    auto d = open();
    EXPECT_EQ(d->password(), "abc");
    // Clearing the box first proves that the password shown after the pick comes from the profile,
    // not from what was left there.
    d->EditPassword->clear();
    pick(*d, "site");
    EXPECT_EQ(d->password(), "abc");
    EXPECT_EQ(d->hostName(), "ftp.example.org");
}

// Leaving the profile box, however it happens, loads nothing: the dialog returns exactly what
// it shows. Only picking an entry of the list loads the profile.
TEST_F(ConnectDialog, LeavingTheProfileBoxKeepsWhatTheFieldsShow) {
    struct Case {
        const char* name;
        std::function<void(TDlgConnect&)> leave;
        bool closes;  // with OK, as the default button
    };
    // Tab only moves focus; clicking OK and pressing Return both accept, Return because OK is the
    // default button.
    const Case cases[] = {
        {"Tab", [](TDlgConnect& d) { QTest::keyClick(d.CBProfile->lineEdit(), Qt::Key_Tab); },
         false},
        {"OK clicked", [](TDlgConnect& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); }, true},
        {"Enter", [](TDlgConnect& d) { QTest::keyClick(d.CBProfile->lineEdit(), Qt::Key_Return); },
         true},
    };
    {
        auto d = open();
        fill(*d, "site", "saved.example.org", "me", "pw", "");
        d->btnSave->click();
    }
    // Each case reopens on the saved last values and then changes the host and passive box before
    // leaving the profile box, so any reload of "site" would overwrite them and fail the checks
    // below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open();  // opens on the last values: profile "site"
        ASSERT_EQ(d->CBProfile->currentText(), "site");
        // The dialog must be shown, exposed and active, or the key clicks would not reach the line
        // edit of the combo box.
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        d->activateWindow();
        d->EditHostName->setText("typed.example.org");
        d->cbPassive->setChecked(true);
        d->CBProfile->setFocus();
        c.leave(*d);
        // After Tab the dialog stays open; OK and Enter close it with Accepted.
        EXPECT_EQ(d->isVisible(), !c.closes);
        if (c.closes) {
            EXPECT_EQ(d->result(), QDialog::Accepted);
        }
        EXPECT_TRUE(d->passive());
        EXPECT_EQ(d->hostName(), "typed.example.org");
        EXPECT_EQ(d->CBProfile->currentText(), "site");
    }
    auto d = open();
    // Closing the dialogs above rewrote only the last values, so the profile still holds
    // saved.example.org with passive off.
    pick(*d, "site");  // picking still loads the saved values
    EXPECT_EQ(d->hostName(), "saved.example.org");
    EXPECT_FALSE(d->passive());
}

// The files that hold passwords are readable by their owner only after every kind of write,
// also when an older version left them readable by all.
TEST_F(ConnectDialog, PasswordFilesAreWrittenOwnerOnly) {
    // The 0x7777 mask keeps the Qt owner, user, group and other bits; owner-only is read and write
    // for the owner, which Qt reports twice, as Owner and as User, for a file of the current user.
    const auto mode = [](const QString& path) { return QFile::permissions(path) & 0x7777; };
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser;
    ConnectStore store(appDir());
    ConnectValues v;
    v.profile = "site";
    v.password = "secret";
    struct Step {
        const char* name;
        std::function<void()> write;
        QString file;
    };
    // The steps run in order on the same two files, so later steps rewrite files made by earlier
    // ones, and the delete rewrites ftpcon.ini too.
    const Step steps[] = {
        {"new profile file", [&] { store.saveProfile(v); }, ftpcon()},
        {"new last values", [&] { store.saveLast(v); }, sorxfer()},
        {"profile rewritten", [&] { store.saveProfile(v); }, ftpcon()},
        {"profile deleted", [&] { store.deleteProfile("site"); }, ftpcon()},
        {"last values rewritten", [&] { store.saveLast(v); }, sorxfer()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Readable by all before the write, as files of an older version were.
        if (QFile::exists(step.file)) {
            // Loosening each existing file before its write checks that a rewrite tightens an open
            // mode, not only that new files start owner-only.
            ASSERT_TRUE(QFile::setPermissions(step.file, QFile::permissions(step.file) |
                                                             QFileDevice::ReadOther |
                                                             QFileDevice::ReadGroup));
        }
        step.write();
        EXPECT_EQ(mode(step.file), ownerOnly);
    }
}

// Whole characters change places: each multi-byte sequence keeps its own byte order in the result,
// and reversing twice gives back the input.
TEST(ReverseText, ReversesCharactersAndIsItsOwnInverse) {
    EXPECT_EQ(ReverseText("abc"), "cba");
    EXPECT_EQ(ReverseText(""), "");
    EXPECT_EQ(ReverseText("a b!"), "!b a");
    const QString smile = QString::fromUtf8("x\xf0\x9f\x98\x80y\xc3\xa9");
    EXPECT_EQ(ReverseText(smile), QString::fromUtf8("\xc3\xa9y\xf0\x9f\x98\x80x"));
    EXPECT_EQ(ReverseText(ReverseText(smile)), smile);
}

// Saving a name twice adds a second list entry while the open dialog lives; both entries name the
// one INI section, and reopening lists each section once.
TEST_F(ConnectDialog, SavingTwiceListsTheNameTwiceUntilReopened) {
    {
        auto d = open();
        fill(*d, "site", "h", "u", "p", "");
        d->btnSave->click();
        d->EditHostName->setText("h2");
        d->btnSave->click();
        EXPECT_EQ(listOf(d->CBProfile), (QStringList{"site", "site"}));
        EXPECT_EQ(d->CBProfile->currentText(), "site");
        pick(*d, "site");
        EXPECT_EQ(d->hostName(), "h2");  // both entries load the one section
    }
    auto d = open();
    EXPECT_EQ(listOf(d->CBProfile), QStringList{"site"});
}

// A save inserts the new name at its sorted place instead of appending it: b2 lands between Alpha
// and beta.
TEST_F(ConnectDialog, ListIsSortedAndSaveInsertsInOrder) {
    for (const char* name : {"gamma", "Alpha", "beta"})
        wf::IniFile(ftpcon().toStdString()).writeString(name, "Host", name);
    auto d = open();
    EXPECT_EQ(listOf(d->CBProfile), (QStringList{"Alpha", "beta", "gamma"}));
    fill(*d, "b2", "h", "", "", "");
    d->btnSave->click();
    EXPECT_EQ(listOf(d->CBProfile), (QStringList{"Alpha", "b2", "beta", "gamma"}));
}

// The password is written reversed, so "terces" shows as secret, and Passive "1" shows as checked.
TEST_F(ConnectDialog, PickingAProfileFillsTheFieldsAndMissingKeysEmptyThem) {
    wf::IniFile f(ftpcon().toStdString());
    f.writeString("full", "Host", "full.host");
    f.writeString("full", "UserID", "fuser");
    f.writeString("full", "Password", "terces");
    f.writeString("full", "Directory", "/srv/www");
    f.writeString("full", "Passive", "1");
    f.writeString("hostonly", "Host", "only.host");
    auto d = open();
    pick(*d, "full");
    EXPECT_EQ(d->values(),
              (ConnectValues{"full", "full.host", "fuser", "secret", "/srv/www", true}));
    // hostonly has no other keys, so the pick must clear the user, password, folder and passive
    // box left over from full.
    pick(*d, "hostonly");
    EXPECT_EQ(d->values(), (ConnectValues{"hostonly", "only.host", "", "", "", false}));
    // Typing a name loads nothing.
    d->EditHostName->setText("typed");
    d->CBProfile->setEditText("full");
    EXPECT_EQ(d->hostName(), "typed");
}

// Deleting a name that has no section leaves ftpcon.ini byte for byte as it was, yet still clears
// every field, the passive box included.
TEST_F(ConnectDialog, DeleteOfAMissingSectionChangesNoFileAndEmptiesTheFields) {
    wf::IniFile(ftpcon().toStdString()).writeString("keep", "Host", "k");
    const QByteArray before = fileBytes(ftpcon());
    auto d = open();
    fill(*d, "nosuch", "h", "u", "p", "/d");
    d->cbPassive->setChecked(true);
    d->btnDelete->click();
    EXPECT_EQ(fileBytes(ftpcon()), before);
    EXPECT_EQ(listOf(d->CBProfile), QStringList{"keep"});
    EXPECT_EQ(d->values(), ConnectValues());
}

// After a delete the list is rebuilt from the file and the profile box is left empty.
TEST_F(ConnectDialog, DeleteErasesTheSectionAndRefillsTheList) {
    for (const char* name : {"one", "two"})
        wf::IniFile(ftpcon().toStdString()).writeString(name, "Host", name);
    auto d = open();
    pick(*d, "one");
    d->btnDelete->click();
    EXPECT_FALSE(wf::IniFile(ftpcon().toStdString()).sectionExists("one"));
    EXPECT_EQ(listOf(d->CBProfile), QStringList{"two"});
    EXPECT_EQ(d->CBProfile->currentText(), "");
}

// Cancel rejects, yet destroying the dialog still writes the last values, host with port and
// passive flag alike, and the next dialog opens on them.
TEST_F(ConnectDialog, CancelStillRecordsWhatWasTyped) {
    {
        auto d = open();
        d->EditHostName->setText("new.host:2121");
        d->cbPassive->setChecked(true);
        d->CancelBtn->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    EXPECT_EQ(ini(sorxfer(), "Connect", "Host"), "new.host:2121");
    EXPECT_EQ(ini(sorxfer(), "Connect", "Passive"), "1");
    EXPECT_FALSE(QFile::exists(ftpcon()));  // nothing saved as a profile
    auto d = open();
    EXPECT_EQ(d->hostName(), "new.host:2121");
    EXPECT_TRUE(d->passive());
}

TEST_F(ConnectDialog, PassiveKeyIsOneOrZeroAndMissingMeansOff) {
    {
        auto d = open();
        fill(*d, "act", "h", "", "", "");
        d->btnSave->click();
        // The same dialog saves a second profile; it still shows "pas" when it closes, so the last
        // values reopen with passive on.
        fill(*d, "pas", "h", "", "", "");
        d->cbPassive->setChecked(true);
        d->btnSave->click();
    }
    EXPECT_EQ(ini(ftpcon(), "act", "Passive"), "0");
    EXPECT_EQ(ini(ftpcon(), "pas", "Passive"), "1");
    // A profile written before the key existed.
    wf::IniFile(ftpcon().toStdString()).writeString("old", "Host", "o");
    auto d = open();
    EXPECT_TRUE(d->passive());  // the last values: "pas" was last
    pick(*d, "old");
    EXPECT_FALSE(d->passive());
    pick(*d, "pas");
    EXPECT_TRUE(d->passive());
}

// An empty profile name is refused with one message of kind Error, and neither the file nor the
// list changes.
TEST_F(ConnectDialog, SaveWithoutAProfileNameIsRefusedWithAMessage) {
    auto d = open();
    fill(*d, "", "h", "u", "p", "");
    d->btnSave->click();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].contains("profile name"));
    EXPECT_EQ(prompter.events()[0].kind, wf::MsgKind::Error);
    EXPECT_FALSE(QFile::exists(ftpcon()));
    EXPECT_EQ(d->CBProfile->count(), 0);
    // The dialog goes on working.
    d->CBProfile->setEditText("named");
    d->btnSave->click();
    EXPECT_EQ(listOf(d->CBProfile), QStringList{"named"});
}

// A folder at the INI path makes every write fail; save and delete each show the same text, the
// path and then a second line, and the controls stay enabled.
TEST_F(ConnectDialog, RefusedWritesShowTheIniErrorAndTheDialogStaysUsable) {
    ASSERT_TRUE(QDir().mkdir(ftpcon()));  // a folder where the file should be
    auto d = open();
    fill(*d, "site", "h", "", "", "");
    d->btnSave->click();
    d->btnDelete->click();
    const QString expected = "Unable to write to " + ftpcon() + "\nIs a directory.";
    ASSERT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(prompter.messages()[0], expected);
    EXPECT_EQ(prompter.messages()[1], expected);
    EXPECT_TRUE(d->CBProfile->isEnabled());
}

TEST_F(ConnectDialog, ClosingReportsARefusedWriteOfTheLastValues) {
    ASSERT_TRUE(QDir().mkdir(sorxfer()));
    // reset() destroys the dialog without ever showing it, and that still writes the last values,
    // so the refusal is reported once.
    open().reset();  // created and destroyed, as after Cancel
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages()[0], "Unable to write to " + sorxfer() + "\nIs a directory.");
}

// A path given to the prompter stands for a chosen folder and sets the folder text and its
// tooltip; std::nullopt stands for a cancel and leaves the text. The second request carries the
// current folder as its text.
TEST_F(ConnectDialog, BrowseButtonAsksForAFolderAndTheTooltipShowsThePath) {
    auto d = open();
    const QString path = "/a/very/long/path/that/does/not/fit/in/the/box";
    prompter.folder(path);
    d->DirectoryEdit1->browseButton()->click();
    EXPECT_EQ(d->directory(), path);
    EXPECT_EQ(d->DirectoryEdit1->toolTip(), path);
    ASSERT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Folder).size(), 1u);
    prompter.folder(std::nullopt);  // cancelled: the text stays
    d->DirectoryEdit1->browseButton()->click();
    EXPECT_EQ(d->directory(), path);
    EXPECT_EQ(prompter.eventsOf(wf::PromptEvent::Type::Folder)[1].text, path);
}

// New clears every field and the passive box without writing the profile file, and focuses the
// profile box; an editable combo box may hand that focus to its line edit.
TEST_F(ConnectDialog, NewEmptiesTheFieldsAndFocusesTheProfileBox) {
    auto d = open();
    fill(*d, "p", "h", "u", "pw", "/d");
    d->cbPassive->setChecked(true);
    d->EditHostName->setFocus();
    d->btnNew->click();
    EXPECT_EQ(d->values(), ConnectValues());
    const QWidget* f = d->focusWidget();  // the combo box or its line edit
    EXPECT_TRUE(f == d->CBProfile || (f && f->parentWidget() == d->CBProfile));
    EXPECT_FALSE(QFile::exists(ftpcon()));
}

// The prompter runs the dialog itself: the callback fills controls found by object name, and its
// true stands for OK, which execDialog returns.
TEST_F(ConnectDialog, RunThroughThePrompterItHandsBackTheFields) {
    bool ok = false;
    prompter.dialog([](QDialog& dlg) {
        dlg.findChild<QLineEdit*>("EditHostName")->setText("127.0.0.1:2121");
        dlg.findChild<QLineEdit*>("EditUserID")->setText("user");
        dlg.findChild<QLineEdit*>("EditPassword")->setText("pw");
        dlg.findChild<QCheckBox*>("cbPassive")->setChecked(true);
        return true;
    });
    {
        TDlgConnect d(appDir());
        ok = wf::prompter().execDialog(d);
        EXPECT_EQ(d.hostName(), "127.0.0.1:2121");
        EXPECT_EQ(d.userID(), "user");
        EXPECT_EQ(d.password(), "pw");
        EXPECT_TRUE(d.passive());
    }
    EXPECT_TRUE(ok);
    // Checked after the block, once the dialog is destroyed and the last values are written.
    EXPECT_EQ(ini(sorxfer(), "Connect", "UserID"), "user");
}

// Checks the fixed size, the tool-window flag, the default button, the button and label texts, and
// that each control can be found by its object name.
TEST_F(ConnectDialog, LayoutNamesAndTabOrder) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "Connect");
    EXPECT_EQ(d->size(), QSize(313, 239));
    EXPECT_TRUE(d->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(d->OKBtn->isDefault());
    EXPECT_EQ(d->OKBtn->text(), "OK");
    EXPECT_EQ(d->CancelBtn->text(), "Cancel");
    EXPECT_EQ(d->btnSave->text(), "Save");
    EXPECT_EQ(d->btnDelete->text(), "Delete");
    EXPECT_EQ(d->btnNew->text(), "New");
    EXPECT_EQ(d->cbPassive->text(), "Passive mode");
    for (const char* name :
         {"CBProfile", "EditHostName", "EditUserID", "EditPassword", "DirectoryEdit1", "cbPassive",
          "cbEncryption", "OKBtn", "CancelBtn", "btnSave", "btnDelete", "btnNew"})
        EXPECT_NE(d->findChild<QWidget*>(name), nullptr) << name;
    QStringList labels;
    for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
    for (const char* t : {"Profile Name:", "Host Name:", "User ID:", "Password:",
                          "Local Directory:", "Encryption:"})
        EXPECT_TRUE(labels.contains(t)) << t;
    // The password box shows "*" for each character.
    EXPECT_EQ(d->EditPassword->echoMode(), QLineEdit::Password);
    // The mask character comes from the widget's style, so it is asked of that style with an
    // option filled from the password box.
    QStyleOptionFrame opt;
    opt.initFrom(d->EditPassword);
    EXPECT_EQ(d->EditPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &opt,
                                                  d->EditPassword),
              '*');
    // Tab order: the focus chain's tab stops, each inner editor counted as its control.
    const QStringList named{"CBProfile",      "EditHostName", "EditUserID",   "EditPassword",
                            "DirectoryEdit1", "cbPassive",    "cbEncryption", "OKBtn",
                            "CancelBtn",      "btnSave",      "btnDelete",    "btnNew"};
    // Walks the focus chain from the profile box; each widget with Tab focus counts as its nearest
    // named ancestor, so inner editors and buttons count once, and repeats in a row are dropped.
    // The walk stops back at the start or at 20 names.
    QStringList order;
    QWidget* w = d->CBProfile;
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            const QWidget* owner = w;
            while (owner && !named.contains(owner->objectName())) owner = owner->parentWidget();
            if (owner && (order.isEmpty() || order.last() != owner->objectName()))
                order << owner->objectName();
        }
        w = w->nextInFocusChain();
    } while (w && w != d->CBProfile && order.size() < 20);
    EXPECT_EQ(order, (QStringList{"CBProfile", "EditHostName", "EditUserID", "EditPassword",
                                  "DirectoryEdit1", "cbPassive", "cbEncryption", "OKBtn",
                                  "CancelBtn", "btnSave", "btnDelete", "btnNew"}));
    // The column stands beside its fields; OK and Cancel are centred below the group.
    const auto centreY = [](QWidget* x) { return x->geometry().center().y(); };
    // A row lines up when the vertical centres differ by at most 2 pixels.
    EXPECT_LE(std::abs(centreY(d->btnSave) - centreY(d->CBProfile)), 2);
    EXPECT_LE(std::abs(centreY(d->btnDelete) - centreY(d->EditUserID)), 2);
    EXPECT_LE(std::abs(centreY(d->btnNew) - centreY(d->DirectoryEdit1)), 2);
    const QGroupBox* group = d->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(d->OKBtn->y(), group->geometry().bottom());
    EXPECT_LE(d->CancelBtn->geometry().bottom(), 239);
    const int left = d->OKBtn->x();
    // 313 is the width asserted above; right() is the last pixel inside, hence the minus 1, and
    // the two margins may differ by one pixel.
    const int right = 313 - d->CancelBtn->geometry().right() - 1;
    EXPECT_LE(std::abs(left - right), 1);
}

}  // namespace
}  // namespace sorxfer

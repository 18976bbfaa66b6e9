// The sorxfer window grown past its design size: the size and place kept in "sorxfer.ini",
// the progress of a transfer in the title, and the remote folder kept per profile.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "ftp/window/ConnectStore.h"
#include "ftp/window/PaneRules.h"
#include "ftp/window/cdlgConnect.h"
#include "platform/IniFile.h"
#include "platform/ui/FileControls.h"
#include "tests/support/SorxferWindow.h"

namespace sorxfer::test {
namespace {

// The window's design size, expected as both its opening size and its minimum.
const QSize kDesign(452, 394);

// The parts that must grow with the window.
std::vector<QWidget*> growingParts(TForm1& f) {
    // The test pairs these parts by index with their saved design sizes, so the order must stay
    // the same on every call.
    return {f.DirectoryListBox1, f.FileListBox1, f.LbDirRemote, f.LbFileRemote, f.Memo1};
}

// Activating the layout applies the new geometry at once, so sizes can be read right after a
// resize.
void settle(QWidget& w) {
    w.layout()->activate();
}

TEST_F(WindowTest, OpensAtItsDesignSizeWhichIsTheMinimumAndEveryListGrows) {
    EXPECT_EQ(form->size(), kDesign);
    EXPECT_EQ(form->minimumSize(), kDesign);
    // There is no maximum size and the maximise button is shown, so the window can grow without
    // limit.
    EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    // At the design size the log is the three lines high it always was.
    EXPECT_EQ(form->Memo1->height(), form->Memo1->minimumHeight());

    // Sizes at the design size are saved so they can be compared after growing and after shrinking
    // back.
    std::vector<QSize> design;
    for (QWidget* w : growingParts(*form)) design.push_back(w->size());
    // The button bar must keep its height while the window grows.
    const int barHeight = form->Panel1->height();

    form->resize(1000, 800);
    settle(*form);
    const auto parts = growingParts(*form);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]->objectName().toStdString());
        EXPECT_GT(parts[i]->width(), design[i].width());
        EXPECT_GT(parts[i]->height(), design[i].height());
    }
    EXPECT_EQ(form->Panel1->height(), barHeight);
    // The panes share the width alike.
    EXPECT_LE(std::abs(form->PnlLocal->width() - form->PnlRemote->width()), 1);

    // A request below the minimum leaves the window at the design size, and every part returns
    // exactly to its design size.
    form->resize(200, 100);
    settle(*form);
    EXPECT_EQ(form->size(), kDesign);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->size(), design[i]) << parts[i]->objectName().toStdString();
}

// Each TForm1 reads and writes sorxfer.ini in appDir(). The first saves its normal geometry on
// close, the second opens with it, and the third opens maximised because the second closed
// maximised.
TEST_F(WindowTest, SizePlaceAndMaximisedStateSurviveARestart) {
    const QRect normal(37, 41, 700, 520);
    form->setGeometry(normal);
    // The window is closed and destroyed before the next one is built, so the stored values are
    // written and then read fresh.
    form->close();
    form.reset();

    TForm1 again(appDir());
    EXPECT_EQ(again.geometry(), normal);
    EXPECT_FALSE(again.windowState() & Qt::WindowMaximized);
    again.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    again.close();

    TForm1 third(appDir());
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);
    third.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&third));
    // Even while maximised, the window keeps the saved normal size.
    EXPECT_EQ(third.normalGeometry().size(), normal.size());
}

// One start-up case: the ini text found at start, the expected size, and either centring or a
// given top-left corner.
struct PlaceCase {
    const char* name;
    const char* ini;  // sorxfer.ini as found at start
    QSize size;
    bool centred;
    QPoint pos;  // when not centred
};

// Each row isolates one rule. With no file or no Window section the window opens centred at the
// design size; a size alone still centres; a place needs both Left and Top; a size below the
// minimum is raised; a place on no screen is centred.
const PlaceCase kPlaces[] = {
    {"NoFile", nullptr, kDesign, true, {}},
    {"OnlyTheConnectSection", "[Connect]\r\nHost=h\r\n", kDesign, true, {}},
    {"SizeWithoutPlace", "[Window]\r\nWidth=640\r\nHeight=500\r\n", QSize(640, 500), true, {}},
    {"PlaceWithoutSize", "[Window]\r\nLeft=20\r\nTop=30\r\n", kDesign, false, QPoint(20, 30)},
    {"TooSmallIsRaised", "[Window]\r\nWidth=100\r\nHeight=90\r\nLeft=5\r\nTop=6\r\n", kDesign,
     false, QPoint(5, 6)},
    {"OnNoScreenIsCentred", "[Window]\r\nLeft=-90000\r\nTop=-90000\r\n", kDesign, true, {}},
    {"OneKeyOfThePlaceIsNoPlace", "[Window]\r\nLeft=20\r\n", kDesign, true, {}},
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceTest : public WindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, OpensWhereSorxferIniSays) {
    const PlaceCase& c = GetParam();
    // A fresh folder for each case, so an ini left by the fixture's own window cannot affect the
    // result.
    const QString dir = tmp_.filePath("other") + "/";
    ASSERT_TRUE(QDir().mkpath(dir));
    if (c.ini) writeFile(dir + "sorxfer.ini", c.ini);
    TForm1 f(dir);
    EXPECT_EQ(f.size(), c.size);
    if (c.centred) {
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Centring allows up to 2 pixels of rounding, measured from the frame's centre to the
        // centre of the primary screen's available area.
        EXPECT_LE((f.frameGeometry().center() - centre).manhattanLength(), 2);
    } else {
        EXPECT_EQ(f.geometry().topLeft(), c.pos);
    }
}

INSTANTIATE_TEST_SUITE_P(Ini, PlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// --- progress in the title ---

struct TitleCase {
    Direction direction;
    qint64 done;
    qint64 total;
    const char* title;
};

// Each row tests one progressTitle rule. A zero total gives a byte count; a total gives a whole
// percent rounded down (50 of 200 is 25%, 999 of 1000 is 99%). Done beyond the total shows 100%,
// and totals past 32 bits still give 50%.
const TitleCase kTitles[] = {
    {Direction::Upload, 0, 0, "0 bytes sent - Sorrel's FTP"},
    {Direction::Upload, 50, 200, "25% sent - Sorrel's FTP"},
    {Direction::Upload, 1500, 1000, "100% sent - Sorrel's FTP"},
    {Direction::Download, 999, 1000, "99% received - Sorrel's FTP"},
    {Direction::Download, 3145728, 0, "3145728 bytes received - Sorrel's FTP"},
    {Direction::Download, 6000000000, 12000000000, "50% received - Sorrel's FTP"},
};

TEST(ProgressTitle, PercentWithATotalElseBytes) {
    for (const TitleCase& c : kTitles)
        EXPECT_EQ(progressTitle("Sorrel's FTP", c.direction, c.done, c.total), c.title)
            << c.done << " of " << c.total;
}

// With the size stated the final title reaches 100% received; without it the final title is the
// byte count.
class ProgressTest : public WindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool sizeStated() const { return GetParam(); }
    QStringList serverArgs() const override {
        return sizeStated() ? QStringList{} : QStringList{"--no-size"};
    }
};

TEST_P(ProgressTest, TitleFollowsAMultiMegabyteTransferAndComesBack) {
    // 3 << 20 bytes up and 12345 more down, enough to raise many progress events.
    const QByteArray up = patternBytes(3 << 20, 5);
    const QByteArray down = patternBytes((3 << 20) + 12345, 6);
    writeFile(local("up.bin"), up);
    writeFile(remote("down.bin"), down);
    connectToServer();
    const QString plain = form->windowTitle();
    ASSERT_EQ(plain, "Sorrel's FTP");

    // The title at each progress event, checked while the bytes still move.
    QStringList shown;
    QStringList wrong;
    // On each packet event, compares the title with progressTitle computed from the client's
    // counters at that moment. Mismatches are collected rather than asserted, so one report lists
    // them all.
    const auto check = [&](bool upload) {
        const qint64 done = upload ? form->NMFTP1->bytesSent() : form->NMFTP1->bytesRecvd();
        const QString expected =
            progressTitle(plain, upload ? Direction::Upload : Direction::Download, done,
                          form->NMFTP1->bytesTotal());
        shown << form->windowTitle();
        if (form->windowTitle() != expected) wrong << form->windowTitle() + " != " + expected;
    };
    QObject ctx;
    // Both handlers are tied to ctx and are removed when it goes out of scope at the end of the
    // test.
    QObject::connect(form->NMFTP1, &FtpClient::onPacketSent, &ctx, [&] { check(true); });
    QObject::connect(form->NMFTP1, &FtpClient::onPacketRecvd, &ctx, [&] { check(false); });

    clickItem(form->FileListBox1, "up.bin");
    form->BtnXferLocal->click();
    ASSERT_EQ(readAll(remote("up.bin")), up);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), "100% sent - Sorrel's FTP");
    // Once the transfer ends, the title returns to the plain one.
    EXPECT_EQ(form->windowTitle(), plain);

    shown.clear();
    clickItem(form->LbFileRemote, "down.bin");
    form->btnXferRemote->click();
    ASSERT_EQ(readAll(local("down.bin")), down);
    ASSERT_FALSE(shown.isEmpty());
    // Without a size the total stays 0, so the last title is the byte count: 3158073 bytes
    // received.
    EXPECT_EQ(shown.last(), sizeStated()
                                ? QString("100% received - Sorrel's FTP")
                                : QString("%1 bytes received - Sorrel's FTP").arg(down.size()));
    EXPECT_EQ(form->windowTitle(), plain);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Size, ProgressTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "SizeInReply" : "NoSizeInReply");
});

// --- the remote folder, kept per profile ---

struct FolderCase {
    const char* name;
    const char* remembered;  // RemoteDirectory of the profile
    const char* shown;       // the current directory after login
    bool reported;           // the log says the folder has gone
};

// Restored: the kept folder exists and is entered. Vanished: it is missing, the server's folder
// stays and the log says so. NoneKept: an empty value stays in the server's folder and logs
// nothing.
const FolderCase kFolders[] = {
    {"Restored", "/pub/docs", "/pub/docs", false},
    {"Vanished", "/pub/gone", "/", true},
    {"NoneKept", "", "/", false},
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteFolderTest : public WindowTest, public ::testing::WithParamInterface<FolderCase> {
  protected:
    // Connects by picking the profile "site" in the connect dialog.
    void connectWithProfile() {
        // Runs for each dialog shown. Any dialog that is not the connect dialog is declined; for
        // the connect dialog, profile site is loaded by setting its name and triggering the
        // profile pick.
        prompter.dialog([](QDialog& d) {
            auto* dialog = qobject_cast<TDlgConnect*>(&d);
            if (!dialog) return false;
            dialog->CBProfile->setEditText("site");
            dialog->CBProfileClick();
            return true;
        });
        form->BtnConnect->click();
        ASSERT_TRUE(form->NMFTP1->isConnected()) << logLines().join("\n").toStdString();
    }
    std::string kept(const QString& file, const char* section) const {
        // Reads RemoteDirectory from the given section of an ini file in the app folder.
        return wf::IniFile((appDir() + file).toStdString()).readString(section, "RemoteDirectory");
    }
};

TEST_P(RemoteFolderTest, IsRestoredAfterLoginWhenItStillExistsAndKeptOnEveryChange) {
    const FolderCase& c = GetParam();
    // Only /pub/docs exists on the server, so /pub/gone cannot be entered.
    ASSERT_TRUE(QDir().mkpath(remote("pub/docs")));
    ConnectStore store(appDir());
    ConnectValues site{"site",
                       server->hostWithPort(),
                       FtpTestServer::user(),
                       FtpTestServer::password(),
                       localDir(),
                       false,
                       c.remembered};
    store.saveProfile(site);
    // A second profile, whose folder must stay untouched by this profile's changes.
    store.saveProfile({"other", "elsewhere.example", "x", "y", "", false, "/elsewhere"});

    connectWithProfile();
    EXPECT_EQ(form->EditCurrentDir->text(), c.shown);
    const QString gone =
        QString("Remote folder \"%1\" is gone; staying in the server's folder").arg(c.remembered);
    EXPECT_EQ(seen.contains(gone), c.reported) << seen.join("\n").toStdString();
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
    // The folder shown is the one kept, in the profile and in the last values.
    EXPECT_EQ(kept("ftpcon.ini", "site"), c.shown);
    EXPECT_EQ(kept("sorxfer.ini", "Connect"), c.shown);

    // From / the test enters pub; from anywhere else it goes up with .., so the directory always
    // changes.
    doubleClickItem(form->LbDirRemote, c.shown == QString("/") ? "pub" : "..");
    const QString moved = form->EditCurrentDir->text();
    ASSERT_NE(moved, c.shown);
    // Each change of folder is written straight away to the site profile and to the Connect
    // section of sorxfer.ini.
    EXPECT_EQ(kept("ftpcon.ini", "site"), moved.toStdString());
    EXPECT_EQ(kept("sorxfer.ini", "Connect"), moved.toStdString());
    // The other profile still holds its own folder.
    EXPECT_EQ(kept("ftpcon.ini", "other"), "/elsewhere");

    // The next connection starts there.
    form->BtnDisconnect->click();
    // Reconnecting with the same profile starts in the folder last moved to.
    connectWithProfile();
    EXPECT_EQ(form->EditCurrentDir->text(), moved);
}

INSTANTIATE_TEST_SUITE_P(Profile, RemoteFolderTest, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AProfileNowNamingAnotherServerKeepsItsOwnFolder) {
    ASSERT_TRUE(QDir().mkpath(remote("pub")));
    ConnectStore store(appDir());
    // The saved site profile names another host and the folder /anna.
    store.saveProfile({"site", "ftp.example.org", "anna", "pw", "", false, "/anna"});
    // The dialog showed "site" but the user typed this server over it.
    prompter.dialog([this](QDialog& d) {
        auto* dialog = qobject_cast<TDlgConnect*>(&d);
        if (!dialog) return false;
        dialog->CBProfile->setEditText("site");
        dialog->EditHostName->setText(server->hostWithPort());
        dialog->EditUserID->setText(FtpTestServer::user());
        dialog->EditPassword->setText(FtpTestServer::password());
        return true;
    });
    form->BtnConnect->click();
    ASSERT_TRUE(form->NMFTP1->isConnected());
    doubleClickItem(form->LbDirRemote, "pub");
    ASSERT_EQ(form->EditCurrentDir->text(), "/pub");
    // The dialog's host differs from the saved profile's, so moving to /pub changes only the last
    // values, and site keeps /anna.
    EXPECT_EQ(store.loadProfile("site").remoteDirectory, "/anna");
    EXPECT_EQ(store.loadLast().remoteDirectory, "/pub");
}

TEST_F(WindowTest, TheConnectDialogCarriesTheKeptFolderThroughSaveAndClose) {
    ConnectStore store(appDir());
    store.saveProfile({"site", "h.example", "u", "p", "", false, "/site/www"});
    // The last values hold /last, so a newly opened dialog shows that folder.
    store.saveLast({"", "last.example", "", "", "", false, "/last"});
    {
        TDlgConnect dialog(appDir());
        EXPECT_EQ(dialog.values().remoteDirectory, "/last");
        dialog.CBProfile->setEditText("site");
        // Loading site brings /site/www into the dialog, and saving under the name copy keeps that
        // folder with the other values.
        dialog.CBProfileClick();
        dialog.CBProfile->setEditText("copy");
        dialog.btnSaveClick();
    }  // closing records the values shown, the folder with them
    EXPECT_EQ(store.loadProfile("copy").remoteDirectory, "/site/www");
    // Destroying the dialog writes the values it shows as the last ones, folder included.
    EXPECT_EQ(store.loadLast().remoteDirectory, "/site/www");
    {
        TDlgConnect dialog(appDir());
        // New clears the fields, so closing the dialog then records an empty folder as the last
        // one.
        dialog.btnNewClick();
    }
    EXPECT_EQ(store.loadLast().remoteDirectory, "");
}

}  // namespace
}  // namespace sorxfer::test

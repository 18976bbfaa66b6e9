// The sorxfer window: its controls at start, connecting through the connect dialog and the
// status log, the remote listing, changing the remote directory, the selection rules, closing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/SorxferWindow.h"
#include "ftp/window/cabout.h"
#include "platform/ui/FileControls.h"
#include "platform/ui/HelpWindow.h"

namespace sorxfer::test {
namespace {

using wf::PromptEvent;

// One row per push button: its object name, its caption with any & mnemonic marker, its tooltip,
// and whether it is enabled before any connection.
struct ButtonCase {
    const char* name;
    const char* caption;
    const char* hint;
    bool enabledAtStart;
};

// Disconnect, the five remote commands and both transfer arrows start disabled. Every local
// command and the general buttons start enabled.
const ButtonCase kButtons[] = {
    {"BtnConnect", "&Connect", "", true},
    {"BtnDisconnect", "&Disconnect", "", false},
    {"btnHelp", "Help", "", true},
    {"btnAbout", "About", "", true},
    {"btnQuit", "&Quit", "", true},
    {"BtnChDirLocal", "ChDir", "Change local directory", true},
    {"BtnMakeDirLocal", "MakeDir", "Create local directory", true},
    {"BtnDeleteLocal", "Delete", "Delete local file or directory", true},
    {"BtnRenameLocal", "Rename", "Rename local file or directory", true},
    {"btnRefreshLocal", "Refresh", "Refresh local file and directory lists", true},
    {"BtnXferLocal", "---->", "Upload file to remote.", false},
    {"BtnChDirRemote", "ChDir", "Change Remote Directory", false},
    {"btnMakeDirRemote", "MakeDir", "Create Remote Directory", false},
    {"btnDeleteRemote", "Delete", "Delete Remote directory or Files", false},
    {"btnRenameRemote", "Rename", "Rename Remote File or directory", false},
    {"BtnRefreshRemote", "Refresh", "Refresh Remote File List", false},
    {"btnXferRemote", "<----", "Download from Remote", false},
};

// The buttons whose state the connection decides.
const char* const kRemoteCommands[] = {"BtnChDirRemote", "btnMakeDirRemote", "btnDeleteRemote",
                                       "btnRenameRemote", "BtnRefreshRemote"};

// Checks the buttons that follow the connection. Connect is enabled exactly when disconnected;
// Disconnect and the five remote commands are enabled exactly when connected. The transfer arrows
// are left out because the selection decides them, as SelectionRulesDecideTheTransferButtons
// shows.
void expectConnectedButtons(TForm1& form, bool connected) {
    EXPECT_EQ(form.BtnConnect->isEnabled(), !connected);
    EXPECT_EQ(form.BtnDisconnect->isEnabled(), connected);
    // Each lookup goes by object name, and the name is streamed into the failure, so a failure
    // tells which of the five buttons was wrong.
    for (const char* name : kRemoteCommands)
        EXPECT_EQ(form.findChild<QPushButton*>(name)->isEnabled(), connected) << name;
}

TEST_F(WindowTest, StartsWithItsControlsCaptionsHintsAndStates) {
    EXPECT_EQ(form->windowTitle(), "Sorrel's FTP");
    EXPECT_EQ(form->size(), QSize(452, 394));
    // The design size is the least the window can be; how it grows is tested with resizing.
    EXPECT_EQ(form->minimumSize(), QSize(452, 394));
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        auto* b = form->findChild<QPushButton*>(c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString(c.caption));
        EXPECT_EQ(b->toolTip(), QString(c.hint));
        EXPECT_EQ(b->isEnabled(), c.enabledAtStart);
        // Nothing clipped at the fixed size.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(QString(c.caption).remove('&')));
        // The button's rectangle, mapped into window coordinates, must lie wholly inside the
        // window, so no button is cut off at the design size.
        EXPECT_TRUE(form->rect().contains(QRect(b->mapTo(form.get(), QPoint(0, 0)), b->size())));
    }
    // The lookup is by QObject so that NMFTP1, the FTP client, is found along with the widgets.
    // Only presence is checked here.
    for (const char* name :
         {"Panel1", "PnlLocal", "PnlRemote", "PnlStatus", "DriveComboBox1", "DirectoryListBox1",
          "FilterComboBox1", "FileListBox1", "EditCurrentDir", "LbDirRemote", "LbFileRemote",
          "Memo1", "MemoAttrib", "MemoName", "NMFTP1"})
        EXPECT_NE(form->findChild<QObject*>(name), nullptr) << name;

    // The filter entries, the first chosen.
    ASSERT_EQ(form->FilterComboBox1->count(), 3);
    EXPECT_EQ(form->FilterComboBox1->itemText(0), "All files (*.*)");
    EXPECT_EQ(form->FilterComboBox1->itemText(1), "HTML Files (*.html;*.htm)");
    EXPECT_EQ(form->FilterComboBox1->itemText(2), "Graphics Files");
    EXPECT_EQ(form->FilterComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->FilterComboBox1->mask(), "*.*");
    // The third entry's label carries no pattern, yet choosing it must hand a three-extension mask
    // to the file list. So the list takes its mask from the chosen filter entry.
    form->FilterComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form->FileListBox1->mask(), "*.jpg;*.gif;*.png");

    // The local file list allows several files, the remote folder list only one, and the remote
    // file list extended selection.
    EXPECT_TRUE(form->FileListBox1->multiSelect());
    EXPECT_EQ(form->LbDirRemote->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(form->LbFileRemote->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(form->EditCurrentDir->isReadOnly());
    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_TRUE(form->Memo1->isVisible());
    // Memo1 is the status log that the connect tests read. It is read-only and drawn with a fixed
    // background colour.
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // The two hidden memos hold the raw listing: attribute columns in MemoAttrib and names in
    // MemoName. The listing tests read them directly.
    EXPECT_FALSE(form->MemoAttrib->isVisible());
    EXPECT_FALSE(form->MemoName->isVisible());
    // NoWrap keeps each name on one line, so splitting the text on '\n' yields exactly one entry
    // per listed name.
    EXPECT_EQ(form->MemoName->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The local pane shows the process's folder; the remote pane is empty.
    EXPECT_EQ(QDir(form->DirectoryListBox1->directory()), QDir(QDir::currentPath()));
    EXPECT_EQ(form->LbDirRemote->count(), 0);
    EXPECT_EQ(form->LbFileRemote->count(), 0);
}

// The file is written before connecting, so the local pane has exactly one file to show once it
// switches to the dialog's folder.
TEST_F(WindowTest, ConnectLogsItsStepsAndShowsAnEmptyRemoteFolder) {
    // The host field takes name:port; the local pane opens the dialog's folder first.
    QFile(local("here.txt")).open(QIODevice::WriteOnly);
    connectToServer();
    // seen holds the status lines in order. The first must be "Connecting", so nothing is logged
    // before the attempt starts.
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), "Connecting");
    // Each step is looked up from the index of the step before it, so together with the checks
    // below the four lines must appear in this order.
    const int connected = seenAt("Connected");
    const int reading = seenAt("Reading Remote Directory", connected);
    const int listed = seenAt("List Successful", reading);
    EXPECT_GT(connected, 0);
    EXPECT_GT(reading, connected);
    EXPECT_GT(listed, reading);
    // The USER line carries the user name. A PASS line is logged, but the joined log must not
    // contain the password text anywhere.
    EXPECT_GE(seenAt("USER " + FtpTestServer::user()), 0);
    EXPECT_GE(seenAt("PASS "), 0);  // the password itself is never logged
    EXPECT_FALSE(seen.join("\n").contains(FtpTestServer::password()));
    EXPECT_EQ(prompter.beeps(), 1);  // with "List Successful"

    // A fresh root shows only the ".." that the window adds itself. When the server also lists dot
    // entries, DotEntriesTest shows both.
    EXPECT_EQ(items(form->LbDirRemote), QStringList{".."});
    EXPECT_TRUE(items(form->LbFileRemote).isEmpty());
    // The remote path field shows "/" after login, and the local pane now shows the dialog's
    // folder rather than the process's folder.
    EXPECT_EQ(form->EditCurrentDir->text(), "/");
    EXPECT_EQ(QDir(form->DirectoryListBox1->directory()), QDir(localDir()));
    EXPECT_EQ(form->FileListBox1->fileNames(), QStringList{"here.txt"});
    expectConnectedButtons(*form, true);
    // A second connect cannot start.
    EXPECT_FALSE(form->BtnConnect->isEnabled());
}

TEST_F(WindowTest, CancelledConnectKeepsTheLogAndTheState) {
    form->log("earlier line");
    // A dialog handler that returns false stands for cancelling the connect dialog.
    prompter.dialog([](QDialog&) { return false; });
    form->BtnConnect->click();
    // The log holds exactly the earlier line plus "Connect cancelled". Cancelling neither clears
    // the log nor logs any connect step.
    EXPECT_EQ(logLines(), (QStringList{"earlier line", "Connect cancelled"}));
    expectConnectedButtons(*form, false);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// One failing connect: where the host field points, whether the password or the local folder is
// wrong, a log line to look for, and the start of the error box text.
struct FailureCase {
    const char* name;
    // Server uses the test server's host:port, Empty leaves the host blank, and ClosedPort names a
    // local port that nothing listens on.
    enum Host { Server, Empty, ClosedPort } host;
    bool wrongPassword;
    bool missingFolder;
    const char* logged;     // a line the log must show; "" for none
    const char* errorText;  // start of the error box's text
};

// Each case must end with exactly one error box. For RefusedLogin, the box starts with the
// server's reply code.
const FailureCase kFailures[] = {
    {"MissingLocalFolder", FailureCase::Server, false, true, "", "Cannot open folder"},
    {"InvalidHost", FailureCase::Empty, false, false, "Invalid Host", "Null Remote Address"},
    {"Unreachable", FailureCase::ClosedPort, false, false, "Connection Failed",
     "Connection Failed"},
    {"RefusedLogin", FailureCase::Server, true, false, "Disconnected", "530"},
};

// A parameterized form of WindowTest, so every FailureCase runs against a fresh window and server.
class ConnectFailure : public WindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectFailure, IsLoggedShownAndLeavesTheWindowDisconnected) {
    const FailureCase& c = GetParam();
    QString host = server->hostWithPort();
    if (c.host == FailureCase::Empty) host = "";
    if (c.host == FailureCase::ClosedPort) host = "127.0.0.1:1";  // nothing listens there
    const QString folder = c.missingFolder ? local("no such folder") : localDir();
    connectWith(host, FtpTestServer::user(),
                c.wrongPassword ? QString("wrong") : FtpTestServer::password(), folder);

    // Exactly one Message event is allowed. On failure, all messages are streamed to show what
    // else appeared.
    const auto errors = prompter.eventsOf(PromptEvent::Type::Message);
    ASSERT_EQ(errors.size(), 1u) << prompter.messages().join("\n").toStdString();
    EXPECT_EQ(errors[0].kind, wf::MsgKind::Error);
    EXPECT_TRUE(errors[0].text.startsWith(c.errorText)) << errors[0].text.toStdString();
    // A missing local folder stops the attempt before "Connecting" is logged. In every other case,
    // "Connecting" is the very first line.
    if (c.missingFolder) {
        EXPECT_LT(seenAt("Connecting"), 0);  // stopped before any connection was tried
    } else {
        EXPECT_EQ(seenAt("Connecting"), 0);
    }
    // *c.logged is false only for an empty text, so that case skips this check. Otherwise the line
    // must come after the first line, that is, after "Connecting".
    if (*c.logged) {
        EXPECT_GT(seenAt(c.logged), 0) << seen.join("|").toStdString();
    }
    // Even when the server accepted the socket, as with a refused login, "Connected" is never
    // logged and the window returns to its disconnected buttons.
    EXPECT_LT(seenAt("Connected"), 0);
    EXPECT_FALSE(form->NMFTP1->isConnected());
    expectConnectedButtons(*form, false);
}

// The name generator returns param.name, so each instance is reported under a readable name such
// as RefusedLogin instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A server that accepts the connection and never greets: the login stalls.
class StalledLoginTest : public WindowTest {
  protected:
    QStringList serverArgs() const override { return {"--mute"}; }
};

// While the connection and login wait, Disconnect (or Quit) is live and ends the attempt at
// once, without an error box; Connect is live again afterwards.
TEST_F(StalledLoginTest, DisconnectOrQuitCancelsTheAttempt) {
    form->NMFTP1->setTimeout(60000);  // far longer than any test may take
    // Both ways run in one test, each against the same muted server.
    for (const char* how : {"Disconnect", "Quit"}) {
        SCOPED_TRACE(how);
        bool clickedWhileWaiting = false;
        // The handler reacts only when the client enters AwaitingGreeting, the point where the
        // login waits for a greeting that never comes.
        QMetaObject::Connection c = QObject::connect(
            form->NMFTP1, &FtpClient::stateChanged, form.get(), [&](FtpClient::State s) {
                if (s != FtpClient::State::AwaitingGreeting) return;
                // Queued: the click comes from the event loop the attempt waits in.
                QMetaObject::invokeMethod(
                    form.get(),
                    [&, how] {
                        QPushButton* b =
                            QString(how) == "Quit" ? form->btnQuit : form->BtnDisconnect;
                        // The flag records that, at the moment of the click, the button is enabled
                        // and a command is still running. This shows the button is live during the
                        // wait, not just afterwards.
                        clickedWhileWaiting = b->isEnabled() && form->commandRunning();
                        QTest::mouseClick(b, Qt::LeftButton);
                    },
                    Qt::QueuedConnection);
            });
        // Messages from the previous round are cleared, so the empty-messages check below covers
        // only this round.
        prompter.clear();
        connectWith(server->hostWithPort(), FtpTestServer::user(), FtpTestServer::password(),
                    localDir());
        // The handler is removed after each round. It holds a reference to this round's flag, and
        // a leftover handler would fire again in the next round with the previous round's button.
        QObject::disconnect(c);
        EXPECT_TRUE(clickedWhileWaiting);
        EXPECT_FALSE(form->commandRunning());
        EXPECT_EQ(form->NMFTP1->state(), FtpClient::State::Disconnected);
        EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
        // seenAt gives a negative index for a missing line, so this asserts that "Connecting" was
        // logged.
        EXPECT_GT(seenAt("Connecting"), -1);
        // Quit must also close the window. Disconnect must leave Connect enabled for another try.
        if (QString(how) == "Quit") {
            EXPECT_FALSE(form->isVisible());
        } else {
            EXPECT_TRUE(form->BtnConnect->isEnabled());
        }
    }
}

// A server that refuses every listing.
class RefusedListTest : public WindowTest {
  protected:
    // LIST is refused and MLST is not offered, so the server has no listing it will give.
    QStringList serverArgs() const override { return {"--refuse", "LIST", "--no-mlst"}; }
};

TEST_F(RefusedListTest, FirstListingRefusedEndsTheConnectionAgain) {
    connectWith(server->hostWithPort(), FtpTestServer::user(), FtpTestServer::password(),
                localDir());
    // The single error box carries the server's 550 reply.
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith("550")) << prompter.messages()[0].toStdString();
    // "Operation Failed" is searched for after "Connected", and "Disconnected" after that. A
    // refused first listing closes the connection that had just been opened.
    const int failed = seenAt("Operation Failed", seenAt("Connected"));
    EXPECT_GT(failed, 0);
    EXPECT_GT(seenAt("Disconnected", failed), failed);
    EXPECT_FALSE(form->NMFTP1->isConnected());
    expectConnectedButtons(*form, false);
    EXPECT_EQ(form->LbDirRemote->count(), 0);
}

// A server whose listings carry "." and ".." themselves.
class DotEntriesTest : public WindowTest {
  protected:
    QStringList serverArgs() const override { return {"--dot-entries", "--no-mlst"}; }
};

TEST_F(DotEntriesTest, ListedDotAndDotDotShowAsFoldersBesideOurOwnDotDot) {
    ASSERT_TRUE(QDir(server->root()).mkdir("sub"));
    writeFile(remote("page.html"), "x");
    connectToServer();
    // MemoName keeps the server's "." entry in the raw names.
    EXPECT_TRUE(form->MemoName->toPlainText().split('\n').contains("."));
    // The server's "." and ".." are shown as folders next to the window's own "..", so ".."
    // appears twice, and both dot entries sort ahead of "sub".
    EXPECT_EQ(items(form->LbDirRemote), (QStringList{".", "..", "..", "sub"}));
    EXPECT_EQ(items(form->LbFileRemote), (QStringList{"page.html"}));
}

// A server without MLSD: listings come from LIST.
class ListServerTest : public WindowTest {
  protected:
    QStringList serverArgs() const override { return {"--no-mlst"}; }
};

TEST_F(ListServerTest, ListingSplitsFoldersFromFilesSortedWithTheColumnsKept) {
    QDir root(server->root());
    ASSERT_TRUE(root.mkdir("beta"));
    ASSERT_TRUE(root.mkdir("Alpha"));
    writeFile(remote("b.txt"), "b");
    writeFile(remote("A.txt"), "a");
    // A blank inside a name must survive the column splitting of a LIST line.
    writeFile(remote("data files"), "blank in the name");
    ASSERT_TRUE(QFile::link(remote("beta"), remote("link")));  // a link counts as a file
    connectToServer();

    // Folders and files are each sorted without regard to case, so Alpha comes before beta and
    // A.txt before b.txt.
    EXPECT_EQ(items(form->LbDirRemote), (QStringList{"..", "Alpha", "beta"}));
    EXPECT_EQ(items(form->LbFileRemote), (QStringList{"A.txt", "b.txt", "data files", "link"}));
    // Six lines in each memo: the six server entries, without the window's "..", and with no empty
    // line after the last entry.
    const QStringList attributes = form->MemoAttrib->toPlainText().split('\n');
    const QStringList names = form->MemoName->toPlainText().split('\n');
    ASSERT_EQ(attributes.size(), 6);
    ASSERT_EQ(names.size(), 6);
    // The memos are in the same order, so attribute line i describes name i. Its first character
    // must be 'l' for the link, 'd' for a folder, and '-' otherwise.
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QChar kind = names[i] == "link"                    ? 'l'
                           : QFileInfo(remote(names[i])).isDir() ? 'd'
                                                                 : '-';
        EXPECT_EQ(attributes[i].at(0), kind);
    }
}

// With MLSD a link to a folder is listed with the folders and can be entered.
TEST_F(WindowTest, MachineListingPutsALinkedFolderWithTheFoldersAndEntersIt) {
    ASSERT_TRUE(QDir(server->root()).mkdir("real"));
    writeFile(remote("real/inner.txt"), "x");
    // MLSD gives facts separated by ';' and then a blank before the name. A name holding ';' and
    // two blanks must still come through whole.
    writeFile(remote("a;b  c"), "y");
    ASSERT_TRUE(QFile::link(remote("real"), remote("linked")));
    connectToServer();
    // This fixture passes no --no-mlst, so the listing must come from MLSD.
    EXPECT_GE(seenAt("MLSD"), 0);
    EXPECT_EQ(items(form->LbDirRemote), (QStringList{"..", "linked", "real"}));
    EXPECT_EQ(items(form->LbFileRemote), (QStringList{"a;b  c"}));
    // Entering the linked folder must change to /linked and list the file from the real folder
    // without any error box.
    doubleClickItem(form->LbDirRemote, "linked");
    EXPECT_EQ(form->EditCurrentDir->text(), "/linked");
    EXPECT_EQ(items(form->LbFileRemote), (QStringList{"inner.txt"}));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
}

TEST_F(WindowTest, DoubleClickChangesIntoAFolderAndBackUpThroughDotDot) {
    ASSERT_TRUE(QDir(server->root()).mkdir("sub"));
    writeFile(remote("sub/inner.txt"), "x");
    connectToServer();

    doubleClickItem(form->LbDirRemote, "sub");
    // The log quotes the folder name with a blank before the closing quote.
    EXPECT_GE(seenAt("Changing Directory to \"sub \""), 0);
    EXPECT_GE(seenAt("ChangeDir Successful"), 0);
    EXPECT_EQ(form->EditCurrentDir->text(), "/sub");
    EXPECT_EQ(items(form->LbFileRemote), QStringList{"inner.txt"});

    seen.clear();
    doubleClickItem(form->LbDirRemote, "..");
    const int line = seenAt("Changing Directory to \".. \"");
    EXPECT_EQ(line, 0);
    EXPECT_GT(seenAt("CWD ..", line), line);
    EXPECT_GT(seenAt("Reading Remote Directory", line), line);
    EXPECT_EQ(form->EditCurrentDir->text(), "/");
    EXPECT_EQ(items(form->LbDirRemote), (QStringList{"..", "sub"}));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(WindowTest, RefusedChangeOfDirectoryShowsTheReplyAndKeepsTheListing) {
    ASSERT_TRUE(QDir(server->root()).mkdir("gone"));
    connectToServer();
    // The folder is removed after the listing, so the window still offers it while the server
    // refuses to enter it.
    ASSERT_TRUE(QDir(server->root()).rmdir("gone"));  // someone else removed it
    clickItem(form->LbDirRemote, "gone");
    // Clearing the log here leaves only the lines that the ChDir click produces.
    seen.clear();
    form->BtnChDirRemote->click();

    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith("550")) << prompter.messages()[0].toStdString();
    // The failed change ends with "Operation Failed" and no re-read. The old listing, the path and
    // the connected buttons stay as they were.
    EXPECT_EQ(logLines().last(), "Operation Failed");
    EXPECT_LT(seenAt("Reading Remote Directory"), 0);
    EXPECT_EQ(items(form->LbDirRemote), (QStringList{"..", "gone"}));
    EXPECT_EQ(form->EditCurrentDir->text(), "/");
    expectConnectedButtons(*form, true);
}

TEST_F(WindowTest, RefreshReadsTheRemoteFolderAgain) {
    connectToServer();
    writeFile(remote("new.txt"), "n");
    form->BtnRefreshRemote->click();
    EXPECT_EQ(items(form->LbFileRemote), QStringList{"new.txt"});
}

TEST_F(WindowTest, SelectionRulesDecideTheTransferButtons) {
    writeFile(local("a.txt"), "a");
    ASSERT_TRUE(QDir(localDir()).mkdir("sub"));
    writeFile(remote("r.txt"), "r");
    ASSERT_TRUE(QDir(server->root()).mkdir("rsub"));

    // Before connecting, a click on a file enables no transfer.
    form->DirectoryListBox1->setDirectory(localDir());
    // Before a connection, selecting a local file leaves the upload arrow disabled.
    clickItem(form->FileListBox1, "a.txt");
    EXPECT_FALSE(form->BtnXferLocal->isEnabled());

    connectToServer();
    clickItem(form->FileListBox1, "a.txt");
    EXPECT_TRUE(form->BtnXferLocal->isEnabled());
    // Selecting a file leaves no folder highlighted in the local folder list.
    EXPECT_EQ(form->DirectoryListBox1->highlightedIndex(), -1);
    // Selecting a local folder disables upload and clears the file selection, so only one side of
    // the pane is selected at a time.
    clickItem(form->DirectoryListBox1, "sub");
    EXPECT_FALSE(form->BtnXferLocal->isEnabled());
    EXPECT_TRUE(form->FileListBox1->selectedFileNames().isEmpty());

    // The remote pane follows the same rule. A file enables download, and selecting a folder
    // clears the file selection, and the reverse.
    clickItem(form->LbFileRemote, "r.txt");
    EXPECT_TRUE(form->btnXferRemote->isEnabled());
    clickItem(form->LbDirRemote, "rsub");
    EXPECT_FALSE(form->btnXferRemote->isEnabled());
    EXPECT_TRUE(selected(form->LbFileRemote).isEmpty());
    clickItem(form->LbFileRemote, "r.txt");
    EXPECT_TRUE(selected(form->LbDirRemote).isEmpty());

    // The transfer buttons keep their state when the connection closes.
    clickItem(form->FileListBox1, "a.txt");
    form->BtnDisconnect->click();
    EXPECT_TRUE(seen.contains("Disconnected"));
    EXPECT_TRUE(form->BtnXferLocal->isEnabled());
    EXPECT_TRUE(form->btnXferRemote->isEnabled());
    // Disconnecting clears the remote path and both remote lists.
    EXPECT_TRUE(form->EditCurrentDir->text().isEmpty());
    EXPECT_EQ(form->LbDirRemote->count(), 0);
    EXPECT_EQ(form->LbFileRemote->count(), 0);
    expectConnectedButtons(*form, false);
}

TEST_F(WindowTest, ClosingWhileConnectedLogsOut) {
    connectToServer();
    // Quitting while connected must send QUIT and then log "Disconnected" after it, with no error
    // box.
    form->btnQuit->click();
    EXPECT_FALSE(form->isVisible());
    const int quit = seenAt("QUIT");
    EXPECT_GT(quit, 0);
    EXPECT_GT(seenAt("Disconnected", quit), quit);
    EXPECT_FALSE(form->NMFTP1->isConnected());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(WindowTest, HelpShowsTheManualAndAboutTheBox) {
    form->btnHelp->click();
    // Help opens a HelpWindow as a child of the form, pointing at the manual next to the
    // application.
    auto* help = form->findChild<wf::HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->fileName(), appDir() + "sorrelxfer.hlp");
    EXPECT_TRUE(help->isVisible());

    // The shipped manual is a readable HTML page.
    QFile manual(WF_BIN_DIR "/sorrelxfer.hlp");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    EXPECT_TRUE(manual.readAll().contains("<h1>Sorrel's FTP</h1>"));

    QString caption, version;
    // The handler records the dialog's title and its "Version" label, then returns true, as if the
    // box were accepted.
    prompter.dialog([&](QDialog& d) {
        caption = d.windowTitle();
        if (auto* label = d.findChild<QLabel*>("Version")) version = label->text();
        return true;
    });
    form->btnAbout->click();
    EXPECT_EQ(caption, "About Sorrel's FTP");
    EXPECT_EQ(version, "Version 1.1");
    // The about box is hidden again once its dialog returns.
    EXPECT_FALSE(form->AboutBox->isVisible());
}

}  // namespace
}  // namespace sorxfer::test

// The sorxfer window's transfers and file commands, driven through its buttons and lists
// against the test server, with the scripted prompter answering every question.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "tests/support/SorxferWindow.h"
#include "platform/ui/FileControls.h"

namespace sorxfer::test {
namespace {

using wf::Answer;
using wf::MsgKind;
using wf::PromptEvent;

// Puts a name in double quotes between two fixed parts, matching the window's wording. For
// example, quoted("Delete File ", "a.txt", "?") gives Delete File "a.txt"?.
QString quoted(const char* before, const QString& name, const char* after) {
    return QString(before) + "\"" + name + "\"" + after;
}

// Checks that the prompter showed exactly the expected message boxes, in order, comparing the kind
// and text of each. On a count mismatch the assertion prints every message shown, so the failure
// can be read.
void expectMessages(const wf::ScriptedPrompter& p,
                    const std::vector<std::pair<MsgKind, QString>>& expected) {
    const auto got = p.eventsOf(PromptEvent::Type::Message);
    // ASSERT stops the test here on a size mismatch, so the indexed loop below never reads past
    // either vector.
    ASSERT_EQ(got.size(), expected.size()) << p.messages().join("\n").toStdString();
    for (std::size_t i = 0; i < got.size(); ++i) {
        // The streamed index tells which message in the sequence differed.
        EXPECT_EQ(got[i].kind, expected[i].first) << i;
        EXPECT_EQ(got[i].text, expected[i].second) << i;
    }
}

// --- transfers ---

TEST_F(WindowTest, UploadOfThreeFilesSendsEachInOrderAndListsOnce) {
    // Each file gets its own size (20000, 23000 and 26000 bytes) and its own pattern seed. A
    // mix-up of contents or lengths between files then shows in the byte comparison.
    const QStringList names{"a.txt", "b.bin", "c.htm"};
    for (int i = 0; i < names.size(); ++i)
        writeFile(local(names[i]), patternBytes(20000 + i * 3000, static_cast<unsigned>(i)));
    connectToServer();
    selectItems(form->FileListBox1, names);
    ASSERT_TRUE(form->BtnXferLocal->isEnabled());
    // Clearing the seen lines after connecting leaves only what the upload itself produces. The
    // single directory read counted below then excludes the listing made at login.
    seen.clear();
    form->BtnXferLocal->click();

    // at only moves forward: each file's search starts at the previous file's success line. This
    // makes the files go one after another, in the selected order.
    int at = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const qint64 size = QFileInfo(local(name)).size();
        // Each seenAt call searches from the index of the step before it. So for this file
        // Uploading, TYPE I, STOR, progress and success must appear in that order, and the GT
        // checks confirm that each step matched a later line.
        const int uploading = seenAt(quoted("Uploading ", name, ""), at);
        const int type = seenAt("TYPE I", uploading);
        const int stor = seenAt("STOR " + name, type);
        // Both placeholders take the file size, e.g. 23000 of 23000 bytes sent for b.bin. This
        // shows that the last progress line reports the whole file against a known total.
        const int progress = seenAt(QString("%1 of %1 bytes sent").arg(size), stor);
        const int done = seenAt("Upload Successful", progress);
        EXPECT_GE(uploading, at);
        EXPECT_GT(type, uploading);
        EXPECT_GT(stor, type);
        EXPECT_GT(progress, stor);
        EXPECT_GT(done, progress);
        at = done;
        EXPECT_EQ(readAll(remote(name)), readAll(local(name)));
    }
    // The remote directory is read once after all three uploads, not once per file, and that read
    // comes after the last success line.
    EXPECT_EQ(seenCount("Reading Remote Directory"), 1);
    EXPECT_GT(seenAt("Reading Remote Directory"), at);
    // The remote list, filled by that single read, holds exactly the uploaded names.
    EXPECT_EQ(items(form->LbFileRemote), names);
    EXPECT_TRUE(prompter.messages().isEmpty());
    // While a file moved the log held only its progress line, then the lines after it.
    EXPECT_FALSE(logLines().contains(quoted("Uploading ", names[0], "")));
}

// The upload button stays enabled after disconnecting. This lets the test check what happens when
// a transfer starts with no connection: the per-file line is still logged, then a single error box
// appears.
TEST_F(WindowTest, UploadAfterTheConnectionClosedEndsWithNotConnected) {
    writeFile(local("a.txt"), "a");
    connectToServer();
    clickItem(form->FileListBox1, "a.txt");
    form->BtnDisconnect->click();
    ASSERT_TRUE(form->BtnXferLocal->isEnabled());
    form->BtnXferLocal->click();
    EXPECT_GE(seenAt(quoted("Uploading ", "a.txt", "")), 0);
    expectMessages(prompter, {{MsgKind::Error, "Not Connected"}});
}

// Runs each download test twice: against a server that states the size in its reply, and against
// one started with --no-size. Both the known-total and zero-total paths are covered.
class DownloadTest : public WindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool sizeStated() const { return GetParam(); }
    QStringList serverArgs() const override {
        return sizeStated() ? QStringList{} : QStringList{"--no-size"};
    }
};

// The existing local page.html is replaced with no confirmation box. other.txt on the server is
// not selected, so it must not arrive locally.
TEST_P(DownloadTest, ReplacesAnExistingFileWithoutAskingAndBeepsOnce) {
    const QByteArray bytes = patternBytes(70000, 7);
    writeFile(remote("page.html"), bytes);
    writeFile(remote("other.txt"), "not wanted");
    writeFile(local("page.html"), "old local text");
    connectToServer();
    // Clicking a local file enables the upload button here. Afterwards the test expects it
    // disabled, showing that the local file list was re-read and lost its selection.
    clickItem(form->FileListBox1, "page.html");
    ASSERT_TRUE(form->BtnXferLocal->isEnabled());
    clickItem(form->LbFileRemote, "page.html");
    ASSERT_TRUE(form->btnXferRemote->isEnabled());
    // Both the prompter and the seen lines are cleared, so the beep count and the absence of a
    // directory read refer to the download alone.
    prompter.clear();
    seen.clear();
    form->btnXferRemote->click();

    EXPECT_EQ(readAll(local("page.html")), bytes);
    EXPECT_FALSE(QFileInfo::exists(local("other.txt")));
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_FALSE(form->BtnXferLocal->isEnabled());
    EXPECT_EQ(form->FileListBox1->fileNames(), QStringList{"page.html"});
    // The log was emptied for the last progress line; no per-file or success line.
    const qint64 total = sizeStated() ? bytes.size() : 0;
    // With no size in the reply the total is 0, so for 70000 bytes the first log line is "70000 of
    // 0 bytes received". With a size it is "70000 of 70000 bytes received".
    EXPECT_EQ(logLines().first(), QString("%1 of %2 bytes received").arg(bytes.size()).arg(total));
    EXPECT_GE(seenAt("TYPE I"), 0);
    // Unlike an upload, a download does not re-read the remote directory.
    EXPECT_LT(seenAt("Reading Remote Directory"), 0);
    for (const QString& line : seen)
        EXPECT_FALSE(line.startsWith("Uploading")) << line.toStdString();
}

// Turns the bool parameter into readable test names instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Size, DownloadTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "SizeInReply" : "NoSizeInReply");
});

// A name that may not become a local file name (a server on Linux may hold "a\b") is skipped
// with a log line; the other files still come, and one error box at the end names the skipped.
TEST_F(WindowTest, BatchDownloadSkipsUnsafeNamesAndReportsThemOnce) {
    // Two names hold backslashes, one with a parent step between them. The server keeps them as
    // ordinary names, but the window must not turn them into local paths.
    const QStringList names{"a\\b", "good1", "good2", "x\\..\\y"};
    for (const QString& name : names) writeFile(remote(name), name.toUtf8());
    connectToServer();
    selectItems(form->LbFileRemote, names);
    ASSERT_TRUE(form->btnXferRemote->isEnabled());
    prompter.clear();
    seen.clear();
    form->btnXferRemote->click();

    EXPECT_EQ(readAll(local("good1")), "good1");
    EXPECT_EQ(readAll(local("good2")), "good2");
    // Listing the local folder with hidden entries included shows that nothing but the two good
    // files was written.
    EXPECT_EQ(QDir(localDir()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"good1", "good2"}));
    // The first skip is logged before good1 is fetched, so the names are handled in list order and
    // a skip does not end the batch.
    const int first = seenAt(quoted("Skipped ", "a\\b", ": not a plain file name"));
    EXPECT_GE(first, 0);
    EXPECT_GT(seenAt("RETR good1"), first);
    EXPECT_GE(seenAt(quoted("Skipped ", "x\\..\\y", ": not a plain file name")), 0);
    // No RETR is sent for a skipped name, so the name is rejected before the server is asked for
    // anything.
    EXPECT_LT(seenAt("RETR a\\b"), 0);
    // Both skipped names appear in one error box, each quoted on its own line.
    expectMessages(prompter, {{MsgKind::Error,
                               "These files were not downloaded, as their "
                               "names are not plain file names:\n"
                               "\"a\\b\"\n\"x\\..\\y\""}});
    EXPECT_EQ(prompter.beeps(), 1);
}

// A slow server, so that a transfer is still moving when the test acts.
class SlowServerTest : public WindowTest {
  protected:
    // The throttled server keeps a transfer moving long enough for handlers on the progress
    // signals to act mid-transfer.
    QStringList serverArgs() const override { return {"--throttle", "65536"}; }
};

TEST_F(SlowServerTest, DisconnectDuringAnUploadAbortsItAndLogsOut) {
    // 1 << 20 bytes spans many packet events under the throttle. The handler below therefore fires
    // while big.bin is still moving and before next.bin starts.
    writeFile(local("big.bin"), patternBytes(1 << 20, 3));
    writeFile(local("next.bin"), "the second file");
    connectToServer();
    selectItems(form->FileListBox1, {"big.bin", "next.bin"});

    bool sawRunning = false, othersOff = false, disconnectLive = false, refreshRefused = false;
    // The connection is tied to this local context object. Qt removes the handler when the object
    // goes out of scope at the end of the test.
    QObject context;
    QObject::connect(form->NMFTP1, &FtpClient::onPacketSent, &context, [&] {
        // Only the first packet event records state and acts; later events return at once, so
        // Disconnect is clicked just once.
        if (sawRunning) return;
        sawRunning = form->commandRunning();
        // While a command runs, refresh, both transfer buttons and remote delete must be disabled.
        // Disconnect and Quit must stay enabled so the transfer can still be stopped.
        othersOff = !form->BtnRefreshRemote->isEnabled() && !form->btnXferRemote->isEnabled() &&
                    !form->BtnXferLocal->isEnabled() && !form->btnDeleteRemote->isEnabled();
        disconnectLive = form->BtnDisconnect->isEnabled() && form->btnQuit->isEnabled();
        // A second FTP command pressed now is refused.
        const qsizetype before = seenCount("Reading Remote Directory");
        // Calls the refresh slot directly, bypassing the disabled button, to show that the window
        // itself refuses a second command. The count of directory reads must not change.
        form->BtnRefreshRemoteClick();
        refreshRefused = seenCount("Reading Remote Directory") == before;
        form->BtnDisconnect->click();
    });
    form->BtnXferLocal->click();

    EXPECT_TRUE(sawRunning);
    EXPECT_TRUE(othersOff);
    EXPECT_TRUE(disconnectLive);
    EXPECT_TRUE(refreshRefused);
    // Disconnecting mid-transfer sends ABOR before the Disconnected line. No success line follows,
    // the second file never starts, and the remote big.bin stays shorter than its source.
    EXPECT_GE(seenAt("ABOR"), 0);
    EXPECT_GT(seenAt("Disconnected"), seenAt("ABOR"));
    EXPECT_LT(seenAt("Upload Successful"), 0);
    EXPECT_LT(seenAt(quoted("Uploading ", "next.bin", "")), 0);  // the rest is not sent
    EXPECT_FALSE(QFileInfo::exists(remote("next.bin")));
    EXPECT_LT(QFileInfo(remote("big.bin")).size(), 1 << 20);
    // The aborted transfer raises no message box.
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
    // After the abort the window is idle and disconnected, with Connect enabled and Disconnect
    // disabled.
    EXPECT_FALSE(form->commandRunning());
    EXPECT_FALSE(form->NMFTP1->isConnected());
    EXPECT_TRUE(form->BtnConnect->isEnabled());
    EXPECT_FALSE(form->BtnDisconnect->isEnabled());
}

TEST_F(SlowServerTest, QuitDuringADownloadAbortsItAndCloses) {
    writeFile(remote("big.bin"), patternBytes(1 << 20, 4));
    // An older local copy exists so the test can check that an unfinished download leaves it
    // alone.
    writeFile(local("big.bin"), "the old copy");
    connectToServer();
    clickItem(form->LbFileRemote, "big.bin");
    QObject context;
    QObject::connect(form->NMFTP1, &FtpClient::onPacketRecvd, &context, [&] {
        // The visibility check stops further clicks on later packets once the window has closed.
        if (form->isVisible()) form->btnQuit->click();
    });
    form->btnXferRemote->click();

    // Quit during a download sends QUIT, hides the window and drops the connection, all without a
    // message box.
    EXPECT_FALSE(form->isVisible());
    EXPECT_GE(seenAt("QUIT"), 0);
    EXPECT_FALSE(form->NMFTP1->isConnected());
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
    // An unfinished download leaves the local file as it was.
    EXPECT_EQ(readAll(local("big.bin")), "the old copy");
}

// --- remote commands ---

TEST_F(WindowTest, RemoteDeleteOfThreeFilesWithTheSecondRefusedGoesOn) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) writeFile(remote(name), name);
    connectToServer();
    selectItems(form->LbFileRemote, {"a.txt", "b.txt", "c.txt"});
    // Removing b.txt on the server after the list was read makes its DELE fail, while the list
    // still offers it.
    ASSERT_TRUE(QFile::remove(remote("b.txt")));  // the server refuses DELE b.txt now
    // The warning box takes its OK from the same queue of answers.
    for (Answer a : {Answer::Yes, Answer::Yes, Answer::Ok, Answer::Yes}) prompter.answer(a);
    seen.clear();
    form->btnDeleteRemote->click();

    expectMessages(prompter, {{MsgKind::Confirmation, quoted("Delete File ", "a.txt", "?")},
                              {MsgKind::Confirmation, quoted("Delete File ", "b.txt", "?")},
                              {MsgKind::Warning, "Cannot delete file"},
                              {MsgKind::Confirmation, quoted("Delete File ", "c.txt", "?")}});
    EXPECT_FALSE(QFileInfo::exists(remote("a.txt")));
    // c.txt is still deleted after b.txt fails, so one refused file does not stop the rest.
    EXPECT_FALSE(QFileInfo::exists(remote("c.txt"))) << seen.join("\n").toStdString();
    EXPECT_GE(seenAt("Operation Failed"), 0);
    // The remote list is read once at the end. It is empty because b.txt had already gone from the
    // server.
    EXPECT_EQ(seenCount("Reading Remote Directory"), 1);
    EXPECT_TRUE(items(form->LbFileRemote).isEmpty());
}

TEST_F(WindowTest, RemoteDeleteSkipsTheFileAnsweredNo) {
    for (const char* name : {"a.txt", "b.txt"}) writeFile(remote(name), name);
    connectToServer();
    selectItems(form->LbFileRemote, {"a.txt", "b.txt"});
    // The first answer, No, goes to a.txt and the second, Yes, to b.txt, so only b.txt is deleted.
    prompter.answer(Answer::No);
    prompter.answer(Answer::Yes);
    form->btnDeleteRemote->click();
    EXPECT_TRUE(QFileInfo::exists(remote("a.txt")));
    EXPECT_FALSE(QFileInfo::exists(remote("b.txt")));
    EXPECT_EQ(items(form->LbFileRemote), QStringList{"a.txt"});
}

TEST_F(WindowTest, RemoteDeleteOfAFolderWarnsWhenTheServerRefuses) {
    // full holds a subfolder and the server is expected to refuse to remove it; empty is expected
    // to be removed.
    ASSERT_TRUE(QDir(server->root()).mkpath("full/inner"));
    ASSERT_TRUE(QDir(server->root()).mkdir("empty"));
    connectToServer();
    struct Case {
        const char* folder;
        bool removed;
    };
    for (const Case& c : {Case{"full", false}, Case{"empty", true}}) {
        SCOPED_TRACE(c.folder);
        // Clearing the prompts for each case means each expectation sees only that folder's boxes.
        prompter.clear();
        clickItem(form->LbDirRemote, c.folder);
        prompter.answer(Answer::Yes);
        form->btnDeleteRemote->click();
        const QString question = quoted("Delete Directory ", c.folder, "?");
        if (c.removed)
            expectMessages(prompter, {{MsgKind::Confirmation, question}});
        else
            expectMessages(prompter, {{MsgKind::Confirmation, question},
                                      {MsgKind::Warning, "Cannot remove directory"}});
        // The server folder and the remote folder list must both agree with the expected outcome.
        EXPECT_EQ(QFileInfo::exists(remote(c.folder)), !c.removed);
        EXPECT_EQ(items(form->LbDirRemote).contains(c.folder), !c.removed);
    }
}

TEST_F(WindowTest, RemoteRenameWithDotDotHighlightedRenamesNothing) {
    writeFile(remote("a.txt"), "a");
    connectToServer();
    clickItem(form->LbFileRemote, "a.txt");
    // With .. highlighted in the folder list, rename reports that the directory cannot be renamed.
    // No input box is asked and the server's files stay as they were.
    clickItem(form->LbDirRemote, "..");
    form->btnRenameRemote->click();
    expectMessages(prompter, {{MsgKind::Information, "Cannot rename directory"}});
    EXPECT_TRUE(prompter.eventsOf(PromptEvent::Type::Input).empty());
    EXPECT_EQ(QDir(server->root()).entryList(QDir::Files), QStringList{"a.txt"});
}

TEST_F(WindowTest, CancelInAnInputBoxSkipsThatFileOnly) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) writeFile(remote(name), name);
    connectToServer();
    selectItems(form->LbFileRemote, {"a.txt", "b.txt", "c.txt"});
    // Three answers for three input boxes: a new name, std::nullopt taken as Cancel, and another
    // new name.
    prompter.input(QString("a2.txt"));
    prompter.input(std::nullopt);
    prompter.input(QString("c2.txt"));
    form->btnRenameRemote->click();

    const auto asked = prompter.eventsOf(PromptEvent::Type::Input);
    ASSERT_EQ(asked.size(), 3u);
    // Each box is captioned Rename File, asks with the quoted current name, and starts filled with
    // that name.
    for (std::size_t i = 0; i < 3; ++i) {
        const QString name = QStringList{"a.txt", "b.txt", "c.txt"}[static_cast<int>(i)];
        EXPECT_EQ(asked[i].caption, "Rename File");
        EXPECT_EQ(asked[i].text, quoted("New name for ", name, "?"));
        EXPECT_EQ(asked[i].initial, name);
    }
    // Cancel skips only b.txt: a.txt and c.txt are still renamed, and the remote list matches the
    // server.
    EXPECT_EQ(QDir(server->root()).entryList(QDir::Files),
              (QStringList{"a2.txt", "b.txt", "c2.txt"}));
    EXPECT_EQ(items(form->LbFileRemote), (QStringList{"a2.txt", "b.txt", "c2.txt"}));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(WindowTest, RemoteMakeDirAsksUnderTheCurrentDirectory) {
    ASSERT_TRUE(QDir(server->root()).mkdir("sub"));
    connectToServer();
    // The double click makes /sub the remote current directory, so the new folder must be created
    // under it.
    doubleClickItem(form->LbDirRemote, "sub");
    prompter.input(QString("made"));
    form->btnMakeDirRemote->click();
    const auto asked = prompter.eventsOf(PromptEvent::Type::Input);
    ASSERT_EQ(asked.size(), 1u);
    // The caption holds the question and the text holds the remote current directory; the initial
    // value is empty.
    EXPECT_EQ(asked[0].caption, "New directory under");
    EXPECT_EQ(asked[0].text, "/sub");
    EXPECT_TRUE(asked[0].initial.isEmpty());
    EXPECT_TRUE(QFileInfo(remote("sub/made")).isDir());
    // After the folder is made, the remote folder list is re-read and shows .. and the new folder.
    EXPECT_EQ(items(form->LbDirRemote), (QStringList{"..", "made"}));
}

// --- local commands ---

TEST_F(WindowTest, LocalDeleteOfAFolderRemovesOnlyAnEmptyOne) {
    // full holds a subfolder and must stay; empty must be removed.
    ASSERT_TRUE(QDir(localDir()).mkpath("full/inner"));
    ASSERT_TRUE(QDir(localDir()).mkdir("empty"));
    form->DirectoryListBox1->setDirectory(localDir());
    struct Case {
        const char* folder;
        MsgKind kind;
        const char* text;
    };
    for (const Case& c : {Case{"full", MsgKind::Warning, "Cannot remove directory"},
                          Case{"empty", MsgKind::Information, "Directory removed"}}) {
        SCOPED_TRACE(c.folder);
        prompter.clear();
        clickItem(form->DirectoryListBox1, c.folder);
        prompter.answer(Answer::Yes);
        form->BtnDeleteLocal->click();
        // The local confirmation names the full local path, where the remote one names just the
        // folder.
        const QString path = QDir(localDir()).filePath(c.folder);
        expectMessages(prompter, {{MsgKind::Confirmation, quoted("Delete Directory ", path, "?")},
                                  {c.kind, c.text}});
        // The folder still exists afterwards only in the warning case.
        EXPECT_EQ(QFileInfo::exists(path), c.kind == MsgKind::Warning);
    }
    // The open folder is highlighted again after the re-read.
    EXPECT_EQ(form->DirectoryListBox1->highlightedIndex(), form->DirectoryListBox1->openIndex());
}

TEST_F(WindowTest, LocalDeleteOfFilesAsksForEachAfterAClickInTheFileList) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) writeFile(local(name), name);
    form->DirectoryListBox1->setDirectory(localDir());
    // Right after opening, Delete offers the open folder itself; No leaves it.
    prompter.answer(Answer::No);
    // Right after a folder is opened, it is itself the highlighted item, so Delete asks about it;
    // answering No keeps it.
    form->BtnDeleteLocal->click();
    expectMessages(prompter,
                   {{MsgKind::Confirmation,
                     quoted("Delete Directory ", form->DirectoryListBox1->directory(), "?")}});
    prompter.clear();
    // Selecting files switches Delete to those files, with one confirmation per selected file.
    selectItems(form->FileListBox1, {"a.txt", "b.txt", "c.txt"});
    // The answers Yes, No, Yes delete a.txt and c.txt and keep b.txt.
    prompter.answer(Answer::Yes);
    prompter.answer(Answer::No);
    prompter.answer(Answer::Yes);
    form->BtnDeleteLocal->click();
    expectMessages(prompter, {{MsgKind::Confirmation, quoted("Delete File ", "a.txt", "?")},
                              {MsgKind::Confirmation, quoted("Delete File ", "b.txt", "?")},
                              {MsgKind::Confirmation, quoted("Delete File ", "c.txt", "?")}});
    // The file list is re-read with no selection left, so the upload button is disabled.
    EXPECT_EQ(form->FileListBox1->fileNames(), QStringList{"b.txt"});
    EXPECT_TRUE(form->FileListBox1->selectedFileNames().isEmpty());
    EXPECT_FALSE(form->BtnXferLocal->isEnabled());
}

TEST_F(WindowTest, LocalRenameOfFilesSkipsACancelledOneAndNeverReplaces) {
    // taken.txt already exists, so renaming c.txt onto it must leave both files as they are.
    for (const char* name : {"a.txt", "b.txt", "c.txt", "taken.txt"}) writeFile(local(name), name);
    form->DirectoryListBox1->setDirectory(localDir());
    selectItems(form->FileListBox1, {"a.txt", "b.txt", "c.txt"});
    prompter.input(QString("a2.txt"));
    prompter.input(std::nullopt);
    // c.txt is given the name of an existing file.
    prompter.input(QString("taken.txt"));
    form->BtnRenameLocal->click();

    const auto asked = prompter.eventsOf(PromptEvent::Type::Input);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].caption, "Rename File");
    // The local prompt has its own wording: a leading space and no question mark.
    EXPECT_EQ(asked[0].text, quoted(" New name for file ", "a.txt", ""));
    EXPECT_EQ(asked[0].initial, "a.txt");
    // c.txt keeps its name and taken.txt keeps its contents; no message box appears.
    EXPECT_EQ(form->FileListBox1->fileNames(),
              (QStringList{"a2.txt", "b.txt", "c.txt", "taken.txt"}));
    EXPECT_EQ(readAll(local("taken.txt")), "taken.txt");
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(WindowTest, LocalRenameOfAFolderOpensItUnderItsNewName) {
    ASSERT_TRUE(QDir(localDir()).mkdir("old"));
    // A file inside the folder lets the test check that the renamed folder is opened with its
    // contents listed.
    writeFile(local("old/inside.txt"), "x");
    form->DirectoryListBox1->setDirectory(localDir());
    clickItem(form->DirectoryListBox1, "old");
    prompter.input(QString("new"));
    form->BtnRenameLocal->click();
    const auto asked = prompter.eventsOf(PromptEvent::Type::Input);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Rename Directory");
    EXPECT_EQ(asked[0].text, quoted("New name for Directory ", "old", ""));
    // Unlike a file rename, the folder rename box starts empty.
    EXPECT_TRUE(asked[0].initial.isEmpty());
    // The open directory is now the renamed folder. Comparing QDir objects ignores differences in
    // how the path is spelled.
    EXPECT_EQ(QDir(form->DirectoryListBox1->directory()), QDir(local("new")));
    EXPECT_EQ(form->FileListBox1->fileNames(), QStringList{"inside.txt"});
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(WindowTest, LocalMakeDirAndChDir) {
    form->DirectoryListBox1->setDirectory(localDir());
    // The open directory is saved before the new folder is made, so the prompt text can be checked
    // against it.
    const QString open = form->DirectoryListBox1->directory();
    prompter.input(QString("made"));
    form->BtnMakeDirLocal->click();
    auto asked = prompter.eventsOf(PromptEvent::Type::Input);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "New directory under");
    // The prompt text is the open directory followed by a slash.
    EXPECT_EQ(asked[0].text, open + "/");
    EXPECT_TRUE(QFileInfo(local("made")).isDir());

    // An existing name ends with the file system's error.
    prompter.input(QString("made"));
    // Making the same name again gives one message starting "Cannot create folder". Only that
    // prefix is checked, since the rest is the file system's error.
    form->BtnMakeDirLocal->click();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith("Cannot create folder"));

    // ChDir opens the highlighted folder, and does nothing with none highlighted.
    clickItem(form->DirectoryListBox1, "made");
    form->BtnChDirLocal->click();
    EXPECT_EQ(QDir(form->DirectoryListBox1->directory()), QDir(local("made")));
    // With nothing highlighted, ChDir leaves the open directory unchanged.
    form->DirectoryListBox1->clearHighlight();
    form->BtnChDirLocal->click();
    EXPECT_EQ(QDir(form->DirectoryListBox1->directory()), QDir(local("made")));
}

}  // namespace
}  // namespace sorxfer::test

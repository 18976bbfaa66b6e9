// FtpClient transfers against a real server: uploads and downloads compared byte for byte,
// totals and progress, aborts, failures that must leave local files alone, unsafe names.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/mount.h>

#include "tests/support/FtpTestServer.h"

namespace sorxfer::test {
namespace {

// 6 * 1024 * 1024 + 123 = 6291579 bytes, so the file ends in a partial block.
constexpr qsizetype kBig = 6 * 1024 * 1024 + 123;  // several blocks plus an odd tail

// Names of the files in a folder, to see that no temporary file is left behind.
QStringList filesIn(const QString& folder) {
    // QDir::Hidden also lists dot-named temporary files, and sorting by name makes the comparison
    // with fixed lists deterministic.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class Transfers : public ServerTest {
  protected:
    // A new temporary folder for each test, deleted when the fixture ends.
    QTemporaryDir local;
    QString localFile(const QString& name) const { return local.filePath(name); }
};

TEST_P(Transfers, UploadAndDownloadKeepEveryByte) {
    const QByteArray data = patternBytes(kBig, 7);
    writeFile(localFile("up.bin"), data);
    EventLog log(client);
    std::vector<qint64> sentAtEvent, recvdAtEvent;
    // Both connections are tied to log.context, so they end with the log.
    QObject::connect(&client, &FtpClient::onPacketSent, &log.context,
                     [&] { sentAtEvent.push_back(client.bytesSent()); });
    QObject::connect(&client, &FtpClient::onPacketRecvd, &log.context,
                     [&] { recvdAtEvent.push_back(client.bytesRecvd()); });
    connectClient();
    client.setBinaryMode();
    client.upload(localFile("up.bin"), "remote copy.bin");
    EXPECT_EQ(readAll(server->rootFile("remote copy.bin")), data);
    EXPECT_EQ(client.bytesSent(), data.size());
    // For an upload, the total is the size of the local file.
    EXPECT_EQ(client.bytesTotal(), data.size());
    ASSERT_FALSE(sentAtEvent.empty());
    EXPECT_EQ(sentAtEvent.back(), data.size());  // the last event reports the whole file
    EXPECT_EQ(log.events.last(), "success:9");

    client.download("remote copy.bin", localFile("down.bin"));
    EXPECT_EQ(readAll(localFile("down.bin")), data);
    EXPECT_EQ(client.bytesRecvd(), data.size());
    EXPECT_EQ(client.bytesTotal(), data.size());  // from "(N bytes)" in the reply to RETR
    ASSERT_FALSE(recvdAtEvent.empty());
    EXPECT_EQ(recvdAtEvent.back(), data.size());
    // The last two events of a download are the "Received N bytes" status and then success.
    const int n = static_cast<int>(log.events.size());
    EXPECT_EQ(log.events[n - 2], "status:Received " + QString::number(data.size()) + " bytes");
    EXPECT_EQ(log.events[n - 1], "success:8");
    // Only the two real files remain, so neither transfer left a temporary file behind.
    EXPECT_EQ(filesIn(local.path()), (QStringList{"down.bin", "up.bin"}));
}

// Uploading an empty file must still create the remote file.
TEST_P(Transfers, EmptyFileTravelsBothWays) {
    writeFile(localFile("empty"), QByteArray());
    connectClient();
    client.upload(localFile("empty"), "empty");
    EXPECT_TRUE(QFile::exists(server->rootFile("empty")));
    writeFile(localFile("was full"), "old content");
    // Downloading an empty file must truncate the existing local file to 0 bytes, not leave its
    // old content.
    client.download("empty", localFile("was full"));
    EXPECT_EQ(QFileInfo(localFile("was full")).size(), 0);
}

TEST_P(Transfers, DownloadReplacesAnExistingFile) {
    writeFile(server->rootFile("page.html"), "new page");
    writeFile(localFile("page.html"), "an older and longer page");
    connectClient();
    client.download("page.html", localFile("page.html"));
    // "new page" is shorter than the old content, so writing in place without truncating would
    // leave the old tail and fail this exact comparison.
    EXPECT_EQ(readAll(localFile("page.html")), "new page");
    EXPECT_EQ(filesIn(local.path()), QStringList{"page.html"});
}

TEST_P(Transfers, RefusedDownloadLeavesTheLocalFileAsItWas) {
    writeFile(localFile("keep.txt"), "precious");
    EventLog log(client);
    connectClient();
    // The RETR is refused because the file is missing on the server; the local file must not be
    // opened for writing.
    EXPECT_THROW(client.download("missing.txt", localFile("keep.txt")), FtpError);
    EXPECT_EQ(readAll(localFile("keep.txt")), "precious");
    EXPECT_EQ(filesIn(local.path()), QStringList{"keep.txt"});
    EXPECT_EQ(log.events.last(), "failure:8");
    EXPECT_EQ(client.currentDirectory(), "/");  // still in step
}

TEST_P(Transfers, UnsafeRemoteNamesAreRefusedBeforeAnythingIsSent) {
    writeFile(server->rootFile("x"), "x");
    QDir(local.path()).mkdir("inner");
    connectClient();
    // The log starts after connecting, so any event at all would mean a command was sent for a bad
    // name.
    EventLog log(client);
    // The names cover a parent step, both kinds of separator, the dot names, the empty name and an
    // absolute path.
    for (const char* name : {"../escape.txt", "a/b", "a\\b", ".", "..", "", "/etc/passwd"}) {
        try {
            client.download(QString::fromUtf8(name), local.filePath("inner/target"));
            ADD_FAILURE() << "downloaded " << name;
        } catch (const FtpError& e) {
            EXPECT_EQ(e.reason(), FtpError::Reason::Local) << name;
            EXPECT_TRUE(QString::fromStdString(e.what()).contains("not a plain file name"));
        }
    }
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join('\n').toStdString();
    EXPECT_TRUE(filesIn(local.filePath("inner")).isEmpty());
    // No target file and no temporary file appear in either folder.
    EXPECT_TRUE(filesIn(local.path()).isEmpty());
}

TEST_P(Transfers, LocalFilesThatCannotBeUsedEndBeforeTheServerIsAsked) {
    writeFile(server->rootFile("x"), "x");
    connectClient();
    EventLog log(client);
    // The upload source does not exist, so the upload fails before any command is sent.
    EXPECT_THROW(client.upload(localFile("no such file"), "y"), FtpError);
    // The download's target folder does not exist, so the download fails in the same way.
    EXPECT_THROW(client.download("x", local.filePath("no such folder/x")), FtpError);
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(server->rootFile("y")));
}

// A tiny file system of its own, mounted for the test where the system lets us (root).
class SmallDisk {
  public:
    // Mounting needs privileges. If it fails, mounted_ stays false and the test using this disk is
    // skipped.
    SmallDisk() {
        if (!folder_.isValid()) return;
        // The 64k size limit is what lets a 1 MiB download run out of space.
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                           "size=64k") == 0;
    }
    ~SmallDisk() {
        // MNT_DETACH lets the unmount succeed even while the folder is busy. It runs before
        // folder_ is destroyed, because members are destroyed after the destructor body.
        if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

  private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST_P(Transfers, FullDiskNamesTheReasonAndKeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    // 1 MiB cannot fit on the 64k disk, so the download must hit a write failure.
    writeFile(server->rootFile("big.bin"), patternBytes(1024 * 1024, 4));
    writeFile(disk.filePath("big.bin"), "old version");
    connectClient();
    try {
        client.download("big.bin", disk.filePath("big.bin"));
        FAIL() << "download onto a full disk succeeded";
    } catch (const FtpError& e) {
        EXPECT_EQ(e.reason(), FtpError::Reason::Local);
        // The local system error text is passed on in the message.
        EXPECT_TRUE(QString::fromStdString(e.what()).contains("No space left on device"))
            << e.what();
    }
    EXPECT_EQ(readAll(disk.filePath("big.bin")), "old version");
    EXPECT_EQ(filesIn(disk.path()), QStringList{"big.bin"});
    // A local write failure must not close the control connection.
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(client.currentDirectory(), "/");
}

INSTANTIATE_TEST_SUITE_P(Modes, Transfers, ::testing::Bool(), modeName);

class NoSizeServer : public Transfers {
  protected:
    // The server is started so that its reply to RETR states no size.
    QStringList serverArgs() const override { return {"--no-size"}; }
};

TEST_P(NoSizeServer, DownloadWithoutStatedSizeHasTotalZero) {
    const QByteArray data = patternBytes(300000, 3);
    writeFile(server->rootFile("f.bin"), data);
    std::vector<qint64> totals;
    // There is no context object here, so the lambda stays connected for as long as the client
    // lives.
    QObject::connect(&client, &FtpClient::onPacketRecvd,
                     [&] { totals.push_back(client.bytesTotal()); });
    connectClient();
    client.download("f.bin", localFile("f.bin"));
    EXPECT_EQ(readAll(localFile("f.bin")), data);
    EXPECT_EQ(client.bytesTotal(), 0);
    EXPECT_EQ(client.bytesRecvd(), data.size());
    ASSERT_FALSE(totals.empty());
    // Without a stated size, the total stays 0 for every progress event and afterwards too.
    for (qint64 t : totals) EXPECT_EQ(t, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, NoSizeServer, ::testing::Values(true), modeName);

// A slow server, so that a transfer is surely still running when it is aborted.
class SlowServer : public Transfers {
  protected:
    // The server throttles its data rate, so that a 4 MiB transfer is still running when it is
    // aborted.
    QStringList serverArgs() const override { return {"--throttle", "262144"}; }
};

TEST_P(SlowServer, AbortEndsADownloadAtOnceAndKeepsTheOldFile) {
    writeFile(server->rootFile("big.bin"), patternBytes(4 * 1024 * 1024, 5));
    writeFile(localFile("big.bin"), "old version");
    connectClient();
    // Abort once some data has come, from inside the transfer's event loop.
    QObject::connect(&client, &FtpClient::onPacketRecvd, [&] {
        // abort() runs inside the download's own wait. The check only requires that some data has
        // arrived.
        if (client.bytesRecvd() > 0) client.abort();
    });
    try {
        client.download("big.bin", localFile("big.bin"));
        FAIL() << "aborted download completed";
    } catch (const FtpError& e) {
        EXPECT_EQ(e.reason(), FtpError::Reason::Aborted);
        EXPECT_EQ(std::string(e.what()), "Transfer aborted");
    }
    // Fewer bytes than the whole file shows that the transfer really stopped early.
    EXPECT_LT(client.bytesRecvd(), 4 * 1024 * 1024);
    EXPECT_EQ(readAll(localFile("big.bin")), "old version");
    EXPECT_EQ(filesIn(local.path()), QStringList{"big.bin"});
    // The connection stays usable and in step after ABOR.
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(client.currentDirectory(), "/");
    // A listing after ABOR works, so no leftover reply from the aborted transfer is mixed into it.
    EXPECT_EQ(client.list().names, QStringList{"big.bin"});
}

TEST_P(SlowServer, AbortEndsAnUpload) {
    writeFile(localFile("big.bin"), patternBytes(4 * 1024 * 1024, 6));
    connectClient();
    // The timer can fire only because upload() processes Qt events while it waits.
    QTimer::singleShot(300, &client, [&] { client.abort(); });
    EXPECT_THROW(client.upload(localFile("big.bin"), "big.bin"), FtpError);
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(client.currentDirectory(), "/");
}

TEST_P(SlowServer, DisconnectDuringATransferAbortsItAndCloses) {
    writeFile(server->rootFile("big.bin"), patternBytes(4 * 1024 * 1024, 8));
    EventLog log(client);
    connectClient();
    // What the window's Disconnect button does: abort, then disconnect.
    QTimer::singleShot(300, &client, [&] {
        client.abort();
        client.disconnectHost();
    });
    EXPECT_THROW(client.download("big.bin", localFile("big.bin")), FtpError);
    // Aborting and then disconnecting ends the download with an FtpError and closes the connection
    // with a single QUIT.
    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(log.events.count("disconnect"), 1);
    EXPECT_TRUE(log.events.contains("status:QUIT"));
    // The download had no earlier local file, so nothing may remain, neither the target nor a
    // temporary file.
    EXPECT_FALSE(QFile::exists(localFile("big.bin")));
    EXPECT_TRUE(filesIn(local.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, SlowServer, ::testing::Bool(), modeName);

}  // namespace
}  // namespace sorxfer::test

// FtpClient against a real server: login, the events and status texts of a session, the
// directory commands and their refusals, in active and passive mode.
#include <QDir>
#include <QFile>
#include <functional>

#include "tests/support/FtpTestServer.h"

namespace sorxfer::test {
namespace {

// Each expected event appears, in this order (others may stand between them).
void expectInOrder(const QStringList& events, const QStringList& expected) {
    // at is one past the previous match, so each expected event is looked up only after the one
    // before it. For example, with events {a, x, b} and expected {a, b}: a is found at 0, at
    // becomes 1, and b is found at 2.
    int at = 0;
    for (const QString& e : expected) {
        // indexOf returns -1 when the event does not occur at or after at. That covers an event
        // that is missing and one that occurs only before the previous match.
        const int found = static_cast<int>(events.indexOf(e, at));
        // An ASSERT inside a void helper returns from this helper only. The calling test keeps
        // running, but gtest marks it as failed.
        ASSERT_GE(found, 0) << "missing or out of order: " << e.toStdString() << "\nevents:\n"
                            << events.join('\n').toStdString();
        // Searching from found + 1 means an expected event listed twice must also occur twice in
        // the log.
        at = found + 1;
    }
}

// Instantiated below with ::testing::Bool(), so each Session test runs once for each value that
// passive() reports.
class Session : public ServerTest {};

TEST_P(Session, WholeSessionRaisesEventsAndStatusTextsInOrder) {
    // The log is attached before connecting, so the greeting and every login line are recorded.
    EventLog log(client);
    connectClient();
    // The directory is already known right after connecting, because the PWD exchange is part of
    // connectClient, as the expected events show.
    EXPECT_EQ(client.currentDirectory(), "/");
    const DirectoryList empty = client.list();
    EXPECT_TRUE(empty.names.isEmpty());
    client.disconnectHost();
    EXPECT_FALSE(client.isConnected());

    // Only the prefix is compared, because the data command also carries an address or port.
    const QString dataCommand = passive() ? "status:EPSV" : "status:PORT";
    expectInOrder(log.events,
                  {"status:220 pyftpdlib 1.5.7 ready.", "status:USER tester",
                   "status:331 Username ok, send password.", "status:PASS ",
                   "status:230 Login successful.", "status:SYST", "status:215 UNIX Type: L8",
                   "status:FEAT", "status:211-Features supported:", "status: UTF8",
                   "status:211 End FEAT.", "status:OPTS UTF8 ON", "connect", "status:PWD",
                   "status:257 \"/\" is the current directory.", "success:15"});
    // The listing: data connection, LIST, its replies, the byte count, success.
    const int list = log.indexOf("status:LIST");
    // The login events always come before LIST, so it cannot be the first entry.
    ASSERT_GT(list, 0);
    // The data command sits two entries before LIST, with the server's reply to it in between.
    EXPECT_TRUE(log.events[list - 2].startsWith(dataCommand)) << log.events[list - 2].toStdString();
    // Searching only from LIST onward keeps an earlier 226 or an earlier event from satisfying
    // these expectations.
    expectInOrder(log.events.mid(list),
                  {"status:226 Transfer complete.", "status:Received 0 bytes", "success:4",
                   "status:QUIT", "status:221 Goodbye.", "disconnect"});
    EXPECT_EQ(log.events.last(), "disconnect");
    EXPECT_EQ(log.events.count("connect"), 1);
    EXPECT_EQ(log.events.count("disconnect"), 1);
    // The PASS line is logged as "PASS " followed by nothing, so no event may contain the password
    // text.
    for (const QString& e : log.events)
        EXPECT_FALSE(e.contains(FtpTestServer::password()))
            << "password shown: " << e.toStdString();
    // serverType comes from the SYST reply, and utf8Names from the UTF8 line in the FEAT reply.
    EXPECT_TRUE(client.serverType().contains("UNIX"));
    EXPECT_TRUE(client.utf8Names());
}

TEST_P(Session, StatesNameWhatTheClientWaitsOn) {
    using S = FtpClient::State;
    std::vector<S> states;
    // With &client as the context object, the connection lives as long as the client, so every
    // transition is recorded.
    QObject::connect(&client, &FtpClient::stateChanged, &client,
                     [&](FtpClient::State s) { states.push_back(s); });
    connectClient();
    client.changeDirectory("/");
    client.list();
    client.disconnectHost();

    // A listing first waits on the data command (EPSV in passive mode, PORT in active mode) and
    // then on LIST.
    const S data = passive() ? S::AwaitingEpsv : S::AwaitingPort;
    const std::vector<S> expected = {S::Connecting,
                                     S::AwaitingGreeting,
                                     S::AwaitingUser,
                                     S::AwaitingPass,
                                     S::AwaitingSyst,
                                     S::AwaitingFeat,
                                     S::AwaitingOptsUtf8,
                                     S::Ready,
                                     S::AwaitingCwd,
                                     S::Ready,
                                     data,
                                     S::AwaitingList,
                                     S::Ready,
                                     S::AwaitingQuit,
                                     S::Disconnected};
    // There is one waiting state per command sent, and Ready comes between separate operations.
    EXPECT_EQ(states, expected);
}

// stateAwaiting is called statically on command text; no connection or server is involved.
TEST(FtpStates, EachCommandHasTheStateThatWaitsOnIt) {
    using S = FtpClient::State;
    // "pass x" shows that the verb is matched regardless of letter case, and arguments never
    // matter. NOOP and the empty string both give the general AwaitingReply.
    const std::pair<const char*, S> cases[] = {{"USER anna", S::AwaitingUser},
                                               {"pass x", S::AwaitingPass},
                                               {"RETR a b.txt", S::AwaitingRetr},
                                               {"STOR x", S::AwaitingStor},
                                               {"RNFR old", S::AwaitingRnfr},
                                               {"RNTO new", S::AwaitingRnto},
                                               {"EPRT |2|::1|5000|", S::AwaitingEprt},
                                               {"PORT 127,0,0,1,4,1", S::AwaitingPort},
                                               {"ABOR", S::AwaitingAbor},
                                               {"NOOP", S::AwaitingReply},
                                               {"QUIT", S::AwaitingQuit},
                                               {"", S::AwaitingReply}};
    for (const auto& [command, state] : cases)
        EXPECT_EQ(FtpClient::stateAwaiting(command), state) << command;
}

TEST_P(Session, RefusedLoginEndsWithTheServersReply) {
    // The wrong password is set before connecting, so USER is accepted and PASS draws the 530
    // reply.
    client.setPassword("wrong");
    EventLog log(client);
    try {
        client.connectHost();
        FAIL() << "login with a wrong password succeeded";
    } catch (const FtpError& e) {
        EXPECT_EQ(e.reason(), FtpError::Reason::Refused);
        // what() is exactly the server's reply line, with no prefix added.
        EXPECT_EQ(QString::fromStdString(e.what()), "530 Authentication failed.");
    }
    EXPECT_FALSE(client.isConnected());
    // A refused login raises neither connect nor connectionFailed, so it stays distinct from a
    // network failure.
    EXPECT_EQ(log.indexOf("connect"), -1);
    EXPECT_EQ(log.indexOf("connectionFailed"), -1);
    // The client can try again at once, this time with the right password.
    client.setPassword(FtpTestServer::password());
    // The same client object can log in again straight after the refusal, without being recreated.
    connectClient();
}

TEST_P(Session, ListingGivesBothColumnsWithBlanksAndLinks) {
    ASSERT_TRUE(QDir(server->root()).mkdir("images"));
    ASSERT_TRUE(QDir(server->root()).mkdir("my folder"));
    writeFile(server->rootFile("data files.txt"), "12345");
    writeFile(server->rootFile("index.html"), "<html>");
    // QFile::link makes a symbolic link whose target is given relative to the server root.
    ASSERT_TRUE(QFile::link("data files.txt", server->rootFile("my link")));
    connectClient();
    const DirectoryList l = client.list();
    // Exactly five names means no ".", "..", or "total" line has become an entry.
    ASSERT_EQ(l.names.size(), 5) << l.names.join('|').toStdString();
    ASSERT_EQ(l.attributes.size(), l.names.size());
    QMap<QString, QString> byName;
    // Entries are looked up by name because the order the server sends them in is not asserted
    // here.
    for (int i = 0; i < l.names.size(); ++i) byName[l.names[i]] = l.attributes[i];
    EXPECT_TRUE(byName.value("images").startsWith('d'));
    EXPECT_TRUE(byName.value("my folder").startsWith('d'));
    EXPECT_TRUE(byName.value("data files.txt").startsWith('-'));
    EXPECT_TRUE(byName.value("index.html").startsWith('-'));
    // The link is reported as a link ('l'), not as the file it points to.
    EXPECT_TRUE(byName.value("my link").startsWith('l'));
}

TEST_P(Session, ChangeDirectoryIntoAFolderAndBack) {
    ASSERT_TRUE(QDir(server->root()).mkpath("sub dir/inner"));
    EventLog log(client);
    connectClient();
    client.changeDirectory("sub dir");
    // currentDirectory is the absolute path the server reports after the CWD.
    EXPECT_EQ(client.currentDirectory(), "/sub dir");
    EXPECT_EQ(client.list().names, QStringList{"inner"});
    // ".." is sent as an ordinary CWD argument, and the server resolves it back to the root.
    client.changeDirectory("..");
    EXPECT_EQ(client.currentDirectory(), "/");
    expectInOrder(log.events, {"status:CWD sub dir", "success:0", "status:CWD ..", "success:0"});
}

// One directory or file command, a setup that makes it work and one that makes it refused.
struct CommandCase {
    // Shown by SCOPED_TRACE so that a failure names the case.
    const char* name;
    // Cast to int, this is the number after "success:" or "failure:" in the event log.
    CmdType kind;
    std::function<void(FtpClient&)> run;
    // Creates whatever the command needs on the server's disk before it runs.
    std::function<void(const FtpTestServer&)> prepareGood;
    std::function<bool(const FtpTestServer&)> done;  // the server's folder shows the effect
    // The default does nothing. For most commands the missing target is what makes the server
    // refuse. Only MakeDir overrides it, creating "new dir" first so that MKD meets an existing
    // folder.
    std::function<void(const FtpTestServer&)> prepareBad = [](const FtpTestServer&) {};
};

// Builds a fresh list on each call, so the two tests that use it share no lambdas.
std::vector<CommandCase> commandCases() {
    // Copied into the done lambdas through [=], so those lambdas stay valid after this function
    // returns.
    auto exists = [](const FtpTestServer& s, const char* n) {
        return QFile::exists(s.rootFile(n));
    };
    // For ChangeDir the effect is on the client rather than the server's folder, so its done check
    // simply returns true.
    return {
        {"MakeDir", CmdType::MakeDir, [](FtpClient& c) { c.makeDirectory("new dir"); },
         [](const FtpTestServer&) {},
         [=](const FtpTestServer& s) { return QFileInfo(s.rootFile("new dir")).isDir(); },
         [](const FtpTestServer& s) { QDir(s.root()).mkdir("new dir"); }},
        {"RemoveDir", CmdType::RemoveDir, [](FtpClient& c) { c.removeDirectory("old dir"); },
         [](const FtpTestServer& s) { QDir(s.root()).mkdir("old dir"); },
         [=](const FtpTestServer& s) { return !exists(s, "old dir"); }},
        {"Delete", CmdType::Delete, [](FtpClient& c) { c.deleteFile("gone.txt"); },
         [](const FtpTestServer& s) { writeFile(s.rootFile("gone.txt"), "x"); },
         [=](const FtpTestServer& s) { return !exists(s, "gone.txt"); }},
        {"Rename", CmdType::Rename, [](FtpClient& c) { c.rename("a b.txt", "c d.txt"); },
         [](const FtpTestServer& s) { writeFile(s.rootFile("a b.txt"), "x"); },
         [=](const FtpTestServer& s) { return exists(s, "c d.txt") && !exists(s, "a b.txt"); }},
        {"ChangeDir", CmdType::ChangeDir, [](FtpClient& c) { c.changeDirectory("there"); },
         [](const FtpTestServer& s) { QDir(s.root()).mkdir("there"); },
         [](const FtpTestServer&) { return true; }},
    };
}

class Commands : public ServerTest {};

// All cases run on one connection; connectClient is called only if it is not already up.
TEST_P(Commands, EachCommandWorksAndReportsSuccess) {
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        c.prepareGood(*server);
        // A new log for each case, so last() is this command's own final event.
        EventLog log(client);
        if (!client.isConnected()) connectClient();
        c.run(client);
        EXPECT_TRUE(c.done(*server));
        EXPECT_EQ(log.events.last(), "success:" + QString::number(static_cast<int>(c.kind)));
        // Goes back to the root, because the ChangeDir case leaves the client in "there" and later
        // names are relative.
        client.changeDirectory("/");
    }
}

TEST_P(Commands, EachRefusedCommandRaisesFailureThenThrowsTheReplyLine) {
    // Every command names something that is not there (or, for MKD, already is).
    connectClient();
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        c.prepareBad(*server);
        EventLog log(client);
        try {
            c.run(client);
            ADD_FAILURE() << "refused command did not throw";
        } catch (const FtpError& e) {
            EXPECT_EQ(e.reason(), FtpError::Reason::Refused);
            // At least two events are needed: the server's reply line and then the failure event.
            ASSERT_GE(log.events.size(), 2);
            EXPECT_EQ(log.events.last(), "failure:" + QString::number(static_cast<int>(c.kind)));
            // The entry just before the failure event is the refusal reply, and what() must equal
            // it without the "status:" prefix.
            const QString reply = log.events[log.events.size() - 2];
            // A reply code starting with 5 is a permanent negative FTP reply.
            ASSERT_TRUE(reply.startsWith("status:5")) << log.events.join("\n").toStdString();
            EXPECT_EQ("status:" + QString::fromStdString(e.what()), reply);
        }
        EXPECT_TRUE(client.isConnected());
    }
}

TEST_P(Commands, OperationsWhileNotConnectedSayNotConnected) {
    // Each operation is tried before any connection exists and must throw the NotConnected reason.
    const std::vector<std::function<void()>> ops = {
        [&] { client.currentDirectory(); },
        [&] { client.list(); },
        [&] { client.changeDirectory("x"); },
        [&] { client.setBinaryMode(); },
        [&] { client.upload(server->rootFile("x"), "x"); },
        [&] { client.download("x", server->rootFile("y")); }};
    for (const auto& op : ops) {
        try {
            op();
            ADD_FAILURE() << "operation ran without a connection";
        } catch (const FtpError& e) {
            EXPECT_EQ(std::string(e.what()), "Not Connected");
            EXPECT_EQ(e.reason(), FtpError::Reason::NotConnected);
        }
    }
    // disconnectHost is called here with no connection, and the test only requires that it does
    // not throw.
    client.disconnectHost();  // harmless when not connected
    EXPECT_FALSE(client.isConnected());
}

// A CR or LF inside a name would split it into a second command on the control connection. The
// client must throw before sending either line.
TEST_P(Commands, NamesWithLineBreaksAreNeverSent) {
    writeFile(server->rootFile("victim"), "keep");
    EventLog log(client);
    connectClient();
    EXPECT_THROW(client.makeDirectory("x\r\nDELE victim"), FtpError);
    EXPECT_THROW(client.rename("victim", "y\nDELE victim"), FtpError);
    // The file still existing shows that no DELE reached the server.
    EXPECT_TRUE(QFile::exists(server->rootFile("victim")));
    for (const QString& e : log.events) EXPECT_FALSE(e.contains("DELE")) << e.toStdString();
    // A correct PWD reply shows that no stray reply was left waiting on the control connection.
    EXPECT_EQ(client.currentDirectory(), "/");  // the connection is still in step
}

TEST_P(Commands, ServerNamesInUtf8ComeBackUnchanged) {
    // A non-ASCII name written in UTF-8. After OPTS UTF8 ON, both list and rename must pass it
    // through with no change of encoding.
    const QString name = QString::fromUtf8(
        "Gr\xc3\xbc\xc3\x9f"
        "e \xe2\x82\xac.txt");
    writeFile(QDir(server->root()).filePath(name), "utf8");
    connectClient();
    EXPECT_EQ(client.list().names, QStringList{name});
    client.rename(name, name + "2");
    EXPECT_TRUE(QFile::exists(QDir(server->root()).filePath(name + "2")));
}

// Both suites run once with true and once with false; modeName turns each value into the test name
// suffix.
INSTANTIATE_TEST_SUITE_P(Modes, Session, ::testing::Bool(), modeName);
INSTANTIATE_TEST_SUITE_P(Modes, Commands, ::testing::Bool(), modeName);

class RefusedRnto : public ServerTest {
  protected:
    // The server is started with arguments that make it refuse every RNTO.
    QStringList serverArgs() const override { return {"--refuse", "RNTO"}; }
};

TEST_P(RefusedRnto, SecondStepRefusedIsAFailedRename) {
    writeFile(server->rootFile("a.txt"), "x");
    EventLog log(client);
    connectClient();
    EXPECT_THROW(client.rename("a.txt", "b.txt"), FtpError);
    // RNFR is accepted with 350, RNTO gets the 550 refusal, and the rename as a whole ends in one
    // failure event.
    expectInOrder(log.events,
                  {"status:RNFR a.txt", "status:350 Ready for destination name.",
                   "status:RNTO b.txt", "status:550 Refused by the test server.", "failure:5"});
    EXPECT_TRUE(QFile::exists(server->rootFile("a.txt")));
}

// Only the false parameter is used, since the refusal involves no data connection.
INSTANTIATE_TEST_SUITE_P(Modes, RefusedRnto, ::testing::Values(false), modeName);

}  // namespace
}  // namespace sorxfer::test

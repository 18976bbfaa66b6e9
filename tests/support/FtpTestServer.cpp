// The pyftpdlib test server and the event recorder.
#include "tests/support/FtpTestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>

#ifndef WF_PYTHON
// The interpreter used when the build names none.
#define WF_PYTHON "python3"
#endif

namespace sorxfer::test {

// Never throws. On any failure error_ is set and port_ stays 0, so started() reports false.
FtpTestServer::FtpTestServer(const QStringList& extraArgs, const QString& bindHost)
    : bindHost_(bindHost) {
    if (!root_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    // The server script path comes from WF_FTP_SERVER_SCRIPT, for which no fallback is given here.
    // The extra arguments are appended after these.
    QStringList args{QStringLiteral(WF_FTP_SERVER_SCRIPT),
                     "--root",
                     root_.path(),
                     "--user",
                     user(),
                     "--password",
                     password(),
                     "--host",
                     bindHost};
    args += extraArgs;
    // The server's stderr goes straight to the test's stderr, leaving stdout free for the port
    // line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(WF_PYTHON), args);
    if (!process_.waitForStarted(10000)) {
        error_ = QStringLiteral("cannot start ") + WF_PYTHON + ": " + process_.errorString();
        return;
    }
    // The server prints "PORT n" once it listens.
    QByteArray out;
    // One 15-second deadline covers the whole loop, not each read.
    QDeadlineTimer deadline(15000);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        // Waits no longer than what is left. A false return, on timeout or when the process ends,
        // stops the loop with whatever has arrived.
        if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
        out += process_.readAllStandardOutput();
    }
    // Without a newline, indexOf gives -1 and left(-1) keeps all of the output. "PORT 2121\n"
    // becomes "PORT 2121".
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        error_ = QStringLiteral("server did not report its port: ") + QString::fromLatin1(out);
        return;
    }
    // Reads the text after "PORT ", giving 2121. Text that is not a number gives 0, and started()
    // then stays false.
    port_ = static_cast<quint16>(line.mid(5).toUInt());
}

FtpTestServer::~FtpTestServer() {
    // Kills and reaps the child, so the QProcess is not destroyed while the server still runs.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString FtpTestServer::hostWithPort() const {
    // An IPv6 literal contains ':' and is bracketed: "::1" with port 2121 gives "[::1]:2121".
    const QString h = bindHost_.contains(':') ? "[" + bindHost_ + "]" : bindHost_;
    return h + ":" + QString::number(port_);
}

// Every connection uses context as its receiver, so all of them end when the log and its context
// member are destroyed.
EventLog::EventLog(FtpClient& client) {
    QObject::connect(&client, &FtpClient::onConnect, &context, [this] { events << "connect"; });
    QObject::connect(&client, &FtpClient::onDisconnect, &context,
                     [this] { events << "disconnect"; });
    QObject::connect(&client, &FtpClient::onStatus, &context,
                     [this](const QString& t) { events << "status:" + t; });
    // The command kind is recorded as its integer value, for example "success:3".
    QObject::connect(&client, &FtpClient::onSuccess, &context, [this](CmdType k) {
        events << "success:" + QString::number(static_cast<int>(k));
    });
    QObject::connect(&client, &FtpClient::onFailure, &context, [this](CmdType k) {
        events << "failure:" + QString::number(static_cast<int>(k));
    });
    QObject::connect(&client, &FtpClient::onConnectionFailed, &context,
                     [this] { events << "connectionFailed"; });
    QObject::connect(&client, &FtpClient::onInvalidHost, &context,
                     [this] { events << "invalidHost"; });
    QObject::connect(&client, &FtpClient::onPacketSent, &context, [this] { ++packetsSent; });
    QObject::connect(&client, &FtpClient::onPacketRecvd, &context, [this] { ++packetsRecvd; });
}

// Returns the status texts in order with the 7-character "status:" prefix removed.
QStringList EventLog::statuses() const {
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith("status:")) out << e.mid(7);
    return out;
}

void setUp(FtpClient& client, const FtpTestServer& server, bool passive, int timeoutMs) {
    client.setHost(server.hostWithPort());
    client.setUserID(FtpTestServer::user());
    client.setPassword(FtpTestServer::password());
    client.setPassive(passive);
    client.setTimeout(timeoutMs);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The same size and seed always give the same bytes, each taken as the low byte of one 32-bit
// draw.
QByteArray patternBytes(qsizetype size, unsigned seed) {
    QByteArray out(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (qsizetype i = 0; i < size; ++i) out[i] = static_cast<char>(gen.generate() & 0xFF);
    return out;
}

// A server that fails to start stops the test here with its start error. Subclasses pass server
// flags through serverArgs().
void ServerTest::SetUp() {
    server = std::make_unique<FtpTestServer>(serverArgs());
    ASSERT_TRUE(server->started()) << server->startError().toStdString();
    setUp(client, *server, passive());
}

void ServerTest::connectClient() {
    client.connectHost();
    ASSERT_TRUE(client.isConnected());
}

// Names the parameterised cases by mode: true is "Passive", false "Active".
std::string modeName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Passive" : "Active";
}

}  // namespace sorxfer::test

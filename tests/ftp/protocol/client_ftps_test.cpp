// FtpClient with explicit TLS against vsftpd, which requires encryption of the login and of
// every data connection and that each data connection resumes the control connection's TLS
// session; and against a server without TLS, which must never see the login in plain text.
#include <QProcess>
#include <QSslCertificate>
#include <QSslError>
#include <QTemporaryDir>
#include <optional>

#include "ftp/protocol/FtpTls.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/VsftpdServer.h"

namespace sorxfer::test {
namespace {

// Large enough that the upload's last bytes are still queued when the file has been read:
// the close must still come after them, or the server reports a failed transfer.
constexpr qsizetype kBig = 12 * 1024 * 1024 + 77;

// The questions the client asked, answered with a fixed answer.
struct Questions {
    bool answer = true;
    std::vector<UntrustedCertificate> asked;
    CertificateCheck check() {
        return [this](const UntrustedCertificate& c) {
            asked.push_back(c);
            return answer;
        };
    }
};

// The error of a connection attempt that must fail; nullopt when it connected.
struct ConnectFailure {
    FtpError::Reason reason;
    QString message;
};
std::optional<ConnectFailure> connectFailure(FtpClient& client) {
    try {
        client.connectHost();
    } catch (const FtpError& e) {
        return ConnectFailure{e.reason(), QString::fromStdString(e.what())};
    }
    return std::nullopt;
}

// Neither the user name nor the password went out.
void expectNoLogin(const EventLog& log) {
    for (const QString& line : log.statuses()) {
        EXPECT_FALSE(line.startsWith("USER")) << "the login went out";
        EXPECT_FALSE(line.startsWith("PASS")) << "the password went out";
    }
}

class Ftps : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        const QString why = VsftpdServer::unavailableReason();
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
        server = std::make_unique<VsftpdServer>(true);
        ASSERT_TRUE(server->started()) << server->startError().toStdString();
        setUpClient(client);
    }
    void setUpClient(FtpClient& c) {
        c.setHost(server->hostWithPort());
        c.setUserID(VsftpdServer::user());
        c.setPassword(VsftpdServer::password());
        c.setPassive(GetParam());
        c.setTimeout(10000);
        c.setEncryption(Encryption::ExplicitTls);
        c.setCertificateCheck(questions.check());
    }

    std::unique_ptr<VsftpdServer> server;
    Questions questions;
    FtpClient client;
    QTemporaryDir local;
};

TEST_P(Ftps, ListUploadAndDownloadAreEncryptedAndByteExact) {
    const QByteArray data = patternBytes(kBig, 11);
    writeFile(server->root() + "/served.bin", data);
    writeFile(local.filePath("up.bin"), data);
    EventLog log(client);
    client.connectHost();
    ASSERT_TRUE(client.isConnected());
    EXPECT_TRUE(client.isEncrypted());
    // The untrusted certificate was shown once, with the server's own fingerprint.
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].host, "127.0.0.1");
    EXPECT_EQ(questions.asked[0].port, server->port());
    EXPECT_EQ(questions.asked[0].fingerprint, server->fingerprint());
    EXPECT_FALSE(questions.asked[0].reason.isEmpty());
    // AUTH before the login, PBSZ and PROT right after it.
    const QStringList s = log.statuses();
    const auto at = [&](const QString& line) { return s.indexOf(line); };
    ASSERT_GE(at("AUTH TLS"), 0) << s.join("\n").toStdString();
    EXPECT_TRUE(s[at("AUTH TLS") + 1].startsWith("234 ")) << s[at("AUTH TLS") + 1].toStdString();
    EXPECT_LT(at("AUTH TLS"), at("USER anonymous"));
    EXPECT_LT(at("PASS "), at("PBSZ 0"));
    EXPECT_TRUE(s[at("PBSZ 0") + 1].startsWith("200 "));
    EXPECT_LT(at("PBSZ 0"), at("PROT P"));
    EXPECT_TRUE(s[at("PROT P") + 1].startsWith("200 "));
    EXPECT_LT(at("PROT P"), at("SYST"));

    const DirectoryList listing = client.list();
    EXPECT_TRUE(listing.names.contains("served.bin"));
    EXPECT_TRUE(listing.names.contains("up"));

    client.download("served.bin", local.filePath("down.bin"));
    EXPECT_EQ(readAll(local.filePath("down.bin")), data);
    EXPECT_EQ(client.bytesRecvd(), data.size());

    client.changeDirectory("up");
    client.upload(local.filePath("up.bin"), "sent.bin");
    EXPECT_EQ(readAll(server->uploadDir() + "/sent.bin"), data);
    // A second data connection resumes the session as well.
    client.download("sent.bin", local.filePath("again.bin"));
    EXPECT_EQ(readAll(local.filePath("again.bin")), data);
    client.disconnectHost();
    EXPECT_FALSE(client.isConnected());
}

TEST_P(Ftps, RefusedCertificateEndsTheAttemptBeforeTheLogin) {
    questions.answer = false;
    EventLog log(client);
    const auto failure = connectFailure(client);
    ASSERT_TRUE(failure) << "connected with a refused certificate";
    EXPECT_EQ(failure->reason, FtpError::Reason::Refused);
    EXPECT_TRUE(failure->message.contains("not trusted")) << failure->message.toStdString();
    EXPECT_TRUE(failure->message.contains("Not connected")) << failure->message.toStdString();
    EXPECT_TRUE(log.statuses().contains(failure->message));
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(client.state(), FtpClient::State::Disconnected);
    expectNoLogin(log);
}

TEST_P(Ftps, WithoutAQuestionAnUntrustedCertificateIsRefused) {
    client.setCertificateCheck({});
    EXPECT_THROW(client.connectHost(), FtpError);
    EXPECT_FALSE(client.isConnected());
    // The same client connects once the answer is yes: nothing of the failed attempt stays.
    client.setCertificateCheck(questions.check());
    client.connectHost();
    EXPECT_TRUE(client.isEncrypted());
    EXPECT_NO_THROW(client.list());
}

TEST_P(Ftps, PlainLoginIsRefusedByTheServer) {
    // The server's side of the bargain: without TLS it takes no login at all.
    client.setEncryption(Encryption::None);
    EXPECT_THROW(client.connectHost(), FtpError);
    EXPECT_TRUE(questions.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, Ftps, ::testing::Bool(), modeName);

// Servers that cannot encrypt: the attempt ends with a clear error before the login.
TEST(FtpsRefused, ServerWithoutWorkingTlsGetsNoLogin) {
    const struct {
        const char* what;
        QStringList serverArgs;
        const char* messageStart;
    } cases[] = {
        {"no TLS at all (AUTH refused)", {}, "The server refused encryption (AUTH TLS: \"5"},
        // Says yes to AUTH TLS, then never takes part in the handshake.
        {"AUTH accepted, no handshake", {"--refuse", "AUTH=234"}, "TLS handshake failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FtpTestServer server(c.serverArgs);
        ASSERT_TRUE(server.started()) << server.startError().toStdString();
        FtpClient client;
        setUp(client, server, true, 1000);
        client.setEncryption(Encryption::ExplicitTls);
        EventLog log(client);
        const auto failure = connectFailure(client);
        ASSERT_TRUE(failure) << "connected without TLS";
        EXPECT_TRUE(failure->message.startsWith(c.messageStart)) << failure->message.toStdString();
        EXPECT_TRUE(failure->message.contains("Not connected")) << failure->message.toStdString();
        EXPECT_FALSE(client.isConnected());
        EXPECT_EQ(client.state(), FtpClient::State::Disconnected);
        EXPECT_TRUE(log.statuses().contains("AUTH TLS"));
        expectNoLogin(log);
    }
}

TEST(FtpsText, FingerprintIsUpperCaseHexPairsWithColons) {
    const struct {
        QByteArray digest;
        QString shown;
    } cases[] = {
        {QByteArray(), ""},
        {QByteArray::fromHex("0a"), "0A"},
        {QByteArray::fromHex("0aff10"), "0A:FF:10"},
        {QByteArray(32, '\xab'), QString("AB:").repeated(31) + "AB"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFingerprint(c.digest), c.shown);
}

TEST(FtpsText, CertificateFingerprintIsTheSha256OfItsDerBytes) {
    const QString why = VsftpdServer::unavailableReason();
    if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
    VsftpdServer server(true);
    ASSERT_TRUE(server.started()) << server.startError().toStdString();
    // The fixture's fingerprint comes from certificateFingerprint; openssl must agree.
    QProcess openssl;
    openssl.start("openssl",
                  {"x509", "-noout", "-fingerprint", "-sha256", "-in", server.certificatePath()});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    const QString out = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(out.contains('=')) << out.toStdString();
    EXPECT_EQ(server.fingerprint(), out.section('=', 1));
    EXPECT_EQ(server.fingerprint().size(), 32 * 3 - 1);
}

TEST(FtpsText, QuestionNamesPlaceReasonAndFingerprint) {
    UntrustedCertificate c{"ftp.example.org", 990, "AB:CD", "The certificate is self-signed"};
    const QString q = untrustedCertificateQuestion(c);
    EXPECT_TRUE(q.contains("ftp.example.org:990"));
    EXPECT_TRUE(q.contains("The certificate is self-signed"));
    EXPECT_TRUE(q.contains("AB:CD"));
    // A SHA-256 fingerprint is shown as two lines of 16 pairs.
    c.fingerprint = formatFingerprint(QByteArray(32, '\x5c'));
    EXPECT_TRUE(untrustedCertificateQuestion(c).contains(QString("5C:").repeated(16) + "\n" +
                                                         QString("5C:").repeated(15) + "5C\n"));
    EXPECT_EQ(describeCertificateProblems({}), "The certificate cannot be verified");
    const QList<QSslError> twice{QSslError(QSslError::SelfSignedCertificate),
                                 QSslError(QSslError::SelfSignedCertificate),
                                 QSslError(QSslError::CertificateExpired)};
    EXPECT_EQ(describeCertificateProblems(twice),
              QSslError(QSslError::SelfSignedCertificate).errorString() + "; " +
                  QSslError(QSslError::CertificateExpired).errorString());
}

}  // namespace
}  // namespace sorxfer::test

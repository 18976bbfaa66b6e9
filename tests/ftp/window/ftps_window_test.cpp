// Encrypted connections in the sorxfer window: the Encryption choice of the connect dialog and
// its profiles, and connecting through the window's controls to vsftpd with TLS, where the
// untrusted certificate is asked about once per host, port and fingerprint.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ftp/window/ConnectStore.h"
#include "ftp/window/FolderEdit.h"
#include "ftp/window/cdlgConnect.h"
#include "ftp/window/cftp.h"
#include "platform/IniFile.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SorxferWindow.h"
#include "tests/support/VsftpdServer.h"

namespace sorxfer::test {
namespace {

// The tests compare an absent key with the empty string.
std::string iniValue(const QString& path, const char* section, const std::string& key) {
    return wf::IniFile(path.toStdString()).readString(section, key);
}

// Masked to the 0777 permission bits so it compares with 0600; -1 when stat fails, which never
// equals a mode.
int fileMode(const QString& path) {
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777)
                                                            : -1;
}

// --- the profile store and the dialog, without a server ---

class EncryptionChoice : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString appDir() const { return dir.path() + "/"; }
    QString ftpcon() const { return appDir() + "ftpcon.ini"; }
    QString sorxferIni() const { return appDir() + "sorxfer.ini"; }
    wf::ScriptedPrompter prompter;
};

// Encryption is written per profile as 1 for explicit TLS and 0 for none; a section without the
// key, or no section at all, loads as None.
TEST_F(EncryptionChoice, StoredPerProfileAndAMissingKeyReadsAsNone) {
    ConnectStore store(appDir());
    ConnectValues tls{"secure", "ftp.example.org", "me", "pw", "/tmp", true};
    tls.encryption = Encryption::ExplicitTls;
    ConnectValues plain{"plain", "ftp.example.org", "me", "pw", "/tmp", false};
    store.saveProfile(tls);
    store.saveProfile(plain);
    EXPECT_EQ(iniValue(ftpcon(), "secure", "Encryption"), "1");
    EXPECT_EQ(iniValue(ftpcon(), "plain", "Encryption"), "0");
    EXPECT_EQ(store.loadProfile("secure"), tls);
    EXPECT_EQ(store.loadProfile("plain").encryption, Encryption::None);
    store.saveLast(tls);
    EXPECT_EQ(store.loadLast().encryption, Encryption::ExplicitTls);

    // A profile written before the choice existed has no key: it stays as it was, plain.
    QFile old(ftpcon());
    ASSERT_TRUE(old.open(QIODevice::Append));
    // Appended by hand in the file's own form, password reversed, as a profile from before the key
    // would look.
    old.write("[older]\nHost=ftp.example.net\nUserID=me\nPassword=wp\nDirectory=/tmp\n");
    old.close();
    EXPECT_EQ(store.loadProfile("older").encryption, Encryption::None);
    EXPECT_EQ(store.loadProfile("older").host, "ftp.example.net");
    EXPECT_EQ(store.loadProfile("no such profile").encryption, Encryption::None);
}

// The label is found through its buddy rather than its text, which proves it belongs to this box.
TEST_F(EncryptionChoice, DialogShowsSavesAndLoadsTheChoice) {
    {
        TDlgConnect d(appDir());
        ASSERT_EQ(d.cbEncryption->count(), 2);
        EXPECT_EQ(d.cbEncryption->itemText(0), "None");
        EXPECT_EQ(d.cbEncryption->itemText(1), "Require explicit TLS");
        EXPECT_EQ(d.encryption(), Encryption::None);  // nothing stored yet
        QLabel* label = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->buddy() == d.cbEncryption) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Encryption:");
        // The row stands inside the group, clear of the Passive box above it.
        EXPECT_GT(d.cbEncryption->y(), d.cbPassive->geometry().bottom());
        EXPECT_LT(d.cbEncryption->geometry().bottom(), d.OKBtn->y());

        d.CBProfile->setEditText("secure");
        d.EditHostName->setText("ftp.example.org");
        d.cbEncryption->setCurrentIndex(1);
        d.btnSave->click();
        d.btnNewClick();
        EXPECT_EQ(d.encryption(), Encryption::None);  // New empties the choice too
        d.CBProfile->setEditText("plain");
        d.EditHostName->setText("ftp.example.net");
        d.btnSave->click();
    }
    EXPECT_EQ(iniValue(ftpcon(), "secure", "Encryption"), "1");
    EXPECT_EQ(iniValue(ftpcon(), "plain", "Encryption"), "0");
    TDlgConnect d(appDir());
    EXPECT_EQ(d.encryption(), Encryption::None);  // the last values: "plain"
    // Each saved profile is picked with activated emitted by hand, and the box must then show the
    // stored index.
    for (const auto& [name, shown] : {std::pair{"secure", 1}, std::pair{"plain", 0}}) {
        const int i = d.CBProfile->findText(name);
        ASSERT_GE(i, 0);
        d.CBProfile->setCurrentIndex(i);
        emit d.CBProfile->activated(i);
        EXPECT_EQ(d.cbEncryption->currentIndex(), shown) << name;
    }
}

// Trust is kept under the lower-cased host and the port, the fingerprint compares in any letter
// case, and an empty fingerprint never matches; an IPv6 host is joined to its port without
// brackets.
TEST_F(EncryptionChoice, TrustIsPerHostPortAndFingerprint) {
    ConnectStore store(appDir());
    EXPECT_FALSE(store.isTrustedCertificate("ftp.example.org", 21, "AB:CD"));
    store.trustCertificate("FTP.Example.org", 21, "AB:CD");
    // Writing trust leaves the settings file owner-only.
    EXPECT_EQ(fileMode(sorxferIni()), 0600);
    EXPECT_EQ(iniValue(sorxferIni(), "TrustedCertificates", "ftp.example.org:21"), "AB:CD");
    const struct {
        const char* host;
        quint16 port;
        const char* fingerprint;
        bool trusted;
    } cases[] = {
        {"ftp.example.org", 21, "AB:CD", true},   {"FTP.EXAMPLE.ORG", 21, "ab:cd", true},
        {"ftp.example.org", 21, "AB:CE", false},   // another certificate
        {"ftp.example.org", 990, "AB:CD", false},  // another port
        {"example.org", 21, "AB:CD", false},      {"ftp.example.org", 21, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.isTrustedCertificate(c.host, c.port, c.fingerprint), c.trusted)
            << c.host << ":" << c.port << " " << c.fingerprint;
    // Trusting a new certificate for the place replaces the old one.
    store.trustCertificate("ftp.example.org", 21, "EF:01");
    EXPECT_FALSE(store.isTrustedCertificate("ftp.example.org", 21, "AB:CD"));
    EXPECT_TRUE(store.isTrustedCertificate("ftp.example.org", 21, "EF:01"));
    EXPECT_EQ(certificateKey("::1", 2121), "::1:2121");
}

// --- the window against vsftpd with TLS ---

class TlsWindow : public ::testing::Test {
  protected:
    // Skips when vsftpd cannot run here; otherwise starts it with TLS, puts one file in its root,
    // opens the window with its log collected into seen, and raises the client timeout to 10000.
    void SetUp() override {
        const QString why = VsftpdServer::unavailableReason();
        // GTEST_SKIP in SetUp ends the test before its body runs.
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath("app"));
        ASSERT_TRUE(QDir(tmp.path()).mkpath("local"));
        server = std::make_unique<VsftpdServer>(true);
        ASSERT_TRUE(server->started()) << server->startError().toStdString();
        writeFile(server->root() + "/served.txt", "over TLS\n");
        form = showWindow(appDir(), seen);
        ASSERT_TRUE(form);
        form->NMFTP1->setTimeout(10000);
    }
    QString appDir() const { return tmp.filePath("app") + "/"; }
    QString sorxferIni() const { return appDir() + "sorxfer.ini"; }
    std::string trusted() const {
        return iniValue(sorxferIni(), "TrustedCertificates",
                        "127.0.0.1:" + std::to_string(server->port()));
    }
    // Connect through the dialog: the fields as a user fills them, TLS chosen.
    void connectThroughDialog(bool passive) {
        // Only the connect dialog is filled; any other dialog gets false, which the prompter
        // treats as a cancel.
        prompter.dialog([this, passive](QDialog& d) {
            auto* dialog = qobject_cast<TDlgConnect*>(&d);
            if (!dialog) return false;
            dialog->EditHostName->setText(server->hostWithPort());
            dialog->EditUserID->setText(VsftpdServer::user());
            dialog->EditPassword->setText(VsftpdServer::password());
            dialog->DirectoryEdit1->setText(tmp.filePath("local"));
            dialog->cbPassive->setChecked(passive);
            dialog->cbEncryption->setCurrentIndex(1);
            return true;
        });
        form->BtnConnect->click();
    }
    // The Yes/No message boxes are the certificate questions; other messages are left out.
    QStringList questions() const {
        QStringList out;
        for (const wf::PromptEvent& e : prompter.eventsOf(wf::PromptEvent::Type::Message))
            if (e.buttons == wf::MsgButtons::YesNo) out << e.text;
        return out;
    }
    QStringList remoteFiles() const {
        QStringList out;
        for (int i = 0; i < form->LbFileRemote->count(); ++i)
            out << form->LbFileRemote->item(i)->text();
        return out;
    }

    // Declared first, so it is destroyed last and outlives everything the test builds.
    wf::ScriptedPrompter prompter;
    QTemporaryDir tmp;
    std::unique_ptr<VsftpdServer> server;
    QStringList seen;  // every line the log showed; outlives the window that fills it
    // Declared last, so the window is destroyed first, before the log list it writes into, the
    // server and the folders.
    std::unique_ptr<TForm1> form;
};

// The first connect asks once and stores the answer; after a download and a disconnect, the
// reconnect with the same certificate must leave the question count at 1.
TEST_F(TlsWindow, ConnectsAsksOnceAndRemembersTheCertificate) {
    prompter.answer(wf::Answer::Yes);
    connectThroughDialog(true);
    ASSERT_TRUE(form->NMFTP1->isConnected()) << seen.join("\n").toStdString();
    EXPECT_TRUE(form->NMFTP1->isEncrypted());
    ASSERT_EQ(questions().size(), 1);
    // The fingerprint stands on two lines of 16 pairs.
    EXPECT_TRUE(QString(questions()[0]).remove('\n').contains(server->fingerprint()))
        << questions()[0].toStdString();
    EXPECT_TRUE(questions()[0].contains(server->hostWithPort()));
    EXPECT_EQ(remoteFiles(), QStringList{"served.txt"});
    // The log shows the TLS commands and their replies like every other command.
    for (const char* command : {"AUTH TLS", "PBSZ 0", "PROT P"}) {
        // Each TLS command must stand as its own log line, with a 2xx reply on the next one.
        const qsizetype at = seen.indexOf(command);
        ASSERT_GE(at, 0) << command << "\n" << seen.join("\n").toStdString();
        ASSERT_LT(at + 1, seen.size());
        EXPECT_TRUE(seen[at + 1].startsWith("2")) << seen[at + 1].toStdString();
    }
    EXPECT_TRUE(seen.contains("SHA-256 fingerprint: " + server->fingerprint()));
    EXPECT_EQ(trusted(), server->fingerprint().toStdString());
    EXPECT_EQ(fileMode(sorxferIni()), 0600);

    // Data moves through the window's own download over the encrypted connection.
    form->LbFileRemote->item(0)->setSelected(true);
    // setSelected emits no click, so the click handler is called directly before the transfer
    // button.
    form->LbFileRemoteClick();
    form->btnXferRemote->click();
    EXPECT_EQ(readAll(tmp.filePath("local/served.txt")), "over TLS\n");

    form->BtnDisconnect->click();
    ASSERT_FALSE(form->NMFTP1->isConnected());
    // The second connection to the same place and certificate asks nothing; the dialog keeps
    // the choice among the last values.
    prompter.dialog([](QDialog& d) {
        auto* dialog = qobject_cast<TDlgConnect*>(&d);
        // Accepts only if the dialog reopened with TLS chosen; false would cancel, and the connect
        // checks below would fail.
        return dialog && dialog->encryption() == Encryption::ExplicitTls;
    });
    form->BtnConnect->click();
    ASSERT_TRUE(form->NMFTP1->isConnected()) << seen.join("\n").toStdString();
    EXPECT_TRUE(form->NMFTP1->isEncrypted());
    EXPECT_EQ(questions().size(), 1);
}

// Answering No stops before the login: one log line gives the reason with Not connected, the same
// text goes to an error box, no trust is stored and the buttons return to the disconnected state.
TEST_F(TlsWindow, RefusedCertificateLogsWhyAndStaysDisconnected) {
    prompter.answer(wf::Answer::No);
    connectThroughDialog(false);
    EXPECT_FALSE(form->NMFTP1->isConnected());
    EXPECT_EQ(questions().size(), 1);
    const QStringList refusal = seen.filter("not trusted");
    ASSERT_EQ(refusal.size(), 1) << seen.join("\n").toStdString();
    EXPECT_TRUE(refusal[0].contains("Not connected"));
    EXPECT_TRUE(seen.filter("USER").isEmpty());             // no login was sent
    EXPECT_TRUE(prompter.messages().contains(refusal[0]));  // and the error box says so
    EXPECT_EQ(trusted(), "");
    EXPECT_TRUE(form->BtnConnect->isEnabled());
    EXPECT_FALSE(form->BtnDisconnect->isEnabled());
}

TEST_F(TlsWindow, ChangedFingerprintAsksAgain) {
    // Trust kept for another certificate at this place, as after the server got a new one.
    wf::IniFile(sorxferIni().toStdString(), wf::FileAccess::OwnerOnly)
        .writeString("TrustedCertificates", "127.0.0.1:" + std::to_string(server->port()),
                     QString("00:").repeated(31).toStdString() + "00");
    // With Yes the server's fingerprint replaces the stored one for this host and port, and the
    // question is still asked only once.
    prompter.answer(wf::Answer::Yes);
    connectThroughDialog(false);
    ASSERT_TRUE(form->NMFTP1->isConnected()) << seen.join("\n").toStdString();
    EXPECT_EQ(questions().size(), 1);
    EXPECT_EQ(trusted(), server->fingerprint().toStdString());
}

// A server without TLS: the window says so and never sends the login.
TEST(TlsWindowPlainServer, RefusedAuthIsAClearErrorAndNoLogin) {
    // A plain test server with TLS chosen: the log must show AUTH TLS, then the refusal, logged
    // and shown once, and never a USER command.
    wf::ScriptedPrompter prompter;
    FtpTestServer server;
    ASSERT_TRUE(server.started()) << server.startError().toStdString();
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath("app"));
    TForm1 form(tmp.filePath("app") + "/");
    // The window is built without being shown; the shorter timeout bounds the wait on this server.
    form.NMFTP1->setTimeout(5000);
    prompter.dialog([&](QDialog& d) {
        auto* dialog = qobject_cast<TDlgConnect*>(&d);
        if (!dialog) return false;
        dialog->EditHostName->setText(server.hostWithPort());
        dialog->EditUserID->setText(FtpTestServer::user());
        dialog->EditPassword->setText(FtpTestServer::password());
        dialog->cbEncryption->setCurrentIndex(1);
        return true;
    });
    form.BtnConnect->click();
    EXPECT_FALSE(form.NMFTP1->isConnected());
    const QString log = form.Memo1->toPlainText();
    EXPECT_TRUE(log.contains("AUTH TLS"));
    EXPECT_TRUE(log.contains("The server refused encryption")) << log.toStdString();
    // The trailing space matches the USER command alone, not other words that start with those
    // letters.
    EXPECT_FALSE(log.contains("USER ")) << log.toStdString();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith("The server refused encryption"));
}

}  // namespace
}  // namespace sorxfer::test

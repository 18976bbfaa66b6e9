// The vsftpd starter shared by the tests and the benchmark.
#include "tests/support/VsftpdServer.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "ftp/protocol/FtpTls.h"

namespace sorxfer::test {

namespace {
const QString kVsftpd = QStringLiteral("/usr/sbin/vsftpd");
}

// The install check comes first. An empty result means vsftpd can be started here.
QString VsftpdServer::unavailableReason() {
    if (!QFileInfo::exists(kVsftpd)) return QStringLiteral("vsftpd is not installed");
    if (::getuid() != 0) return QStringLiteral("vsftpd must be started as root");
    return QString();
}

// work_ is declared before root_, so the temporary folder already exists when root_ takes a path
// inside it.
VsftpdServer::VsftpdServer(bool tls, const QString& root)
    : root_(root.isEmpty() ? work_.filePath("root") : root) {
    error_ = unavailableReason();
    // When the server cannot run, no start is tried and port_ stays 0, so started() is false.
    if (!error_.isEmpty()) return;
    if (!work_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    // start() may have stored a probed port before it failed. Clearing it keeps started() false.
    if (!start(tls)) port_ = 0;
}

// The process is killed, not asked to stop, and the wait for it is capped at five seconds.
VsftpdServer::~VsftpdServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool VsftpdServer::start(bool tls) {
    const QString empty = work_.filePath("empty");
    // Creating the upload folder also creates a missing root folder above it.
    QDir().mkpath(empty);
    QDir().mkpath(uploadDir());
    // The anonymous user writes as "ftp"; the root itself stays root's, as vsftpd wants.
    if (QProcess::execute("chown", {"ftp", uploadDir()}) != 0) {
        error_ = QStringLiteral("cannot give %1 to the ftp user").arg(uploadDir());
        return false;
    }
    QString conf =
        QStringLiteral(
            "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nbackground=NO\n"
            "anonymous_enable=YES\nanon_root=%1\nno_anon_password=YES\nwrite_enable=YES\n"
            "anon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
            "anon_umask=022\nlocal_enable=NO\nftp_username=ftp\nnopriv_user=nobody\n"
            "secure_chroot_dir=%2\nseccomp_sandbox=NO\npasv_enable=YES\npasv_address=127.0.0.1\n"
            "port_enable=YES\nconnect_from_port_20=NO\nxferlog_enable=NO\n")
            .arg(root_, empty);
    if (tls) {
        const QString cert = certificatePath();
        const QString key = work_.filePath("key.pem");
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        // -nodes leaves the key without a passphrase, so vsftpd can read it without asking. The
        // subjectAltName names the IP address 127.0.0.1.
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        // Merged channels put openssl's error text into readAll() for the error message.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            error_ = QStringLiteral("openssl could not make a certificate: ") +
                     QString::fromLocal8Bit(openssl.readAll());
            return false;
        }
        // Reading the file back checks that it parses; the first certificate gives the fingerprint
        // that fingerprint() returns.
        const QList<QSslCertificate> certs = QSslCertificate::fromPath(cert);
        if (certs.isEmpty()) {
            error_ = QStringLiteral("cannot read the certificate made by openssl");
            return false;
        }
        fingerprint_ = certificateFingerprint(certs.first());
        // The login and every data connection must be encrypted; require_ssl_reuse is left
        // at its default (YES): a data connection must resume the control connection's session.
        conf += QStringLiteral(
                    "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\n"
                    "force_anon_data_ssl=YES\nforce_local_logins_ssl=YES\n"
                    "force_local_data_ssl=YES\nrsa_cert_file=%1\nrsa_private_key_file=%2\n")
                    .arg(cert, key);
    }
    // A free port: the system picks one, which is given back just before vsftpd takes it.
    for (int attempt = 0; attempt < 5; ++attempt) {
        {
            // The probe lives in its own block, so its port is closed before vsftpd binds it.
            // Another process can take the port in between, which is why there are up to five
            // attempts.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0)) {
                error_ = QStringLiteral("no free port");
                return false;
            }
            port_ = probe.serverPort();
        }
        QFile file(work_.filePath("vsftpd.conf"));
        if (!file.open(QIODevice::WriteOnly)) {
            error_ = QStringLiteral("cannot write ") + file.fileName();
            return false;
        }
        // The config file is rewritten for each attempt with that attempt's port.
        file.write((conf + QStringLiteral("listen_port=%1\n").arg(port_)).toUtf8());
        file.close();
        // vsftpd's output goes to the test's own stdout and stderr.
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(kVsftpd, {file.fileName()});
        if (!process_.waitForStarted(10000)) {
            error_ = QStringLiteral("cannot start vsftpd: ") + process_.errorString();
            return false;
        }
        // Ready once it takes connections; gone when the port was taken meanwhile.
        for (int i = 0; i < 200 && process_.state() == QProcess::Running; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(100)) return true;
            QThread::msleep(25);
        }
        // The process is killed and waited for, so process_ can be started again on the next
        // attempt.
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Reached after all five attempts have failed.
    error_ = QStringLiteral("vsftpd did not start listening");
    return false;
}

}  // namespace sorxfer::test

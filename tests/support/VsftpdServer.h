// vsftpd on a free port of 127.0.0.1, for tests and the benchmark: anonymous login (vsftpd
// runs as root and serves its "ftp" user), uploads into "up". With TLS it makes a self-signed
// certificate at start and requires encryption of the login and every data connection, with
// TLS session reuse on the data connections (vsftpd's default).
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace sorxfer::test {

class VsftpdServer {
  public:
    // root: the folder it serves (created when missing); empty: a temporary one of its own.
    explicit VsftpdServer(bool tls, const QString& root = QString());
    ~VsftpdServer();
    VsftpdServer(const VsftpdServer&) = delete;
    VsftpdServer& operator=(const VsftpdServer&) = delete;

    // Why vsftpd cannot run here (it must be started as root), or empty when it can.
    static QString unavailableReason();

    bool started() const { return port_ != 0; }
    const QString& startError() const { return error_; }
    quint16 port() const { return port_; }
    QString hostWithPort() const { return "127.0.0.1:" + QString::number(port_); }
    const QString& root() const { return root_; }
    QString uploadDir() const { return root_ + "/up"; }
    // The SHA-256 fingerprint of its certificate, "AB:CD:..." (empty without TLS).
    const QString& fingerprint() const { return fingerprint_; }
    QString certificatePath() const { return work_.filePath("cert.pem"); }
    static QString user() { return QStringLiteral("anonymous"); }
    static QString password() { return QStringLiteral("guest"); }

  private:
    bool start(bool tls);

    QTemporaryDir work_;
    QString root_;
    QProcess process_;
    quint16 port_ = 0;
    QString fingerprint_;
    QString error_;
};

}  // namespace sorxfer::test

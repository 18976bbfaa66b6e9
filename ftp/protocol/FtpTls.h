// Explicit FTPS (AUTH TLS): how a server's certificate is shown and judged.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QSslCertificate;
class QSslError;

namespace sorxfer {

// Whether a connection must be encrypted.
enum class Encryption {
    None,         // plain FTP
    ExplicitTls,  // AUTH TLS on the control connection, PROT P on every data connection
};

// A server certificate that the system's store does not vouch for.
struct UntrustedCertificate {
    QString host;  // as the user gave it, without the port
    quint16 port = 0;
    QString fingerprint;  // SHA-256, "AB:CD:..."
    QString reason;       // why the system does not trust it, one line
};

// Answers whether to go on with an untrusted certificate (true: connect all the same).
using CertificateCheck = std::function<bool(const UntrustedCertificate&)>;

// Upper-case hex pairs joined by colons: "0A:FF:10".
QString formatFingerprint(const QByteArray& digest);
// The SHA-256 fingerprint of the certificate, formatted as above.
QString certificateFingerprint(const QSslCertificate& certificate);
// The verification errors as one line ("The certificate is self-signed, and untrusted; ...").
QString describeCertificateProblems(const QList<QSslError>& errors);
// The text of the question asked about an untrusted certificate.
QString untrustedCertificateQuestion(const UntrustedCertificate& c);

}  // namespace sorxfer

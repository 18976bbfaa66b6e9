// Certificate fingerprints and the texts about untrusted certificates.
#include "ftp/protocol/FtpTls.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QSslError>
#include <QStringList>

namespace sorxfer {

QString formatFingerprint(const QByteArray& digest) {
    // toHex(':') puts a colon between lower-case hex pairs, and toUpper turns "0a:ff" into
    // "0A:FF".
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

QString certificateFingerprint(const QSslCertificate& certificate) {
    return formatFingerprint(certificate.digest(QCryptographicHash::Sha256));
}

QString describeCertificateProblems(const QList<QSslError>& errors) {
    QStringList parts;
    // A repeated message is listed once, in first-seen order; an empty list falls back to a fixed
    // sentence.
    for (const QSslError& e : errors)
        if (!parts.contains(e.errorString())) parts << e.errorString();
    return parts.isEmpty() ? QStringLiteral("The certificate cannot be verified")
                           : parts.join(QStringLiteral("; "));
}

QString untrustedCertificateQuestion(const UntrustedCertificate& c) {
    // Two lines of 16 pairs, rather than wherever the message box happens to wrap.
    constexpr qsizetype kLine = 16 * 3;
    QString fingerprint = c.fingerprint;
    // Each pair and its colon take three characters, so the break falls after the 16th pair: a
    // fingerprint of 95 characters splits into 48 and 47.
    if (fingerprint.size() > kLine) fingerprint.insert(kLine, QLatin1Char('\n'));
    // %3 and %4 are filled in one call, so a "%4" inside the reason stays as text; each arg fills
    // both uses of %1 and of %2.
    return QStringLiteral(
               "The certificate of %1:%2 is not trusted: %3.\n\nSHA-256 fingerprint:\n%4\n\n"
               "Connect anyway and trust this certificate for %1:%2 from now on?")
        .arg(c.host)
        .arg(c.port)
        .arg(c.reason, fingerprint);
}

}  // namespace sorxfer

// TForm1: the question about a server certificate that the system does not trust.
#include "ftp/window/ConnectStore.h"
#include "ftp/window/cftp.h"
#include "platform/Error.h"
#include "platform/ui/Prompter.h"

namespace sorxfer {

// Returns true to accept the certificate for this connection and false to refuse it.
bool TForm1::confirmCertificate(const UntrustedCertificate& certificate) {
    ConnectStore store(AppDir);
    // This text is used here only in the log lines.
    const QString where = certificateKey(certificate.host, certificate.port);
    // A stored match is accepted without a question.
    if (store.isTrustedCertificate(certificate.host, certificate.port, certificate.fingerprint)) {
        log(QStringLiteral("Certificate of %1 trusted earlier (SHA-256 %2)")
                .arg(where, certificate.fingerprint));
        return true;
    }
    // The reason and the fingerprint are logged before the question, so they stay in the log
    // whatever the answer.
    log(QStringLiteral("Untrusted certificate of %1: %2").arg(where, certificate.reason));
    log(QStringLiteral("SHA-256 fingerprint: ") + certificate.fingerprint);
    const wf::Answer answer =
        wf::prompter().message(wf::MsgKind::Warning, untrustedCertificateQuestion(certificate),
                               wf::MsgButtons::YesNo, QStringLiteral("Untrusted certificate"));
    // Anything but Yes refuses, and nothing is stored.
    if (answer != wf::Answer::Yes) return false;
    try {
        // The fingerprint is kept only after a Yes.
        store.trustCertificate(certificate.host, certificate.port, certificate.fingerprint);
    } catch (const wf::Error& e) {
        // The user said yes for this connection; only the remembering failed.
        log(QStringLiteral("Cannot remember the certificate: ") + QString::fromStdString(e.what()));
    }
    return true;
}

}  // namespace sorxfer

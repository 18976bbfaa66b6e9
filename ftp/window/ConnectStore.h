// The connection profiles ("ftpcon.ini", one section per profile) and the values of the last
// connect dialog ("sorxfer.ini", section "Connect"). Passwords are stored reversed, and both
// files are written readable by their owner only.
#pragma once

#include <QString>
#include <QStringList>

#include "ftp/protocol/FtpTls.h"

namespace sorxfer {

struct ConnectValues {
    QString profile;
    QString host;
    QString userID;
    QString password;   // as typed, never reversed here
    QString directory;  // local folder to start in
    bool passive = false;
    QString remoteDirectory{};  // the server folder the last session of this profile was in
    Encryption encryption = Encryption::None;

    bool operator==(const ConnectValues&) const = default;
};

// Reads and writes both files; every write is on disk before the call returns and a refused
// one throws wf::Error("Unable to write to " + path, then the reason). A profile and the last
// values are each written in one replacement of their file, so a refused write leaves the
// former entry whole. Missing files, sections and keys read as empty (Passive as off,
// Encryption as none).
class ConnectStore {
  public:
    // appDir: the program's folder. The files' places are worked out once, here.
    explicit ConnectStore(const QString& appDir);

    const QString& profilesPath() const { return profilesPath_; }
    const QString& settingsPath() const { return settingsPath_; }

    // Section names of "ftpcon.ini", sorted as the profile list shows them.
    QStringList profileNames() const;
    // The profile's values (profile set to name; empty fields when there is no such section).
    ConnectValues loadProfile(const QString& name) const;
    // Writes the profile's keys under v.profile. An empty name is refused with a wf::Error.
    void saveProfile(const ConnectValues& v);
    void deleteProfile(const QString& name);

    ConnectValues loadLast() const;
    void saveLast(const ConnectValues& v);

    // Keeps folder as the remote folder of the connection made with these values: in the last
    // values, and in the profile of that name when it still names the same host and user.
    void rememberRemoteDirectory(const ConnectValues& connection, const QString& folder);

    // Certificates the user chose to trust although the system does not, one per host and
    // port, in "sorxfer.ini". Trusted: the fingerprint is the one remembered for host:port.
    bool isTrustedCertificate(const QString& host, quint16 port, const QString& fingerprint) const;
    void trustCertificate(const QString& host, quint16 port, const QString& fingerprint);

  private:
    QString profilesPath_;
    QString settingsPath_;
};

// The key under which a certificate is trusted: "host:port", the host in lower case.
QString certificateKey(const QString& host, quint16 port);

// The order of the profile list: without regard to case, then by the exact text.
void sortProfileNames(QStringList& names);
// Where name goes in a list sorted that way (after any equal entries).
qsizetype sortedInsertPosition(const QStringList& names, const QString& name);

}  // namespace sorxfer

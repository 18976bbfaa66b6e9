// Connection profiles and last connect values in their INI files.
#include "ftp/window/ConnectStore.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ftp/window/ReverseText.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace sorxfer {

namespace {

const std::string kConnect = "Connect";
const std::string kRemoteDirectory = "RemoteDirectory";
const std::string kEncryption = "Encryption";  // 0: none, 1: require explicit TLS
const std::string kTrusted = "TrustedCertificates";

// QString::toStdString and fromStdString convert through UTF-8, so non-ASCII names and paths keep
// their characters in the files.
std::string bytes(const QString& s) {
    return s.toStdString();
}
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Both files hold a password: only their owner may read them.
wf::IniFile privateIni(const QString& path) {
    return wf::IniFile(bytes(path), wf::FileAccess::OwnerOnly);
}

bool profileLess(const QString& a, const QString& b) {
    // Case is ignored first, and the exact comparison breaks ties, so "ABC" and "abc" always come
    // out as "ABC" then "abc", since upper-case codes are lower.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// The keys every profile and the "Connect" section share.
ConnectValues readValues(const wf::IniFile& ini, const std::string& section) {
    ConnectValues v;
    v.host = text(ini.readString(section, "Host"));
    v.userID = text(ini.readString(section, "UserID"));
    // ReverseText is applied here and in writeValues, so ConnectValues holds the password as typed
    // while the file holds the reversed form.
    v.password = ReverseText(text(ini.readString(section, "Password")));
    v.directory = text(ini.readString(section, "Directory"));
    v.passive = ini.readInteger(section, "Passive", 0) != 0;
    v.remoteDirectory = text(ini.readString(section, kRemoteDirectory));
    // Any value but 0 asks for TLS: an unknown one must not silently mean plain text.
    v.encryption =
        ini.readInteger(section, kEncryption, 0) != 0 ? Encryption::ExplicitTls : Encryption::None;
    return v;
}

// One replacement of the file for all keys, so a refused write cannot leave half an entry.
// keys: any that go before the shared ones.
void writeValues(wf::IniFile& ini, const std::string& section, const ConnectValues& v,
                 std::vector<std::pair<std::string, std::string>> keys = {}) {
    // The extra keys, such as "Profile" for the last values, stay in front; the shared keys follow
    // in a fixed order, with Encryption written as 0 or 1.
    keys.insert(keys.end(), {{"Host", bytes(v.host)},
                             {"UserID", bytes(v.userID)},
                             {"Password", bytes(ReverseText(v.password))},
                             {"Directory", bytes(v.directory)},
                             {"Passive", v.passive ? "1" : "0"},
                             {kRemoteDirectory, bytes(v.remoteDirectory)},
                             {kEncryption, v.encryption == Encryption::None ? "0" : "1"}});
    ini.writeStrings(section, keys);
}

}  // namespace

QString certificateKey(const QString& host, quint16 port) {
    // Example: host "FTP.Example.org" and port 21 give "ftp.example.org:21", so the trust entry
    // does not depend on how the host was typed.
    return host.toLower() + QLatin1Char(':') + QString::number(port);
}

void sortProfileNames(QStringList& names) {
    std::stable_sort(names.begin(), names.end(), profileLess);
}

qsizetype sortedInsertPosition(const QStringList& names, const QString& name) {
    // names must already be in profileLess order; upper_bound returns the index after any equal
    // names, so "b" in [a, b, c] goes to 2.
    return std::upper_bound(names.begin(), names.end(), name, profileLess) - names.begin();
}

ConnectStore::ConnectStore(const QString& appDir)
    : profilesPath_(text(wf::settingsPath(bytes(appDir), "ftpcon.ini"))),
      settingsPath_(text(wf::settingsPath(bytes(appDir), "sorxfer.ini"))) {}

QStringList ConnectStore::profileNames() const {
    QStringList names;
    // The sections are sorted here whatever their order in the file, so the list agrees with
    // sortedInsertPosition.
    for (const std::string& s : privateIni(profilesPath_).sections()) names << text(s);
    sortProfileNames(names);
    return names;
}

ConnectValues ConnectStore::loadProfile(const QString& name) const {
    ConnectValues v = readValues(privateIni(profilesPath_), bytes(name));
    v.profile = name;
    return v;
}

void ConnectStore::saveProfile(const ConnectValues& v) {
    // The name is refused before the file is opened, so an empty name never creates a section.
    if (v.profile.isEmpty())
        throw wf::Error("Type a profile name in \"Profile Name:\" to save the profile under.");
    wf::IniFile ini = privateIni(profilesPath_);
    writeValues(ini, bytes(v.profile), v);
}

void ConnectStore::deleteProfile(const QString& name) {
    privateIni(profilesPath_).eraseSection(bytes(name));
}

ConnectValues ConnectStore::loadLast() const {
    const wf::IniFile ini = privateIni(settingsPath_);
    ConnectValues v = readValues(ini, kConnect);
    // Profile is read only for the last values; the profiles themselves are keyed by section name.
    v.profile = text(ini.readString(kConnect, "Profile"));
    return v;
}

void ConnectStore::saveLast(const ConnectValues& v) {
    wf::IniFile ini = privateIni(settingsPath_);
    // Profile goes first in the same single write and records which profile the last connect used.
    writeValues(ini, kConnect, v, {{"Profile", bytes(v.profile)}});
}

bool ConnectStore::isTrustedCertificate(const QString& host, quint16 port,
                                        const QString& fingerprint) const {
    // A missing key reads as empty, so an empty fingerprint is refused before it could match an
    // absent entry.
    if (fingerprint.isEmpty()) return false;
    const std::string kept =
        privateIni(settingsPath_).readString(kTrusted, bytes(certificateKey(host, port)));
    // Hex digits are compared without regard to case, so a stored "ab:cd" matches "AB:CD".
    return QString::fromStdString(kept).compare(fingerprint, Qt::CaseInsensitive) == 0;
}

void ConnectStore::trustCertificate(const QString& host, quint16 port, const QString& fingerprint) {
    // Writing to the same key replaces the fingerprint trusted earlier for that host and port.
    privateIni(settingsPath_)
        .writeString(kTrusted, bytes(certificateKey(host, port)), bytes(fingerprint));
}

void ConnectStore::rememberRemoteDirectory(const ConnectValues& connection, const QString& folder) {
    // Host and user ID must match exactly, case included; the folder is written only where the
    // stored entry still names this server.
    const auto sameServer = [&](const wf::IniFile& ini, const std::string& section) {
        return text(ini.readString(section, "Host")) == connection.host &&
               text(ini.readString(section, "UserID")) == connection.userID;
    };
    wf::IniFile last = privateIni(settingsPath_);
    // The last values and the profile are updated independently: either, both or neither may
    // change.
    if (sameServer(last, kConnect)) last.writeString(kConnect, kRemoteDirectory, bytes(folder));
    // A profile is only ever created by Save; one changed since to another server keeps its own.
    if (connection.profile.isEmpty() || !profileNames().contains(connection.profile)) return;
    wf::IniFile profiles = privateIni(profilesPath_);
    if (sameServer(profiles, bytes(connection.profile)))
        profiles.writeString(bytes(connection.profile), kRemoteDirectory, bytes(folder));
}

}  // namespace sorxfer

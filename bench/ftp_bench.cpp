// FTP benchmark: upload and download of a large file over 127.0.0.1 with FtpClient, with the
// window's own upload and download commands (driven in-process, offscreen) and with curl
// against the same pyftpdlib server in the same run, and parsing a 20,000-line listing. With
// vsftpd the run also measures FTPS (explicit TLS) downloads and uploads of FtpClient against
// curl --ssl-reqd on a second vsftpd that serves the same folder with TLS required.
// Usage: ftp_bench [--size-mb N] [--dir FOLDER] [--server pyftpdlib|vsftpd] [--tls-only]
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ftp/protocol/FtpClient.h"
#include "ftp/protocol/FtpListing.h"
#include "ftp/window/cftp.h"
#include "platform/ui/FileControls.h"
#include "tests/support/VsftpdServer.h"

namespace {

const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench");

struct Server {
    QProcess process;
    quint16 port = 0;
};

bool startServer(Server& s, const QString& root) {
    s.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    s.process.start(QStringLiteral(WF_PYTHON), {QStringLiteral(WF_FTP_SERVER_SCRIPT), "--root",
                                                root, "--user", kUser, "--password", kPassword});
    if (!s.process.waitForStarted(10000)) return false;
    QByteArray out;
    while (!out.contains('\n') && s.process.waitForReadyRead(15000))
        out += s.process.readAllStandardOutput();
    if (!out.startsWith("PORT ")) return false;
    s.port = static_cast<quint16>(out.mid(5, out.indexOf('\n') - 5).trimmed().toUInt());
    return s.port != 0;
}

bool makeFile(const QString& path, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    for (qint64 left = size; left > 0; left -= block.size())
        if (f.write(block.constData(), std::min<qint64>(left, block.size())) < 0) return false;
    return true;
}

double mbPerSecond(qint64 bytes, qint64 ms) {
    return ms > 0 ? (static_cast<double>(bytes) / (1024.0 * 1024.0)) /
                        (static_cast<double>(ms) / 1000.0)
                  : 0.0;
}

// Runs a command-line client and returns the milliseconds it took, or -1 when it failed.
qint64 runTool(const char* program, const QStringList& args) {
    QProcess tool;
    QElapsedTimer t;
    t.start();
    tool.start(QString::fromLatin1(program), args);
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", program, tool.readAllStandardError().constData());
        return -1;
    }
    return t.elapsed();
}

constexpr int kRounds = 3;  // at least three alternating rounds

qint64 median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];  // a failed run (-1) sorts first
}

template <typename F>
qint64 timeMs(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.elapsed();
}

// One line per direction and mode: each mover's median, and ours against curl.
void report(const char* what, bool passive, qint64 bytes, const std::vector<qint64> (&runs)[4]) {
    const char* names[4] = {"curl", "lftp", "FtpClient", "window"};
    double rate[4] = {};
    std::printf("%-8s %-7s", what, passive ? "passive" : "active");
    for (int i = 0; i < 4; ++i) {
        if (runs[i].empty() || median(runs[i]) < 0) {
            std::printf("  %s -", names[i]);
            continue;
        }
        rate[i] = mbPerSecond(bytes, median(runs[i]));
        std::printf("  %s %7.1f", names[i], rate[i]);
    }
    std::printf(" MB/s   FtpClient/curl %.2f (target 1.0)  window/curl %.2f (target 0.95)\n",
                rate[0] > 0 ? rate[2] / rate[0] : 0.0, rate[0] > 0 ? rate[3] / rate[0] : 0.0);
}

void selectOnly(QListWidget* list, const QString& name) {
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == name) list->item(row)->setSelected(true);
}

// The window's download of name from the remote folder into folder, as "<----" runs it.
qint64 windowDownload(sorxfer::TForm1& form, const QString& name, const QString& folder) {
    form.DirectoryListBox1->setDirectory(folder);
    selectOnly(form.LbFileRemote, name);
    return timeMs([&] { form.btnXferRemoteClick(); });
}

// The window's upload of name from folder, as "---->" runs it (with its closing listing).
qint64 windowUpload(sorxfer::TForm1& form, const QString& name, const QString& folder) {
    form.DirectoryListBox1->setDirectory(folder);
    form.FileListBox1->reread();
    selectOnly(form.FileListBox1, name);
    return timeMs([&] { form.BtnXferLocalClick(); });
}

// FTPS against curl --ssl-reqd: FtpClient in both modes; curl in passive mode only (its
// active mode over TLS does not finish against vsftpd).
int tlsBenchmark(const QString& root, const QString& source, const QString& local, qint64 size) {
    sorxfer::test::VsftpdServer server(true, root);
    if (!server.started()) {
        std::fprintf(stderr, "cannot start vsftpd with TLS: %s\n", qPrintable(server.startError()));
        return 1;
    }
    const QString user = sorxfer::test::VsftpdServer::user();
    const QString url =
        QStringLiteral("ftp://%1:%2@%3/up/")
            .arg(user, sorxfer::test::VsftpdServer::password(), server.hostWithPort());
    sorxfer::FtpClient client;
    client.setHost(server.hostWithPort());
    client.setUserID(user);
    client.setPassword(sorxfer::test::VsftpdServer::password());
    client.setEncryption(sorxfer::Encryption::ExplicitTls);
    // The test server's certificate is self-signed; curl is told -k likewise.
    client.setCertificateCheck([](const sorxfer::UntrustedCertificate&) { return true; });
    std::vector<qint64> up[3], down[3];  // curl passive, ours passive, ours active
    const auto settled = [](qint64 ms) {
        ::sync();
        return ms;
    };
    try {
        client.connectHost();
        client.changeDirectory("up");
        ::sync();
        for (int round = 0; round < kRounds; ++round) {
            up[0].push_back(settled(runTool(
                "curl", {"-s", "-S", "--ssl-reqd", "-k", "-T", source, url + "curl-tls.bin"})));
            for (const bool passive : {true, false}) {
                client.setPassive(passive);
                up[passive ? 1 : 2].push_back(
                    settled(timeMs([&] { client.upload(source, "ours-tls.bin"); })));
            }
            down[0].push_back(
                settled(runTool("curl", {"-s", "-S", "--ssl-reqd", "-k", "-o",
                                         local + "/curl-tls.bin", url + "ours-tls.bin"})));
            for (const bool passive : {true, false}) {
                client.setPassive(passive);
                down[passive ? 1 : 2].push_back(settled(
                    timeMs([&] { client.download("ours-tls.bin", local + "/ours-tls.bin"); })));
            }
        }
        client.disconnectHost();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "FTPS error: %s\n", e.what());
        return 1;
    }
    for (const auto& [what, runs] : {std::pair{"upload", up}, std::pair{"download", down}}) {
        double rate[3] = {};
        for (int i = 0; i < 3; ++i)
            rate[i] = median(runs[i]) > 0 ? mbPerSecond(size, median(runs[i])) : 0.0;
        std::printf(
            "FTPS %-8s curl --ssl-reqd passive %7.1f  FtpClient passive %7.1f  "
            "FtpClient active %7.1f MB/s   FtpClient/curl passive %.2f\n",
            what, rate[0], rate[1], rate[2], rate[0] > 0 ? rate[1] / rate[0] : 0.0);
    }
    if (QFileInfo(local + "/ours-tls.bin").size() != size ||
        QFileInfo(server.uploadDir() + "/ours-tls.bin").size() != size) {
        std::fprintf(stderr, "size mismatch after the FTPS transfers\n");
        return 1;
    }
    return 0;
}

void listingBenchmark() {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "-rw-r--r--   1 owner    group      " + std::to_string(1000 + i) +
                " Jan 31 12:34 file number " + std::to_string(i) + ".html\r\n";
    std::vector<qint64> runs;
    std::size_t entries = 0;
    for (int r = 0; r < 7; ++r) {
        QElapsedTimer t;
        t.start();
        entries = sorxfer::parseListing(text).size();
        runs.push_back(t.nsecsElapsed());
    }
    std::sort(runs.begin(), runs.end());
    std::printf("LIST parse: %zu lines, median %.2f ms (target < 100 ms)\n", entries,
                static_cast<double>(runs[runs.size() / 2]) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    // The window runs offscreen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qint64 sizeMb = 512;
    QString base = QDir::tempPath();
    // vsftpd where it can run (as root), pyftpdlib elsewhere.
    QString serverName = ::getuid() == 0 && QFileInfo::exists("/usr/sbin/vsftpd")
                             ? QStringLiteral("vsftpd")
                             : QStringLiteral("pyftpdlib");
    const QStringList args = app.arguments();
    const bool tlsOnly = args.contains("--tls-only");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--size-mb") sizeMb = args[i + 1].toLongLong();
        if (args[i] == "--dir") base = args[i + 1];
        if (args[i] == "--server") serverName = args[i + 1];
    }
    const bool vsftpd = serverName == "vsftpd";
    listingBenchmark();

    // Big files live on disk in a temporary folder that is removed at the end.
    QTemporaryDir work(base + "/ftp_bench-XXXXXX");
    if (!work.isValid()) return 1;
    const QString root = work.filePath("root");
    const QString local = work.filePath("local");
    QDir().mkpath(root);
    QDir().mkpath(local);
    const qint64 size = sizeMb * 1024 * 1024;
    const QString source = local + "/source.bin";
    if (!makeFile(source, size)) return 1;

    if (tlsOnly) return vsftpd ? tlsBenchmark(root, source, local, size) : 1;
    // vsftpd takes anonymous logins and uploads into "up"; pyftpdlib its one user at its root.
    Server server;
    std::unique_ptr<sorxfer::test::VsftpdServer> plainVsftpd;
    if (vsftpd) {
        plainVsftpd = std::make_unique<sorxfer::test::VsftpdServer>(false, root);
        server.port = plainVsftpd->port();
    }
    if (vsftpd ? !plainVsftpd->started() : !startServer(server, root)) {
        std::fprintf(stderr, "cannot start the FTP server %s %s\n", qPrintable(serverName),
                     plainVsftpd ? qPrintable(plainVsftpd->startError()) : "");
        return 1;
    }
    const QString user = vsftpd ? sorxfer::test::VsftpdServer::user() : kUser;
    const QString folder = vsftpd ? QStringLiteral("up") : QString();
    const QString remote = vsftpd ? root + "/up" : root;
    const QString url = QStringLiteral("ftp://%1:%2@127.0.0.1:%3/%4")
                            .arg(user, kPassword)
                            .arg(server.port)
                            .arg(vsftpd ? "up/" : "");
    std::printf("%lld MB over 127.0.0.1, %s server, median of 3 alternating rounds\n",
                static_cast<long long>(sizeMb), qPrintable(serverName));

    // The four movers of one transfer: curl, lftp, FtpClient alone and the window's commands.
    sorxfer::FtpClient client;
    sorxfer::TForm1 form(work.path() + "/");
    form.show();
    for (sorxfer::FtpClient* c : {&client, form.NMFTP1}) {
        c->setHost("127.0.0.1:" + QString::number(server.port));
        c->setUserID(user);
        c->setPassword(kPassword);
    }
    const bool haveLftp = !QStandardPaths::findExecutable("lftp").isEmpty();
    int status = 0;
    try {
        client.connectHost();
        form.NMFTP1->connectHost();
        if (vsftpd) {
            client.changeDirectory(folder);
            form.NMFTP1->changeDirectory(folder);
            form.ReadRemoteDirectory();
        }
        QFile::copy(source, local + "/window.bin");
        for (const bool passive : {false, true}) {
            client.setPassive(passive);
            form.NMFTP1->setPassive(passive);
            const QStringList curlMode = passive ? QStringList{} : QStringList{"--ftp-port", "-"};
            // lftp runs one command in the remote folder, in this mode, without TLS.
            const auto lftp = [&](const QString& command) {
                return runTool("lftp",
                               {"-u", user + "," + kPassword, "-e",
                                QStringLiteral("set ftp:ssl-allow no; set xfer:clobber on; "
                                               "set ftp:passive-mode %1; %2; bye")
                                    .arg(passive ? "on" : "off", command),
                                "ftp://127.0.0.1:" + QString::number(server.port) + "/" + folder});
            };
            // Every mover downloads the same file, each into a folder or name of its own.
            const QString windowLocal = work.filePath("window-local");
            QDir().mkpath(windowLocal);
            // Rounds alternate the movers; the median of each evens out a busy machine.
            std::vector<qint64> up[4], down[4];
            // Each mover starts with no other mover's data still waiting to be written to disk
            // (curl and lftp leave theirs to the system; a download of ours is flushed by the
            // time it completes, which its time includes).
            const auto settled = [](qint64 ms) {
                ::sync();
                return ms;
            };
            ::sync();
            for (int round = 0; round < kRounds; ++round) {
                up[0].push_back(settled(runTool(
                    "curl", QStringList{"-s", "-S", "-T", source, url + "curl.bin"} + curlMode)));
                if (haveLftp) up[1].push_back(settled(lftp("put " + source + " -o lftp.bin")));
                up[2].push_back(settled(timeMs([&] { client.upload(source, "ours.bin"); })));
                up[3].push_back(settled(windowUpload(form, "window.bin", local)));
                down[0].push_back(settled(runTool(
                    "curl", QStringList{"-s", "-S", "-o", local + "/curl.bin", url + "ours.bin"} +
                                curlMode)));
                if (haveLftp)
                    down[1].push_back(settled(lftp("get ours.bin -o " + local + "/lftp.bin")));
                down[2].push_back(
                    settled(timeMs([&] { client.download("ours.bin", local + "/ours.bin"); })));
                down[3].push_back(settled(windowDownload(form, "ours.bin", windowLocal)));
            }
            report("upload", passive, size, up);
            report("download", passive, size, down);
            if (QFileInfo(local + "/ours.bin").size() != size ||
                QFileInfo(remote + "/ours.bin").size() != size ||
                QFileInfo(remote + "/window.bin").size() != size) {
                std::fprintf(stderr, "size mismatch after the transfers\n");
                status = 1;
            }
        }
        client.disconnectHost();
        form.NMFTP1->disconnectHost();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "FTP error: %s\n", e.what());
        status = 1;
    }
    if (server.process.state() != QProcess::NotRunning) {
        server.process.kill();
        server.process.waitForFinished(5000);
    }
    plainVsftpd.reset();
    if (vsftpd && status == 0) status = tlsBenchmark(root, source, local, size);
    return status;
}

// The data connection of one FTP transfer.
#include "ftp/protocol/FtpDataChannel.h"

#include <QIODevice>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace sorxfer {

// Takes the server's data connection as a TLS-capable socket when the transfer is encrypted.
class DataServer : public QTcpServer {
  public:
    DataServer(bool tls, QObject* parent) : QTcpServer(parent), tls_(tls) {}

  protected:
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* s = tls_ ? new QSslSocket(this) : new QTcpSocket(this);
        if (!s->setSocketDescriptor(descriptor)) {
            delete s;
            return;
        }
        addPendingConnection(s);
    }

  private:
    bool tls_;
};

namespace {
// Large blocks keep the per-call cost small; the write queue bound keeps memory flat.
constexpr qint64 kChunk = 256 * 1024;
constexpr qint64 kMaxQueued = 1024 * 1024;

bool sameHost(const QHostAddress& a, const QHostAddress& b) {
    return a.isEqual(b, QHostAddress::TolerantConversion);
}
}  // namespace

FtpDataChannel::FtpDataChannel(QObject* parent) : QObject(parent) {}

FtpDataChannel::~FtpDataChannel() {
    close();
}

bool FtpDataChannel::listen(const QHostAddress& localAddress, const QHostAddress& peer) {
    peer_ = peer;
    server_ = new DataServer(tls_, this);
    server_->setMaxPendingConnections(1);
    connect(server_, &QTcpServer::newConnection, this, &FtpDataChannel::accept);
    if (!server_->listen(localAddress, 0)) {
        error_ = QStringLiteral("Cannot open a data port: ") + server_->errorString();
        return false;
    }
    return true;
}

quint16 FtpDataChannel::listenPort() const {
    return server_ ? server_->serverPort() : 0;
}

void FtpDataChannel::accept() {
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* s = server_->nextPendingConnection();
        // Only the server we talk to may deliver the data; anyone else is turned away.
        if (socket_ || !sameHost(s->peerAddress(), peer_)) {
            s->abort();
            s->deleteLater();
            continue;
        }
        adopt(s);
        server_->close();
        secureOrOpen();
    }
}

void FtpDataChannel::encrypt(const QSslConfiguration& conf, const QString& peerName,
                             const QSslCertificate& expected) {
    tls_ = true;
    tlsConf_ = conf;
    peerName_ = peerName;
    expected_ = expected;
}

QTcpSocket* FtpDataChannel::makeSocket() {
    if (tls_) return new QSslSocket(this);
    return new QTcpSocket(this);
}

void FtpDataChannel::connectTo(const QHostAddress& host, quint16 port) {
    QTcpSocket* s = makeSocket();
    adopt(s);
    connect(s, &QTcpSocket::connected, this, &FtpDataChannel::secureOrOpen);
    s->connectToHost(host, port);
}

void FtpDataChannel::secureOrOpen() {
    reached_ = true;
    if (!tls_) {
        markOpen();
        return;
    }
    auto* ssl = static_cast<QSslSocket*>(socket_);
    ssl->setSslConfiguration(tlsConf_);
    ssl->setPeerVerifyName(peerName_);
    connect(ssl, &QSslSocket::encrypted, this, [this, ssl] {
        const QSslCertificate shown = ssl->peerCertificate();
        if (!expected_.isNull() && !shown.isNull() && shown != expected_) {
            fail(
                QStringLiteral("The data connection shows another certificate than the "
                               "control connection"));
            return;
        }
        markOpen();
    });
    ssl->startClientEncryption();
    emit changed();
}

void FtpDataChannel::markOpen() {
    open_ = true;
    emit changed();
    pump();
}

void FtpDataChannel::adopt(QTcpSocket* socket) {
    socket_ = socket;
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &FtpDataChannel::receiveAvailable);
    connect(socket_, &QTcpSocket::bytesWritten, this, &FtpDataChannel::sendMore);
    if (auto* ssl = qobject_cast<QSslSocket*>(socket_))
        connect(ssl, &QSslSocket::encryptedBytesWritten, this, &FtpDataChannel::sendMore);
    connect(socket_, &QTcpSocket::disconnected, this, &FtpDataChannel::socketClosed);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) {  // the normal end of a download
            // A TLS server's close_notify: the data is complete, but the server holds the TCP
            // connection until we close our side too.
            if (tls_) {
                socketClosed();
                if (socket_->state() != QAbstractSocket::UnconnectedState)
                    socket_->disconnectFromHost();
            }
            return;
        }
        if (!finished_) fail(QStringLiteral("Data connection failed: ") + socket_->errorString());
    });
}

bool FtpDataChannel::isOpen() const {
    return open_;
}

void FtpDataChannel::receiveTo(QIODevice* sink, qint64 limit) {
    sink_ = sink;
    limit_ = limit;
    pump();
}

void FtpDataChannel::sendFrom(QIODevice* source) {
    source_ = source;
    pump();
}

void FtpDataChannel::pump() {
    if (!open_ || finished_ || failed()) return;
    if (sink_) {
        receiveAvailable();
        if (socket_ && socket_->state() == QAbstractSocket::UnconnectedState) socketClosed();
    }
    if (source_) sendMore();
}

void FtpDataChannel::receiveAvailable() {
    if (!sink_ || !socket_ || failed()) return;  // data waits in the socket until a sink is set
    bool moved = false;
    while (socket_->bytesAvailable() > 0) {
        const QByteArray block = socket_->read(kChunk);
        if (block.isEmpty()) break;
        if (limit_ > 0 && transferred_ + block.size() > limit_) {
            fail(QStringLiteral("The server sent more data than expected"));
            return;
        }
        if (!writeAll(block)) {
            fail(QStringLiteral("Cannot write the local file: ") + sink_->errorString());
            return;
        }
        transferred_ += block.size();
        moved = true;
    }
    if (moved) emit progress();
}

bool FtpDataChannel::writeAll(const QByteArray& block) {
    // A full disk first shows as a short write with no error; writing the rest brings the
    // system's reason ("No space left on device") into the device's error string.
    qint64 done = 0;
    while (done < block.size()) {
        const qint64 n = sink_->write(block.constData() + done, block.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

void FtpDataChannel::sendMore() {
    if (!source_ || !socket_ || !open_ || failed()) return;
    if (sourceDone_) {
        closeWhenSent();
        return;
    }
    bool moved = false;
    while (queued() < kMaxQueued) {
        const QByteArray block = source_->read(kChunk);
        if (block.isEmpty()) {
            if (!source_->atEnd()) {
                fail(QStringLiteral("Cannot read the local file: ") + source_->errorString());
                return;
            }
            sourceDone_ = true;
            closeWhenSent();
            break;
        }
        socket_->write(block);
        transferred_ += block.size();
        moved = true;
    }
    if (moved) emit progress();
}

qint64 FtpDataChannel::queued() const {
    // A TLS socket encrypts what it is given at once; the bytes then wait in its plain
    // socket, which must count too, or a fast disk would queue the whole file in memory.
    if (tls_)
        return socket_->bytesToWrite() + static_cast<QSslSocket*>(socket_)->encryptedBytesToWrite();
    return socket_->bytesToWrite();
}

void FtpDataChannel::closeWhenSent() {
    // Closing after the queued bytes tells the server that the file is complete. With TLS the
    // close must wait until every byte is out, so that the close_notify goes last: a TLS socket
    // asked to close with data still queued can drop the close_notify, and the server then
    // takes the bare end of the connection for a failure.
    if (closing_) return;
    if (tls_ && queued() > 0) return;
    closing_ = true;
    socket_->disconnectFromHost();
}

void FtpDataChannel::socketClosed() {
    if (finished_ || failed()) return;
    if (sink_) {
        receiveAvailable();
        if (failed()) return;
        finished_ = true;
    } else if (source_ && sourceDone_) {
        finished_ = true;
    } else if (source_) {
        fail(QStringLiteral("The server closed the data connection"));
        return;
    } else {
        return;  // closed before a direction was chosen: the transfer will see it on pump()
    }
    emit changed();
}

void FtpDataChannel::fail(const QString& why) {
    if (failed()) return;
    error_ = why;
    if (socket_) socket_->abort();
    emit changed();
}

void FtpDataChannel::close() {
    if (server_) server_->close();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
    open_ = false;
}

}  // namespace sorxfer

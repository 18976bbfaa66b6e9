// The data connection of one FTP transfer: opened by the server to us (active mode) or by us
// to the server (passive mode), streaming between the socket and a local device.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

class QIODevice;
class QTcpSocket;

namespace sorxfer {

class DataServer;

// Owns its listening socket and data socket. The direction is chosen once with receiveTo()
// or sendFrom(); the channel then moves bytes as the event loop runs and reports progress.
// finished() and failed() tell the transfer when it has ended.
class FtpDataChannel : public QObject {
    Q_OBJECT
  public:
    explicit FtpDataChannel(QObject* parent = nullptr);
    ~FtpDataChannel() override;

    // Encrypts the data connection, set before listen() or connectTo(). We are the TLS client
    // in both modes, resuming the session of conf (the control connection's); the server must
    // show the certificate it showed there.
    void encrypt(const QSslConfiguration& conf, const QString& peerName,
                 const QSslCertificate& expected);

    // Active mode: listens on localAddress (the control connection's own address) with a port
    // the system picks, and will take exactly one connection, from peer only.
    bool listen(const QHostAddress& localAddress, const QHostAddress& peer);
    quint16 listenPort() const;
    // Passive mode: connects to the server's data port.
    void connectTo(const QHostAddress& host, quint16 port);

    bool isOpen() const;  // the data connection is established (and encrypted, with TLS)
    // The TCP connection is made. With TLS the server starts its side of the handshake only
    // after the transfer command, so that is all a passive transfer can wait for first.
    bool isReached() const { return reached_; }

    // Everything the server sends goes to sink (not owned) until the server closes; more than
    // limit bytes (when limit > 0) fail the transfer.
    void receiveTo(QIODevice* sink, qint64 limit = 0);
    // The whole of source (not owned) is sent, then the connection is closed to mark the end.
    void sendFrom(QIODevice* source);

    bool finished() const { return finished_; }
    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    qint64 transferred() const { return transferred_; }

    // Drops the connection at once (abort, failure).
    void close();

  signals:
    void progress();  // bytes moved
    void changed();   // opened, finished or failed

  private:
    void accept();
    void adopt(QTcpSocket* socket);
    QTcpSocket* makeSocket();
    void secureOrOpen();
    void markOpen();
    void pump();
    void receiveAvailable();
    bool writeAll(const QByteArray& block);
    void sendMore();
    void closeWhenSent();
    qint64 queued() const;  // bytes given to the socket and not yet sent
    void socketClosed();
    void fail(const QString& why);

    DataServer* server_ = nullptr;
    bool tls_ = false;
    QSslConfiguration tlsConf_;
    QString peerName_;
    QSslCertificate expected_;
    QTcpSocket* socket_ = nullptr;
    QHostAddress peer_;
    QIODevice* sink_ = nullptr;
    QIODevice* source_ = nullptr;
    qint64 limit_ = 0;
    qint64 transferred_ = 0;
    bool open_ = false;
    bool reached_ = false;
    bool sourceDone_ = false;
    bool closing_ = false;
    bool finished_ = false;
    QString error_;
};

}  // namespace sorxfer

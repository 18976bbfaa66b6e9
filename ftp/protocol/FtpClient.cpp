// FtpClient: connection, login, commands and the state machine. Transfers are in
// FtpClientTransfer.cpp.
#include "ftp/protocol/FtpClient.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>

#include "ftp/protocol/FtpAddress.h"
#include "ftp/protocol/FtpClientPrivate.h"
#include "ftp/protocol/FtpDataChannel.h"

namespace sorxfer {

// At the default QtInfoMsg level, the state changes logged with qCDebug stay hidden unless the
// category is enabled.
Q_LOGGING_CATEGORY(lcFtpState, "sorxfer.ftp.state", QtInfoMsg)

namespace {
// disconnectHost waits for the 221 for the smaller of this and timeoutMs_.
constexpr int kQuitWaitMs = 3000;
constexpr int kCloseWriteMs = 100;  // how long closing may hold up the window for QUIT
}  // namespace

// An RAII guard for one command. requireReady throws before busy_ is set, so a rejected start
// leaves busy_ untouched. The generation snapshot lets a later abort, which increments
// abortGeneration_, end the operation's waits.
FtpClient::Operation::Operation(FtpClient& client)
    : client_(client), generation(client.abortGeneration_) {
    client.requireReady();
    client.busy_ = true;
}

FtpClient::Operation::~Operation() {
    // This also runs when the operation throws, so busy_ never stays set. A connection closed
    // meanwhile keeps state Disconnected.
    client_.busy_ = false;
    if (client_.isConnected()) client_.setState(State::Ready);
}

// The state is chosen by the verb, the text before the first blank, in upper case. For example
// "list -a" gives "LIST" and AwaitingList. MLSD shares that state, and any verb not listed gives
// AwaitingReply.
FtpClient::State FtpClient::stateAwaiting(const QByteArray& command) {
    static const struct {
        const char* verb;
        State state;
    } kVerbs[] = {
        {"USER", State::AwaitingUser},     {"PASS", State::AwaitingPass},
        {"SYST", State::AwaitingSyst},     {"FEAT", State::AwaitingFeat},
        {"OPTS", State::AwaitingOptsUtf8}, {"PWD", State::AwaitingPwd},
        {"AUTH", State::AwaitingAuth},     {"PBSZ", State::AwaitingPbsz},
        {"PROT", State::AwaitingProt},     {"CWD", State::AwaitingCwd},
        {"MKD", State::AwaitingMkd},       {"RMD", State::AwaitingRmd},
        {"DELE", State::AwaitingDele},     {"RNFR", State::AwaitingRnfr},
        {"RNTO", State::AwaitingRnto},     {"TYPE", State::AwaitingType},
        {"EPSV", State::AwaitingEpsv},     {"PASV", State::AwaitingPasv},
        {"EPRT", State::AwaitingEprt},     {"PORT", State::AwaitingPort},
        {"LIST", State::AwaitingList},     {"MLSD", State::AwaitingList},
        {"RETR", State::AwaitingRetr},     {"STOR", State::AwaitingStor},
        {"ABOR", State::AwaitingAbor},     {"QUIT", State::AwaitingQuit},
    };
    const qsizetype blank = command.indexOf(' ');
    const QByteArray verb = (blank < 0 ? command : command.left(blank)).toUpper();
    for (const auto& v : kVerbs)
        if (verb == v.verb) return v.state;
    return State::AwaitingReply;
}

FtpClient::FtpClient(QObject* parent) : QObject(parent) {
    makeControl();
    // waitUntil measures its timeout from activity_.elapsed(), so the timer must be running before
    // any wait.
    activity_.start();
}

// A fresh socket for every connection: nothing of an earlier TLS session carries over.
void FtpClient::makeControl() {
    // The old socket is cut off from this object before it is aborted, so its disconnected signal
    // cannot reach controlClosed. It is deleted later because this may run inside one of its own
    // signals.
    if (control_) {
        control_->disconnect(this);
        control_->abort();
        control_->deleteLater();
    }
    control_ = new QSslSocket(this);
    connect(control_, &QSslSocket::readyRead, this, &FtpClient::controlReadable);
    connect(control_, &QSslSocket::disconnected, this, &FtpClient::controlClosed);
    connect(control_, &QSslSocket::connected, this, &FtpClient::wake);
    connect(control_, &QSslSocket::encrypted, this, &FtpClient::wake);
    connect(control_, &QSslSocket::errorOccurred, this, &FtpClient::controlError);
}

void FtpClient::controlError() {
    // Only TLS failures are recorded, in tlsError_, which startTls polls. Other errors just wake
    // the waits, which then look at the socket state.
    switch (control_->error()) {
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInternalError:
        case QAbstractSocket::SslInvalidUserDataError:
            tlsError_ = control_->errorString();
            break;
        default:
            break;
    }
    wake();
}

FtpClient::~FtpClient() {
    // Blocking signals keeps destruction from emitting stateChanged or onDisconnect. QUIT is
    // written only when logged in and the socket is still connected, and no reply is awaited.
    blockSignals(true);
    if (isConnected() && control_->state() == QAbstractSocket::ConnectedState) {
        control_->write("QUIT\r\n");
        control_->waitForBytesWritten(kCloseWriteMs);
    }
    control_->disconnect(this);
    control_->abort();
}

bool FtpClient::isEncrypted() const {
    return control_->isEncrypted();
}

bool FtpClient::isConnected() const {
    // False while connecting, logging in or quitting, so requireReady rejects commands during
    // login.
    return state_ != State::Disconnected && state_ != State::Connecting &&
           state_ != State::AwaitingQuit && !isLoginState(state_);
}

void FtpClient::requireReady() const {
    if (!isConnected())
        throw FtpError(FtpError::Reason::NotConnected, QStringLiteral("Not Connected"));
    // Connected but not Ready, for example awaiting a reply, or already inside an Operation,
    // counts as busy.
    if (state_ != State::Ready || busy_)
        throw FtpError(FtpError::Reason::Busy,
                       QStringLiteral("Another FTP command is still running"));
}

void FtpClient::setState(State s) {
    // Signals fire only on a real change, so repeating the same state emits nothing.
    if (s == state_) return;
    const State old = state_;
    state_ = s;
    qCDebug(lcFtpState) << old << "->" << s;
    emit stateChanged(s);
    // A connection attempt that never reached the server has no connection to lose.
    if (s == State::Disconnected && old != State::Connecting) emit onDisconnect();
}

// --- the control connection ---

void FtpClient::controlReadable() {
    // Bytes before the connection is established belong to no command and are ignored.
    if (state_ == State::Disconnected || state_ == State::Connecting) return;
    activity();
    const QByteArray bytes = control_->readAll();
    assembler_.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // A single read may complete several replies; each is queued in arrival order. A 1xx reply
    // does not lower outstanding_, because its command's final reply is still to come.
    while (std::optional<FtpReply> reply = assembler_.next()) {
        for (const std::string& line : reply->lines) emit onStatus(text(line));
        if (!reply->preliminary() && outstanding_ > 0) --outstanding_;
        const bool closing = reply->code == 421;
        replies_.push_back(std::move(*reply));
        // 421: the server is closing the connection. The reply stays queued, so the operation
        // waiting for it reports it as its refusal.
        if (closing) {
            closeControl(text(replies_.back().lastLine()), FtpError::Reason::Refused);
            return;
        }
    }
    // Garbled reply bytes end the connection with a Protocol reason that carries the assembler's
    // error.
    if (assembler_.failed())
        closeControl(QString::fromStdString(printable(assembler_.error())),
                     FtpError::Reason::Protocol);
    // Waiting loops re-check their conditions against the replies just queued.
    wake();
}

void FtpClient::controlClosed() {
    // closeControl aborts the socket under tearingDown_, and a disconnected signal raised from
    // that abort must not close a second time.
    if (tearingDown_) return;
    controlReadable();  // the last bytes the server sent before closing
    closeControl(QStringLiteral("Connection closed by the server"), FtpError::Reason::Closed);
}

void FtpClient::closeControl(const QString& why, FtpError::Reason reason) {
    // Closing twice does nothing. The reason and kind stored here are what sendRaw and
    // throwWaitEnd later throw with.
    if (state_ == State::Disconnected || tearingDown_) return;
    tearingDown_ = true;
    closeReason_ = why;
    closeKind_ = reason;
    if (data_) data_->close();
    control_->abort();
    // The per-connection protocol state is reset, so a new connection cannot inherit half a reply
    // or a count of commands.
    assembler_.reset();
    outstanding_ = 0;
    binary_ = false;
    tearingDown_ = false;
    setState(State::Disconnected);
    wake();
}

void FtpClient::wake() {
    // Every nested wait quits its loop and re-checks its own condition. Waits whose condition is
    // not yet met simply loop again.
    for (QEventLoop* loop : loops_) loop->quit();
}

FtpClient::WaitEnd FtpClient::waitUntil(const std::function<bool()>& done, int timeoutMs,
                                        quint64 generation) {
    QEventLoop loop;
    // Registering the loop is what lets wake reach it. The scope guard removes it on every return
    // path.
    loops_.push_back(&loop);
    const auto unregister = qScopeGuard(
        [&] { loops_.erase(std::remove(loops_.begin(), loops_.end(), &loop), loops_.end()); });
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    activity();
    for (;;) {
        // done() is checked first, so a reply already queued wins over an abort or a close that
        // happened in the same pass.
        if (done()) return WaitEnd::Done;
        if (abortGeneration_ != generation) return WaitEnd::Aborted;
        if (state_ == State::Disconnected) return WaitEnd::Closed;
        // For example, timeoutMs 30000 with 29000 ms since the last activity gives a 1000 ms
        // timer, and 0 or less ends the wait as Timeout.
        const qint64 left = timeoutMs - activity_.elapsed();
        if (left <= 0) return WaitEnd::Timeout;
        timer.start(static_cast<int>(left));
        // Non-zero: the application is quitting and no event loop will run any more.
        if (loop.exec() != 0) return WaitEnd::Aborted;
    }
}

void FtpClient::throwWaitEnd(WaitEnd end) {
    switch (end) {
        // Timeout closes the connection before throwing, so later commands fail at once instead of
        // reading the stale reply.
        case WaitEnd::Timeout:
            // A reply may still come; the connection cannot be trusted to stay in step.
            closeControl(QStringLiteral("Timed out waiting for the server"),
                         FtpError::Reason::Timeout);
            throw FtpError(FtpError::Reason::Timeout,
                           QStringLiteral("Timed out waiting for the server"));
        case WaitEnd::Aborted:
            throw FtpError(FtpError::Reason::Aborted, QStringLiteral("Operation aborted"));
        case WaitEnd::Closed:
        case WaitEnd::Done:
            break;
    }
    // Closed, and Done if ever passed, throw the stored close kind and reason, falling back to
    // "Not Connected".
    throw FtpError(closeKind_,
                   closeReason_.isEmpty() ? QStringLiteral("Not Connected") : closeReason_);
}

void FtpClient::sendRaw(const QByteArray& command, const QString& shown) {
    if (state_ == State::Disconnected)
        throw FtpError(closeKind_,
                       closeReason_.isEmpty() ? QStringLiteral("Not Connected") : closeReason_);
    ++outstanding_;
    // The state is set from the verb before the bytes are written, so the reply can never arrive
    // while the client still shows the previous state.
    setState(stateAwaiting(command));
    control_->write(command + "\r\n");
    // A non-null shown text replaces the command on the status line; login passes "PASS " so the
    // password is never shown.
    emit onStatus(shown.isNull() ? text(command.toStdString()) : shown);
}

void FtpClient::send(const QByteArray& command, const QString& shown) {
    // With nothing outstanding, anything queued is a late answer no command is waiting for.
    if (outstanding_ == 0) replies_.clear();
    sendRaw(command, shown);
}

QByteArray FtpClient::argument(const QString& name) const {
    // Names are encoded with the current codec, which is UTF-8 once FEAT advertised it. A name
    // that isSafeArgument rejects throws a Local error before anything is sent, so it cannot add a
    // command line of its own.
    const QByteArray bytes = codec_.encode(name);
    if (!isSafeArgument(bytes))
        throw FtpError(FtpError::Reason::Local,
                       QStringLiteral("Invalid name \"%1\": it holds a line break").arg(name));
    return bytes;
}

FtpReply FtpClient::readReply(quint64 generation, bool skipPreliminary) {
    for (;;) {
        const WaitEnd end = waitUntil([this] { return !replies_.empty(); }, timeoutMs_, generation);
        if (end != WaitEnd::Done) throwWaitEnd(end);
        FtpReply reply = std::move(replies_.front());
        replies_.pop_front();
        // With skipPreliminary, 1xx replies are dropped and the wait goes on for the final reply.
        if (skipPreliminary && reply.preliminary()) continue;
        return reply;
    }
}

void FtpClient::refuse(CmdType kind, const FtpReply& reply) {
    // Listeners hear of the failure before the throw unwinds the caller.
    emit onFailure(kind);
    throw FtpError(FtpError::Reason::Refused, text(reply.lastLine()));
}

QString FtpClient::text(const std::string& bytes) const {
    // Bytes are made printable before decoding, so control characters from the server never reach
    // the status or error texts.
    return codec_.decode(QByteArray::fromStdString(printable(bytes)));
}

// --- connect, login, disconnect, abort ---

void FtpClient::connectHost() {
    using R = FtpError::Reason;
    if (state_ != State::Disconnected) throw FtpError(R::Busy, QStringLiteral("Already connected"));
    // An empty or malformed host emits onInvalidHost and throws before any lookup or socket is
    // made.
    const std::optional<HostPort> hp = parseHostPort(host_.trimmed().toStdString());
    if (!hp) {
        emit onInvalidHost();
        throw FtpError(R::Connect, QStringLiteral("Null Remote Address"));
    }
    // Every connection starts from a new socket and default per-connection state, with non-UTF-8
    // names, no known features and ASCII mode.
    makeControl();
    tlsError_.clear();
    replies_.clear();
    assembler_.reset();
    codec_ = NameCodec(false);
    binary_ = false;
    epsvRefused_ = false;
    machineListings_ = false;
    sizeFeature_ = false;
    outstanding_ = 0;
    serverType_.clear();
    closeReason_.clear();
    // abort() during Connecting increments abortGeneration_, which makes the wait below return
    // Aborted.
    const quint64 generation = abortGeneration_;

    // Leaving Connecting for Disconnected emits no onDisconnect in setState; onConnectionFailed
    // tells listeners instead.
    auto failConnect = [this](const QString& message, R reason = R::Connect) {
        control_->abort();
        setState(State::Disconnected);
        emit onConnectionFailed();
        throw FtpError(reason, message);
    };

    setState(State::Connecting);
    control_->connectToHost(QString::fromStdString(hp->host), hp->port);
    const WaitEnd end = waitUntil(
        [this] {
            const auto s = control_->state();
            // UnconnectedState means the attempt failed; the cause is read from control_->error()
            // below.
            return s == QAbstractSocket::ConnectedState || s == QAbstractSocket::UnconnectedState;
        },
        timeoutMs_, generation);
    if (end == WaitEnd::Timeout) failConnect(QStringLiteral("Connection Timed out"));
    // A cancelled attempt keeps its own reason, so that the caller can tell it from a failure.
    if (end == WaitEnd::Aborted) failConnect(QStringLiteral("Connection Canceled"), R::Aborted);
    if (control_->state() != QAbstractSocket::ConnectedState) {
        // A failed name lookup is reported like an invalid host: onInvalidHost and "Null Remote
        // Address", with no onConnectionFailed.
        if (control_->error() == QAbstractSocket::HostNotFoundError) {
            control_->abort();
            setState(State::Disconnected);
            emit onInvalidHost();
            throw FtpError(R::Connect, QStringLiteral("Null Remote Address"));
        }
        failConnect(QStringLiteral("Connection Failed"));
    }

    // Command lines are short, so they are sent at once rather than batched.
    control_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    setState(State::AwaitingGreeting);
    try {
        login(generation, *hp);
        learnServer(generation);
    } catch (const FtpError& e) {
        QString message = QString::fromStdString(e.what());
        bool connectionFailed = true;
        // For example, a timeout during login gives "Connection Timed out", emits
        // onConnectionFailed and is thrown as Connect. A cancel keeps Aborted. A refused login
        // keeps the server's line and Refused without onConnectionFailed.
        switch (e.reason()) {
            case R::Timeout:
                message = QStringLiteral("Connection Timed out");
                break;
            case R::Aborted:
                message = QStringLiteral("Connection Canceled");
                break;
            case R::Closed:
                message = QStringLiteral("Connection Failed");
                break;
            default:
                connectionFailed = false;
                break;  // refused login, garbled reply: as said
        }
        closeControl(message, e.reason());
        if (connectionFailed) emit onConnectionFailed();
        const bool cancelled = e.reason() == R::Aborted;
        throw FtpError(connectionFailed && !cancelled ? R::Connect : e.reason(), message);
    }
    // Ready is set before onConnect, so its handlers can already issue commands.
    setState(State::Ready);
    try {
        emit onConnect();
    } catch (...) {
        // If a handler of onConnect throws, the session is ended with QUIT before the error passes
        // on.
        disconnectHost();
        throw;
    }
}

void FtpClient::login(quint64 generation, const HostPort& hp) {
    FtpReply reply = readReply(generation);  // the greeting; 120 "ready soon" is skipped
    // A greeting that is not positive ends the connection attempt as Refused with the server's
    // line.
    if (!reply.positive()) throw FtpError(FtpError::Reason::Refused, text(reply.lastLine()));
    const bool tls = encryption_ == Encryption::ExplicitTls;
    if (tls) startTls(generation, QString::fromStdString(hp.host), hp.port);
    send("USER " + argument(user_));
    reply = readReply(generation);
    // Only 331 asks for a password; a positive reply to USER, such as 230, logs in without PASS.
    if (reply.code == 331) {
        send("PASS " + argument(password_), QStringLiteral("PASS "));
        reply = readReply(generation);
    }
    // 332 asks for an account, which we have none of.
    if (!reply.positive()) throw FtpError(FtpError::Reason::Refused, text(reply.lastLine()));
    // The data channel is protected only after login succeeded under TLS.
    if (tls) protectData(generation);
}

void FtpClient::startTls(quint64 generation, const QString& host, quint16 port) {
    using R = FtpError::Reason;
    // Whatever goes wrong here, nothing is ever sent without encryption.
    const auto fail = [this](R reason, const QString& message) {
        emit onStatus(message);
        throw FtpError(reason, message);
    };
    // This is checked before AUTH is sent, so a missing TLS library never leaves the server
    // mid-negotiation.
    if (!QSslSocket::supportsSsl())
        fail(R::Local, QStringLiteral("Encryption is not available: this system has no TLS "
                                      "library that Qt can use. Not connected."));
    send("AUTH TLS");
    const FtpReply reply = readReply(generation);
    // Only 234 lets the handshake start; any other code ends the attempt.
    if (reply.code != 234)
        fail(R::Refused,
             QStringLiteral("The server refused encryption (AUTH TLS: \"%1\"). Not connected: "
                            "this connection requires TLS.")
                 .arg(text(reply.lastLine())));
    setState(State::AwaitingTlsHandshake);
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // The certificate is judged below, where an untrusted one can be asked about.
    conf.setPeerVerifyMode(QSslSocket::QueryPeer);
    // The data connections resume this session: servers check that they come from us.
    conf.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    control_->setSslConfiguration(conf);
    control_->setPeerVerifyName(host);
    control_->startClientEncryption();
    const WaitEnd end = waitUntil(
        [this] { return control_->isEncrypted() || !tlsError_.isEmpty(); }, timeoutMs_, generation);
    if (!tlsError_.isEmpty())
        fail(R::Protocol,
             QStringLiteral("TLS handshake failed: %1. Not connected.").arg(tlsError_));
    // The connection is closed first, so the message thrown is the handshake failure and not a
    // plain timeout.
    if (end == WaitEnd::Timeout) {
        closeControl(QStringLiteral("Timed out waiting for the server"), R::Timeout);
        fail(R::Protocol, QStringLiteral("TLS handshake failed: the server did not answer it. "
                                         "Not connected."));
    }
    if (end != WaitEnd::Done) throwWaitEnd(end);

    const QList<QSslError> problems =
        QSslCertificate::verify(control_->peerCertificateChain(), host);
    if (problems.isEmpty()) return;
    UntrustedCertificate question;
    question.host = host;
    question.port = port;
    question.fingerprint = certificateFingerprint(control_->peerCertificate());
    question.reason = describeCertificateProblems(problems);
    setState(State::AwaitingTrustDecision);
    // Without a certificateCheck_ callback the certificate counts as refused.
    const bool accepted = certificateCheck_ && certificateCheck_(question);
    // The callback may run events, so an abort or a close during the question is checked before
    // its answer is used.
    if (abortGeneration_ != generation) throwWaitEnd(WaitEnd::Aborted);
    if (state_ == State::Disconnected) throwWaitEnd(WaitEnd::Closed);
    if (!accepted)
        fail(R::Refused, QStringLiteral("Certificate of %1:%2 not trusted (%3). Not connected.")
                             .arg(host)
                             .arg(port)
                             .arg(question.reason));
}

void FtpClient::protectData(quint64 generation) {
    // PBSZ 0 must precede PROT P; a refusal of either ends the connection attempt.
    for (const char* command : {"PBSZ 0", "PROT P"}) {
        send(command);
        const FtpReply reply = readReply(generation);
        if (!reply.positive()) {
            const QString message =
                QStringLiteral(
                    "The server refused to encrypt data connections (%1: \"%2\"). "
                    "Not connected.")
                    .arg(QString::fromLatin1(command), text(reply.lastLine()));
            emit onStatus(message);
            throw FtpError(FtpError::Reason::Refused, message);
        }
    }
}

void FtpClient::learnServer(quint64 generation) {
    send("SYST");
    FtpReply reply = readReply(generation);
    if (reply.positive())
        serverType_ =
            text(reply.lastLine().substr(std::min<std::size_t>(4, reply.lastLine().size())));
    send("FEAT");
    reply = readReply(generation);
    // Features count only when FEAT itself succeeded.
    machineListings_ = reply.positive() && featureListed(reply, "MLST");
    sizeFeature_ = reply.positive() && featureListed(reply, "SIZE");
    if (reply.positive() && featuresListUtf8(reply)) {
        codec_ = NameCodec(true);
        // Some servers switch to UTF-8 only when asked; a refusal changes nothing.
        send("OPTS UTF8 ON");
        // The answer is read only to keep replies in step with commands; its code is ignored.
        readReply(generation);
    }
}

void FtpClient::disconnectHost() {
    if (state_ == State::Disconnected || state_ == State::AwaitingQuit) return;
    // During connect or login there is no session to quit, so this only cancels the attempt.
    if (state_ == State::Connecting || isLoginState(state_)) {
        abort();
        return;
    }
    if (data_) abort();
    // An operation still waiting below us ends when control returns to it.
    const quint64 generation = ++abortGeneration_;
    try {
        send("QUIT");
        waitUntil(
            [this] {
                // The wait ends at a 221 anywhere in the queue, since replies to aborted commands
                // may come first.
                return std::any_of(replies_.begin(), replies_.end(),
                                   [](const FtpReply& r) { return r.code == 221; });
            },
            std::min(timeoutMs_, kQuitWaitMs), generation);
    } catch (const FtpError&) {
        // The connection is gone already; closing below is all that is left to do.
    }
    closeControl(QStringLiteral("Not Connected"), FtpError::Reason::NotConnected);
    replies_.clear();  // answers to the aborted commands: nobody reads them now
}

void FtpClient::abort() {
    if (state_ == State::Connecting || isLoginState(state_)) {
        ++abortGeneration_;
        wake();
    } else if (data_ && isConnected()) {  // a listing, download or upload is running
        ++abortGeneration_;
        data_->close();
        sendAbor();
        wake();
    }
    // A plain command cannot be called back; disconnect ends it.
}

void FtpClient::sendAbor() {
    try {
        // sendRaw keeps the transfer's queued replies, which send would drop when nothing was
        // outstanding.
        sendRaw("ABOR", QString());
    } catch (const FtpError&) {
        // Not connected any more: nothing to abort.
    }
}

// --- plain commands ---

FtpReply FtpClient::simple(CmdType kind, const QByteArray& command) {
    Operation op(*this);
    send(command);
    // A failed read throws, and the Operation guard still clears busy_.
    FtpReply reply = readReply(op.generation);
    if (!reply.positive()) refuse(kind, reply);
    emit onSuccess(kind);
    return reply;
}

QString FtpClient::currentDirectory() {
    const FtpReply reply = simple(CmdType::CurrentDir, "PWD");
    // The first line holding a quote names the directory; an empty QString means no such line
    // came.
    for (const std::string& line : reply.lines)
        if (line.find('"') != std::string::npos)
            return codec_.decode(QByteArray::fromStdString(pwdDirectory(line)));
    return QString();
}

void FtpClient::changeDirectory(const QString& name) {
    simple(CmdType::ChangeDir, "CWD " + argument(name));
}

void FtpClient::makeDirectory(const QString& name) {
    simple(CmdType::MakeDir, "MKD " + argument(name));
}

void FtpClient::removeDirectory(const QString& name) {
    simple(CmdType::RemoveDir, "RMD " + argument(name));
}

void FtpClient::deleteFile(const QString& name) {
    simple(CmdType::Delete, "DELE " + argument(name));
}

void FtpClient::setBinaryMode() {
    simple(CmdType::Other, "TYPE I");
    // The mode is recorded only after the server accepted TYPE I; a refusal throws first.
    binary_ = true;
}

void FtpClient::rename(const QString& oldName, const QString& newName) {
    // Both names are checked before the Operation starts, so a bad name fails without sending
    // RNFR.
    const QByteArray from = argument(oldName);
    const QByteArray to = argument(newName);
    Operation op(*this);
    send("RNFR " + from);
    FtpReply reply = readReply(op.generation);
    // RNFR must get a 3xx reply asking for RNTO; a final reply, even a positive one, is a refusal
    // here.
    if (!reply.intermediate()) refuse(CmdType::Rename, reply);  // 350 asks for RNTO
    send("RNTO " + to);
    reply = readReply(op.generation);
    if (!reply.positive()) refuse(CmdType::Rename, reply);
    emit onSuccess(CmdType::Rename);
}

}  // namespace sorxfer

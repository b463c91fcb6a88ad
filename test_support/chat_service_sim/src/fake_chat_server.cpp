#include "fake_chat_server.h"

#include "args.h"
#include "chat_web_config.h"
#include "impl/data_frame.h"
#include "impl/http_channel_util.h"
#include "impl/network_unit.h"
#include "impl/network_unit_string_encoder.h"
#include "impl/network_unit_string_praser.h"
#include "time/clock.h"

#include <QDebug>
#include <QHostAddress>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace chat_service_sim {

namespace {

using network_core_impl::DataFrame;
using network_core_impl::HttpChannelUtil;
using network_core_impl::NetworkUnit;
using network_core_impl::NetworkUnitStringEncoder;
using network_core_impl::NetworkUnitStringPraser;

// A transparent GIF; its logical screen width (bytes 6-7) says what the
// console is to do: 1 is "fine", 2 is "open a new stream".
QByteArray gifOfWidth(quint8 width)
{
    QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f904010000"
                                         "00002c00000000010001000002024401003b");
    gif[6] = char(width);
    return gif;
}

// What came in is kept for tests to read, the newest records only, so that a
// service that runs for hours does not grow without end.
template <typename T>
void keepRecord(QList<T>& records, const T& record)
{
    if (records.size() >= FakeChatServer::maxKeptRecords)
        records.removeFirst();
    records.append(record);
}

NetworkProfileUrlConfig loopbackUrlConfig(quint16 port, bool isSslSecured)
{
    return NetworkProfileUrlConfig(QStringLiteral("127.0.0.1"), port, QString(), QString(),
                                   isSslSecured);
}

} // namespace

FakeChatServer::FakeChatServer(const QString& accountName, QObject* parent)
    : QObject(parent)
    , m_accountName(accountName)
{}

FakeChatServer::~FakeChatServer() = default;

bool FakeChatServer::listen(const QSslConfiguration& tls)
{
    auto* resendTimer = new QTimer(this);
    connect(resendTimer, &QTimer::timeout, this, &FakeChatServer::resendUnacknowledgedFrames);
    resendTimer->start(resendIntervalMillis);
    auto* pingTimer = new QTimer(this);
    connect(pingTimer, &QTimer::timeout, this, &FakeChatServer::pingStreams);
    pingTimer->start(pingIntervalMillis);
    m_httpServer = new QTcpServer(this);
    connect(m_httpServer, &QTcpServer::newConnection, this,
            [this] { onPendingConnections(m_httpServer, false); });
    if (!m_httpServer->listen(QHostAddress::LocalHost)) {
        qWarning() << "FakeChatServer cannot listen:" << m_httpServer->errorString();
        return false;
    }
    if (tls.localCertificate().isNull())
        return true;
    auto* sslServer = new QSslServer(this);
    sslServer->setSslConfiguration(tls);
    m_httpsServer = sslServer;
    connect(m_httpsServer, &QTcpServer::pendingConnectionAvailable, this,
            [this] { onPendingConnections(m_httpsServer, true); });
    if (!m_httpsServer->listen(QHostAddress::LocalHost)) {
        qWarning() << "FakeChatServer cannot listen for TLS:" << m_httpsServer->errorString();
        return false;
    }
    return true;
}

quint16 FakeChatServer::httpPort() const
{
    return m_httpServer ? m_httpServer->serverPort() : 0;
}

quint16 FakeChatServer::httpsPort() const
{
    return m_httpsServer ? m_httpsServer->serverPort() : 0;
}

ChatWebConfig FakeChatServer::chatWebConfig(const QString& chatWebId, int metric, int lbf) const
{
    const NetworkProfileUrlConfig http = loopbackUrlConfig(httpPort(), false);
    const NetworkProfileUrlConfig https =
        m_httpsServer ? loopbackUrlConfig(httpsPort(), true) : http;
    return ChatWebConfig(chatWebId, metric, lbf, http, http, https, https);
}

void FakeChatServer::sendPing(qint64 pingId)
{
    for (const auto& stream : std::as_const(m_streams)) {
        if (stream && stream->isOpen())
            writeToStream(stream, "<script>top.ping(" + QByteArray::number(pingId) + ");</script>");
    }
}

void FakeChatServer::pingStreams()
{
    if (openStreamCount() > 0)
        sendPing(++m_lastPingId);
}

void FakeChatServer::sendScript(const QString& code)
{
    deliver(QStringLiteral("<script>") + code + QStringLiteral("</script>"));
}

qint64 FakeChatServer::sendFrame(const QString& networkString, bool isSynchronized)
{
    const qint64 dataFrameId = ++m_lastServerFrameId;
    sendFrameWithId(dataFrameId, networkString, isSynchronized);
    return dataFrameId;
}

void FakeChatServer::sendFrameWithId(qint64 dataFrameId, const QString& networkString,
                                     bool isSynchronized)
{
    const QString body = QString::number(dataFrameId) + QLatin1Char(' ') +
                         (isSynchronized ? QStringLiteral("!") : QString()) + networkString;
    const QString script = frameScript(NetworkUnit::appendChecksum(body));
    m_unacknowledgedFrames.insert(dataFrameId, {script, 1, Clock::monotonicMillis()});
    if (m_breakNextFrame && openStreamCount() > 0) {
        m_breakNextFrame = false;
        // The half goes out before the cut; the streams are forgotten at
        // once, so nothing later goes down them.
        deliver(script.left(script.size() / 2));
        for (const auto& stream : std::as_const(m_streams)) {
            if (stream)
                stream->abortAfterWrites();
        }
        m_streams.clear();
        deliver(script);
        emit streamsBroken(dataFrameId);
        return;
    }
    deliver(script);
}

void FakeChatServer::resendUnacknowledgedFrames()
{
    // A frame sent moments ago has had no time to be acknowledged: sending it
    // again would only make the console drop duplicates.
    const qint64 now = Clock::monotonicMillis();
    for (auto it = m_unacknowledgedFrames.begin(); it != m_unacknowledgedFrames.end();) {
        if (now - it->lastSentMillis < resendIntervalMillis) {
            ++it;
            continue;
        }
        if (it->sends >= maxFrameSends) {
            it = m_unacknowledgedFrames.erase(it);
            continue;
        }
        ++it->sends;
        it->lastSentMillis = now;
        // A frame still waiting for the next poll is not queued twice.
        if (!m_pendingBlockSet.contains(it->script))
            deliver(it->script);
        ++it;
    }
}

QString FakeChatServer::takePendingBlocks()
{
    const QString blocks = m_pendingBlocks.join(QString());
    m_pendingBlocks.clear();
    m_pendingBlockSet.clear();
    return blocks;
}

void FakeChatServer::sendRaw(const QString& text)
{
    deliver(text);
}

void FakeChatServer::closeStreams()
{
    for (const auto& stream : std::as_const(m_streams)) {
        if (stream)
            stream->close();
    }
}

void FakeChatServer::setRefusingConnections(bool on)
{
    m_refusingConnections = on;
    if (!on)
        return;
    for (FakeChatServerConnection* connection :
         findChildren<FakeChatServerConnection*>(Qt::FindDirectChildrenOnly)) {
        if (connection->isOpen())
            connection->abort();
    }
}

void FakeChatServer::abortStreams()
{
    for (const auto& stream : std::as_const(m_streams)) {
        if (stream)
            stream->abort();
    }
}

QList<FakeChatServerRequest> FakeChatServer::requestsTo(const QByteArray& kind) const
{
    QList<FakeChatServerRequest> result;
    const QByteArray path = pathOf(kind);
    for (const FakeChatServerRequest& request : m_requests) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

int FakeChatServer::openStreamCount() const
{
    int count = 0;
    for (const auto& stream : m_streams)
        count += stream && stream->isOpen() ? 1 : 0;
    return count;
}

QByteArray FakeChatServer::pathOf(const QByteArray& kind) const
{
    return '/' + kind + '/' + QUrl::toPercentEncoding(m_accountName) + "/operator";
}

QString FakeChatServer::frameScript(const QString& networkUnitString)
{
    return QStringLiteral("<script>top.frame(\"") +
           NetworkUnitStringEncoder::encode(networkUnitString) + QStringLiteral("\");</script>");
}

void FakeChatServer::onPendingConnections(QTcpServer* server, bool isSecure)
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        if (m_refusingConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new FakeChatServerConnection(socket, isSecure, this);
        connect(connection, &FakeChatServerConnection::requestReceived, this,
                &FakeChatServer::onRequest);
        connect(connection, &FakeChatServerConnection::refused, this,
                [this](const QString& reason) {
                    emit protocolDeviation(QStringLiteral("connection cut: ") + reason);
                });
    }
}

void FakeChatServer::onRequest(FakeChatServerConnection* connection,
                               const FakeChatServerRequest& request)
{
    keepRecord(m_requests, request);
    emit requestReceived(request);
    if (request.path == pathOf("command"))
        onCommandRequest(connection, request);
    else if (request.path == pathOf("poll"))
        onPollRequest(connection);
    else if (request.path == pathOf("jsstream"))
        onStreamRequest(connection, request);
    else if (request.path == pathOf("check"))
        connection->reply(200, "image/gif", gifOfWidth(1));
    else {
        emit protocolDeviation(QStringLiteral("unknown path: ") +
                               QString::fromLatin1(request.method + ' ' + request.path.left(200)));
        connection->reply(404, "text/plain", "Not Found");
    }
}

void FakeChatServer::onCommandRequest(FakeChatServerConnection* connection,
                                      const FakeChatServerRequest& request)
{
    for (const QString& unit : request.item(QStringLiteral("commands")).split(QLatin1Char('\n'))) {
        if (!unit.isEmpty())
            handleUnit(unit, request);
    }
    if (m_commandsSilent)
        return;
    const bool reconnect = m_streamReconnectRequested;
    m_streamReconnectRequested = false;
    connection->reply(200, "image/gif", gifOfWidth(reconnect ? 2 : 1));
}

void FakeChatServer::onPollRequest(FakeChatServerConnection* connection)
{
    if (m_pollsSilent)
        return;
    QString body = takePendingBlocks();
    if (m_pollEndMarker)
        body += QStringLiteral("<script>top.pollComplete();</script>");
    connection->reply(200, "text/html; charset=utf-8", body.toUtf8());
}

void FakeChatServer::onStreamRequest(FakeChatServerConnection* connection,
                                     const FakeChatServerRequest& request)
{
    if (m_streamsSilent)
        return;
    connection->startStream("text/html; charset=utf-8");
    m_streams.removeAll(nullptr);
    m_streams.append(connection);
    QByteArray text;
    if (m_pingOnStreamOpen)
        text += "<script>top.ping(" + QByteArray::number(++m_lastPingId) + ");</script>";
    if (m_sessionRequest != SessionRequest::None &&
        !m_sessions.contains(request.item(QStringLiteral("connection-id")))) {
        text += m_sessionRequest == SessionRequest::Secure
                    ? "<script>top.sessionRequired(true);</script>"
                    : "<script>top.sessionRequired(false);</script>";
    }
    text += takePendingBlocks().toUtf8();
    if (!text.isEmpty())
        writeToStream(connection, text);
}

QStringList FakeChatServer::dataFramesIn(QString replyBody)
{
    QList<QString> scripts;
    HttpChannelUtil::takeJavaScriptCommands(replyBody, scripts);
    QStringList networkStrings;
    for (const QString& script : std::as_const(scripts)) {
        QString unitString;
        if (!script.startsWith(QLatin1String("top.frame(")) ||
            !HttpChannelUtil::extractNetworkUnitString(script, &unitString))
            continue;
        const std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
        if (unit && unit->type() == NetworkUnit::DataFrameUnit)
            networkStrings.append(static_cast<const DataFrame*>(unit.get())->networkString());
    }
    return networkStrings;
}

QByteArray FakeChatServer::commandRequestBody(const QString& networkString)
{
    const DataFrame frame(networkString);
    return "commands=" +
           QUrl::toPercentEncoding(NetworkUnitStringEncoder::encode(frame.toNetworkUnitString()));
}

void FakeChatServer::handleUnit(const QString& encodedUnit, const FakeChatServerRequest& request)
{
    if (encodedUnit.startsWith(QLatin1String("ack(")) && encodedUnit.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        const qint64 pingId = encodedUnit.mid(4, encodedUnit.size() - 5).toLongLong(&ok);
        if (ok) {
            keepRecord(m_pingAcknowledgements, pingId);
            emit pingAcknowledged(pingId);
            return;
        }
    }
    QString unitString;
    NetworkUnitStringEncoder::decode(encodedUnit, &unitString);
    const std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
    if (!unit || unit->toNetworkUnitString() != unitString) {
        keepRecord(m_malformedUnits, unitString);
        emit malformedUnitReceived(unitString);
        return;
    }
    if (unit->type() == NetworkUnit::OkUnit) {
        keepRecord(m_receivedAcknowledgements, unit->dataFrameId());
        m_unacknowledgedFrames.remove(unit->dataFrameId());
        emit acknowledgementReceived(unit->dataFrameId());
        return;
    }
    const auto* dataFrame = static_cast<const DataFrame*>(unit.get());
    ReceivedFrame frame;
    frame.dataFrameId = dataFrame->dataFrameId();
    frame.networkString = dataFrame->networkString();
    frame.command = frame.networkString.section(QLatin1Char(' '), 0, 0);
    frame.transactionId = frame.networkString.section(QLatin1Char(' '), 1, 1).toLongLong();
    frame.connectionId = request.item(QStringLiteral("connection-id"));
    frame.viaPost = request.isPost();
    frame.isSecure = request.isSecure;
    frame.isRepeat = m_receivedFrameIds.contains(frame.dataFrameId);
    m_receivedFrameIds.insert(frame.dataFrameId);
    keepRecord(m_receivedFrames, frame);
    if (m_autoAcknowledge)
        deliver(frameScript(NetworkUnit(frame.dataFrameId).toNetworkUnitString()));
    emit frameReceived(frame);
    if (frame.isRepeat)
        return;
    if (m_answerLogin && frame.command == QLatin1String("OPLOGIN"))
        answerLogin(frame);
    if (m_frameHandler)
        m_frameHandler(frame);
}

void FakeChatServer::answerLogin(const ReceivedFrame& frame)
{
    if (!isLoginAllowed(frame)) {
        Args refusal;
        refusal.add(QStringLiteral("Wrong account, login or password."));
        sendEvent(QStringLiteral("OperatorLoginError"), refusal.toArgsString());
        return;
    }
    if (!m_sessions.contains(frame.connectionId))
        m_sessions.append(frame.connectionId);
    sendEvent(QStringLiteral("StartOperatorConsoleStateLoadingEvent"), m_loginEventArgs);
    emit loginAccepted(frame);
}

bool FakeChatServer::isLoginAllowed(const ReceivedFrame& frame) const
{
    if (m_operatorPassword.isEmpty())
        return true;
    // "OPLOGIN <transaction> <company> <operator> <password> <presence>"
    Args args;
    QString company, operatorLogin, password;
    return args.loadFromArgsString(frame.networkString.section(QLatin1Char(' '), 2)) &&
           args.getString(0, &company) && args.getString(1, &operatorLogin) &&
           args.getString(2, &password) &&
           company.compare(m_accountName, Qt::CaseInsensitive) == 0 &&
           operatorLogin.compare(m_operatorLogin, Qt::CaseInsensitive) == 0 &&
           password == m_operatorPassword;
}

qint64 FakeChatServer::sendEvent(const QString& name, const QString& argsString)
{
    QString networkString = name + QLatin1Char(' ') + QString::number(++m_lastEventTransactionId);
    if (!argsString.isEmpty())
        networkString += QLatin1Char(' ') + argsString;
    return sendFrame(networkString);
}

void FakeChatServer::deliver(const QString& block)
{
    bool written = false;
    for (const auto& stream : std::as_const(m_streams)) {
        if (stream && stream->isOpen()) {
            writeToStream(stream, block.toUtf8());
            written = true;
        }
    }
    if (!written) {
        m_pendingBlocks.append(block);
        m_pendingBlockSet.insert(block);
    }
}

void FakeChatServer::writeToStream(FakeChatServerConnection* connection, const QByteArray& text)
{
    if (m_streamWriteSize <= 0) {
        connection->writeStream({text});
        return;
    }
    QList<QByteArray> pieces;
    for (qsizetype pos = 0; pos < text.size(); pos += m_streamWriteSize)
        pieces.append(text.mid(pos, m_streamWriteSize));
    connection->writeStream(pieces);
}

} // namespace chat_service_sim

#include "moc_fake_chat_server.cpp"

/*
 * Plays the chat service for one account on loopback ports, over HTTP and, given a certificate,
 * HTTPS. Command requests are decoded into frames and acknowledgements; what the server has to say
 * goes through deliver(), which writes to the open streams or, when there are none, queues blocks
 * for the next stream or poll. Frames are sent again on a timer until acknowledged or given up.
 * Uploaded files go to disk, are cut out of their form post and offered for download. Switches
 * make it silent, slow or faulty on request. Call listen() before asking for ports, configurations
 * or links, and setFileFolder() before any file transfer.
 */
#include "fake_chat_server.h"

#include "args.h"
#include "chat_web_config.h"
#include "impl/data_frame.h"
#include "impl/http_channel_util.h"
#include "impl/network_unit.h"
#include "impl/network_unit_string_encoder.h"
#include "impl/network_unit_string_praser.h"
#include "misc/file_util.h"
#include "time/clock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <limits>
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
    // Drops one record before adding one, so the list stays at the limit and keeps the order of
    // arrival.
    if (records.size() >= FakeChatServer::maxKeptRecords)
        records.removeFirst();
    records.append(record);
}

// Both prefixes end in a slash, so what follows them splits straight into path segments.
const QByteArray uploadPathPrefix = "/file-transfer/upload/";
const QByteArray downloadPathPrefix = "/file-transfer/download/";

constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The multipart boundary of a form post's content type.
QByteArray boundaryOf(const QByteArray& contentType)
{
    // For "multipart/form-data; boundary=\"ab\"; x=y" the text after the nine characters of
    // "boundary=" is cut at the semicolon, then freed of its quotes, leaving ab. A type without a
    // boundary gives an empty result, which onUploadRequest answers with 400.
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return {};
    QByteArray boundary = contentType.mid(at + 9);
    if (const qsizetype end = boundary.indexOf(';'); end >= 0)
        boundary.truncate(end);
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    return boundary;
}

// A parameter of a Content-Disposition value: name="x".
QByteArray dispositionParameter(const QByteArray& headers, const QByteArray& name)
{
    const QByteArray key = name + "=\"";
    // The leading "; " keeps a search for name from matching the end of filename. The offset of 2
    // then steps over it, so that both cases leave the position at the key itself.
    qsizetype at = headers.indexOf(QByteArray("; " + key));
    at = at < 0 ? (headers.startsWith(key) ? 0 : -1) : at + 2;
    if (at < 0)
        return {};
    const qsizetype start = at + key.size();
    const qsizetype end = headers.indexOf('"', start);
    return end < 0 ? QByteArray() : headers.mid(start, end - start);
}

// A name the file may have on disk and in a link: no folders, no control
// characters, not too long.
QString storedFileName(const QString& name)
{
    // "a/b\c" becomes "a_b_c". The names "." and "..", which would mean a folder, and an empty one
    // become "file", so the result can be joined to a path as one segment.
    QString result;
    for (const QChar c : name)
        result += (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\'))
                      ? QLatin1Char('_')
                      : c;
    result = result.left(200);
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return QStringLiteral("file");
    return result;
}

QByteArray contentTypeOf(const QString& fileName)
{
    // Goes by the name's last suffix in any letter case; the file's contents are not looked at.
    // Unknown suffixes are served as plain bytes.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("txt"))
        return "text/plain; charset=utf-8";
    if (suffix == QLatin1String("pdf"))
        return "application/pdf";
    return "application/octet-stream";
}

QString randomToken()
{
    // 64 random bits in hexadecimal, without leading zeros, so the length varies up to 16 digits.
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

// The port asked for when it is free, else any.
bool listenOn(QTcpServer* server, quint16 port)
{
    // A port of 0 goes straight to the free choice. Falling back means the caller must read the
    // port from the server rather than assume the one it asked for.
    if (port != 0 && server->listen(QHostAddress::LocalHost, port))
        return true;
    if (port != 0)
        qWarning() << "Port" << port << "is taken:" << server->errorString();
    return server->listen(QHostAddress::LocalHost);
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

bool FakeChatServer::listen(const QSslConfiguration& tls, quint16 httpPort, quint16 httpsPort)
{
    // Each call makes new timers and servers, so call this once. All of them are children of this
    // object and end with it.
    auto* resendTimer = new QTimer(this);
    connect(resendTimer, &QTimer::timeout, this, &FakeChatServer::resendUnacknowledgedFrames);
    resendTimer->start(resendIntervalMillis);
    auto* pingTimer = new QTimer(this);
    connect(pingTimer, &QTimer::timeout, this, &FakeChatServer::pingStreams);
    pingTimer->start(pingIntervalMillis);
    auto* stallTimer = new QTimer(this);
    connect(stallTimer, &QTimer::timeout, this, &FakeChatServer::expireStalledUploads);
    // Checked four times per timeout, so a stalled upload is ended at most about a quarter of the
    // timeout late.
    stallTimer->start(uploadStallTimeoutMillis / 4);
    m_httpServer = new QTcpServer(this);
    connect(m_httpServer, &QTcpServer::newConnection, this,
            [this] { onPendingConnections(m_httpServer, false); });
    if (!listenOn(m_httpServer, httpPort)) {
        qWarning() << "FakeChatServer cannot listen:" << m_httpServer->errorString();
        return false;
    }
    // Without a certificate the server is HTTP only: httpsPort() stays 0 and chatWebConfig() gives
    // the HTTP address for both.
    if (tls.localCertificate().isNull())
        return true;
    auto* sslServer = new QSslServer(this);
    sslServer->setSslConfiguration(tls);
    m_httpsServer = sslServer;
    // Not newConnection as above: with TLS a socket is ready to be taken only after its handshake,
    // and this is the signal that says so.
    connect(m_httpsServer, &QTcpServer::pendingConnectionAvailable, this,
            [this] { onPendingConnections(m_httpsServer, true); });
    if (!listenOn(m_httpsServer, httpsPort)) {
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

// Reads the ports at the time of the call, so a configuration made before listen() would carry
// port 0.
ChatWebConfig FakeChatServer::chatWebConfig(const QString& chatWebId, int metric, int lbf) const
{
    const NetworkProfileUrlConfig http = loopbackUrlConfig(httpPort(), false);
    const NetworkProfileUrlConfig https =
        m_httpsServer ? loopbackUrlConfig(httpsPort(), true) : http;
    return ChatWebConfig(chatWebId, metric, lbf, http, http, https, https);
}

// Goes only to streams open now. Unlike deliver(), it queues nothing, so a ping without a stream
// is lost.
void FakeChatServer::sendPing(qint64 pingId)
{
    for (const auto& stream : std::as_const(m_streams)) {
        if (stream && stream->isOpen())
            writeToStream(stream, "<script>top.ping(" + QByteArray::number(pingId) + ");</script>");
    }
}

void FakeChatServer::pingStreams()
{
    // No number is used up while nobody is there to receive the ping.
    if (openStreamCount() > 0)
        sendPing(++m_lastPingId);
}

void FakeChatServer::sendScript(const QString& code)
{
    deliver(QStringLiteral("<script>") + code + QStringLiteral("</script>"));
}

// Numbers the frame and returns the number, which the console's acknowledgement will repeat.
qint64 FakeChatServer::sendFrame(const QString& networkString, bool isSynchronized)
{
    const qint64 dataFrameId = ++m_lastServerFrameId;
    sendFrameWithId(dataFrameId, networkString, isSynchronized);
    return dataFrameId;
}

void FakeChatServer::sendFrameWithId(qint64 dataFrameId, const QString& networkString,
                                     bool isSynchronized)
{
    // Frame 7 with the text "X 1" becomes "7 X 1", or "7 !X 1" when synchronized. The checksum is
    // added last, over the number and the mark as well.
    const QString body = QString::number(dataFrameId) + QLatin1Char(' ') +
                         (isSynchronized ? QStringLiteral("!") : QString()) + networkString;
    const QString script = frameScript(NetworkUnit::appendChecksum(body));
    // Entered before delivery with one send counted, so the timer takes over from here whichever
    // way the frame goes out. An entry with the same number is replaced.
    m_unacknowledgedFrames.insert(dataFrameId, {script, 1, Clock::monotonicMillis()});
    // The request to break a frame stays set until a stream is open, as there is nothing to cut
    // before.
    if (m_breakNextFrame && openStreamCount() > 0) {
        m_breakNextFrame = false;
        // The half goes out before the cut; the streams are forgotten at
        // once, so nothing later goes down them.
        deliver(script.left(script.size() / 2));
        for (const auto& stream : std::as_const(m_streams)) {
            if (stream)
                stream->abortAfterWrites();
        }
        // With the list empty, the delivery below finds no open stream and queues the whole frame,
        // so the console gets it in full from its next stream or poll.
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
        // A frame sent midway between two ticks is passed over at the first and sent again at the
        // second, so the wait is one to two intervals.
        if (now - it->lastSentMillis < resendIntervalMillis) {
            ++it;
            continue;
        }
        // The first delivery counts as one. With a limit of 3, a frame gets two more rounds and is
        // then given up without an acknowledgement.
        if (it->sends >= maxFrameSends) {
            it = m_unacknowledgedFrames.erase(it);
            continue;
        }
        // The round counts even when the block is still queued, so a frame nobody fetches also
        // leaves this table in the end. Its queued block stays for the next poll or stream.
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
    // The set mirrors the list for quick lookups when frames are sent again; the two must be
    // filled and emptied together.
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
    // Entries stay in the list after closing. The code that writes checks isOpen(), and null
    // entries are swept out when the next stream starts.
    for (const auto& stream : std::as_const(m_streams)) {
        if (stream)
            stream->close();
    }
}

void FakeChatServer::setRefusingConnections(bool on)
{
    // The flag affects only sockets accepted from now on, so the connections that already exist
    // are aborted below.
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

// Looks only at the requests still kept; older ones may have been dropped by keepRecord().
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
    // For the account "a b" and the kind "poll" this is "/poll/a%20b/operator". It is compared
    // byte for byte with the path of a request, still percent-encoded.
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
        // The socket is taken from the queue even when refused, since otherwise it would wait
        // there and be served later.
        if (m_refusingConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new FakeChatServerConnection(socket, isSecure, this);
        connect(connection, &FakeChatServerConnection::headReceived, this,
                &FakeChatServer::onRequestHead);
        connect(connection, &FakeChatServerConnection::bodyProgress, this,
                &FakeChatServer::onUploadProgress);
        connect(connection, &FakeChatServerConnection::closed, this, &FakeChatServer::forgetUpload);
        // A connection may be deleted without a closed signal. Its address would then stay behind
        // as a key in m_uploads, so it is removed here too; the pointer serves only for the
        // lookup.
        connect(connection, &QObject::destroyed, this,
                [this, connection] { forgetUpload(connection); });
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
    // Recorded and announced before it is handled, so tests also see requests that are left
    // unanswered or get 404.
    keepRecord(m_requests, request);
    emit requestReceived(request);
    // The account's own paths come first. An upload is known by its body having been stored in a
    // file, not by its path; downloads need a file folder and GET.
    if (request.path == pathOf("command"))
        onCommandRequest(connection, request);
    else if (request.path == pathOf("poll"))
        onPollRequest(connection, request);
    else if (request.path == pathOf("jsstream"))
        onStreamRequest(connection, request);
    else if (request.path == pathOf("check"))
        connection->reply(200, "image/gif", gifOfWidth(1));
    else if (!request.bodyFilePath.isEmpty())
        onUploadRequest(connection, request);
    else if (!m_fileFolder.isEmpty() && request.method == "GET" &&
             request.path.startsWith(downloadPathPrefix))
        onDownloadRequest(connection, request);
    else {
        emit protocolDeviation(QStringLiteral("unknown path: ") +
                               QString::fromLatin1(request.method + ' ' + request.path.left(200)));
        connection->reply(404, "text/plain", "Not Found");
    }
}

void FakeChatServer::onCommandRequest(FakeChatServerConnection* connection,
                                      const FakeChatServerRequest& request)
{
    // One request may carry several units, one per line. They are handled even when the server is
    // set to be silent, which only withholds the answer.
    for (const QString& unit : request.item(QStringLiteral("commands")).split(QLatin1Char('\n'))) {
        if (!unit.isEmpty())
            handleUnit(unit, request);
    }
    if (m_commandsSilent)
        return;
    // The wish for a new stream is told once, in the next answer given. A silent server returns
    // earlier and so keeps it for later.
    const bool reconnect = m_streamReconnectRequested;
    m_streamReconnectRequested = false;
    connection->reply(200, "image/gif", gifOfWidth(reconnect ? 2 : 1));
}

void FakeChatServer::onPollRequest(FakeChatServerConnection* connection,
                                   const FakeChatServerRequest& request)
{
    // Returns before the queue is touched, so a silent server loses no blocks.
    if (m_pollsSilent)
        return;
    QString body;
    // A console that polls a server that does not know its connection (one
    // started again, say) learns it once, as from a new stream, and logs in.
    const QString connectionId = request.item(QStringLiteral("connection-id"));
    // Asked once per connection id, unlike on streams, where each new stream of an unknown
    // connection is asked. A connection that has logged in is in m_sessions and is left alone.
    if (m_sessionRequestOnPolls && m_sessionRequest != SessionRequest::None &&
        !connectionId.isEmpty() && !m_sessions.contains(connectionId) &&
        !m_sessionRequestedPolls.contains(connectionId)) {
        m_sessionRequestedPolls.insert(connectionId);
        body += m_sessionRequest == SessionRequest::Secure
                    ? QStringLiteral("<script>top.sessionRequired(true);</script>")
                    : QStringLiteral("<script>top.sessionRequired(false);</script>");
    }
    // After the session request, so the console reads that before any frame that was waiting.
    // Taking the blocks empties the queue; they are not offered to another poll.
    body += takePendingBlocks();
    if (m_pollEndMarker)
        body += QStringLiteral("<script>top.pollComplete();</script>");
    connection->reply(200, "text/html; charset=utf-8", body.toUtf8());
}

void FakeChatServer::onStreamRequest(FakeChatServerConnection* connection,
                                     const FakeChatServerRequest& request)
{
    if (m_streamsSilent)
        return;
    // The response head must go out before the connection joins the list, from where deliver()
    // would write to it.
    connection->startStream("text/html; charset=utf-8");
    m_streams.removeAll(nullptr);
    m_streams.append(connection);
    QByteArray text;
    // The opening text is built in a fixed order, ping, session request, queued blocks, and handed
    // over in one call.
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
    // Keeps the contents of data frames only. Pings, session requests, acknowledgements and units
    // that do not parse are left out.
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
    // Builds what onCommandRequest() takes apart: a single encoded unit under "commands",
    // percent-encoded so that it survives as a form value.
    return "commands=" +
           QUrl::toPercentEncoding(NetworkUnitStringEncoder::encode(frame.toNetworkUnitString()));
}

void FakeChatServer::handleUnit(const QString& encodedUnit, const FakeChatServerRequest& request)
{
    // Pings are acknowledged in plain text, outside the unit format. For "ack(12)", of 7
    // characters, this takes 2 from position 4: "12". If that is no number, the text is treated as
    // a unit below.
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
    // Writing the parsed unit out again must give the same text. That catches units the parser
    // accepts but the console did not form exactly.
    if (!unit || unit->toNetworkUnitString() != unitString) {
        keepRecord(m_malformedUnits, unitString);
        emit malformedUnitReceived(unitString);
        return;
    }
    // The console confirms one of this server's frames, which ends its repeated sending.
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
    // "OPLOGIN 5 ..." gives the command OPLOGIN and transaction 5; a second word that is not a
    // number gives 0.
    frame.command = frame.networkString.section(QLatin1Char(' '), 0, 0);
    frame.transactionId = frame.networkString.section(QLatin1Char(' '), 1, 1).toLongLong();
    frame.connectionId = request.item(QStringLiteral("connection-id"));
    frame.viaPost = request.isPost();
    frame.isSecure = request.isSecure;
    // Looked up before the number is inserted, or each frame would count as a repeat.
    frame.isRepeat = m_receivedFrameIds.contains(frame.dataFrameId);
    m_receivedFrameIds.insert(frame.dataFrameId);
    keepRecord(m_receivedFrames, frame);
    // Repeats are acknowledged too, since a repeat may mean that the first acknowledgement got
    // lost. It goes out through deliver() directly, so it is not itself tracked or sent again.
    if (m_autoAcknowledge)
        deliver(frameScript(NetworkUnit(frame.dataFrameId).toNetworkUnitString()));
    emit frameReceived(frame);
    // A repeat has been recorded, acknowledged and announced, but must not log in or reach the
    // handler a second time.
    if (frame.isRepeat)
        return;
    if (m_answerLogin && frame.command == QLatin1String("OPLOGIN"))
        answerLogin(frame);
    if (m_frameHandler)
        m_frameHandler(frame);
}

void FakeChatServer::answerLogin(const ReceivedFrame& frame)
{
    // A refusal is an ordinary event frame, so it is also repeated until acknowledged. The
    // connection is not added to the sessions and will be asked to log in again on its next
    // stream.
    if (!isLoginAllowed(frame)) {
        Args refusal;
        refusal.add(QStringLiteral("Wrong account, login or password."));
        sendEvent(QStringLiteral("OperatorLoginError"), refusal.toArgsString());
        return;
    }
    // A console may log in again on the same connection, which must not add a second entry.
    if (!m_sessions.contains(frame.connectionId))
        m_sessions.append(frame.connectionId);
    sendEvent(QStringLiteral("StartOperatorConsoleStateLoadingEvent"), m_loginEventArgs);
    emit loginAccepted(frame);
}

bool FakeChatServer::isLoginAllowed(const ReceivedFrame& frame) const
{
    // Without a password set, any login is let in, whatever account or operator it names.
    if (m_operatorPassword.isEmpty())
        return true;
    // "OPLOGIN <transaction> <company> <operator> <password> <presence>"
    Args args;
    QString company, operatorLogin, password;
    // Skips the command and the transaction, so the company is argument 0. Company and operator
    // match in any letter case, the password exactly; the presence is not checked.
    return args.loadFromArgsString(frame.networkString.section(QLatin1Char(' '), 2)) &&
           args.getString(0, &company) && args.getString(1, &operatorLogin) &&
           args.getString(2, &password) &&
           company.compare(m_accountName, Qt::CaseInsensitive) == 0 &&
           operatorLogin.compare(m_operatorLogin, Qt::CaseInsensitive) == 0 &&
           password == m_operatorPassword;
}

qint64 FakeChatServer::sendEvent(const QString& name, const QString& argsString)
{
    // Event X as transaction 3 with the arguments "a" becomes "X 3 a". Transactions have a counter
    // of their own, apart from the frame number that sendFrame() puts in front.
    QString networkString = name + QLatin1Char(' ') + QString::number(++m_lastEventTransactionId);
    if (!argsString.isEmpty())
        networkString += QLatin1Char(' ') + argsString;
    return sendFrame(networkString);
}

void FakeChatServer::deliver(const QString& block)
{
    // Each open stream gets the block, and it is queued only if there was none. A block lost with
    // its stream is not put back here; for frames the repeated sending makes up for it.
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
    // Ten bytes with a size of 4 go as 4, 4 and 2. The cuts count bytes, so one may fall inside a
    // tag or a multi-byte character, which the reader has to put together again.
    for (qsizetype pos = 0; pos < text.size(); pos += m_streamWriteSize)
        pieces.append(text.mid(pos, m_streamWriteSize));
    connection->writeStream(pieces);
}

bool FakeChatServer::setFileFolder(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    // The parent comes first, as the other two lie inside it.
    for (const QString& path : QStringList{absolute, absolute + QStringLiteral("/incoming"),
                                           absolute + QStringLiteral("/files")}) {
        if (!FileUtil::makePrivateDir(path)) {
            qWarning() << "FakeChatServer cannot make its file folder" << path;
            return false;
        }
    }
    // Set only once all folders exist, because a non-empty folder is what turns uploads and
    // downloads on. After a failure the earlier setting stays.
    m_fileFolder = absolute;
    return true;
}

// Exactly two segments are required, and onUploadRequest() relies on that when it reads both by
// index.
bool FakeChatServer::isUploadPath(const QByteArray& path) const
{
    // "/file-transfer/upload/<console>/<room>"
    return !m_fileFolder.isEmpty() && path.startsWith(uploadPathPrefix) &&
           path.mid(uploadPathPrefix.size()).split('/').size() == 2;
}

void FakeChatServer::onRequestHead(FakeChatServerConnection* connection,
                                   const FakeChatServerRequest& head)
{
    // Decided on the head, before the body comes in, so that the body can be written to a file
    // instead of being held in memory.
    if (!head.isPost() || !isUploadPath(head.path))
        return;
    Upload upload;
    upload.incomingPath = newIncomingPath();
    auto file = std::make_unique<QFile>(upload.incomingPath);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile)) {
        qWarning() << "FakeChatServer cannot store an upload:" << file->errorString();
        return;
    }
    // Qt sends a request again by itself when its connection is lost before
    // an answer: the same request (same address) is cut again, so that the
    // cut reaches the console. The operator's Repeat is a new request.
    const QByteArray target = head.path + '?' + head.query;
    // Checked before the list of planned faults, so a request sent again does not use up the fault
    // meant for the next upload.
    if (m_cutTargets.contains(target))
        upload.fault = UploadFault::Cut;
    else if (!m_uploadFaults.isEmpty())
        upload.fault = m_uploadFaults.takeFirst();
    if (upload.fault == UploadFault::Cut) {
        if (m_cutTargets.size() >= maxKeptRecords)
            m_cutTargets.clear();
        m_cutTargets.insert(target);
    }
    // Must be in the table when body progress is reported, since onUploadProgress() ignores
    // connections it does not find.
    m_uploads.insert(connection, upload);
    connection->receiveBodyInto(std::move(file), maxUploadBodyBytes);
    connection->setReadBytesPerSecond(m_uploadBytesPerSecond);
}

void FakeChatServer::onUploadProgress(FakeChatServerConnection* connection, qint64 received,
                                      qint64 total)
{
    auto it = m_uploads.find(connection);
    // Halfway, or at the first bytes of a body too small to have a half.
    if (it == m_uploads.end() || !it->fault || it->stalledSinceMillis >= 0 || received < total / 2)
        return;
    // The third fault, Fail, is left to onUploadRequest(), as it answers only after the full body.
    if (*it->fault == UploadFault::Stall) {
        it->stalledSinceMillis = Clock::monotonicMillis();
        connection->setReadingPaused(true);
        emit uploadStalled();
    } else if (*it->fault == UploadFault::Cut) {
        // Erases the entry, so the iterator must not be used after this. The closed signal that
        // follows finds nothing left to forget.
        forgetUpload(connection);
        connection->abort();
        emit uploadCut();
    }
}

// Drops an unfinished upload and its partial file. Several paths may lead here for the same
// connection, so an unknown one is simply ignored; a finished upload has already been taken out of
// the table.
void FakeChatServer::forgetUpload(FakeChatServerConnection* connection)
{
    const auto it = m_uploads.find(connection);
    if (it == m_uploads.end())
        return;
    QFile::remove(it->incomingPath);
    m_uploads.erase(it);
}

void FakeChatServer::setUploadBytesPerSecond(qint64 bytesPerSecond)
{
    // Kept for uploads still to come; the loop brings those under way to the same rate.
    m_uploadBytesPerSecond = bytesPerSecond;
    for (auto it = m_uploads.cbegin(); it != m_uploads.cend(); ++it)
        it.key()->setReadBytesPerSecond(bytesPerSecond);
}

int FakeChatServer::stalledUploadCount() const
{
    int count = 0;
    for (const Upload& upload : m_uploads)
        count += upload.stalledSinceMillis >= 0 ? 1 : 0;
    return count;
}

void FakeChatServer::endStalledUploads()
{
    // The largest possible time lies after any stall, so each stalled upload is ended, however
    // recent.
    endStalledUploadsSince(std::numeric_limits<qint64>::max());
}

void FakeChatServer::expireStalledUploads()
{
    // At time 100 with a timeout of 30, the uploads that stalled at 70 or earlier are ended.
    endStalledUploadsSince(Clock::monotonicMillis() - uploadStallTimeoutMillis);
}

void FakeChatServer::endStalledUploadsSince(qint64 latestStallMillis)
{
    // A copy of the keys, because forgetUpload() erases from the table while the loop runs.
    const QList<FakeChatServerConnection*> connections = m_uploads.keys();
    for (FakeChatServerConnection* connection : connections) {
        const qint64 stalledSince = m_uploads.value(connection).stalledSinceMillis;
        // A negative time marks an upload that is not stalled.
        if (stalledSince < 0 || stalledSince > latestStallMillis)
            continue;
        forgetUpload(connection);
        // The answer at once; the connection ends once the client has sent
        // the rest, since cutting it with bytes unread would reset it and
        // the client might never read the answer.
        connection->reply(408, "text/plain", "Request Timeout");
        connection->discardBody();
    }
}

void FakeChatServer::onUploadRequest(FakeChatServerConnection* connection,
                                     const FakeChatServerRequest& request)
{
    const Upload upload = m_uploads.value(connection);
    // Taken out before any answer, so that the end of the connection does not find the upload and
    // treat it as unfinished. From here on, done() removes the incoming file.
    m_uploads.remove(connection);
    const QString incoming = request.bodyFilePath;
    const auto done = [&](int status, const QByteArray& text) {
        QFile::remove(incoming);
        connection->reply(status, "text/plain", text);
    };
    // The planned failure comes after the whole body has been received, as an error of the service
    // and not of the connection.
    if (upload.fault == UploadFault::Fail) {
        done(500, "Internal Server Error");
        return;
    }

    // The form's parts: the nickname, then the file, each after the boundary.
    const QByteArray boundary = "--" + boundaryOf(request.header("Content-Type"));
    QFile body(incoming);
    // Two characters are just the leading dashes, meaning the content type named no boundary.
    if (boundary.size() <= 2 || !body.open(QIODevice::ReadOnly)) {
        done(400, "Bad Request");
        return;
    }
    // Only this first stretch is searched for part headers, so the nickname and the file's headers
    // must lie within it. The file itself may be of any accepted size.
    const QByteArray front = body.read(64 * 1024);
    ReceivedUpload received;
    qint64 fileStart = -1;
    const QByteArray partStart = boundary + "\r\n";
    // Ends at the file part, so parts after it are not read; looking further would search the
    // file's own bytes for boundaries.
    for (qsizetype at = front.indexOf(partStart); at >= 0 && fileStart < 0;
         at = front.indexOf(partStart, at + boundary.size())) {
        // The 2 steps over the line break after the boundary; the 4 used further down steps over
        // the blank line that ends the headers.
        const qsizetype headersStart = at + boundary.size() + 2;
        const qsizetype headersEnd = front.indexOf("\r\n\r\n", headersStart);
        if (headersEnd < 0)
            break;
        const QByteArray headers = front.mid(headersStart, headersEnd - headersStart);
        const QByteArray name = dispositionParameter(headers, "name");
        if (name == "ft.file-1") {
            received.fileName = QString::fromUtf8(dispositionParameter(headers, "filename"));
            fileStart = headersEnd + 4;
        } else if (name == "nickname") {
            const qsizetype end = front.indexOf(QByteArray("\r\n" + boundary), headersEnd + 4);
            received.nickName = QString::fromUtf8(front.mid(headersEnd + 4, end - headersEnd - 4));
        }
    }
    const QByteArray closing = "\r\n" + boundary + "--";
    // The end is looked for from the back, with 64 bytes to spare for what may follow it. In a
    // body of 1000 with a closing line of 20, reading starts at 916; a match at offset 62 puts the
    // file's end at 978. Starting no earlier than the file keeps the headers out of the search.
    const qint64 tailStart = qMax<qint64>(fileStart, body.size() - closing.size() - 64);
    body.seek(tailStart);
    // The last match counts, since the file could contain the same bytes.
    const qsizetype closingAt = body.read(closing.size() + 64).lastIndexOf(closing);
    body.close();
    if (fileStart < 0 || closingAt < 0) {
        done(400, "Bad Request");
        return;
    }
    // For an empty file this equals fileStart, giving a size of 0 and an empty stored file.
    const qint64 fileEnd = tailStart + closingAt;
    const QList<QByteArray> segments = request.path.mid(uploadPathPrefix.size()).split('/');
    received.consolePath = QUrl::fromPercentEncoding(segments[0]);
    received.roomPath = QUrl::fromPercentEncoding(segments[1]);
    received.fileTransferId = request.item(QStringLiteral("ftid"));
    received.connectionId = request.item(QStringLiteral("connectionId"));
    received.size = fileEnd - fileStart;
    // Copies the file's bytes out of the form post, which done() then deletes.
    const QString token = storeFile(received.fileName, incoming, fileStart, fileEnd);
    if (token.isEmpty()) {
        done(500, "Internal Server Error");
        return;
    }
    received.downloadUrl = downloadUrl(token);
    // The handler gets the finished record with its link and decides. Without a handler, or when
    // it declines, the stored copy is removed with its folder and the client gets 404.
    if (!m_uploadHandler || !m_uploadHandler(received)) {
        // Nobody will link to it.
        QDir(QFileInfo(m_offeredFiles.take(token).path).path()).removeRecursively();
        done(404, "Not Found");
        return;
    }
    done(200, "OK");
    emit uploadReceived(received);
}

// Offers a file from the server's side by the same route as an upload: written to incoming, then
// stored under a token. An empty URL means there is no file folder or a write failed.
QUrl FakeChatServer::offerFile(const QString& fileName, const QByteArray& bytes)
{
    if (m_fileFolder.isEmpty())
        return {};
    const QString incoming = newIncomingPath();
    QFile file(incoming);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile) ||
        file.write(bytes) != bytes.size())
        return {};
    // Closing flushes the bytes, which storeFile() reads back through a file of its own.
    file.close();
    const QString token = storeFile(fileName, incoming, 0, bytes.size());
    QFile::remove(incoming);
    return token.isEmpty() ? QUrl() : downloadUrl(token);
}

QString FakeChatServer::newIncomingPath() const
{
    // Random: the servers of one service may share a folder.
    return m_fileFolder + QStringLiteral("/incoming/") + randomToken() + QStringLiteral(".part");
}

QString FakeChatServer::storeFile(const QString& fileName, const QString& source, qint64 from,
                                  qint64 to)
{
    const QString token = randomToken();
    const QString name = storedFileName(fileName);
    // Each file gets a folder named by its token, so two files of the same name do not collide and
    // one can be removed without touching the other.
    const QString folder = m_fileFolder + QStringLiteral("/files/") + token;
    const QString path = folder + QLatin1Char('/') + name;
    QFile in(source);
    QFile out(path);
    // The order matters: the folder must exist before the target can be created in it, and the
    // source must stand at the first byte wanted.
    if (!FileUtil::makePrivateDir(folder) || !in.open(QIODevice::ReadOnly) || !in.seek(from) ||
        !out.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile))
        return {};
    // Copies the bytes from "from" up to but not including "to", at most 1 MiB at a time; 2.5 MiB
    // take at least three rounds.
    for (qint64 left = to - from; left > 0;) {
        const QByteArray bytes = in.read(qMin<qint64>(left, 1024 * 1024));
        // An empty read with bytes still due means the source is shorter than promised or failed.
        // The half-made copy goes, and the empty token tells the caller.
        if (bytes.isEmpty() || out.write(bytes) != bytes.size()) {
            out.close();
            QDir(folder).removeRecursively();
            return {};
        }
        left -= bytes.size();
    }
    // Entered only after a complete copy, so a download cannot find a partial file.
    m_offeredFiles.insert(token, {path, name});
    return token;
}

QUrl FakeChatServer::downloadUrl(const QString& token) const
{
    const QString fileName = m_offeredFiles.value(token).fileName;
    QUrl url;
    // Links lead to the HTTP port even when the upload came over TLS.
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(httpPort());
    url.setPath(QString::fromLatin1(downloadPathPrefix) + token + QLatin1Char('/') + fileName);
    return url;
}

void FakeChatServer::onDownloadRequest(FakeChatServerConnection* connection,
                                       const FakeChatServerRequest& request)
{
    // Only the token decides which file is sent; the name after it in the link is not checked. The
    // path on disk comes from the table, not from the request.
    const QString token =
        QString::fromLatin1(request.path.mid(downloadPathPrefix.size()).split('/').value(0));
    const auto it = m_offeredFiles.constFind(token);
    QFile file(it == m_offeredFiles.cend() ? QString() : it->path);
    if (it == m_offeredFiles.cend() || !file.open(QIODevice::ReadOnly)) {
        connection->reply(404, "text/plain", "Not Found");
        return;
    }
    // The type follows from the stored name, and the whole file is read into memory for the reply.
    connection->reply(200, contentTypeOf(it->fileName), file.readAll());
}

} // namespace chat_service_sim

#include "moc_fake_chat_server.cpp"

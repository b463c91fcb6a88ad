/*
 * Accepts plain HTTP connections on the loopback address and answers them as a proxy would, in
 * place of the hosts registered with it. Bytes gather per socket until a request head is complete;
 * the head is then parsed, matched by host to a FakeDispatcher and recorded there, and the reply
 * goes out after that reply's delay. An unknown host gets 502, a path that is not a dispatcher's
 * 404. Call listen() before port() or networkProxy(), since the port is 0 until then.
 */
#include "dispatcher_proxy.h"

#include "http_reason_phrase.h"

#include "fake_dispatcher.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace chat_service_sim {

namespace {

// The unfinished head lives in a dynamic property of its socket, so it goes away with the socket
// and needs no table here.
const char* const kBufferProperty = "chat_service_sim_request_head";

void writeResponse(QTcpSocket* socket, int status, const QByteArray& body)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' +
                          httpReasonPhrase(status) +
                          "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    response += body;
    socket->write(response);
    // Closes only after the queued bytes are written, so the response is not cut short.
    socket->disconnectFromHost();
}

} // namespace

DispatcherProxy::DispatcherProxy(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &DispatcherProxy::onNewConnection);
}

DispatcherProxy::~DispatcherProxy() = default;

bool DispatcherProxy::listen(quint16 port)
{
    // Port 0 means no preference and skips this attempt. A taken port costs a warning, not a
    // failure: the second listen() lets the system choose a free one.
    if (port != 0 && m_server->listen(QHostAddress::LocalHost, port))
        return true;
    if (port != 0)
        qWarning() << "Port" << port << "is taken:" << m_server->errorString();
    if (m_server->listen(QHostAddress::LocalHost, 0))
        return true;
    qWarning() << "DispatcherProxy cannot listen:" << m_server->errorString();
    return false;
}

quint16 DispatcherProxy::port() const
{
    return m_server->serverPort();
}

QNetworkProxy DispatcherProxy::networkProxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port());
}

FakeDispatcher* DispatcherProxy::addDispatcher(const QString& host)
{
    auto* fake = new FakeDispatcher(host, this);
    m_dispatchers.append(fake);
    return fake;
}

FakeDispatcher* DispatcherProxy::dispatcher(const QString& host) const
{
    for (FakeDispatcher* fake : m_dispatchers) {
        // The first match in order of registration wins, so a host added twice is served by its
        // first entry.
        if (fake->host().compare(host, Qt::CaseInsensitive) == 0)
            return fake;
    }
    return nullptr;
}

QString DispatcherProxy::testCaseOverrideText() const
{
    QString text = QStringLiteral("[dispatchers]\n");
    for (const FakeDispatcher* fake : m_dispatchers)
        text += fake->host() + QLatin1Char('\n');
    return text;
}

void DispatcherProxy::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // The server owns its sockets and would otherwise keep each finished one until its own
        // end.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    }
}

void DispatcherProxy::onReadyRead(QTcpSocket* socket)
{
    QByteArray head = socket->property(kBufferProperty).toByteArray();
    if (head.endsWith("\r\n\r\n"))
        return; // one request per connection; the answer is on its way
    // Taken out of the property, so the read is appended in place; and only
    // what it added is searched, so a head sent byte by byte costs its length.
    socket->setProperty(kBufferProperty, QVariant());
    // The blank line may be split between two reads, so the search starts three bytes back. With
    // 50 bytes held that end in "\r\n\r", it starts at 47 and finds the terminator once the last
    // "\n" arrives.
    const qsizetype searchFrom = std::max<qsizetype>(0, head.size() - 3);
    head += socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n", searchFrom);
    if (end < 0) {
        if (head.size() > maxRequestHeadBytes) {
            socket->abort();
            emit requestRefused(
                QStringLiteral("request head longer than %1 bytes").arg(maxRequestHeadBytes));
        } else {
            socket->setProperty(kBufferProperty, head);
        }
        return;
    }
    // Kept up to and including the terminator, which is what the check at the top recognises on
    // later reads. Bytes after the head are dropped.
    head.truncate(end + 4);
    socket->setProperty(kBufferProperty, head);
    serve(socket, head.left(end));
}

void DispatcherProxy::serve(QTcpSocket* socket, const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // Method, target and version, parted by single spaces; a doubled space yields a fourth, empty
    // part and so a 400.
    if (requestLine.size() != 3) {
        emit requestRefused(QStringLiteral("400, malformed request line"));
        writeResponse(socket, 400, QByteArray());
        return;
    }
    FakeDispatcherRequest request;
    request.target = requestLine.at(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Splits at the first colon only: "Host: a:80" gives "Host" and "a:80". The lines without
        // a name before a colon are skipped.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    request.hostHeader = request.header("Host");

    // A proxied request names its host in an absolute target. One with only a path leaves the host
    // empty, and the Host header is used instead, parsed as a URL so that "a:80" gives "a".
    const QUrl url = QUrl::fromEncoded(request.target);
    request.host = url.host();
    if (request.host.isEmpty())
        request.host =
            QUrl(QStringLiteral("http://") + QString::fromLatin1(request.hostHeader)).host();
    request.query = QUrlQuery(url.query(QUrl::FullyEncoded));

    FakeDispatcher* fake = dispatcher(request.host);
    const QString requestText =
        QString::fromLatin1(requestLine.at(0) + ' ' + requestLine.at(1).left(200));
    if (!fake) {
        ++m_unroutedRequestCount;
        emit requestRefused(QStringLiteral("502, not a dispatcher: ") + requestText);
        writeResponse(socket, 502, QByteArray());
        return;
    }
    // Parsed before record(), because parsing fills in the account name that the record carries.
    const bool isDispatcherPath =
        requestLine.at(0) == "GET" &&
        FakeDispatcher::parseDispatcherPath(url.path(QUrl::FullyEncoded).toLatin1(),
                                            &request.accountName);
    fake->record(request);
    if (!isDispatcherPath)
        emit requestRefused(QStringLiteral("404, not a dispatcher request: ") + requestText);
    const FakeDispatcherReply reply = isDispatcherPath ? fake->takeReply(request.accountName)
                                                       : FakeDispatcherReply::httpError(404);
    // No answer and no close: the socket stays open until the client gives up.
    if (reply.silent)
        return;
    // The socket as context: a client that hung up takes the pending answer with it.
    QTimer::singleShot(reply.delayMs, socket,
                       [socket, reply] { writeResponse(socket, reply.status, reply.body); });
}

} // namespace chat_service_sim

#include "moc_dispatcher_proxy.cpp"

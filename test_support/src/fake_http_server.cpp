/*
 * Serves scripted HTTP replies on the loopback address. Each accepted socket gets a connection
 * object that gathers bytes until a whole request is there, has the server record it and pick a
 * reply by path, and then writes that reply in timed pieces. A busy flag keeps one request in play
 * per connection, while later bytes wait in the buffer. Replies go out from timers, so the test's
 * event loop must turn for one to arrive.
 */
#include "fake_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A runaway client must not make a test eat its memory.
constexpr qsizetype MaxRequestBytes = 16 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 407:
        return "Proxy Authentication Required";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

bool hasHeader(const QList<std::pair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The writes of one response: the head with the first part, then each further part.
QList<QByteArray> responsePieces(const FakeHttpReply& reply)
{
    // At least one part is left here, if only an empty body, so first() and last() below have
    // something to work on.
    QList<QByteArray> parts =
        reply.bodyParts.isEmpty() ? QList<QByteArray>{reply.body} : reply.bodyParts;
    auto headers = reply.headers;
    if (reply.chunked) {
        headers.append(std::pair<QByteArray, QByteArray>("Transfer-Encoding", "chunked"));
        for (QByteArray& part : parts) {
            // A chunk starts with its size in hex: "hello" is announced as 5, a part of 16 bytes
            // as 10. An empty part stays unframed, since a chunk of size 0 would end the body
            // early.
            if (!part.isEmpty())
                part = QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
        }
        parts.last() += "0\r\n\r\n";
    } else if (!hasHeader(headers, "Content-Length")) {
        // Reached only when the script gave no length of its own, so a test can announce one that
        // does not match the body.
        qsizetype length = 0;
        for (const QByteArray& part : parts)
            length += part.size();
        headers.append(
            std::pair<QByteArray, QByteArray>("Content-Length", QByteArray::number(length)));
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& [key, value] : headers)
        head += key + ": " + value + "\r\n";
    head += "\r\n";
    parts.first().prepend(head);
    return parts;
}

} // namespace

// One accepted connection: parses requests and plays their scripted replies,
// one request at a time. A child of its socket, so it goes with it.
class FakeHttpConnection : public QObject
{
public:
    FakeHttpConnection(FakeHttpServer* server, QTcpSocket* socket)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, &FakeHttpConnection::processBuffer);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    void processBuffer()
    {
        // Read even while busy: a request sent early waits in the buffer until writeNextPiece()
        // schedules another look.
        m_buffer += m_socket->readAll();
        while (!m_busy) {
            FakeHttpRequest request;
            if (!takeRequest(&request))
                return;
            if (!m_server)
                return;
            m_busy = true;
            // Recorded first: record() emits requestReceived, and a directly connected slot can
            // still add the reply that is taken on the next line.
            m_server->record(request);
            play(m_server->replyTo(request));
        }
    }

private:
    // False means either that more bytes are needed or that the socket was aborted. An incomplete
    // request stays in the buffer and is parsed from its start on the next call, into a fresh
    // `request`.
    bool takeRequest(FakeHttpRequest* request)
    {
        const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (m_buffer.size() > MaxRequestBytes)
                m_socket->abort();
            return false;
        }
        const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3) {
            m_socket->abort();
            return false;
        }
        request->method = requestLine[0];
        request->target = requestLine[1];
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request->headers.append(
                    {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        // A missing or unreadable length counts as 0, so the request then ends with its head.
        const qsizetype length = request->header("Content-Length").toLongLong();
        if (length < 0 || length > MaxRequestBytes) {
            m_socket->abort();
            return false;
        }
        // The 4 is the blank line that closes the head. With the head ending at 35 and a length of
        // 5, the request is whole at 44 bytes.
        if (m_buffer.size() < headEnd + 4 + length)
            return false;
        request->body = m_buffer.mid(headEnd + 4, length);
        m_buffer.remove(0, headEnd + 4 + length);

        QByteArray target = request->target;
        if (!target.startsWith('/')) {
            // Absolute form, as sent to a proxy: drop scheme and authority.
            const qsizetype authority = target.indexOf("://");
            const qsizetype slash = authority < 0 ? -1 : target.indexOf('/', authority + 3);
            target = slash < 0 ? QByteArray("/") : target.mid(slash);
        }
        const qsizetype question = target.indexOf('?');
        request->path = question < 0 ? target : target.left(question);
        request->query = question < 0 ? QByteArray() : target.mid(question + 1);
        return true;
    }

    void play(const FakeHttpReply& reply)
    {
        // Busy stays set, so later requests on this connection get no answer either.
        if (reply.silent)
            return;
        m_pieces = responsePieces(reply);
        m_nextPiece = 0;
        m_bytesLeftBeforeAbort = reply.abortAfterBytes;
        m_partIntervalMs = reply.partIntervalMs;
        QTimer::singleShot(reply.delayMs, this, &FakeHttpConnection::writeNextPiece);
    }

    void writeNextPiece()
    {
        QByteArray piece = m_pieces.at(m_nextPiece++);
        // The limit counts the head and chunk framing too. With 120 and pieces of 100 and 50
        // bytes, the first leaves 20 and the second is cut to 20. A limit equal to the full length
        // still aborts, after the last byte.
        if (m_bytesLeftBeforeAbort >= 0 && piece.size() >= m_bytesLeftBeforeAbort) {
            m_socket->write(piece.left(m_bytesLeftBeforeAbort));
            // abort() throws away what is still buffered, so the bytes are pushed out first.
            m_socket->flush();
            m_socket->abort();
            return;
        }
        if (m_bytesLeftBeforeAbort >= 0)
            m_bytesLeftBeforeAbort -= piece.size();
        m_socket->write(piece);
        if (m_nextPiece < m_pieces.size()) {
            QTimer::singleShot(m_partIntervalMs, this, &FakeHttpConnection::writeNextPiece);
            return;
        }
        m_busy = false;
        // A request that came in while this one was being answered.
        QTimer::singleShot(0, this, &FakeHttpConnection::processBuffer);
    }

    QPointer<FakeHttpServer> m_server;
    QTcpSocket* m_socket;
    QByteArray m_buffer;
    bool m_busy = false;
    QList<QByteArray> m_pieces;
    qsizetype m_nextPiece = 0;
    // Negative means no limit; 0 aborts before the first byte of the head.
    qsizetype m_bytesLeftBeforeAbort = -1;
    int m_partIntervalMs = 0;
};

// Like the other with... methods, this changes a copy, so one base reply can be varied without
// touching it and calls can be chained.
FakeHttpReply FakeHttpReply::withStatus(int code) const
{
    FakeHttpReply reply = *this;
    reply.status = code;
    return reply;
}

FakeHttpReply FakeHttpReply::withHeader(const QByteArray& name, const QByteArray& value) const
{
    FakeHttpReply reply = *this;
    reply.headers.append(std::pair(name, value));
    return reply;
}

FakeHttpReply FakeHttpReply::withBody(const QByteArray& content) const
{
    FakeHttpReply reply = *this;
    reply.body = content;
    return reply;
}

// A list that is not empty takes the place of `body`; the interval is the pause between writes.
FakeHttpReply FakeHttpReply::withBodyParts(const QList<QByteArray>& parts, int intervalMs) const
{
    FakeHttpReply reply = *this;
    reply.bodyParts = parts;
    reply.partIntervalMs = intervalMs;
    return reply;
}

FakeHttpReply FakeHttpReply::withChunkedEncoding() const
{
    FakeHttpReply reply = *this;
    reply.chunked = true;
    return reply;
}

FakeHttpReply FakeHttpReply::withDelay(int ms) const
{
    FakeHttpReply reply = *this;
    reply.delayMs = ms;
    return reply;
}

FakeHttpReply FakeHttpReply::withSilence() const
{
    FakeHttpReply reply = *this;
    reply.silent = true;
    return reply;
}

FakeHttpReply FakeHttpReply::withAbortAfterBytes(int bytes) const
{
    FakeHttpReply reply = *this;
    reply.abortAfterBytes = bytes;
    return reply;
}

QByteArray FakeHttpRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

FakeHttpServer::FakeHttpServer(QObject* parent)
    : QObject(parent)
{}

FakeHttpServer::~FakeHttpServer() = default;

bool FakeHttpServer::listen()
{
    if (!m_server) {
        m_server = createTcpServer();
        // A TLS server offers a connection only after its handshake succeeded.
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this,
                &FakeHttpServer::onPendingConnections);
        // Both signals may report the same connection; the slot empties the queue, so the second
        // call finds nothing to do.
        connect(m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onPendingConnections);
    }
    // With no port given the system picks a free one, which port() then reports.
    if (m_server->listen(QHostAddress::LocalHost))
        return true;
    qWarning() << "FakeHttpServer cannot listen:" << m_server->errorString();
    return false;
}

quint16 FakeHttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl FakeHttpServer::url(const QString& pathAndQuery) const
{
    // `pathAndQuery` needs its own leading slash, as it follows the port directly.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void FakeHttpServer::addReply(const QByteArray& path, const FakeHttpReply& reply)
{
    // Requests are looked up without their query, so a `path` that contains "?" is not matched.
    m_replies[path].append(reply);
}

QTcpServer* FakeHttpServer::createTcpServer()
{
    return new QTcpServer(this);
}

void FakeHttpServer::onPendingConnections()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        auto* connection = new FakeHttpConnection(this, socket);
        // Bytes that came before the connection object existed may raise no further readyRead, so
        // they are looked at from the event loop.
        if (socket->bytesAvailable() > 0)
            QTimer::singleShot(0, connection, &FakeHttpConnection::processBuffer);
    }
}

void FakeHttpServer::record(const FakeHttpRequest& request)
{
    m_requests.append(request);
    emit requestReceived(request);
}

FakeHttpReply FakeHttpServer::replyTo(const FakeHttpRequest& request)
{
    return takeReply(request.path);
}

FakeHttpReply FakeHttpServer::takeReply(const QByteArray& path)
{
    auto it = m_replies.find(path);
    if (it == m_replies.end())
        return FakeHttpReply().withStatus(404).withBody("Not Found");
    // The last reply stays: with two scripted, the first request gets the first and each later one
    // the second.
    return it->size() > 1 ? it->takeFirst() : it->first();
}

#include "moc_fake_http_server.cpp"

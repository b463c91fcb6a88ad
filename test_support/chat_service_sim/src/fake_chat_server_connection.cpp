/*
 * Runs one accepted socket as a small HTTP/1.1 server side: it parses requests, hands them out by
 * signal, and writes either a plain reply or a chunked stream. Incoming bytes pass through
 * readRequests() into a shared buffer, from which takeRequest() cuts one request at a time; the
 * next waits until reply() has been called. When a listener to headReceived chooses a file, the
 * body goes there through receiveFileBody() and the request is announced once it is complete.
 * Stream text is queued and sent from the event loop by writeNextPiece(). Pausing and rate limits
 * work by reading less from the socket, so that the client is held back.
 */
#include "fake_chat_server_connection.h"

#include "http_reason_phrase.h"

#include <QByteArrayView>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace chat_service_sim {

namespace {

// One chunk of a chunked body: the size in hex, then the bytes, so 26 bytes go out behind "1a".
// Empty input would give "0" and a blank line, which ends the whole body; callers must not pass it
// for ordinary text.
QByteArray chunk(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

// A body read into its file a piece at a time; also what a paused or slowed
// connection lets Qt hold for it.
constexpr qint64 fileBodyReadBytes = 256 * 1024;
constexpr qint64 heldBytesWhilePaused = 64 * 1024;
// The rate is granted in tenths of a second.
constexpr int rateTickMillis = 100;

} // namespace

// The first header of that name wins, whatever its case. An absent header and an empty one both
// give an empty value.
QByteArray FakeChatServerRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Query items are searched before form items, so a key in both gives the query's value. Unlike
// header names, keys must match in case.
QString FakeChatServerRequest::item(const QString& key) const
{
    for (const auto* items : {&queryItems, &formItems}) {
        for (const auto& [name, value] : *items) {
            if (name == key)
                return value;
        }
    }
    return {};
}

QList<std::pair<QString, QString>> FakeChatServerRequest::decodeItems(const QByteArray& encoded)
{
    QList<std::pair<QString, QString>> items;
    for (const QByteArray& piece : encoded.split('&')) {
        if (piece.isEmpty())
            continue;
        const qsizetype equals = piece.indexOf('=');
        // Only the first "=" separates: "a=1=2" gives the value "1=2", and a piece without "=" is
        // a name with an empty value.
        QByteArray name = equals < 0 ? piece : piece.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : piece.mid(equals + 1);
        // Plus signs become spaces before the percent decoding; the other way round, an encoded
        // plus ("%2B") would end up as a space too.
        name.replace('+', ' ');
        value.replace('+', ' ');
        items.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

FakeChatServerConnection::FakeChatServerConnection(QTcpSocket* socket, bool isSecure,
                                                   QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_isSecure(isSecure)
{
    // The connection owns the socket from here on and deletes it as its child.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &FakeChatServerConnection::readRequests);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        emit closed(this);
        // Deleted later, not now, because the socket that is emitting this signal is a child of
        // this object.
        deleteLater();
    });
    // Bytes that came before the connect above bring no readyRead of their own. The read waits for
    // the event loop, so the creator can connect to the signals first.
    if (socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &FakeChatServerConnection::readRequests);
}

FakeChatServerConnection::~FakeChatServerConnection()
{
    // A socket that goes with us says "disconnected" on its way out.
    if (m_socket)
        m_socket->disconnect(this);
}

void FakeChatServerConnection::reply(int status, const QByteArray& contentType,
                                     const QByteArray& body)
{
    if (!isOpen())
        return;
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReasonPhrase(status) +
                    "\r\nContent-Type: " + contentType + "\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nCache-Control: no-cache\r\n\r\n" + body);
    // Lets readRequests() take the next request, which may already wait in the buffer and would
    // bring no new readyRead; hence the deferred call.
    m_isAnswering = false;
    QTimer::singleShot(0, this, &FakeChatServerConnection::readRequests);
}

void FakeChatServerConnection::startStream(const QByteArray& contentType)
{
    if (!isOpen())
        return;
    m_isStreaming = true;
    // Chunked, so that a stream cut off by the server is an error for the client.
    m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                    "\r\nCache-Control: no-cache\r\nTransfer-Encoding: chunked"
                    "\r\nConnection: close\r\n\r\n");
    m_socket->flush();
}

// A call with one non-empty piece queues a whole text, which may share a chunk with its
// neighbours. Several pieces are a text split on purpose: each goes out as its own chunk, in its
// own turn of the event loop.
void FakeChatServerConnection::writeStream(const QList<QByteArray>& pieces)
{
    QList<QByteArray> kept;
    for (const QByteArray& piece : pieces) {
        if (!piece.isEmpty())
            kept.append(piece);
    }
    for (const QByteArray& piece : std::as_const(kept))
        m_pendingPieces.append({piece, kept.size() == 1});
    // At most one chain of writeNextPiece() calls runs at a time; a second would send split pieces
    // faster than one per turn.
    if (!m_isWriting) {
        m_isWriting = true;
        QTimer::singleShot(0, this, &FakeChatServerConnection::writeNextPiece);
    }
}

void FakeChatServerConnection::close()
{
    if (!isOpen())
        return;
    if (m_isStreaming) {
        // The last chunk ends the body: a normal end.
        m_isStreaming = false;
        // What is still queued goes out at once, since nothing may follow the last chunk.
        for (const Piece& piece : std::as_const(m_pendingPieces))
            m_socket->write(chunk(piece.bytes));
        m_pendingPieces.clear();
        m_socket->write("0\r\n\r\n");
    }
    m_socket->flush();
    m_socket->disconnectFromHost();
}

// Drops the connection without the closing chunk, so a client reading a stream sees it broken off,
// not finished.
void FakeChatServerConnection::abort()
{
    if (m_socket)
        m_socket->abort();
}

// With writes under way, writeNextPiece() makes the cut once the queue is empty; otherwise it
// happens at once.
void FakeChatServerConnection::abortAfterWrites()
{
    m_abortAfterWrites = true;
    if (!m_isWriting)
        abort();
}

bool FakeChatServerConnection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

// The abort can emit closed() before refused() goes out. The object outlives both, as it is only
// deleted from the event loop.
void FakeChatServerConnection::refuse(const QString& reason)
{
    m_socket->abort();
    emit refused(reason);
}

// Takes effect when called while headReceived is being emitted: takeRequest() looks for the chosen
// file right after that signal.
void FakeChatServerConnection::receiveBodyInto(std::unique_ptr<QFile> file, qint64 maxBytes)
{
    m_chosenBodyFile = std::move(file);
    m_chosenBodyMaxBytes = maxBytes;
}

void FakeChatServerConnection::setReadingPaused(bool paused)
{
    if (!m_socket || m_readingPaused == paused)
        return;
    m_readingPaused = paused;
    if (paused)
        m_socket->setReadBufferSize(heldBytesWhilePaused);
    else
        m_socket->setReadBufferSize(m_readBytesPerSecond > 0 ? readBudget() : 0);
    if (!paused)
        QTimer::singleShot(0, this, &FakeChatServerConnection::readRequests);
}

// Bytes per tick: 100000 bytes per second give 100000 * 100 / 1000 = 10000. At least 1, since a
// rate below 10 would round down to 0 and the body would never move on.
qint64 FakeChatServerConnection::readBudget() const
{
    return qMax<qint64>(1, m_readBytesPerSecond * rateTickMillis / 1000);
}

void FakeChatServerConnection::setReadBytesPerSecond(qint64 bytesPerSecond)
{
    if (!m_socket)
        return;
    m_readBytesPerSecond = qMax<qint64>(0, bytesPerSecond);
    if (m_readBytesPerSecond == 0) {
        delete m_rateTimer;
        m_rateTimer = nullptr;
        if (!m_readingPaused)
            m_socket->setReadBufferSize(0);
        return;
    }
    // Qt would otherwise take in all the client sends, at once.
    if (!m_readingPaused)
        m_socket->setReadBufferSize(readBudget());
    // The allowance is set anew, not added to, so time without data earns no later burst. Only
    // receiveFileBody() spends it.
    m_readAllowance = readBudget();
    if (!m_rateTimer) {
        m_rateTimer = new QTimer(this);
        connect(m_rateTimer, &QTimer::timeout, this, [this] {
            m_readAllowance = readBudget();
            // Bytes Qt already holds may bring no further readyRead, so each tick has to ask for
            // them itself.
            readRequests();
        });
        m_rateTimer->start(rateTickMillis);
    }
}

void FakeChatServerConnection::readRequests()
{
    if (!m_socket)
        return;
    // While a file body is coming, the bytes belong to it and must not reach the request parser.
    // receiveFileBody() checks the pause itself.
    if (m_fileBody) {
        receiveFileBody();
        return;
    }
    if (m_readingPaused)
        return;
    m_buffer += m_socket->readAll();
    // Nothing is taken out while a request is answered or a stream is open.
    if (m_buffer.size() > maxRequestHeadBytes + maxRequestBytes) {
        refuse(m_isStreaming ? QStringLiteral("data sent into an open stream")
                             : QStringLiteral("data sent while a request is answered"));
        return;
    }
    while (!m_isAnswering && !m_isStreaming && !m_fileBody) {
        FakeChatServerRequest request;
        if (!takeRequest(&request))
            break;
        // Set before the signal, because a listener may call reply() inside it, which clears the
        // flag; the loop then goes on with the next buffered request.
        m_isAnswering = true;
        emit requestReceived(this, request);
    }
    // Part or all of the body may have come with the head and now lies in the buffer; an empty
    // body is finished here as well.
    if (m_fileBody)
        receiveFileBody();
}

void FakeChatServerConnection::receiveFileBody()
{
    // Everything is checked again on each round, since a listener to bodyProgress may have paused,
    // cut or discarded the body.
    while (m_fileBody && isOpen() && !m_readingPaused && m_fileBody->received < m_fileBody->total) {
        qint64 wanted = qMin(fileBodyReadBytes, m_fileBody->total - m_fileBody->received);
        QByteArray bytes;
        if (!m_buffer.isEmpty()) {
            // What came with the head is taken first, whatever the rate.
            bytes = m_buffer.left(qsizetype(wanted));
            m_buffer.remove(0, bytes.size());
        } else {
            if (m_readBytesPerSecond > 0)
                wanted = qMin(wanted, m_readAllowance);
            if (wanted <= 0 || m_socket->bytesAvailable() <= 0)
                break;
            bytes = m_socket->read(wanted);
            m_readAllowance -= bytes.size();
        }
        if (bytes.isEmpty())
            break;
        // Without a file, after discardBody(), the bytes are only counted and dropped.
        if (m_fileBody->file && m_fileBody->file->write(bytes) != bytes.size()) {
            refuse(QStringLiteral("cannot store a request body: ") +
                   m_fileBody->file->errorString());
            return;
        }
        m_fileBody->received += bytes.size();
        // The server may pause or cut the connection here.
        if (m_fileBody->file)
            emit bodyProgress(this, m_fileBody->received, m_fileBody->total);
    }
    if (m_fileBody && isOpen() && m_fileBody->received >= m_fileBody->total)
        finishFileBody();
}

// For a body whose request is answered early: the rest is still read, without pause or rate limit,
// and finishFileBody() then closes the connection instead of announcing a request.
void FakeChatServerConnection::discardBody()
{
    if (!m_fileBody)
        return;
    m_fileBody->file.reset();
    setReadingPaused(false);
    setReadBytesPerSecond(0);
}

void FakeChatServerConnection::finishFileBody()
{
    if (!m_fileBody->file) {
        // Answered already: the connection ends once the client is through.
        m_fileBody.reset();
        close();
        return;
    }
    // Closing flushes the file, so a listener that opens it by its path finds the whole body.
    m_fileBody->file->close();
    FakeChatServerRequest request = std::move(m_fileBody->head);
    request.bodyFilePath = m_fileBody->file->fileName();
    // Cleared before the signal, so that reading after the reply goes back to parsing requests.
    m_fileBody.reset();
    m_isAnswering = true;
    emit requestReceived(this, request);
}

// Fills in one complete request and removes it from the buffer. False means that more bytes are
// needed, that the request was refused, or that its body now goes into a file; the request may
// then be partly filled and must not be used.
bool FakeChatServerConnection::takeRequest(FakeChatServerRequest* request)
{
    // A request whose head was read waits for its body without a new parse.
    if (m_pendingRequestEnd > 0 && m_buffer.size() < m_pendingRequestEnd)
        return false;
    const qsizetype headEnd = m_headFinder.find(m_buffer, maxRequestHeadBytes);
    if (headEnd < 0) {
        if (m_buffer.size() >= maxRequestHeadBytes)
            refuse(QStringLiteral("request head longer than %1 bytes").arg(maxRequestHeadBytes));
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3) {
        refuse(QStringLiteral("malformed request line"));
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request->headers.append(
                {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    request->method = requestLine[0];
    const QByteArray target = requestLine[1];
    const qsizetype question = target.indexOf('?');
    // The target "/poll?id=5" gives the path "/poll" and the query "id=5".
    request->path = question < 0 ? target : target.left(question);
    request->query = question < 0 ? QByteArray() : target.mid(question + 1);
    request->isSecure = m_isSecure;
    request->queryItems = FakeChatServerRequest::decodeItems(request->query);
    // A missing or unreadable length counts as 0, a request without a body.
    const qint64 length = request->header("Content-Length").toLongLong();
    if (length < 0) {
        refuse(QStringLiteral("Content-Length %1 out of range").arg(length));
        return false;
    }
    // Asked once per request: a head seen before waits only for its body.
    if (m_pendingRequestEnd == 0) {
        emit headReceived(this, *request);
        if (m_chosenBodyFile) {
            std::unique_ptr<QFile> file = std::move(m_chosenBodyFile);
            if (length > m_chosenBodyMaxBytes) {
                refuse(QStringLiteral("a body of %1 bytes, more than %2")
                           .arg(length)
                           .arg(m_chosenBodyMaxBytes));
                return false;
            }
            m_fileBody = std::make_unique<FileBody>();
            m_fileBody->head = *request;
            m_fileBody->file = std::move(file);
            m_fileBody->total = length;
            // The 4 bytes are the blank line that ends the head. What stays in the buffer is the
            // start of the body, which receiveFileBody() takes first.
            m_buffer.remove(0, headEnd + 4);
            m_headFinder.reset();
            return false;
        }
    }
    // This limit holds only for bodies kept in memory; one bound for a file was measured against
    // its own maximum above.
    if (length > maxRequestBytes) {
        refuse(QStringLiteral("Content-Length %1 out of range").arg(length));
        return false;
    }
    if (m_buffer.size() < headEnd + 4 + length) {
        // With the head ending at 200 and a length of 50, parsing resumes once 254 bytes are
        // there. A value above 0 also marks the head as announced.
        m_pendingRequestEnd = headEnd + 4 + length;
        return false;
    }
    request->body = m_buffer.mid(headEnd + 4, length);
    if (request->header("Content-Type").startsWith("application/x-www-form-urlencoded"))
        request->formItems = FakeChatServerRequest::decodeItems(request->body);
    m_buffer.remove(0, headEnd + 4 + length);
    m_headFinder.reset();
    // Back to 0, or the next request on this connection would be parsed without its headReceived.
    m_pendingRequestEnd = 0;
    return true;
}

void FakeChatServerConnection::writeNextPiece()
{
    if (m_pendingPieces.isEmpty() || !isOpen()) {
        m_isWriting = false;
        if (m_abortAfterWrites)
            abort();
        return;
    }
    // The whole texts waiting go in one write, as a server writes what it has:
    // one per turn of the loop would let a flood trickle out while a driven
    // clock runs on, and the server would send again what is still on its way.
    // They go in chunks of up to a server's output buffer, not one per event.
    const bool wholeTexts = m_pendingPieces.constFirst().isWholeText;
    QByteArray bytes = m_pendingPieces.takeFirst().bytes;
    while (wholeTexts && !m_pendingPieces.isEmpty() && m_pendingPieces.constFirst().isWholeText) {
        // A text that would overflow the chunk starts a new one. A single text longer than the
        // limit still goes out whole, and no chunk is ever empty, as writeStream() queues no empty
        // pieces.
        if (bytes.size() + m_pendingPieces.constFirst().bytes.size() > maxChunkBytes) {
            m_socket->write(chunk(bytes));
            bytes.clear();
        }
        bytes += m_pendingPieces.takeFirst().bytes;
    }
    m_socket->write(chunk(bytes));
    m_socket->flush();
    // Runs once more even when the queue is empty now; that last call clears m_isWriting and makes
    // a cut asked for by abortAfterWrites().
    QTimer::singleShot(0, this, &FakeChatServerConnection::writeNextPiece);
}

} // namespace chat_service_sim

#include "moc_fake_chat_server_connection.cpp"

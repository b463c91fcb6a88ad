#pragma once

#include "request_head_finder.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

class QFile;
class QTcpSocket;
class QTimer;

namespace chat_service_sim {

// One HTTP request as the fake chat server received it, its query and form
// items decoded.
struct FakeChatServerRequest
{
    QByteArray method;
    QByteArray path;
    QByteArray query; // still percent-encoded
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool isSecure = false;
    // Where the body went instead of `body`, when the server had it written
    // to a file as it came (receiveBodyInto()).
    QString bodyFilePath;
    QList<std::pair<QString, QString>> queryItems;
    QList<std::pair<QString, QString>> formItems;

    QByteArray header(const QByteArray& name) const;
    // The item of the URL query, else of the form body; a null string when absent.
    QString item(const QString& key) const;
    bool isPost() const { return method == "POST"; }

    // "a=1&b=2", percent-decoded; "+" in a form value is a space.
    static QList<std::pair<QString, QString>> decodeItems(const QByteArray& encoded);
};

// One accepted connection of the fake chat server: reads requests one after
// another and lets the server answer each. An answer is either whole (status,
// type, body) or a stream the server writes into until it closes it.
class FakeChatServerConnection : public QObject
{
    Q_OBJECT

public:
    // A runaway client must not make the fake eat the memory of its process.
    static constexpr qsizetype maxRequestBytes = 16 * 1024 * 1024;
    // The request line and headers: a flood of header lines closes the connection
    // before it is split into lines.
    static constexpr qsizetype maxRequestHeadBytes = 64 * 1024;
    // A stream's chunk holds whole texts up to this size (a longer text is a
    // chunk of its own), as a server flushes its output buffer.
    static constexpr qsizetype maxChunkBytes = 16 * 1024;

    // Takes the socket over.
    FakeChatServerConnection(QTcpSocket* socket, bool isSecure, QObject* parent);
    ~FakeChatServerConnection() override;

    void reply(int status, const QByteArray& contentType, const QByteArray& body);
    // Sends the head of an answer whose body lasts until close(); abort() cuts it
    // off, which the client sees as an error.
    void startStream(const QByteArray& contentType);
    // Writes into a started stream, one turn of the event loop later. The pieces
    // of a text given in several go as chunks in writes of their own, a turn
    // apart, so the client may read them apart; texts given whole go out
    // together with the whole texts waiting beside them, as a server writes all
    // it has however seldom the client's loop turns.
    void writeStream(const QList<QByteArray>& pieces);
    void close();
    void abort();
    // Cuts the connection once the pieces waiting have gone out: a stream
    // that breaks after the bytes already on their way.
    void abortAfterWrites();
    bool isOpen() const;
    bool isStreaming() const { return m_isStreaming; }

    // Called from headReceived(): the body of this request goes into `file`
    // (open for writing, owned from now on) as it arrives, up to `maxBytes`,
    // so that a large upload never sits in memory.
    void receiveBodyInto(std::unique_ptr<QFile> file, qint64 maxBytes);
    // While paused nothing more is read: the client's sending stalls once
    // the buffers between fill up.
    void setReadingPaused(bool paused);
    // The rest of the body is read and dropped, and the connection closed
    // after it: for a request answered before its body was through.
    void discardBody();
    // At most this many bytes a second are read (0: as fast as they come),
    // so that a client's upload progress can be watched.
    void setReadBytesPerSecond(qint64 bytesPerSecond);

signals:
    // A request's head has been read and its body not yet: the moment to
    // choose receiveBodyInto(). Emitted directly, before any of the body is taken.
    void headReceived(chat_service_sim::FakeChatServerConnection* connection,
                      const chat_service_sim::FakeChatServerRequest& head);
    // Bytes of a body written to its file so far, of `total`.
    void bodyProgress(chat_service_sim::FakeChatServerConnection* connection, qint64 received,
                      qint64 total);
    void requestReceived(chat_service_sim::FakeChatServerConnection* connection,
                         const chat_service_sim::FakeChatServerRequest& request);
    void closed(chat_service_sim::FakeChatServerConnection* connection);
    // The client broke the protocol and the connection was cut; `reason` says how.
    void refused(const QString& reason);

private:
    void refuse(const QString& reason);
    void readRequests();
    bool takeRequest(FakeChatServerRequest* request);
    void writeNextPiece();
    void receiveFileBody();
    void finishFileBody();
    qint64 readBudget() const;

    QPointer<QTcpSocket> m_socket;
    bool m_isSecure;
    QByteArray m_buffer;
    RequestHeadFinder m_headFinder;
    // Where the request whose body is still coming ends; 0 while none is.
    qsizetype m_pendingRequestEnd = 0;
    bool m_isAnswering = false;
    bool m_isStreaming = false;
    // Unframed: a chunk is made per write, as a server frames what it flushes.
    struct Piece
    {
        QByteArray bytes;
        bool isWholeText = false;
    };
    QList<Piece> m_pendingPieces;
    bool m_isWriting = false;
    bool m_abortAfterWrites = false;

    // The request whose body goes into a file, while it comes; without a
    // file its bytes are dropped.
    struct FileBody
    {
        FakeChatServerRequest head;
        std::unique_ptr<QFile> file;
        qint64 total = 0;
        qint64 received = 0;
    };
    std::unique_ptr<FileBody> m_fileBody;
    // Set by receiveBodyInto() during headReceived().
    std::unique_ptr<QFile> m_chosenBodyFile;
    qint64 m_chosenBodyMaxBytes = 0;
    bool m_readingPaused = false;
    qint64 m_readBytesPerSecond = 0;
    // What the rate still allows in the current tenth of a second.
    qint64 m_readAllowance = 0;
    QTimer* m_rateTimer = nullptr;
};

} // namespace chat_service_sim

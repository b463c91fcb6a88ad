#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <utility>

class FakeHttpConnection;
class QTcpServer;

// One scripted answer of a FakeHttpServer, built by chaining:
//   FakeHttpReply().withStatus(404)
//   FakeHttpReply().withBody("hello").withDelay(50)
//   FakeHttpReply().withBodyParts({"a", "b", "c"}, 100)
//   FakeHttpReply().withSilence()
struct FakeHttpReply
{
    int status = 200;
    // Sent as given; "Content-Length" is added unless chunked or already present.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // When not empty, the body is written in these parts instead of `body`: the
    // first with the header, each further one `partIntervalMs` later.
    QList<QByteArray> bodyParts;
    int partIntervalMs = 0;
    // "Transfer-Encoding: chunked", one chunk per body part.
    bool chunked = false;
    // Waits this long after the request before writing anything.
    int delayMs = 0;
    // Reads the request and never answers; the connection stays open.
    bool silent = false;
    // Closes the connection abruptly once this many bytes of the whole response
    // (status line included) are written; 0 closes without a word, -1 never.
    int abortAfterBytes = -1;

    FakeHttpReply withStatus(int code) const;
    FakeHttpReply withHeader(const QByteArray& name, const QByteArray& value) const;
    FakeHttpReply withBody(const QByteArray& content) const;
    FakeHttpReply withBodyParts(const QList<QByteArray>& parts, int intervalMs) const;
    FakeHttpReply withChunkedEncoding() const;
    FakeHttpReply withDelay(int ms) const;
    FakeHttpReply withSilence() const;
    FakeHttpReply withAbortAfterBytes(int bytes) const;
};

// One request as the server received it.
struct FakeHttpRequest
{
    QByteArray method;
    QByteArray target; // as sent: "/path?query", or the absolute URL a proxy gets
    QByteArray path;   // the target's path without the query
    QByteArray query;  // the target's query without "?", still percent-encoded
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray& name) const;
};

// An HTTP/1.1 server on 127.0.0.1 with scripted replies per path, for tests.
// Requests are matched on their path (the query ignored); a path's replies are
// used in the order they were added and the last one repeats. Paths without a
// reply get 404. Keep-alive connections are served one request after another.
// It also serves absolute-form targets, so it can stand in as an HTTP proxy.
class FakeHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    // Listens on 127.0.0.1 on a free port; false (with a warning) on failure.
    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by `pathAndQuery` (which starts with "/").
    virtual QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

    void addReply(const QByteArray& path, const FakeHttpReply& reply);
    // Every request received so far, oldest first.
    QList<FakeHttpRequest> requests() const { return m_requests; }
    // Connections the server accepted (and, for TLS, whose handshake succeeded).
    int connectionCount() const { return m_connectionCount; }

signals:
    // Emitted as each request arrives, before its reply; don't delete the server here.
    void requestReceived(const FakeHttpRequest& request);

protected:
    // The listening server; the TLS variant returns a configured QSslServer.
    virtual QTcpServer* createTcpServer();
    // The answer to a request: by default the next scripted reply of its path.
    virtual FakeHttpReply replyTo(const FakeHttpRequest& request);
    FakeHttpReply takeReply(const QByteArray& path);

private:
    friend class FakeHttpConnection;

    void onPendingConnections();
    void record(const FakeHttpRequest& request);

    QTcpServer* m_server = nullptr;
    QHash<QByteArray, QList<FakeHttpReply>> m_replies;
    QList<FakeHttpRequest> m_requests;
    int m_connectionCount = 0;
};

#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace chat_service_sim {

class FakeDispatcher;

// The fake dispatchers' front door: an HTTP proxy on 127.0.0.1 and a free port.
// A dispatcher line of the test-case overrides names a host without a port, so
// the console reaches its fake dispatchers through its proxy settings: a plain
// HTTP request for a registered host goes to that host's FakeDispatcher, any
// other gets 502. No privileged port, no name lookup, no real host.
class DispatcherProxy : public QObject
{
    Q_OBJECT

public:
    explicit DispatcherProxy(QObject* parent = nullptr);
    ~DispatcherProxy() override;

    // False (with a warning) when no port could be had.
    // On `port` when given and free (an earlier run's), else on any.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // The proxy to give the console's access manager.
    QNetworkProxy networkProxy() const;

    // Owned by the proxy. Host names compare case-insensitively.
    FakeDispatcher* addDispatcher(const QString& host);
    FakeDispatcher* dispatcher(const QString& host) const;
    QList<FakeDispatcher*> dispatchers() const { return m_dispatchers; }
    // "[dispatchers]" and one line per dispatcher, for TestCaseConfig::setData.
    QString testCaseOverrideText() const;

    // Requests for hosts that have no dispatcher here.
    int unroutedRequestCount() const { return m_unroutedRequestCount; }

    // A request head larger than this closes the connection.
    static constexpr qsizetype maxRequestHeadBytes = 64 * 1024;

signals:
    // A request the proxy refused or cut off; `description` says which and why.
    void requestRefused(const QString& description);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void serve(QTcpSocket* socket, const QByteArray& head);

    QTcpServer* m_server;
    QList<FakeDispatcher*> m_dispatchers;
    int m_unroutedRequestCount = 0;
};

} // namespace chat_service_sim

#pragma once

#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <utility>

class QNetworkAccessManager;
class QNetworkProxy;

namespace chat_service_sim {

class DispatcherProxy;
class FakeChatServer;

// Where a service listens: its proxy, and each chat server's HTTP and HTTPS
// ports. A service started again with an earlier run's ports is found where
// the console knew it.
struct SimulatedServicePorts
{
    quint16 proxy = 0;
    QList<std::pair<quint16, quint16>> chatServers;
};

// The whole simulated service of one account on loopback: fake chat servers
// and five fake dispatchers behind their proxy, which name those chat servers.
// Five answers let the console publish the dispatchers' choice at once.
class SimulatedChatService : public QObject
{
    Q_OBJECT

public:
    static constexpr int dispatcherCount = 5;

    explicit SimulatedChatService(const QString& accountName, QObject* parent = nullptr);
    ~SimulatedChatService() override;

    // Listens everywhere; chat servers speak HTTPS too when `tls` holds a
    // certificate. False (with a warning) when a port cannot be had.
    bool start(int chatServerCount = 1, const QSslConfiguration& tls = QSslConfiguration(),
               const SimulatedServicePorts& ports = SimulatedServicePorts());
    SimulatedServicePorts ports() const;

    QList<FakeChatServer*> chatServers() const { return m_chatServers; }
    FakeChatServer* chatServer(int index = 0) const { return m_chatServers.value(index); }
    DispatcherProxy* dispatcherProxy() const { return m_dispatcherProxy; }
    // The dispatchers of this service also send `other`'s account to `other`'s
    // chat servers: the console reaches both accounts through one proxy.
    void referAccount(const SimulatedChatService& other);
    const QString& accountName() const { return m_accountName; }
    // The dispatchers answer this account with "server-unavailable-error",
    // as for an account they do not know.
    void refuseAccount(const QString& explanation, const QString& moreInfoUrl);
    // The "[dispatchers]" section that sends the console to the fake dispatchers.
    QString testCaseOverrideText() const;
    // For loopback without certificates, after start(): every chat server asks
    // for a plain session, and testCaseOverrideText() lets the console log in
    // over plain HTTP.
    void allowPlainLogin();
    // Requests to 127.0.0.1 go straight to the fake chat servers, those to the
    // dispatcher names through the proxy, and any other is refused: nothing
    // leaves the machine.
    void route(QNetworkAccessManager* manager) const;
    // Requests to 127.0.0.1 go straight, every other through `otherHosts`.
    static void routeLoopbackDirect(QNetworkAccessManager* manager,
                                    const QNetworkProxy& otherHosts);

private:
    // What the dispatchers answer for this account: its chat servers.
    QByteArray networkProfileDocument() const;

    QString m_accountName;
    QList<FakeChatServer*> m_chatServers;
    DispatcherProxy* m_dispatcherProxy;
    bool m_plainLogin = false;
};

} // namespace chat_service_sim

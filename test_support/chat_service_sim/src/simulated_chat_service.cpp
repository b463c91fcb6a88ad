/*
 * Runs fake chat servers and a dispatcher proxy that tells clients where those servers are.
 * start() opens the servers, then the proxy, then gives each dispatcher one document built from
 * the server list. The account replies and the plain login setting act on the dispatchers and
 * servers present at the time of the call, so they belong after start(). A network manager reaches
 * all this through a proxy factory that keeps loopback traffic direct.
 */
#include "simulated_chat_service.h"

#include "chat_web_config.h"
#include "dispatcher_proxy.h"
#include "fake_chat_server.h"
#include "fake_dispatcher.h"
#include "fake_dispatcher_documents.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

namespace chat_service_sim {

namespace {

// Loopback direct, everything else through the dispatcher proxy, which answers
// only the dispatcher names.
class LoopbackProxyFactory : public QNetworkProxyFactory
{
public:
    explicit LoopbackProxyFactory(const QNetworkProxy& dispatcherProxy)
        : m_dispatcherProxy(dispatcherProxy)
    {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {m_dispatcherProxy};
    }

private:
    QNetworkProxy m_dispatcherProxy;
};

} // namespace

SimulatedChatService::SimulatedChatService(const QString& accountName, QObject* parent)
    : QObject(parent)
    , m_accountName(accountName)
    , m_dispatcherProxy(new DispatcherProxy(this))
{}

SimulatedChatService::~SimulatedChatService() = default;

bool SimulatedChatService::start(int chatServerCount, const QSslConfiguration& tls,
                                 const SimulatedServicePorts& ports)
{
    for (int i = 0; i < chatServerCount; ++i) {
        // The parent owns the server even when listen() fails and it never enters m_chatServers.
        // Its ids start at 1000 for i = 0 and 1000001000 for i = 1; the qint64 cast precedes the
        // multiplication because i = 3 would overflow a 32-bit int.
        auto* server = new FakeChatServer(m_accountName, this);
        // Frame ids unique across the account's servers, as the service's are.
        server->setLastFrameId(1000 + qint64(i) * 1000000000);
        // value() gives a default-constructed entry when the list is shorter than the server
        // count.
        const auto [httpPort, httpsPort] = ports.chatServers.value(i);
        if (!server->listen(tls, httpPort, httpsPort))
            return false;
        m_chatServers.append(server);
    }
    if (!m_dispatcherProxy->listen(ports.proxy))
        return false;
    const QByteArray document = networkProfileDocument();
    for (int i = 1; i <= dispatcherCount; ++i) {
        m_dispatcherProxy
            ->addDispatcher(QStringLiteral("dispatcher-%1.demo.quillmere.example").arg(i))
            ->addReply(FakeDispatcherReply::document(document));
    }
    return true;
}

// Keeps the servers in creation order, the order in which start() reads them, so passing the
// result to a later start() gives each server its earlier ports.
SimulatedServicePorts SimulatedChatService::ports() const
{
    SimulatedServicePorts ports;
    ports.proxy = m_dispatcherProxy->port();
    for (const FakeChatServer* server : m_chatServers)
        ports.chatServers.append({server->httpPort(), server->httpsPort()});
    return ports;
}

// The document is taken at the time of the call, so `other` has to be started first, or its
// profile lists no servers.
void SimulatedChatService::referAccount(const SimulatedChatService& other)
{
    const QByteArray document = other.networkProfileDocument();
    for (FakeDispatcher* dispatcher : m_dispatcherProxy->dispatchers())
        dispatcher->setAccountReply(other.m_accountName, FakeDispatcherReply::document(document));
}

// Uses this service's own account name as the key, where referAccount() uses the other's.
void SimulatedChatService::refuseAccount(const QString& explanation, const QString& moreInfoUrl)
{
    const QByteArray document =
        FakeDispatcherDocuments::serverUnavailableError(1, 180, explanation, moreInfoUrl);
    for (FakeDispatcher* dispatcher : m_dispatcherProxy->dispatchers())
        dispatcher->setAccountReply(m_accountName, FakeDispatcherReply::document(document));
}

QByteArray SimulatedChatService::networkProfileDocument() const
{
    QList<ChatWebConfig> chatWebs;
    for (qsizetype i = 0; i < m_chatServers.size(); ++i)
        chatWebs.append(m_chatServers[i]->chatWebConfig(QStringLiteral("chat-web-%1").arg(i + 1)));
    return FakeDispatcherDocuments::networkProfile(1, 180, chatWebs);
}

// Reflects allowPlainLogin() only if that was called before. The leading newline keeps the section
// header on its own line.
QString SimulatedChatService::testCaseOverrideText() const
{
    QString text = m_dispatcherProxy->testCaseOverrideText();
    if (m_plainLogin)
        text += QStringLiteral("\n[chat_server]\nallowPlainLogin=true\n");
    return text;
}

void SimulatedChatService::allowPlainLogin()
{
    m_plainLogin = true;
    for (FakeChatServer* server : std::as_const(m_chatServers))
        server->setSessionRequest(FakeChatServer::SessionRequest::Plain);
}

void SimulatedChatService::route(QNetworkAccessManager* manager) const
{
    routeLoopbackDirect(manager, m_dispatcherProxy->networkProxy());
}

void SimulatedChatService::routeLoopbackDirect(QNetworkAccessManager* manager,
                                               const QNetworkProxy& otherHosts)
{
    // The manager takes ownership of the factory and deletes any earlier one, so each manager
    // needs its own instance.
    manager->setProxyFactory(new LoopbackProxyFactory(otherHosts));
}

} // namespace chat_service_sim

#include "moc_simulated_chat_service.cpp"

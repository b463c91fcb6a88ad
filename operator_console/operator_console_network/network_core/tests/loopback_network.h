#pragma once

#include "args.h"
#include "chat_web_config.h"
#include "impl/network_impl.h"
#include "logged_network_access_manager.h"
#include "network_needs.h"

#include "fake_chat_server.h"
#include "simulated_chat_service.h"

#include <QNetworkProxy>

#include <QString>

#include <memory>

// The owner's side of a connection, with a valid login unless told otherwise.
class FakeNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() const override { return m_accountName; }
    bool isLoginInfoValid() const override { return m_isLoginInfoValid; }
    Version applicationVersion() const override { return Version(7, 2, 3, 0); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux-x64"); }

    QString m_accountName = QStringLiteral("acme");
    bool m_isLoginInfoValid = true;
};

// The arguments of the login command the tests send.
inline Args loginArgs(const QString& password)
{
    Args args;
    args.add(QStringLiteral("acme"));
    args.add(QStringLiteral("ann"));
    args.add(password);
    args.addInt64(1);
    return args;
}

// A connection whose selected chat server the test names, without dispatchers.
class LoopbackNetwork : public network_core_impl::NetworkImpl
{
public:
    explicit LoopbackNetwork(FakeNetworkNeeds* needs = new FakeNetworkNeeds)
        : NetworkImpl(needs, QStringLiteral("TESTINST"), nullptr)
    {}

    ChatWebConfig selectedChatWebConfig() const override { return m_chatWebConfig; }
    // Picks the https pair of URLs, as a secure session does.
    void setSslSecured(bool on) { m_isSslSecured = on; }

    ChatWebConfig m_chatWebConfig;
};

// A fake chat server of the account "acme" and a connection that has it selected.
struct LoopbackConnection
{
    // False when the server cannot listen.
    bool open()
    {
        server = std::make_unique<chat_service_sim::FakeChatServer>(QStringLiteral("acme"));
        if (!server->listen())
            return false;
        network = std::make_unique<LoopbackNetwork>();
        network->m_chatWebConfig = server->chatWebConfig();
        // Dispatcher requests, should a test start the profile, end at the fake
        // as a proxy, which knows no such path: nothing leaves the machine.
        chat_service_sim::SimulatedChatService::routeLoopbackDirect(
            network->networkAccessManager(),
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                          server->httpPort()));
        return true;
    }
    void close()
    {
        network.reset();
        server.reset();
    }
    FakeNetworkNeeds* needs() const { return static_cast<FakeNetworkNeeds*>(network->needs()); }

    std::unique_ptr<chat_service_sim::FakeChatServer> server;
    std::unique_ptr<LoopbackNetwork> network;
};

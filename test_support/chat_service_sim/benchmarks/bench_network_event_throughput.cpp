#include "args.h"
#include "chat_web_config.h"
#include "fake_chat_server.h"
#include "impl/network_impl.h"
#include "impl/network_state_machine.h"
#include "network_event.h"
#include "network_needs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using chat_service_sim::FakeChatServer;

namespace {

// The console's log sink drops debug lines below its threshold; so does this one.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_network_event_throughput";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return &app;
}

class Needs : public NetworkNeeds
{
public:
    QString accountName() const override { return QStringLiteral("acme"); }
    bool isLoginInfoValid() const override { return true; }
    Version applicationVersion() const override { return Version(7, 2, 3, 0); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux-x64"); }
};

// A connection that uses the fake chat server without asking dispatchers.
class DirectNetwork : public network_core_impl::NetworkImpl
{
public:
    explicit DirectNetwork(const ChatWebConfig& chatWebConfig)
        : NetworkImpl(new Needs, QStringLiteral("BENCHMRK"), nullptr)
        , m_chatWebConfig(chatWebConfig)
    {}
    ChatWebConfig selectedChatWebConfig() const override { return m_chatWebConfig; }

private:
    ChatWebConfig m_chatWebConfig;
};

bool processEventsUntil(const std::function<bool()>& done, int timeoutMillis)
{
    QDeadlineTimer deadline(timeoutMillis);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Server events per second from the fake chat server's stream to the
// connection's network events: encoding, the stream, script blocks, unit
// strings, frames and events, on loopback.
void BM_ServerEventsThroughTheStream(benchmark::State& state)
{
    application();
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    const int batch = int(state.range(0));
    FakeChatServer server(QStringLiteral("acme"));
    if (!server.listen()) {
        state.SkipWithError("the fake cannot listen");
        return;
    }
    server.setSessionRequest(FakeChatServer::SessionRequest::Plain);
    DirectNetwork network(server.chatWebConfig());
    qint64 events = 0;
    QObject::connect(&network, &Network::networkEvent, [&](const NetworkEvent& event) {
        if (event.type() == NetworkEvent::TypeAuthenticationRequiredNetworkEvent) {
            Args login;
            login.add(QStringLiteral("acme"));
            login.add(QStringLiteral("ann"));
            login.add(QStringLiteral("secret"));
            login.addInt64(1);
            network.sendCommandToServer(QStringLiteral("OPLOGIN"), login);
        }
        if (event.type() == NetworkEvent::TypeChatServerNetworkEvent)
            ++events;
    });
    network.networkStateMachine()->setState(NetworkState::Connecting);
    if (!processEventsUntil([&] { return network.networkState() == NetworkState::LoggedIn; },
                            5000)) {
        state.SkipWithError("no login");
        qInstallMessageHandler(previous);
        return;
    }
    const QString text = QStringLiteral("MessageCreatedEvent 17 4711 1712345678 visitor "
                                        ".62.Hello, I would like to know whether my order has "
                                        "shipped yet. 1712345678901");
    for (auto _ : state) {
        const qint64 target = events + batch;
        for (int i = 0; i < batch; ++i)
            server.sendFrame(text);
        if (!processEventsUntil([&] { return events >= target; }, 10000)) {
            state.SkipWithError("events missing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_ServerEventsThroughTheStream)->Arg(100)->Arg(1000)->UseRealTime();

} // namespace

/*
 * Measures how fast one client connection turns a local chat server's stream into network events,
 * and how it copes with a flood. Server, connection and benchmark loop share this thread, so
 * nothing arrives unless processEventsUntil() turns the event loop. Each benchmark connects its
 * networkEvent listener first, then logs in, then sends frames and waits until the listener's
 * counter reaches the number sent. The first benchmark reports events per second; the second
 * reports order, queue length and peak memory.
 */
#include "args.h"
#include "chat_web_config.h"
#include "fake_chat_server.h"
#include "impl/network_impl.h"
#include "impl/network_state_machine.h"
#include "impl/network_unit.h"
#include "network_event.h"
#include "network_needs.h"
#include "process_memory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

using chat_service_sim::FakeChatServer;

namespace {

// The console's log sink drops debug lines below its threshold; so does this one.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QCoreApplication* application()
{
    // Static because QCoreApplication keeps references to argc and argv, which must outlive it.
    // The app itself is built on the first call and shared by later ones, as a process may hold
    // only one.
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
    // The base class is constructed before m_chatWebConfig is set, so the override below serves
    // calls made after construction.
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
    // The condition is tested before the deadline, so one that already holds returns true even
    // with a timeout of 0. Each turn handles pending events for at most about 10 ms, then tests
    // again.
    QDeadlineTimer deadline(timeoutMillis);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void answerLoginRequest(Network& network, const NetworkEvent& event)
{
    // Listeners pass every event here, so all but the login request must fall through untouched.
    if (event.type() != NetworkEvent::TypeAuthenticationRequiredNetworkEvent)
        return;
    Args login;
    login.add(QStringLiteral("acme"));
    login.add(QStringLiteral("ann"));
    login.add(QStringLiteral("secret"));
    login.addInt64(1);
    network.sendCommandToServer(QStringLiteral("OPLOGIN"), login);
}

// Connects; the network's listener must answer the login request.
bool logIn(DirectNetwork& network)
{
    // The login reply is sent from inside the wait below, when the listener runs; connect the
    // listener before calling this.
    network.networkStateMachine()->setState(NetworkState::Connecting);
    return processEventsUntil([&] { return network.networkState() == NetworkState::LoggedIn; },
                              5000);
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
        answerLoginRequest(network, event);
        if (event.type() == NetworkEvent::TypeChatServerNetworkEvent)
            ++events;
    });
    if (!logIn(network)) {
        state.SkipWithError("no login");
        qInstallMessageHandler(previous);
        return;
    }
    const QString text = QStringLiteral("MessageCreatedEvent 17 4711 1712345678 visitor "
                                        ".62.Hello, I would like to know whether my order has "
                                        "shipped yet. 1712345678901");
    for (auto _ : state) {
        // Counted from the current total, since events is never reset: with 300 events seen and a
        // batch of 100, the wait ends at 400.
        const qint64 target = events + batch;
        for (int i = 0; i < batch; ++i)
            server.sendFrame(text);
        if (!processEventsUntil([&] { return events >= target; }, 10000)) {
            state.SkipWithError("events missing");
            break;
        }
    }
    // Turns the time into events per second: 50 iterations of 100 count as 5000 items.
    state.SetItemsProcessed(state.iterations() * batch);
    qInstallMessageHandler(previous);
}
// Wall-clock time, because the rate must include waiting on the sockets and not just this thread's
// CPU time.
BENCHMARK(BM_ServerEventsThroughTheStream)->Arg(100)->Arg(1000)->UseRealTime();

// A server floods 28.6 MB of frames at once. The connection reads only as fast
// as it handles them: its queue stays bounded and the process's memory levels
// off at what the fake server itself holds (it keeps every frame until
// acknowledged).
void BM_FloodOfFrames(benchmark::State& state)
{
    application();
    const QtMessageHandler previous = qInstallMessageHandler(&discardMessage);
    FakeChatServer server(QStringLiteral("acme"));
    if (!server.listen()) {
        state.SkipWithError("the fake cannot listen");
        return;
    }
    server.setSessionRequest(FakeChatServer::SessionRequest::Plain);
    DirectNetwork network(server.chatWebConfig());
    qint64 events = 0;
    qint64 outOfOrder = 0;
    qsizetype maxQueued = 0;
    QObject::connect(&network, &Network::networkEvent, [&](const NetworkEvent& event) {
        answerLoginRequest(network, event);
        if (event.type() != NetworkEvent::TypeChatServerNetworkEvent)
            return;
        const auto& serverEvent = static_cast<const ChatServerNetworkEvent&>(event);
        // Events from the login must not be counted, or the counter would no longer match the
        // flood's own numbering.
        if (serverEvent.name() != QLatin1String("Flood"))
            return;
        // Flood frames carry transaction ids 0, 1, 2 and so on, so the count so far is the id
        // expected next. If id 5 were lost, 6 would arrive while events is 5, and it and the later
        // ones would count as out of order.
        if (serverEvent.transactionId() != events)
            ++outOfOrder;
        ++events;
        // Sampled as each flood event is handled, so the figure is the largest queue seen at those
        // moments.
        maxQueued = std::max(maxQueued, network.queuedJsCommandCount());
    });
    if (!logIn(network)) {
        state.SkipWithError("no login");
        qInstallMessageHandler(previous);
        return;
    }
    const QString filler(40, QLatin1Char('x'));
    const qint64 floodBytes = qint64(28.6 * 1000 * 1000);
    // The peak before the flood. It never falls within a process, so a benchmark run earlier may
    // already have raised it, and only growth beyond it shows in peakRssMB.
    const double residentBefore = processStatusMegabytes("VmHWM:");
    // Declared outside the loop because the counters below report it.
    qint64 frames = 0;
    for (auto _ : state) {
        // Written in pieces of about 1 MB, one after the other at once.
        qint64 sent = 0;
        QString piece;
        for (frames = 0; sent < floodBytes; ++frames) {
            const QString script = FakeChatServer::frameScript(
                network_core_impl::NetworkUnit::appendChecksum(QStringLiteral("%1 Flood %2 %3")
                                                                   .arg(1000000 + frames)
                                                                   .arg(frames)
                                                                   .arg(filler)));
            sent += script.size();
            piece += script;
            // A piece goes out once it reaches 1,000,000 characters, so 28.6 million make 28 full
            // pieces and a remainder, which is sent after the loop.
            if (piece.size() >= 1000 * 1000) {
                server.sendRaw(piece);
                piece.clear();
            }
        }
        if (!piece.isEmpty())
            server.sendRaw(piece);
        if (!processEventsUntil([&] { return events >= frames; }, 300000)) {
            state.SkipWithError("events missing");
            break;
        }
    }
    state.counters["frames"] = double(frames);
    state.counters["outOfOrder"] = double(outOfOrder);
    state.counters["maxQueued"] = double(maxQueued);
    state.counters["peakRssMB"] = processStatusMegabytes("VmHWM:");
    state.counters["rssBeforeMB"] = residentBefore;
    qInstallMessageHandler(previous);
}
// One iteration only: frames restarts at 0 on each pass while events keeps growing, so a second
// pass would find its wait already satisfied and its ids out of order.
BENCHMARK(BM_FloodOfFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

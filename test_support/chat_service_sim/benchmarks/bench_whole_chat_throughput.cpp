// How many server events one profile absorbs end to end (stream bytes on
// loopback to model events) and the longest stall of the GUI thread meanwhile.
// The simulated service runs on a thread of its own, so its writing does not
// count as the console's stall.
#include "acknowledgement_meter.h"
#include "args.h"
#include "chat_server_event_handler.h"
#include "controller.h"
#include "controller_needs.h"
#include "fake_chat_server.h"
#include "logged_network_access_manager.h"
#include "misc/heap_tuning.h"
#include "model.h"
#include "network.h"
#include "network_event.h"
#include "network_needs.h"
#include "process_memory.h"
#include "room.h"
#include "room_pool.h"
#include "simulated_chat_service.h"
#include "simulated_site_day.h"
#include "site_day_player.h"
#include "test_case/test_case_config.h"
#include "text_message_pool.h"
#include "time/clock.h"
#include "visitor_pool.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;
using chat_service_sim::SimulatedSiteDay;
using chat_service_sim::SiteDayPlayer;
using chat_service_sim::SiteLoad;

namespace {

class BenchNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() const override { return QStringLiteral("acme"); }
    bool isLoginInfoValid() const override { return true; }
    Version applicationVersion() const override { return Version(7, 2, 3, 0); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux-x64"); }
};

class BenchControllerNeeds : public ControllerNeeds
{
public:
    using ControllerNeeds::ControllerNeeds;
    QString companyLogin() const override { return QStringLiteral("acme"); }
    QString operatorLogin() const override { return QStringLiteral("ann"); }
    QString operatorPassword() const override { return QStringLiteral("pw"); }
    bool isShowAwayWhenInactive() const override { return false; }
    int showAwayWhenInactiveMinutes() const override { return 15; }
    bool isShowAwayWhenLogin() const override { return false; }
    bool isShowAwayWhenScreenSaverIsActive() const override { return false; }
    bool isShowAwayWhenSystemIsLocked() const override { return false; }
    void informUser(const QString&, const QString&) override {}
};

QString frame(const QString& name, qint64 transactionId, const QStringList& tokens)
{
    Args args;
    for (const QString& token : tokens)
        args.add(token);
    return name + ' ' + QString::number(transactionId) + ' ' + args.toArgsString();
}

// Runs until the condition holds or the time is up; true when it holds.
template <typename Condition>
bool spin(Condition condition, int limitMillis)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMillis)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The simulated service on a thread of its own, and one profile's connection,
// model, controller and event handler on the GUI thread, wired as the program
// wires them.
class ServiceAndConsole
{
public:
    // `setUp` runs on the service's thread once its chat server listens.
    explicit ServiceAndConsole(const std::function<void(SimulatedChatService*)>& setUp)
        : m_service(new SimulatedChatService(QStringLiteral("acme")))
    {
        m_serviceThread.start();
        m_service->moveToThread(&m_serviceThread);
        onServiceThread([&] {
            m_started = m_service->start(1);
            if (!m_started)
                return;
            m_service->chatServer()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
            setUp(m_service);
        });
        if (!m_started)
            return;
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText() +
                                            "\n[chat_server]\nallowPlainLogin=true\n");
        model = new Model(&m_context);
        network = Network::create(new BenchNetworkNeeds, &m_context);
        m_service->route(network->networkAccessManager());
        controller =
            Controller::create(new BenchControllerNeeds(model, network, nullptr), &m_context);
        handler = new ChatServerEventHandler(model, controller, network, &m_context);
        QObject::connect(network, &Network::networkEvent, handler, [this](const NetworkEvent& e) {
            if (e.type() == NetworkEvent::TypeChatServerNetworkEvent) {
                const auto& serverEvent = static_cast<const ChatServerNetworkEvent&>(e);
                handler->onChatServerEvent(serverEvent.name(), serverEvent.argsString());
            }
        });
    }

    ~ServiceAndConsole()
    {
        // The view context's order: whoever listens goes before what it listens to.
        delete handler;
        delete controller;
        delete network;
        delete model;
        onServiceThread([this] { delete m_service; });
        m_serviceThread.quit();
        m_serviceThread.wait();
        TestCaseConfig::instance()->setData(QString());
    }

    bool isStarted() const { return m_started; }
    FakeChatServer* chatServer() const { return m_service->chatServer(); }

    void onServiceThread(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(m_service, work, Qt::BlockingQueuedConnection);
    }
    // Queued also from the service's own thread: its loop turns in between.
    void onServiceThreadLater(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(m_service, work, Qt::QueuedConnection);
    }

    Model* model = nullptr;
    Network* network = nullptr;
    Controller* controller = nullptr;
    ChatServerEventHandler* handler = nullptr;

private:
    QThread m_serviceThread;
    SimulatedChatService* m_service;
    bool m_started = false;
    QObject m_context;
};

// The longest time between two turns of the GUI thread's event loop.
class StallMeter
{
public:
    StallMeter()
    {
        m_turn.setInterval(0);
        QObject::connect(&m_turn, &QTimer::timeout, [this] {
            m_longestNanos = std::max(m_longestNanos, m_sinceTurn.nsecsElapsed());
            m_sinceTurn.start();
        });
    }
    void start()
    {
        m_sinceTurn.start();
        m_turn.start();
    }
    void stop() { m_turn.stop(); }
    double longestMillis() const { return double(m_longestNanos) / 1e6; }

private:
    QTimer m_turn;
    QElapsedTimer m_sinceTurn;
    qint64 m_longestNanos = 0;
};

// Sends message frames `firstId`... to room 100, a batch per turn of the
// service's loop: it writes what it has between batches, as a live server
// streams events while they happen. All in one turn would hold every byte back
// until the last frame was made, and time the simulator before the console.
constexpr int framesPerServiceTurn = 100;

void sendMessageFrames(ServiceAndConsole& console, qint64 firstId, int count)
{
    console.onServiceThreadLater([&console, firstId, count] {
        FakeChatServer* server = console.chatServer();
        const int batch = std::min(count, framesPerServiceTurn);
        for (int i = 0; i < batch; ++i) {
            const qint64 id = firstId + i;
            server->sendFrame(frame("MessageCreatedEvent", 1000 + id,
                                    {QString::number(id), "100", "5000", "7001", "Guest", "1",
                                     QStringLiteral("Message %1 &amp; more").arg(id), "visitor", "",
                                     "", "0", "0", "", "1"}));
        }
        if (count > batch)
            sendMessageFrames(console, firstId + batch, count - batch);
    });
}

void BM_WholeChatThroughput(benchmark::State& state)
{
    const int eventCount = int(state.range(0));
    ServiceAndConsole console([](SimulatedChatService* service) {
        FakeChatServer* server = service->chatServer();
        server->setAnswerLogin(false);
        server->setFrameHandler([server](const ReceivedFrame& received) {
            if (received.command != QLatin1String("OPLOGIN"))
                return;
            server->sendFrame(
                frame("StartOperatorConsoleStateLoadingEvent", 1, {"501", "t", "1", "up", "9"}));
            server->sendFrame(
                frame("StartRoomStateLoadingEvent", 2, {"100", "Room", "", "regular", ""}));
            server->sendFrame(frame("EndRoomStateLoadingEvent", 3, {}));
            server->sendFrame(frame("EndOperatorConsoleStateLoadingEvent", 4, {}));
        });
    });
    if (!console.isStarted()) {
        state.SkipWithError("the simulated service cannot listen");
        return;
    }
    Model* model = console.model;
    console.network->connectToChatServer();
    if (!spin([&] { return model->isOperatorConsoleStateLoaded(); }, 10000)) {
        state.SkipWithError("no login");
        return;
    }
    TextMessagePool* pool = model->roomPool()->findRoomById(100)->textMessagePool();

    StallMeter stalls;
    qint64 nextMessageId = 0;
    double seconds = 0;
    for (auto _ : state) {
        const qint64 firstId = nextMessageId + 1;
        nextMessageId += eventCount;
        const qsizetype target = pool->textMessages().size() + eventCount;
        QElapsedTimer elapsed;
        elapsed.start();
        stalls.start();
        sendMessageFrames(console, firstId, eventCount);
        if (!spin([&] { return pool->textMessages().size() >= target; }, 60000)) {
            state.SkipWithError("events lost");
            break;
        }
        stalls.stop();
        seconds += elapsed.nsecsElapsed() / 1e9;
    }
    state.counters["events_per_second"] =
        benchmark::Counter(double(eventCount) * double(state.iterations()) / seconds);
    state.counters["longest_stall_ms"] = stalls.longestMillis();
}
BENCHMARK(BM_WholeChatThroughput)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A busy site in the load mode of the simulated service: rooms with long
// histories at login, thousands of visitors on the site (the visitor list is
// open), and steady message and page-view rates. Measures the login, then for
// a window of real time the frames the console acknowledged per second, how
// long each acknowledgement took, and the longest stall of the GUI thread.
// Arguments: rooms, messages per room at login, messages per second (page
// views come at twice that rate), seconds of the window. The growth of the
// resident set per message in the window is the model's share of what a
// message costs the console (there is no window here).
void BM_SiteDayUnderLoad(benchmark::State& state)
{
    const qint64 windowMillis = state.range(3) * 1000;
    SiteLoad load;
    load.rooms = int(state.range(0));
    load.historyPerRoom = int(state.range(1));
    load.messagesPerSecond = double(state.range(2));
    load.navigationsPerSecond = 2.0 * load.messagesPerSecond;
    const SimulatedSiteDay day(1, Clock::currentMSecsSinceEpoch(), 3000, windowMillis + 60000,
                               load);

    // Used on the service's thread only.
    chat_service_sim::AcknowledgementMeter meter;
    ServiceAndConsole console([&](SimulatedChatService* service) {
        FakeChatServer* server = service->chatServer();
        SiteDayPlayer::attach(day, server, service, [&meter](qint64 dataFrameId) {
            meter.onSent(dataFrameId, Clock::monotonicMillis());
        });
        QObject::connect(server, &FakeChatServer::acknowledgementReceived, service,
                         [&meter](qint64 dataFrameId) {
                             meter.onAcknowledged(dataFrameId, Clock::monotonicMillis());
                         });
    });
    if (!console.isStarted()) {
        state.SkipWithError("the simulated service cannot listen");
        return;
    }
    Model* model = console.model;
    model->visitorPool()->setVisitorMonitoringOn();
    const auto takeWindow = [&] {
        chat_service_sim::AcknowledgementMeter::Window window;
        console.onServiceThread([&] { window = meter.takeWindow(); });
        return window;
    };

    StallMeter stalls;
    for (auto _ : state) {
        QElapsedTimer login;
        login.start();
        console.network->connectToChatServer();
        if (!spin([&] { return model->isOperatorConsoleStateLoaded(); }, 120000)) {
            state.SkipWithError("no login");
            break;
        }
        state.counters["login_ms"] = double(login.elapsed());
        state.counters["rooms"] = double(model->roomPool()->rooms().size());
        // The login's own frames, and their acknowledgements (sent in batches
        // up to five seconds apart), are not part of the steady window.
        spin([] { return false; }, 6000);
        takeWindow();
        // Memory after 2 s and at the end of the window: what each event leaves
        // behind shows as growth between the two.
        constexpr int firstMillis = 2000;
        stalls.start();
        spin([] { return false; }, firstMillis);
        const double residentFirst = processStatusMegabytes("VmRSS:");
        spin([] { return false; }, int(windowMillis) - firstMillis);
        stalls.stop();
        const double residentLast = processStatusMegabytes("VmRSS:");
        state.counters["rss_2s_mb"] = residentFirst;
        state.counters["rss_last_mb"] = residentLast;
        const double messages =
            load.messagesPerSecond * double(windowMillis - firstMillis) / 1000.0;
        state.counters["rss_growth_kb_per_message"] =
            (residentLast - residentFirst) * 1024.0 / std::max(1.0, messages);
        const chat_service_sim::AcknowledgementMeter::Window window = takeWindow();
        state.counters["sent_per_second"] = double(window.sent) * 1000.0 / windowMillis;
        state.counters["acked_per_second"] = double(window.acknowledged) * 1000.0 / windowMillis;
        state.counters["waiting"] = double(window.waiting);
        state.counters["ack_median_ms"] = double(window.medianMillis);
        state.counters["ack_p99_ms"] = double(window.p99Millis);
        state.counters["ack_max_ms"] = double(window.maxMillis);
        state.counters["longest_stall_ms"] = stalls.longestMillis();
        state.counters["visitors"] = double(model->visitorPool()->visitors().size());
    }
}
BENCHMARK(BM_SiteDayUnderLoad)
    ->Args({200, 100, 50, 10})
    ->Args({200, 100, 50, 60})
    ->Args({1000, 200, 500, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // As the program's own start does.
    HeapTuning::keepLargeBlocksOnTheHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's logger writes elsewhere; printing every frame's debug line
    // to the terminal would measure the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// How many server events one profile absorbs end to end (stream bytes on
// loopback to model events) and the longest stall of the GUI thread meanwhile.
// The simulated service runs on a thread of its own, so its writing does not
// count as the console's stall.
#include "args.h"
#include "chat_server_event_handler.h"
#include "controller.h"
#include "controller_needs.h"
#include "fake_chat_server.h"
#include "logged_network_access_manager.h"
#include "model.h"
#include "network.h"
#include "network_event.h"
#include "network_needs.h"
#include "room.h"
#include "room_pool.h"
#include "simulated_chat_service.h"
#include "test_case/test_case_config.h"
#include "text_message_pool.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;

namespace {

// Fixed answers in place of a real profile. The account name is the same "acme" that the simulated
// service is created with.
class BenchNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() const override { return QStringLiteral("acme"); }
    bool isLoginInfoValid() const override { return true; }
    Version applicationVersion() const override { return Version(7, 2, 3, 0); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux-x64"); }
};

// Each away option is off, so none of these settings asks for a status change in the middle of a
// measurement.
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
    // Messages to the user are dropped, as nobody is there to read or close them.
    void informUser(const QString&, const QString&) override {}
};

// Builds one line as name, transaction id and arguments, separated by single spaces. The tokens go
// through Args, so they get the encoding that class gives them and callers pass plain text.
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
        // The condition is tested before the clock, so one that already holds succeeds even with
        // no time left. The limit can be overrun by the length of one round of event processing.
        if (timer.elapsed() > limitMillis)
            return false;
        // Does not wait when nothing is pending, so the loop keeps polling and notices the
        // condition soon after it becomes true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void BM_WholeChatThroughput(benchmark::State& state)
{
    const int eventCount = int(state.range(0));
    QThread serviceThread;
    serviceThread.start();
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    auto* service = new SimulatedChatService(QStringLiteral("acme"));
    service->moveToThread(&serviceThread);
    bool started = false;
    // Runs on the service's thread, so the objects made by start belong there. The blocking call
    // returns only when the lambda is done, which makes it sound to capture locals by reference
    // and to read "started" right after.
    QMetaObject::invokeMethod(
        service,
        [&] {
            started = service->start(1);
            FakeChatServer* server = service->chatServer();
            server->setSessionRequest(FakeChatServer::SessionRequest::Plain);
            server->setAnswerLogin(false);
            // Answers the login with the smallest state the run needs: a console state that holds
            // one room, number 100. Other commands get no reply from this handler.
            server->setFrameHandler([server](const ReceivedFrame& received) {
                if (received.command != QLatin1String("OPLOGIN"))
                    return;
                server->sendFrame(frame("StartOperatorConsoleStateLoadingEvent", 1,
                                        {"501", "t", "1", "up", "9"}));
                server->sendFrame(
                    frame("StartRoomStateLoadingEvent", 2, {"100", "Room", "", "regular", ""}));
                server->sendFrame(frame("EndRoomStateLoadingEvent", 3, {}));
                server->sendFrame(frame("EndOperatorConsoleStateLoadingEvent", 4, {}));
            });
        },
        Qt::BlockingQueuedConnection);
    if (!started) {
        state.SkipWithError("the simulated service cannot listen");
        return;
    }
    // Set before the network is created, so the connection made below can find the simulated
    // service's settings. Plain login is allowed to go with the plain session request chosen
    // above.
    TestCaseConfig::instance()->setData(service->testCaseOverrideText() +
                                        "\n[chat_server]\nallowPlainLogin=true\n");

    QObject context;
    auto* model = new Model(&context);
    Network* network = Network::create(new BenchNetworkNeeds, &context);
    service->route(network->networkAccessManager());
    Controller* controller =
        Controller::create(new BenchControllerNeeds(model, network, nullptr), &context);
    auto* handler = new ChatServerEventHandler(model, controller, network, &context);
    QObject::connect(network, &Network::networkEvent, handler, [&](const NetworkEvent& event) {
        // The type check comes first because the static_cast does no check of its own.
        if (event.type() == NetworkEvent::TypeChatServerNetworkEvent) {
            const auto& serverEvent = static_cast<const ChatServerNetworkEvent&>(event);
            handler->onChatServerEvent(serverEvent.name(), serverEvent.argsString());
        }
    });
    network->connectToChatServer();
    // The pool lookup below dereferences room 100 without a check, so it has to wait until the
    // state that brings this room is loaded.
    if (!spin([&] { return model->isOperatorConsoleStateLoaded(); }, 10000)) {
        state.SkipWithError("no login");
        return;
    }
    TextMessagePool* pool = model->roomPool()->findRoomById(100)->textMessagePool();

    // The longest time between two turns of the GUI thread's event loop.
    qint64 longestStallNanos = 0;
    QElapsedTimer sinceTurn;
    QTimer turn;
    turn.setInterval(0);
    // A timer with interval 0 fires once per turn of the event loop, so the gap between two
    // firings is the time the loop was busy. If handling a batch of frames takes 12 ms, the next
    // firing sees at least 12 ms.
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longestStallNanos = std::max(longestStallNanos, sinceTurn.nsecsElapsed());
        sinceTurn.start();
    });

    // Goes on counting across iterations so that no message id repeats: with 5000 events the
    // ranges are 1 to 5000, 5001 to 10000 and 10001 to 15000.
    qint64 nextMessageId = 0;
    double seconds = 0;
    for (auto _ : state) {
        const qint64 firstId = nextMessageId + 1;
        nextMessageId += eventCount;
        // Messages stay in the pool between iterations, so the goal is relative: a pool that
        // already holds 5000 must reach 10000.
        const qsizetype target = pool->textMessages().size() + eventCount;
        QElapsedTimer elapsed;
        elapsed.start();
        // Restarted here so that the time before this iteration is not taken for a stall.
        sinceTurn.start();
        turn.start();
        // Queued to the service's thread and not waited for, so the GUI thread reads while the
        // service is still writing. firstId is copied because it belongs to a single pass of the
        // loop.
        QMetaObject::invokeMethod(service, [&, firstId] {
            FakeChatServer* server = service->chatServer();
            for (int i = 0; i < eventCount; ++i) {
                const qint64 id = firstId + i;
                // The offset of 1000 keeps these transaction ids clear of 1 to 4, used during
                // login.
                server->sendFrame(frame("MessageCreatedEvent", 1000 + id,
                                        {QString::number(id), "100", "5000", "7001", "Guest", "1",
                                         QStringLiteral("Message %1 &amp; more").arg(id), "visitor",
                                         "", "", "0", "0", "", "1"}));
            }
        });
        if (!spin([&] { return pool->textMessages().size() >= target; }, 60000)) {
            state.SkipWithError("events lost");
            break;
        }
        turn.stop();
        seconds += elapsed.nsecsElapsed() / 1e9;
    }
    // A plain counter over the seconds summed above, so the library divides nothing further: 3
    // iterations of 5000 events in 1.5 s give 10000.
    state.counters["events_per_second"] =
        benchmark::Counter(double(eventCount) * double(state.iterations()) / seconds);
    state.counters["longest_stall_ms"] = double(longestStallNanos) / 1e6;

    // Goes from user to used: the handler holds plain pointers to the other three. Each object
    // leaves its parent when deleted, so "context" does not delete it again.
    delete handler;
    delete controller;
    delete network;
    delete model;
    // The service is deleted on its own thread, and before quit, since a blocking call to a thread
    // whose event loop has ended would never return.
    QMetaObject::invokeMethod(
        service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    serviceThread.quit();
    // A QThread must have finished before its object is destroyed at the end of this function.
    serviceThread.wait();
    // The override sits in a shared instance, so it is emptied for whatever runs next.
    TestCaseConfig::instance()->setData(QString());
}
BENCHMARK(BM_WholeChatThroughput)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QGuiApplication, which picks its platform plugin when constructed.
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

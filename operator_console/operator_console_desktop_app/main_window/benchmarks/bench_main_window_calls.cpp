// What one more incoming call costs the whole console window, at 100, 1,000
// and 2,000 rooms already open: the model's events reach the tabs, the room
// actions, the notification area, the tray and the visitor list. The figure
// should not grow with the rooms the account already holds.

#include "config.h"
#include "main_window.h"
#include "model.h"
#include "operator.h"
#include "operator_pool.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_talker.h"
#include "test_action_sets.h"
#include "text_message.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr qint64 myOperatorNumber = 1;
constexpr qint64 mySessionId = 10;
constexpr int otherOperators = 20;
constexpr qint64 startMillis = Q_INT64_C(1797424440000);

QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_main_window_calls";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir* home = nullptr;
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The window stores its settings: keep them out of the real account.
        home = new QTemporaryDir;
        qputenv("HOME", home->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home->path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (home->path() + QStringLiteral("/cache")).toUtf8());
        auto* created = new QApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereBench"));
        return created;
    }();
    return app;
}

// One logged-in account with its main window shown and `rooms` calls in it.
class BusyConsole
{
public:
    explicit BusyConsole(int rooms)
        : m_globalActions(nullptr)
    {
        static int count = 0;
        m_profileName = QStringLiteral("bench-%1").arg(++count);
        Profile* profile = Config::instance()->getOrCreateProfile(m_profileName);
        m_context = new ViewContext(profile, nullptr);
        m_context->setGlobalActions(&m_globalActions);
        Model* model = m_context->model();
        model->setOperatorConsoleIdentity(myOperatorNumber, mySessionId, QString(), QString(),
                                          false);
        QList<Operator> operators{operatorNumbered(myOperatorNumber, mySessionId)};
        for (int i = 0; i < otherOperators; ++i)
            operators.append(operatorNumbered(100 + i, 1000 + i));
        model->operatorPool()->setOperators(operators);
        m_window = MainWindow::create(m_context);
        m_context->setParent(m_window);
        m_window->resize(1280, 800);
        m_window->show();
        QCoreApplication::processEvents();
        model->onEndOperatorConsoleStateLoading();
        for (int i = 0; i < rooms; ++i)
            addCall();
    }

    ~BusyConsole()
    {
        delete m_window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Config::instance()->deleteProfile(m_profileName);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A visitor calls: the room comes, the visitor is in it and says hello.
    void addCall()
    {
        const qint64 roomId = ++m_lastRoomId;
        const qint64 visitorSessionId = 500000 + roomId;
        const QString nickName = QStringLiteral("Visitor %1").arg(roomId);
        Model* model = m_context->model();
        model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, nickName, QString(),
                                              RoomStatus::VisitorCalling, QString(), true);
        Room* room = model->roomPool()->findRoomById(roomId);
        room->setOnlineTalkers({RoomTalker(visitorSessionId, nickName, TalkerDetails(), true)});
        room->textMessagePool()->addTextMessage(TextMessage(
            roomId, roomId, 0, startMillis + roomId * 1000, 0, visitorSessionId, nickName, 0,
            QStringLiteral("Hello, is anybody there?"), QString(), TextMessageType::Visitor, 1));
        QCoreApplication::processEvents();
    }

private:
    static Operator operatorNumbered(qint64 number, qint64 sessionId)
    {
        const QString nick = QStringLiteral("op%1").arg(number);
        return Operator(number, sessionId, nick, nick, nick, nick + QStringLiteral("@example.com"),
                        QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online);
    }

    TestGlobalActions m_globalActions;
    QString m_profileName;
    ViewContext* m_context = nullptr;
    MainWindow* m_window = nullptr;
    qint64 m_lastRoomId = 0;
};

void BM_OneMoreIncomingCall(benchmark::State& state)
{
    application();
    BusyConsole console(int(state.range(0)));
    // On a shared machine the mean follows the neighbours' load; the median
    // of the calls follows the console.
    std::vector<double> millis;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        console.addCall();
        millis.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(millis.begin(), millis.end());
    state.counters["rooms"] = double(state.range(0));
    state.counters["median_ms"] = millis.at(millis.size() / 2);
}
// A fixed number of calls, so each size stays near its own.
BENCHMARK(BM_OneMoreIncomingCall)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace

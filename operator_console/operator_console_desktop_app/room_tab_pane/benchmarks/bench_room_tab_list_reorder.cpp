// What one arriving message costs a list of 200 chats with the new-messages
// ordering on: the list sorts its rooms again and moves the tab of the room
// that heard last to the top.

#include "impl/room_tab.h"
#include "impl/room_tab_list_widget.h"
#include "impl/room_tabs_ordering.h"

#include "config_sections.h"
#include "general_config.h"
#include "login_config.h"
#include "model.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "text_message_pane_config.h"
#include "text_message_pool.h"
#include "view_config.h"
#include "view_context.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

using room_tab_pane_impl::RoomTabListWidget;

namespace {

constexpr int roomCount = 200;
constexpr int messagesPerRoom = 20;
constexpr qint64 myOperatorNumber = 1;
constexpr qint64 startMillis = Q_INT64_C(1797424440000);

QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_room_tab_list_reorder";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

TextMessage message(qint64 id, qint64 roomId, qint64 minute, bool mine)
{
    return TextMessage(id, roomId, mine ? myOperatorNumber : 0, startMillis + minute * 60000, 0,
                       mine ? 10 : 99, mine ? QStringLiteral("Ann") : QStringLiteral("Greta"), 0,
                       QStringLiteral("message %1").arg(id), QString(),
                       mine ? TextMessageType::Operator : TextMessageType::Visitor, 1);
}

// A profile with the ordering on and 200 chats of 20 messages each, every
// other one the operator's, shown in one list.
class BusyChats
{
public:
    BusyChats()
        : m_profile(QString(),
                    ConfigSections({new GeneralConfig, new LoginConfig, new RoomTabPaneConfig,
                                    new TextMessagePaneConfig, new ViewConfig}))
        , m_context(&m_profile, nullptr)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(&m_profile);
        config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = true;
        config.saveTo(&m_profile);
        Model* model = m_context.model();
        model->setOperatorConsoleIdentity(myOperatorNumber, 10, QString(), QString(), false);
        for (qint64 roomId = 1; roomId <= roomCount; ++roomId) {
            model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker,
                                                  QStringLiteral("Visitor %1").arg(roomId),
                                                  QString(), RoomStatus::Regular, QString(), true);
            for (int i = 0; i < messagesPerRoom; ++i)
                addMessage(roomId, i % 2 == 0);
        }
        QCoreApplication::processEvents();
        m_window.resize(260, 800);
        auto* layout = new QVBoxLayout(&m_window);
        m_list = new RoomTabListWidget(&m_context, RoomRelationType::Talker, &m_window);
        layout->addWidget(m_list);
        m_window.show();
        QCoreApplication::processEvents();
    }

    void addMessage(qint64 roomId, bool mine)
    {
        ++m_lastId;
        m_context.model()->roomPool()->findRoomById(roomId)->textMessagePool()->addTextMessage(
            message(m_lastId, roomId, m_lastId, mine));
    }

    ViewContext* context() { return &m_context; }
    RoomTabListWidget* list() const { return m_list; }

private:
    Profile m_profile;
    ViewContext m_context;
    QWidget m_window;
    RoomTabListWidget* m_list;
    qint64 m_lastId = 0;
};

// A visitor writes in the room at the bottom of the list: the whole reaction
// of the list and of the tabs, with the tab's move to the top.
void BM_IncomingMessageReordersTwoHundredChats(benchmark::State& state)
{
    application();
    BusyChats chats;
    for (auto _ : state) {
        const qint64 bottom = chats.list()->tabs().constLast()->roomId();
        chats.addMessage(bottom, false);
    }
    state.counters["tabs"] = chats.list()->tabs().size();
}
BENCHMARK(BM_IncomingMessageReordersTwoHundredChats)->Unit(benchmark::kMillisecond);

// The order alone, as the list and the next-room shortcut work it out.
void BM_SortTwoHundredChats(benchmark::State& state)
{
    application();
    BusyChats chats;
    const QList<Room*> rooms =
        chats.context()->model()->roomPool()->roomsByRelationType(RoomRelationType::Talker);
    for (auto _ : state) {
        const QList<Room*> sorted =
            room_tab_pane_impl::sortRoomsWithNewIncomingMessagesAtTheTop(chats.context(), rooms);
        benchmark::DoNotOptimize(sorted.constData());
    }
}
BENCHMARK(BM_SortTwoHundredChats)->Unit(benchmark::kMicrosecond);

} // namespace

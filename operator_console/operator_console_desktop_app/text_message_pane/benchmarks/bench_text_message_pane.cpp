// What a busy room's message list costs: building the pane of a room of
// 2,000 messages until it is laid out, and taking in one more message, also
// in rooms of 100, 1,000 and 5,000 messages; and the record of a service
// message of deeply nested markup.

#include "text_message_pane.h"

#include "impl/text_message_content_widget.h"
#include "impl/text_message_widget_data.h"

#include "config_sections.h"
#include "general_config.h"
#include "login_config.h"
#include "model.h"
#include "profile.h"
#include "regional_config.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pane_config.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int messageCount = 2000;
constexpr qint64 roomId = 100;

QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_text_message_pane";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

TextMessage chatMessage(qint64 id)
{
    static const QString texts[] = {
        QStringLiteral("Hello, I have a question about my order."),
        QStringLiteral("Sure, what is the order number? You can also look at "
                       "www.quillmere.example/orders"),
        QStringLiteral("It is 4711. The parcel has not arrived yet and the tracking page "
                       "shows nothing since Monday."),
        QStringLiteral("Thanks \xF0\x9F\x98\x80"),
    };
    const bool visitor = id % 2 == 0;
    return TextMessage(
        id, roomId, visitor ? 77 : 1, 1'700'000'000'000 + id * 20'000, 0, visitor ? 770 : 10,
        visitor ? QStringLiteral("Visitor") : QStringLiteral("Ann"), 0, texts[id % 4], QString(),
        visitor ? TextMessageType::Visitor : TextMessageType::Operator, 1);
}

// One profile's context over the real (idle) connection with a room of
// 2,000 messages.
class BusyRoom
{
public:
    explicit BusyRoom(int messages = messageCount)
        : m_profile(QString(), ConfigSections({new GeneralConfig, new LoginConfig,
                                               new RegionalConfig, new TextMessagePaneConfig}))
        , m_context(&m_profile, nullptr)
    {
        RoomPool* rooms = m_context.model()->roomPool();
        rooms->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("Room"),
                                  QString(), RoomStatus::Regular, QString(), true);
        m_context.setCurrentRoomId(roomId);
        TextMessagePool* pool = rooms->findRoomById(roomId)->textMessagePool();
        for (qint64 id = 1; id <= messages; ++id)
            pool->addTextMessage(chatMessage(id));
        m_window.resize(600, 800);
        m_window.show();
    }

    ViewContext* context() { return &m_context; }
    QWidget* window() { return &m_window; }
    TextMessagePool* pool()
    {
        return m_context.model()->roomPool()->findRoomById(roomId)->textMessagePool();
    }

private:
    Profile m_profile;
    ViewContext m_context;
    QWidget m_window;
};

// Until the list is laid out and painted.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Takes a message out again, untimed, so that the room keeps its size.
void removeAgain(BusyRoom& room, qint64 id)
{
    room.pool()->removeTextMessageByTextMessageId(id);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TextMessagePane* shownPane(BusyRoom& room)
{
    TextMessagePane* pane = TextMessagePane::create(roomId, room.context(), room.window());
    pane->resize(room.window()->size());
    pane->show();
    settle();
    return pane;
}

void BM_BuildPaneOfTwoThousandMessages(benchmark::State& state)
{
    application();
    BusyRoom room;
    for (auto _ : state) {
        std::unique_ptr<TextMessagePane> pane(shownPane(room));
        state.PauseTiming();
        pane.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPaneOfTwoThousandMessages)->Unit(benchmark::kMillisecond);

void BM_AppendOneMessage(benchmark::State& state)
{
    application();
    BusyRoom room;
    std::unique_ptr<TextMessagePane> pane(shownPane(room));
    qint64 nextId = messageCount + 1;
    // The room grows by one message per run: 2,000 and a few more.
    for (auto _ : state) {
        room.pool()->addTextMessage(chatMessage(nextId++));
        settle();
    }
    state.counters["messages"] = double(nextId - 1);
}
BENCHMARK(BM_AppendOneMessage)->Unit(benchmark::kMillisecond);

// One new message in a shown room of 100, 1,000 or 5,000 messages, until it
// is laid out and painted: the cost should not grow with the room. Each
// message goes again before the next run, so the room keeps its size.
void BM_AddOneMessageToShownRoom(benchmark::State& state)
{
    application();
    const int messages = int(state.range(0));
    BusyRoom room(messages);
    std::unique_ptr<TextMessagePane> pane(shownPane(room));
    const qint64 id = messages + 1;
    for (auto _ : state) {
        room.pool()->addTextMessage(chatMessage(id));
        settle();
        state.PauseTiming();
        removeAgain(room, id);
        state.ResumeTiming();
    }
    state.counters["messages"] = messages;
}
BENCHMARK(BM_AddOneMessageToShownRoom)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// One visitor message of `kilobytes` of words into a shown room, until it is
// laid out and painted: the cost should grow with its size, no faster.
// Until the large message of `range(0)` KiB is laid out whole; its words
// run on in one paragraph, or a line ends every `range(1)` characters (1:
// nothing but line breaks). `longest_stall_ms` is the longest the window went
// without handling events meanwhile (taking the message in counts as one).
void BM_AddLargeMessageToShownRoom(benchmark::State& state)
{
    using text_message_pane_impl::TextMessageContentWidget;
    application();
    BusyRoom room(10);
    std::unique_ptr<TextMessagePane> pane(shownPane(room));
    const qsizetype size = state.range(0) * 1024;
    const qsizetype lineLength = state.range(1);
    QString text;
    text.reserve(size);
    if (lineLength == 1) {
        text.fill(QLatin1Char('\n'), size);
    } else {
        for (int word = 0; text.size() < size; ++word) {
            text += QStringLiteral("word%1 ").arg(word % 1000);
            if (lineLength > 0 && text.size() % lineLength < 8)
                text += QLatin1Char('\n');
        }
    }
    const qint64 id = 11;
    qint64 longestStall = 0;
    qint64 takingIn = 0;
    for (auto _ : state) {
        QElapsedTimer turn;
        turn.start();
        room.pool()->addTextMessage(TextMessage(id, roomId, 77, 1'700'000'000'000, 0, 770,
                                                QStringLiteral("Visitor"), 0, text, QString(),
                                                TextMessageType::Visitor, 1));
        longestStall = std::max(longestStall, turn.elapsed());
        takingIn = std::max(takingIn, turn.elapsed());
        const TextMessageContentWidget* content = nullptr;
        for (const QWidget* widget : pane->findChildren<QWidget*>()) {
            const auto* candidate = dynamic_cast<const TextMessageContentWidget*>(widget);
            if (candidate && candidate->data().m_text.size() >= size)
                content = candidate;
        }
        do {
            turn.restart();
            QCoreApplication::processEvents();
            longestStall = std::max(longestStall, turn.elapsed());
        } while (content && !content->isLaidOut());
        settle();
        state.PauseTiming();
        removeAgain(room, id);
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = double(longestStall);
    state.counters["taking_in_ms"] = double(takingIn);
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_AddLargeMessageToShownRoom)
    ->ArgsProduct({{64, 256, 1024, 3072}, {0}})
    ->ArgsProduct({{256, 1024}, {1, 80}})
    ->Unit(benchmark::kMillisecond);

// A service message of `count` unclosed nested elements around a word: its
// record (the plain text of the markup) is taken each time its widget is built.
void BM_ServiceMessageOfNestedMarkup(benchmark::State& state)
{
    application();
    BusyRoom room;
    const int count = int(state.range(0));
    const QString tag = state.range(1) == 0 ? QStringLiteral("<div>") : QStringLiteral("<b>");
    const QString markup = tag.repeated(count) + QStringLiteral("Visitor left the chat");
    const TextMessage message(1, roomId, 0, 1'700'000'000'000, 0, 0, QString(), 0, markup,
                              QString(), TextMessageType::System, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text_message_pane_impl::TextMessageWidgetData::fromTextMessage(
            room.context(), message));
    }
    state.SetLabel(state.range(1) == 0 ? "div" : "b");
    state.SetBytesProcessed(state.iterations() * markup.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ServiceMessageOfNestedMarkup)
    ->ArgsProduct({{10'000, 20'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

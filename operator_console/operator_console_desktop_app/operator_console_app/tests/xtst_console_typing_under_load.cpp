#include "console_road_fixture.h"
#include "generous_wait.h"

#include "impl/room_tab.h"
#include "impl/text_message_widget.h"

#include "args.h"
#include "model.h"
#include "model_event.h"
#include "room.h"
#include "room_pool.h"
#include "simulated_site_day.h"
#include "text_message.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSet>
#include <QTextCursor>

using namespace console_road;

namespace typing_under_load_test {

// A busy account: the operator's chat and 200 rooms with histories, into
// which the service keeps sending visitors' lines.
constexpr quint64 daySeed = 166;
constexpr int visitorCount = 20;
// Long enough that the load still runs when a slow machine's login is done.
constexpr int dayMinutes = 5;

chat_service_sim::SiteLoad siteLoad()
{
    chat_service_sim::SiteLoad load;
    load.rooms = 200;
    load.historyPerRoom = 2;
    load.messagesPerSecond = 50;
    load.navigationsPerSecond = 10;
    return load;
}

QStringList serviceArguments()
{
    const chat_service_sim::SiteLoad load = siteLoad();
    return {QStringLiteral("--seed"),
            QString::number(daySeed),
            QStringLiteral("--load"),
            QStringLiteral("--visitors"),
            QString::number(visitorCount),
            QStringLiteral("--rooms"),
            QString::number(load.rooms),
            QStringLiteral("--history"),
            QString::number(load.historyPerRoom),
            QStringLiteral("--message-rate"),
            QString::number(load.messagesPerSecond),
            QStringLiteral("--navigation-rate"),
            QString::number(load.navigationsPerSecond),
            QStringLiteral("--minutes"),
            QString::number(dayMinutes)};
}

// The day the service plays, made here from the same seed and load.
const chat_service_sim::SimulatedSiteDay& theDay()
{
    static const chat_service_sim::SimulatedSiteDay day(daySeed, 0, visitorCount,
                                                        dayMinutes * 60000, siteLoad());
    return day;
}

bool isLoadRoom(qint64 roomId)
{
    return roomId >= chat_service_sim::SimulatedSiteDay::loadRoomIdBase &&
           roomId < chat_service_sim::SimulatedSiteDay::loadRoomIdBase + siteLoad().rooms;
}

// A message the service sends into one of the load's rooms.
struct LoadMessage
{
    qint64 textMessageId = 0;
    qint64 roomId = 0;
};

QList<LoadMessage> loadMessagesOfTheDay()
{
    QList<LoadMessage> messages;
    for (const chat_service_sim::SimulatedEvent& event : theDay().events()) {
        Args args;
        LoadMessage message;
        if (event.name == QLatin1String("MessageCreatedEvent") &&
            args.loadFromArgsString(event.argsString) && args.getInt64(0, &message.textMessageId) &&
            args.getInt64(1, &message.roomId) && isLoadRoom(message.roomId))
            messages.append(message);
    }
    return messages;
}

// Long enough to span several of the service's sends; no emoticon codes,
// which the editor would show as pictures.
QString sentence()
{
    return QStringLiteral("Your lamp ships on Monday, and the spare bulbs come with it too.");
}

} // namespace typing_under_load_test

using namespace typing_under_load_test;
using text_message_pane_impl::TextMessageWidget;

// An operator writes in one room while the service sends messages into 200
// others: each key lands in the editor in order, the room on screen stays
// the operator's, and the message goes out once.
class ConsoleTypingUnderLoadTest : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleTypingUnderLoadTest(ConsoleRoad& road)
        : m_road(road)
    {
        // Thousands of frames pass through the console here: their debug
        // lines, several for each, would bury the test's own report.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

private slots:
    void initTestCase()
    {
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow(), generousWaitMs);
        m_window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window, generousWaitMs));
        QVERIFY(m_road.choosePalette(m_window));
        QVERIFY2(ConsoleRoad::waitForLogin(m_window, 3 * generousWaitMs),
                 qPrintable(shownTexts(m_window)));
        // Every room of the load, with its history, is in before the test counts.
        QTRY_VERIFY_WITH_TIMEOUT(loadRoomsHeld() == siteLoad().rooms, generousWaitMs);
        qInfo("logged in to %d rooms in %lld ms", loadRoomsHeld(), clock.elapsed());
    }

    void typeWhileOtherRoomsReceive()
    {
        ViewContext* context = m_window->viewContext();
        RoomPool* rooms = context->model()->roomPool();
        const qint64 roomA = chat_service_sim::SimulatedSiteDay::runningRoomIdValue;
        QVERIFY(rooms->findRoomById(roomA));

        // Room A on screen, its editor focused as the operator's click leaves it.
        room_tab_pane_impl::RoomTab* tab =
            visibleWidgets<room_tab_pane_impl::RoomTab>(
                m_window,
                [&](room_tab_pane_impl::RoomTab* each) { return each->roomId() == roomA; })
                .value(0);
        QVERIFY(tab);
        click(tab);
        QTRY_COMPARE(context->currentRoomId(), roomA);
        // The room's views stay as they are while other rooms change.
        QPointer<QTextEdit> editor;
        QTRY_VERIFY((editor = messageEditor(m_window)));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window, generousWaitMs));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), editor.data());
        QVERIFY(editor->toPlainText().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(showsOnlyItsOwnNewest(roomA), generousWaitMs);

        // The messages that come into other rooms from now on.
        int received = 0;
        QSet<qint64> receivingRooms;
        QObject watch;
        connect(context->model(), &Model::modelEvent, &watch, [&](const ModelEvent& event) {
            if (event.type() != ModelEventType::TextMessageCreated)
                return;
            const qint64 roomId = static_cast<const TextMessageCreatedModelEvent&>(event).roomId();
            if (isLoadRoom(roomId)) {
                ++received;
                receivingRooms.insert(roomId);
            }
        });

        // Key by key to whatever has the focus, as a keyboard does; between
        // two keys the service's next messages are handled.
        constexpr int messagesPerKey = 4;
        QElapsedTimer clock;
        clock.start();
        const QString typed = sentence();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const int due = int(i + 1) * messagesPerKey;
            QVERIFY2(
                QTest::qWaitFor([&] { return received >= due; }, generousWaitMs),
                qPrintable(
                    QStringLiteral("%1 messages came before key %2").arg(received).arg(i + 1)));
            QCoreApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, qPrintable(QStringLiteral("no focus before key %1").arg(i + 1)));
            QTest::keyClicks(focused, QString(typed[i]));
        }
        qInfo("typed %lld keys in %lld ms while %d messages came into %lld rooms",
              qint64(typed.size()), clock.elapsed(), received, qint64(receivingRooms.size()));
        QVERIFY2(receivingRooms.size() >= siteLoad().rooms / 4, "the messages went to many rooms");

        // Every key in order, the cursor after the last, the focus kept.
        QVERIFY2(editor, "the editor was made anew");
        QCOMPARE(editor->toPlainText(), typed);
        QVERIFY(editor->textCursor().atEnd());
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QCOMPARE(context->draft(roomA), typed);
        QCOMPARE(context->currentRoomId(), roomA);
        // The room's own newest message may have come with the last keys.
        QTRY_VERIFY2_WITH_TIMEOUT(showsOnlyItsOwnNewest(roomA), qPrintable(shownRoomIds()),
                                  generousWaitMs);
        QCOMPARE(missingLoadMessages(), QString());
        savePicture(QStringLiteral("typed"));

        // Sent with Enter: the service gets it once, the room shows it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!sentToService(roomA, typed).isEmpty(), generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(showsOnlyItsOwnNewest(roomA) &&
                                     shownMessages(m_window).constLast()->data().m_textMessageId ==
                                         serverMessageWithText(roomA, typed),
                                 generousWaitMs);
        QCOMPARE(sentToService(roomA, typed).size(), 1);
        QVERIFY2(editor, "the editor was made anew");
        QVERIFY(editor->toPlainText().isEmpty());
        QCOMPARE(context->draft(roomA), QString());
        QCOMPARE(QApplication::focusWidget(), editor.data());
        savePicture(QStringLiteral("sent"));
    }

    void cleanupTestCase() { QVERIFY(exitThroughFileMenu(m_window)); }

private:
    int loadRoomsHeld() const
    {
        int held = 0;
        const RoomPool* rooms = m_window->viewContext()->model()->roomPool();
        for (qint64 r = 0; r < siteLoad().rooms; ++r) {
            const Room* room =
                rooms->findRoomById(chat_service_sim::SimulatedSiteDay::loadRoomIdBase + r);
            if (room && room->textMessagePool()->textMessages().size() >= siteLoad().historyPerRoom)
                ++held;
        }
        return held;
    }

    // The room's messages on screen, none of another room, down to its newest.
    bool showsOnlyItsOwnNewest(qint64 roomId) const
    {
        const QList<TextMessageWidget*> shown = shownMessages(m_window);
        const Room* room = m_window->viewContext()->model()->roomPool()->findRoomById(roomId);
        if (shown.isEmpty() || !room)
            return false;
        const TextMessagePool* pool = room->textMessagePool();
        for (TextMessageWidget* message : shown) {
            if (message->roomId() != roomId ||
                pool->findTextMessageById(message->data().m_textMessageId).isNull())
                return false;
        }
        return shown.constLast()->data().m_textMessageId == pool->textMessageIds().constLast();
    }

    QString shownRoomIds() const
    {
        QStringList ids;
        for (TextMessageWidget* message : shownMessages(m_window))
            ids.append(QStringLiteral("%1/%2")
                           .arg(message->roomId())
                           .arg(message->data().m_textMessageId));
        return ids.join(QLatin1Char(' '));
    }

    // Each message the service sent into the load's rooms up to the newest
    // the model holds, looked for in its room; what is missing, or empty.
    QString missingLoadMessages() const
    {
        const RoomPool* rooms = m_window->viewContext()->model()->roomPool();
        qint64 newestHeld = 0;
        for (qint64 r = 0; r < siteLoad().rooms; ++r) {
            const Room* room =
                rooms->findRoomById(chat_service_sim::SimulatedSiteDay::loadRoomIdBase + r);
            if (room && !room->textMessagePool()->textMessageIds().isEmpty())
                newestHeld =
                    qMax(newestHeld, room->textMessagePool()->textMessageIds().constLast());
        }
        QStringList missing;
        int looked = 0;
        for (const LoadMessage& message : loadMessagesOfTheDay()) {
            if (message.textMessageId > newestHeld)
                break;
            ++looked;
            const Room* room = rooms->findRoomById(message.roomId);
            if (!room ||
                room->textMessagePool()->findTextMessageById(message.textMessageId).isNull())
                missing.append(
                    QStringLiteral("%1 in %2").arg(message.textMessageId).arg(message.roomId));
        }
        if (looked < siteLoad().rooms * siteLoad().historyPerRoom)
            missing.append(QStringLiteral("only %1 looked for").arg(looked));
        return missing.join(QStringLiteral(", "));
    }

    // The MESSAGE commands the service received for the room with that text.
    QList<ReceivedCommand> sentToService(qint64 roomId, const QString& text) const
    {
        QList<ReceivedCommand> sent = m_road.service()->receivedCommands(QStringLiteral("MESSAGE"));
        sent.removeIf([&](const ReceivedCommand& command) {
            qint64 commandRoomId = 0;
            QString commandText;
            return !command.args.getInt64(0, &commandRoomId) || commandRoomId != roomId ||
                   !command.args.getString(2, &commandText) || commandText != text;
        });
        return sent;
    }

    // The id of the room's message with that text as the service sent it
    // back; 0 while there is none.
    qint64 serverMessageWithText(qint64 roomId, const QString& text) const
    {
        const Room* room = m_window->viewContext()->model()->roomPool()->findRoomById(roomId);
        if (!room)
            return 0;
        for (const TextMessage& message : room->textMessagePool()->textMessages())
            if (message.text() == text)
                return message.textMessageId();
        return 0;
    }

    void savePicture(const QString& name) const
    {
        const QString file = m_road.pictureName(QStringLiteral("console_typing_under_load"), name);
        QCOMPARE(ConsoleRoad::saveWindowPicture(m_window.data(), file), QString());
    }

    ConsoleRoad& m_road;
    QPointer<MainWindow> m_window;
};

int main(int argc, char** argv)
{
    return runConsoleRoadTest<ConsoleTypingUnderLoadTest>(argc, argv, serviceArguments());
}
#include "xtst_console_typing_under_load.moc"

/*
 * Checks when the server is told that the operator is typing in a room. The first key sends
 * "TYPING 77 1", which is repeated after more than 25 seconds while keys keep coming; "TYPING 77
 * 0" follows after more than two seconds without a key, or at once when a message is sent. A
 * manager held by the room keeps this state and looks at it in its onService() step. Tests move a
 * manual clock and run that step by hand, so the clock has to be advanced before service() is
 * called.
 */
#include "impl/controller_impl.h"
#include "impl/typing_manager.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"

#include "controller_test_case.h"
#include "manual_clock.h"
#include "message_recorder.h"

#include <QTest>
#include <QTimer>

using controller_impl::TypingManager;

namespace {

// The expected commands spell this id out as 77, so both have to change together.
constexpr qint64 roomId = 77;

} // namespace

class TypingManagerTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    // The room exists before the login, and whatever the set-up sent is cleared, so each test
    // starts with an empty list.
    void init()
    {
        ControllerTestCase::init();
        m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", "",
                                                RoomStatus::Regular, "", true);
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
    }

    void oneKeyStroke()
    {
        m_controller->notifyTyping(roomId);
        QCOMPARE(m_network->sent(), QStringList{"TYPING 77 1"});
        QStringList atSecond;
        // The fourth second is there to show that the end is sent once and not again at the next
        // tick.
        for (int second = 1; second <= 4; ++second) {
            m_clock->advance(1000);
            service();
            atSecond.append(QString::number(m_network->sent().size()));
        }
        // Two seconds are not yet "more than two"; the tick at three ends it.
        QCOMPARE(atSecond, (QStringList{"1", "1", "2", "2"}));
        QCOMPARE(m_network->sent().constLast(), QStringLiteral("TYPING 77 0"));
    }

    void keysEverySecondForAMinute()
    {
        for (int second = 0; second < 60; ++second) {
            m_controller->notifyTyping(roomId);
            m_clock->advance(1000);
            service();
        }
        // Keys fall at 0 to 59 seconds and the last tick is at 60: one notice for the first key
        // and two repeats.
        QCOMPARE(m_network->sent(), QStringList(3, "TYPING 77 1"));
        // The repeats come after more than 25 s and more than 50 s.
        m_network->clearCommands();
        // The last key was at 59 seconds, so this tick at 62 sees three seconds of silence.
        m_clock->advance(2000);
        service();
        QCOMPARE(m_network->sent(), QStringList{"TYPING 77 0"});
    }

    void repeatsAfterMoreThanTwentyFiveSeconds()
    {
        m_controller->notifyTyping(roomId);
        // A key each second keeps the two-second limit from ending the typing. At exactly 25
        // seconds no repeat is due yet; the step to 26 exceeds the limit.
        for (int second = 1; second <= 25; ++second) {
            m_clock->advance(1000);
            m_controller->notifyTyping(roomId);
            service();
        }
        QCOMPARE(m_network->sent().size(), 1);
        m_clock->advance(1000);
        m_controller->notifyTyping(roomId);
        service();
        QCOMPARE(m_network->sent(), QStringList(2, "TYPING 77 1"));
    }

    // A step of the system clock neither holds the notice nor stops its repeats.
    void systemClockStepsAreIgnored()
    {
        m_controller->notifyTyping(roomId);
        m_clock->setUtc(m_clock->currentDateTimeUtc().addSecs(-3600));
        for (int second = 1; second <= 26; ++second) {
            // Only the monotonic time moves in this loop. Measured by the system clock, the time
            // since the first notice would be about minus one hour, and the repeat at 26 seconds
            // would not come.
            m_clock->setMonotonic(m_clock->monotonicMillis() + 1000);
            m_controller->notifyTyping(roomId);
            service();
        }
        QCOMPARE(m_network->sent(), QStringList(2, "TYPING 77 1"));
        m_clock->setUtc(m_clock->currentDateTimeUtc().addSecs(-3600));
        m_clock->setMonotonic(m_clock->monotonicMillis() + 3000);
        service();
        QCOMPARE(m_network->sent().constLast(), QStringLiteral("TYPING 77 0"));
    }

    void sendingAMessageEndsTyping()
    {
        m_controller->sendTextMessageToChatServer("", roomId); // not typing: nothing
        QVERIFY(m_network->sent().isEmpty());
        m_controller->notifyTyping(roomId);
        m_controller->sendTextMessageToChatServer("", roomId); // nothing to send, still ends it
        QCOMPARE(m_network->sent(), (QStringList{"TYPING 77 1", "TYPING 77 0"}));
        // Five silent seconds would bring another "TYPING 77 0" if sending had not already ended
        // the typing.
        m_clock->advance(5000);
        service();
        QCOMPARE(m_network->sent().size(), 2);
    }

    void nothingForTheProactiveRoom()
    {
        m_model->roomPool()->startProactiveChat(5);
        const qint64 proactive = Room::proactiveRoomId;
        m_controller->notifyTyping(proactive);
        // Half a minute is past both the two-second end and the 25-second repeat, so neither may
        // be sent.
        m_clock->advance(30000);
        tick(typingManager(proactive), "onService");
        m_controller->sendTextMessageToChatServer("", proactive);
        QVERIFY(m_network->sent().isEmpty());
    }

    void unknownRoomIsIgnoredSilently()
    {
        // Has to exist before the call, so that a warning logged by it would be counted.
        MessageRecorder messages;
        m_controller->notifyTyping(404);
        QVERIFY(m_network->sent().isEmpty());
        QCOMPARE(messages.count(), 0);
    }

    void oneManagerPerRoomAndItsTimer()
    {
        Room* room = m_model->roomPool()->findRoomById(roomId);
        TypingManager* first = TypingManager::getOrCreateInstance(m_needs, room);
        QCOMPARE(TypingManager::getOrCreateInstance(m_needs, room), first);
        QCOMPARE(first->objectName(), QStringLiteral("TypingManager"));
        // With the room as its parent the manager lives as long as the room. The object name
        // matters too: typingManager() below searches for it.
        QCOMPARE(first->parent(), room);
        const QTimer* timer = first->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }

    void roomOutlivingTheControllerStaysQuiet()
    {
        m_controller->notifyTyping(roomId);
        // The pointer outlasts the reset, because the manager is a child of the room, which the
        // model keeps, and not of the controller.
        QObject* manager = typingManager(roomId);
        m_controller.reset(); // the needs go with it
        m_clock->advance(5000);
        // After five silent seconds this step would otherwise send "TYPING 77 0"; with the needs
        // gone it must send nothing.
        tick(manager, "onService");
        QCOMPARE(m_network->sent(), QStringList{"TYPING 77 1"});
    }

private:
    QObject* typingManager(qint64 id)
    {
        return m_model->roomPool()->findRoomById(id)->findChild<QObject*>("TypingManager");
    }
    void service() { tick(typingManager(roomId), "onService"); }
};

QTEST_GUILESS_MAIN(TypingManagerTest)
#include "tst_typing_manager.moc"

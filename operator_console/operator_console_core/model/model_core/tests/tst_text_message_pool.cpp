/*
 * Tests the message pool of a single room: order by id, repeated and unknown ids, updates,
 * removal, and the room's count of new incoming messages. init() gives the console an identity,
 * creates one room whose state is not loaded yet, and takes the message pool from that room. The
 * tests then add messages with chosen ids, senders and types, and check the pool, the room's
 * counter and the recorded events. Whether a message counts as new depends on the room being
 * loaded and on the sender's session, so the order of calls matters.
 */
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"

#include "message_recorder.h"
#include "model_fixtures.h"
#include "model_test_case.h"

#include <QTest>

using ModelFixtures::textMessage;

namespace {

// init() creates the room under this id, and the removal test expects it back in the deletion
// event.
constexpr qint64 poolRoomId = 100;
// The session id given to the console in init(). An operator message with this sender is the
// console's own.
constexpr qint64 mySessionId = 10;

} // namespace

class TextMessagePoolTest : public ModelTestCase
{
    Q_OBJECT

private slots:
    // The room must exist before its pool can be fetched. It is created unloaded so that each test
    // decides when counting begins, and the recorder is cleared last to drop the events of the
    // set-up.
    void init()
    {
        ModelTestCase::init();
        m_model->setOperatorConsoleIdentity(1, mySessionId, "", "", false);
        m_model->roomPool()->createOrUpdateRoom(poolRoomId, RoomRelationType::Talker, "Room", "",
                                                RoomStatus::Regular, "", false);
        m_room = m_model->roomPool()->findRoomById(poolRoomId);
        m_pool = m_room->textMessagePool();
        m_recorder->clear();
    }

    void messagesAreKeptInIdOrder()
    {
        for (qint64 id : {7, 5, 9})
            m_pool->addTextMessage(textMessage(id, 500));
        QCOMPARE(m_pool->textMessageIds(), (QList<qint64>{5, 7, 9}));
        QCOMPARE(m_recorder->shortNames(), QStringList(3, "TextMessageCreated"));
    }

    void repeatedIdIsIgnored()
    {
        // Loaded first so that the message counts as new. The counter then stands at 1, and a
        // repeat counted by mistake would make it 2.
        m_room->setRoomStateLoaded();
        m_pool->addTextMessage(textMessage(5, 500));
        m_recorder->clear();
        MessageRecorder messages;
        // Another sender under the same id: finding 500 afterwards shows that the first message
        // was not replaced.
        TextMessage again = textMessage(5, 600);
        m_pool->addTextMessage(again);
        QVERIFY(m_recorder->names().isEmpty());
        QCOMPARE(messages.count(), 0);
        QCOMPARE(m_pool->findTextMessageById(5).senderSessionId(), 500);
        QCOMPARE(m_room->newIncomingMessagesCount(), 1);
    }

    // Message 1 comes before the room is loaded and is not counted, 2 is from a visitor and
    // counts, 3 is from this console and does not, 4 is from another operator and does. That makes
    // 2 new messages out of 4 stored.
    void newIncomingCountWaitsForTheRoomStateAndSkipsMyOwn()
    {
        m_pool->addTextMessage(textMessage(1, 500)); // history of the room state
        QCOMPARE(m_room->newIncomingMessagesCount(), 0);
        m_room->setRoomStateLoaded();
        m_pool->addTextMessage(textMessage(2, 500));
        m_pool->addTextMessage(textMessage(3, mySessionId, TextMessageType::Operator));
        m_pool->addTextMessage(textMessage(4, 20, TextMessageType::Operator));
        QCOMPARE(m_room->newIncomingMessagesCount(), 2);
        QCOMPARE(m_pool->textMessageIds().size(), 4);
        m_room->resetNewIncomingMessagesCount();
        QCOMPARE(m_room->newIncomingMessagesCount(), 0);
    }

    // The message names room 999 but is added to the pool of room 100. It is stored and announced
    // there, and the failed room lookup is only logged.
    void messageOfAnUnknownRoomIsStoredAndLogged()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Room not found by roomId= 999");
        m_pool->addTextMessage(textMessage(1, 500, TextMessageType::Visitor, 999));
        QCOMPARE(m_pool->textMessageIds(), QList<qint64>{1});
        QCOMPARE(m_recorder->shortNames(), QStringList{"TextMessageCreated"});
    }

    void updateInPlace()
    {
        for (qint64 id : {1, 2, 3})
            m_pool->addTextMessage(textMessage(id, 500));
        m_recorder->clear();
        // Has the id of a stored message, so the update replaces its text and update value while
        // its place in the order stays.
        const TextMessage edited(2, poolRoomId, 7, 1002, 5000, 500, "Sender", 0, "edited", "",
                                 TextMessageType::Visitor, 9);
        m_pool->updateTextMessage(edited);
        QCOMPARE(m_pool->findTextMessageById(2).text(), QStringLiteral("edited"));
        QCOMPARE(m_pool->findTextMessageById(2).updateValue(), 9);
        QCOMPARE(m_pool->textMessageIds(), (QList<qint64>{1, 2, 3}));
        QCOMPARE(m_recorder->shortNames(), QStringList{"TextMessageUpdated"});
    }

    void removeKeepsTheOthersInOrder()
    {
        for (qint64 id : {1, 2, 3})
            m_pool->addTextMessage(textMessage(id, 500));
        m_recorder->clear();
        qint64 removedRoom = 0;
        m_recorder->setInspector([&](const ModelEvent& event) {
            // The deletion is the only event expected while this inspector is set, hence no type
            // check.
            removedRoom = static_cast<const TextMessageDeletedModelEvent&>(event).roomId();
        });
        m_pool->removeTextMessageByTextMessageId(1);
        QCOMPARE(m_pool->textMessageIds(), (QList<qint64>{2, 3}));
        QCOMPARE(m_recorder->shortNames(), QStringList{"TextMessageDeleted"});
        QCOMPARE(removedRoom, poolRoomId);
    }

    void unknownIdsAreLoggedAtDebugLevel()
    {
        QTest::ignoreMessage(QtDebugMsg, "TextMessage not found by textMessageId: 8");
        // An update for an unknown id does not insert the message. Like the removal below, it has
        // no effect beyond a debug line.
        m_pool->updateTextMessage(textMessage(8, 500));
        QTest::ignoreMessage(QtDebugMsg, "TextMessage not found by textMessageId: 9");
        m_pool->removeTextMessageByTextMessageId(9);
        QVERIFY(m_recorder->names().isEmpty());
        QVERIFY(m_pool->findTextMessageById(8).isNull());
    }

    // An empty pool gives a null message. With system messages 2 and 3 at the end, the search has
    // to step back over both of them to reach 1.
    void lastMessageSkipsTheServicesOwn()
    {
        QVERIFY(m_pool->lastTextMessage().isNull());
        m_pool->addTextMessage(textMessage(1, 500, TextMessageType::Visitor));
        m_pool->addTextMessage(textMessage(2, -1, TextMessageType::System));
        m_pool->addTextMessage(textMessage(3, -1, TextMessageType::System));
        QCOMPARE(m_pool->lastTextMessage().textMessageId(), 1);
    }

private:
    // Both pointers lead into the current model and are set again by init() for each test.
    Room* m_room = nullptr;
    TextMessagePool* m_pool = nullptr;
};

QTEST_GUILESS_MAIN(TextMessagePoolTest)
#include "tst_text_message_pool.moc"

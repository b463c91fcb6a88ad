/*
 * Runs the sync code through a controller, a model and a fake network and checks the "ASK_SYNC"
 * and "SYNC" commands that come out. A test fills rooms through the pool, then either runs one
 * digest step, which sends a sum for the rooms in the pool, or hands the controller a sync event
 * with room ids, which is answered with the lists behind those sums. Ids travel as the first id
 * followed by offsets from it, and the update values as a second list. Both outputs must agree: a
 * room's digest is the wrapping 64-bit sum of its two lists.
 */
#include "args.h"
#include "impl/controller_impl.h"
#include "impl/sync_manager.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "controller_test_case.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

using controller_impl::SyncManager;

namespace {

// Only the ids and the update value matter to the digest; the other fields are filler.
TextMessage message(qint64 roomId, qint64 id, qint64 updateValue)
{
    return TextMessage(id, roomId, 1, 0, 0, 500, "Visitor", 0, "hi", QString(),
                       TextMessageType::Visitor, updateValue);
}

// The one argument of a "SYNC", read back into its inner list.
QStringList innerOf(const Args& outer)
{
    QString argsString;
    // The markers match no token list a test expects, so a malformed command shows up as a
    // readable difference in the comparison.
    if (outer.size() != 1 || !outer.getString(0, &argsString))
        return {"<not one argument>"};
    Args inner;
    if (!inner.loadFromArgsString(argsString))
        return {"<unreadable>"};
    QStringList tokens;
    for (int i = 0; i < inner.size(); ++i) {
        QString token;
        inner.getString(i, &token);
        tokens.append(token);
    }
    return tokens;
}

} // namespace

class SyncManagerTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. The commands are cleared after the login, so
    // that a test can compare the whole of what was sent.
    void init()
    {
        ControllerTestCase::init();
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
    }

    void workedExample()
    {
        // The ids become 100, 105 - 100 = 5 and 110 - 100 = 10, the update values stay 0, 2 and 0.
        // The digest is 100 + 5 + 10 + 0 + 2 + 0 = 117.
        addRoom(7, {{100, 0}, {105, 2}, {110, 0}});
        digestStep();
        QCOMPARE(m_network->sent(), QStringList{"ASK_SYNC 7,117"});

        m_network->clearCommands();
        m_controller->onSyncEvent({7});
        QCOMPARE(m_network->commands().size(), 1);
        const FakeNetwork::Command& sync = m_network->commands().at(0);
        QCOMPARE(sync.name, QStringLiteral("SYNC"));
        QCOMPARE(innerOf(sync.args), (QStringList{"1", "7", "100,5,10", "0,2,0"}));
        QString single;
        sync.args.getString(0, &single);
        // The inner list "1 7 100,5,10 0,2,0" has 18 characters, and this length stands between
        // dots before the argument in the text that is sent.
        QCOMPARE(single.size(), 18);
        QCOMPARE(m_network->sent(), QStringList{"SYNC .18.1 7 100,5,10 0,2,0"});
    }

    void digestsInPoolOrder()
    {
        addRoom(12, {{42, 3}});
        addRoom(15, {});
        m_model->roomPool()->startProactiveChat(99);
        digestStep();
        // Room 12 gives 42 + 3 = 45. Rooms without messages are not left out: room 15 and the
        // proactive room, whose id is the largest qint64, go with a digest of 0.
        QCOMPARE(m_network->sent(), QStringList{"ASK_SYNC 12,45,15,0,9223372036854775807,0"});
    }

    void nothingWithoutRooms()
    {
        digestStep();
        QVERIFY(m_network->sent().isEmpty());
    }

    void syncSkipsUnknownRoomsAndRepeats()
    {
        addRoom(15, {});
        addRoom(16, {{7, 1}});
        m_controller->onSyncEvent({404, 15, 16, 15});
        // The answer starts with the number of rooms, then has the id, the id list and the value
        // list of each. Room 404 is not counted and the second 15 is dropped, which leaves 2. The
        // empty room keeps its place with two empty tokens, without which the reader would take
        // the next room's id for a list.
        QCOMPARE(innerOf(m_network->commands().at(0).args),
                 (QStringList{"2", "15", "", "", "16", "7", "1"}));
        m_network->clearCommands();
        m_controller->onSyncEvent({404});
        // With no known room left an answer still goes out, holding just the count 0.
        QCOMPARE(innerOf(m_network->commands().at(0).args), QStringList{"0"});
    }

    // A server naming one room over and over gets its lists once.
    void roomNamedAThousandTimesGoesOnce()
    {
        addRoom(15, {{100, 0}, {105, 2}});
        m_controller->onSyncEvent(QList<qint64>(1000, 15));
        QCOMPARE(innerOf(m_network->commands().at(0).args),
                 (QStringList{"1", "15", "100,5", "0,2"}));
    }

    void sumsWrapInSixtyFourBits()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        // The second offset is max - (-max) = 2^64 - 2, which reads as -2 in 64 bits. The whole
        // sum is then -max - 2 + max + 5 = 3.
        addRoom(3, {{-max, max}, {max, 5}});
        const Room* room = m_model->roomPool()->findRoomById(3);
        // The id offset and the sums wrap; the digest still equals the sum of the lists.
        const qint64 digest = SyncManager::digest(room);
        m_controller->onSyncEvent({3});
        const QStringList inner = innerOf(m_network->commands().at(0).args);
        // Unsigned, because signed overflow is undefined in C++ while unsigned sums wrap. The
        // first two tokens, the room count and the room id, are no part of the digest and are
        // skipped below.
        quint64 sum = 0;
        for (const QString& list : inner.mid(2)) {
            for (const QString& number : list.split(','))
                sum += quint64(number.toLongLong());
        }
        QCOMPARE(digest, qint64(sum));
        QCOMPARE(inner.at(2), QStringLiteral("-9223372036854775807,-2"));
    }

    // The digest is kept as messages come and go; after each change it must
    // still be the sum of the lists a "SYNC" sends.
    void digestFollowsEveryChangeOfTheList()
    {
        addRoom(4, {});
        TextMessagePool* pool = m_model->roomPool()->findRoomById(4)->textMessagePool();
        const auto local = [](qint64 id, qint64 updateValue) {
            return TextMessage(id, 4, -1, 0, 0, -1, "", 0, "note", QString(),
                               TextMessageType::System, updateValue);
        };
        // A message of the server's with an id among the local ones.
        const qint64 high = TextMessage::firstLocalTextMessageId + 2;
        // The steps build on each other, so their order matters. After message 50 with value 1 the
        // sum is 51; adding 20 with value 7 makes 20 the base, the lists become 20,30 and 7,1, and
        // the sum is 58.
        const QList<std::function<void()>> steps = {
            [&] { pool->addTextMessage(local(TextMessage::firstLocalTextMessageId + 1, 9)); },
            [&] { pool->addTextMessage(message(4, 50, 1)); },
            [&] { pool->addTextMessage(message(4, 20, 7)); }, // a new first id
            [&] { pool->addTextMessage(message(4, 90, 0)); },
            [&] { pool->addTextMessage(message(4, 90, 5)); }, // a repeat changes nothing
            [&] { pool->updateTextMessage(message(4, 50, 11)); },
            [&] { pool->addTextMessage(message(4, high, 3)); },
            [&] { pool->removeTextMessageByTextMessageId(20); }, // the first id goes
            [&] { pool->removeTextMessageByTextMessageId(777); },
            [&] { pool->removeTextMessageByTextMessageId(50); },
            [&] { pool->removeTextMessageByTextMessageId(90); },   // a local one comes first
            [&] { pool->updateTextMessage(local(high, 4)); },      // becomes local
            [&] { pool->updateTextMessage(message(4, high, 6)); }, // and the server's again
            [&] { pool->removeTextMessageByTextMessageId(high); }, // only the local one left
        };
        // This must stand before the steps run. Qt Test also fails the test if the announced
        // message never comes, so the removal of an unknown id has to be logged.
        QTest::ignoreMessage(QtDebugMsg, "TextMessage not found by textMessageId: 777");
        for (qsizetype i = 0; i < steps.size(); ++i) {
            steps.at(i)();
            // Leaves the answer to this step as the command at index 0.
            m_network->clearCommands();
            m_controller->onSyncEvent({4});
            quint64 sum = 0;
            for (const QString& list : innerOf(m_network->commands().at(0).args).mid(2)) {
                for (const QString& number : list.split(',', Qt::SkipEmptyParts))
                    sum += quint64(number.toLongLong());
            }
            QVERIFY2(SyncManager::digest(m_model->roomPool()->findRoomById(4)) == qint64(sum),
                     qPrintable(QStringLiteral("after step %1").arg(i)));
        }
    }

    void digestTimerEveryTwentySeconds()
    {
        // findChild() returns the first match, so a second QTimer under the manager could make
        // this look at the wrong one.
        const QTimer* timer = m_controller->findChild<SyncManager*>()->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 20000);
    }

private:
    // Each pair is a message id and its update value. Being no slot, this is not run as a test.
    void addRoom(qint64 roomId, const QList<QPair<qint64, qint64>>& messages)
    {
        m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", "",
                                                RoomStatus::Regular, "", true);
        TextMessagePool* pool = m_model->roomPool()->findRoomById(roomId)->textMessagePool();
        for (const auto& idAndValue : messages)
            pool->addTextMessage(message(roomId, idAndValue.first, idAndValue.second));
    }
    // Runs the timer's slot at once instead of waiting for the timer. The slot is named by a
    // string, so renaming it does not fail at compile time.
    void digestStep() { tick(m_controller->findChild<SyncManager*>(), "onDigestTimer"); }
};

// A QCoreApplication is enough here: the managers need it for their timers, but nothing needs a
// display.
QTEST_GUILESS_MAIN(SyncManagerTest)
#include "tst_sync_manager.moc"

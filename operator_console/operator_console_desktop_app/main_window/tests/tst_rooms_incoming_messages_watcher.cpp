/*
 * Checks when a room's count of new incoming messages goes up and when it returns to zero with a
 * RoomsIncomingMessagesWatcher at work. Messages are put straight into a room's pool; the model
 * emits its event, the watcher reacts, and a listener connected after it records the count in
 * m_seen. A count is cleared when its room is current and the Chats view shows, either as the
 * message arrives or once both become true.
 */
#include "fake_network.h"
#include "impl/rooms_incoming_messages_watcher.h"
#include "model.h"
#include "model_event.h"
#include "model_fixtures.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QTest>

#include <memory>

using main_window_impl::RoomsIncomingMessagesWatcher;

// Reads the counts the way the window's later receivers (tab bar, alarms) do:
// connected after the watcher, at the same model event.
class RoomsIncomingMessagesWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<ViewContextFixture>();
        m_fixture->logIn(mySessionId);
        m_fixture->createRoom(100);
        m_fixture->createRoom(200);
        QCoreApplication::processEvents();
        m_fixture->context()->setCurrentRoomId(100);
        // Qt calls receivers in the order they were connected, so the watcher has to be made
        // before the connect() below. The other way round, a message in room 100 would be recorded
        // as 1 instead of 0.
        new RoomsIncomingMessagesWatcher(m_fixture->context(), m_fixture->window());
        // The test object lives on from test to test, so the list is emptied here.
        m_seen.clear();
        connect(m_fixture->context()->model(), &Model::modelEvent, this,
                [this](const ModelEvent& event) {
                    if (event.type() != ModelEventType::TextMessageCreated)
                        return;
                    const qint64 roomId =
                        static_cast<const TextMessageCreatedModelEvent&>(event).roomId();
                    m_seen << count(roomId);
                });
    }
    void cleanup() { m_fixture.reset(); }

    void messageInTheRoomOnScreenIsSeen()
    {
        receive(1, 100);
        receive(2, 100);
        QCOMPARE(m_seen, (QList<qint64>{0, 0}));
        // The operator's own messages never count.
        receive(3, 100, mySessionId);
        QCOMPARE(count(100), 0);
    }

    void messageInAnotherRoomCountsUntilThatRoomIsOpened()
    {
        receive(1, 200);
        receive(2, 200);
        QCOMPARE(m_seen, (QList<qint64>{1, 2}));
        m_fixture->context()->setCurrentRoomId(200);
        QCOMPARE(count(200), 0);
    }

    void messageWhileAnotherViewShowsCountsUntilTheChatsReturn_data()
    {
        QTest::addColumn<int>("view");
        for (CurrentViewIndex view : CurrentViewIndex::values()) {
            // Chats is left out because it is the one view in which the current room's count is
            // cleared.
            if (view != CurrentViewIndex::Chats)
                QTest::addRow("view %d", view.value()) << view.value();
        }
    }
    void messageWhileAnotherViewShowsCountsUntilTheChatsReturn()
    {
        QFETCH(int, view);
        ViewContext* context = m_fixture->context();
        context->setCurrentViewIndex(CurrentViewIndex(view));
        receive(1, 100);
        QCOMPARE(m_seen, QList<qint64>{1});
        // Another room selected while away from the chats leaves both counted.
        receive(2, 200);
        context->setCurrentRoomId(200);
        QCOMPARE(count(200), 1);
        context->setCurrentRoomId(100);
        QCOMPARE(count(100), 1);
        // Both conditions now hold for room 100 alone, so its count drops to 0 while room 200
        // keeps its 1.
        context->setCurrentViewIndex(CurrentViewIndex::Chats);
        QCOMPARE(count(100), 0);
        QCOMPARE(count(200), 1);
    }

    void noCurrentRoomResetsNothing()
    {
        m_fixture->context()->setCurrentRoomId(-1);
        receive(1, 100);
        QCOMPARE(m_seen, QList<qint64>{1});
    }

private:
    static constexpr qint64 mySessionId = 7;

    // The room must be one that init() created. The default sender 55 differs from mySessionId, so
    // the message counts as incoming; passing mySessionId makes it the operator's own.
    void receive(qint64 textMessageId, qint64 roomId, qint64 senderSessionId = 55)
    {
        Room* room = m_fixture->context()->model()->roomPool()->findRoomById(roomId);
        room->textMessagePool()->addTextMessage(ModelFixtures::textMessage(
            textMessageId, senderSessionId, TextMessageType::Visitor, roomId));
    }
    qint64 count(qint64 roomId) const
    {
        return m_fixture->context()
            ->model()
            ->roomPool()
            ->findRoomById(roomId)
            ->newIncomingMessagesCount();
    }

    std::unique_ptr<ViewContextFixture> m_fixture;
    QList<qint64> m_seen;
};

QTEST_MAIN(RoomsIncomingMessagesWatcherTest)
#include "tst_rooms_incoming_messages_watcher.moc"

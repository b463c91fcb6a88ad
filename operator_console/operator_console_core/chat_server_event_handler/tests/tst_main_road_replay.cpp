#include "display_event_list.h"
#include "emoticon.h"
#include "emoticon_list.h"
#include "impl/controller_impl.h"
#include "manual_clock.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "chat_server_event_test_case.h"

#include <QTest>

// One visitor call from login to the operator's first answer, with the model,
// the controller and the event handler as the profile puts them together and
// a connection that records what would go to the server.
class MainRoadReplayTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    void visitorCallToFirstAnswer()
    {
        // Authentication due: the controller logs in.
        m_network->setState(NetworkState::Authenticating);
        m_network->requestAuthentication();
        QCOMPARE(m_network->sent("OPLOGIN").size(), 1);
        QVERIFY(m_network->sent("OPLOGIN").first().startsWith("OPLOGIN acme ann "));

        // The console state loads.
        feed("StartOperatorConsoleStateLoadingEvent", {"501", "t", "1", "up", "9"});
        m_network->setState(NetworkState::LoggedIn);
        feed("ServerCompanyStateChangedEvent",
             {"1", "9", "9", "501", "ann", "Ann", "Ann Smith", "ann@a.example", "Sales", "0", "1"});
        feed("EndOperatorConsoleStateLoadingEvent");
        QVERIFY(m_model->isOperatorConsoleStateLoaded());
        QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus::Online);

        // A visitor calls: the call room is loaded.
        feed("StartRoomStateLoadingEvent", {"100", "Call", "", "visitor-calling", ""});
        feed("NumberOfTalkersChangedEvent", {"100", "1", "7001", "Guest", "0"});
        feed("EndRoomStateLoadingEvent");
        Room* room = m_model->roomPool()->findRoomById(100);
        QVERIFY(room);
        QVERIFY(room->isRoomStateLoaded());
        QCOMPARE(m_model->displayEventList()->displayEvents().last().text(),
                 "Visitor Guest is calling...");

        // The visitor's message: a legacy smile tag and an entity.
        const Emoticon* smile = EmoticonList::instance()->legacyEmoticons().first();
        feed("MessageCreatedEvent", {"1", "100", "5000", "7001", "Guest", "1",
                                     "Hi <img src=\"https://c.example/room/smile/" +
                                         smile->legacy.code + ".gif\"> Tom &amp; Jerry",
                                     "visitor", "", "", "0", "0", "", "1"});
        QCOMPARE(room->textMessagePool()->findTextMessageById(1).text(),
                 "Hi " + smile->unicode + " Tom & Jerry");
        QCOMPARE(room->newIncomingMessagesCount(), 1);

        // The operator accepts, and the server turns the room regular.
        m_network->clearCommands();
        m_controller->acceptVisitorCall(100);
        QCOMPARE(m_network->sent(), QStringList{"ACCEPTVISCALL 100"});
        feed("RoomStatusChangedEvent", {"100", "regular"});
        QCOMPARE(room->status(), RoomStatus::Regular);
        QCOMPARE(m_model->displayEventList()->displayEvents().last().text(),
                 "Visitor call accepted. Nickname: Guest.");

        // The answer goes out with the room, the time and the text.
        m_network->clearCommands();
        m_controller->sendTextMessageToChatServer("Hello, how can I help?", 100);
        const qint64 now = m_clock->currentDateTimeUtc().toMSecsSinceEpoch();
        QCOMPARE(m_network->sent("MESSAGE"), QStringList{"MESSAGE 100 " + QString::number(now) +
                                                         " .22.Hello, how can I help?"});
    }
};

QTEST_MAIN(MainRoadReplayTest)
#include "tst_main_road_replay.moc"

/*
 * Checks what the controller's commands send to the chat server, what they log when they refuse,
 * and how they change the model. Before each test and each data row, init() builds the same rooms
 * and clears the traffic this caused, so m_network->sent() holds only the test's own commands.
 * Most cases are rows of commands_data(), each a call with its expected commands and critical
 * lines, played by commands(). Canned responses and address blocking take another path: they
 * become web-API requests, which the tests finish by hand.
 */
#include "controller_async_job.h"
#include "display_event_list.h"
#include "impl/controller_impl.h"
#include "model.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "controller_test_case.h"
#include "fake_network_reply.h"
#include "message_recorder.h"
#include "model_fixtures.h"

#include "time/clock.h"

#include <QPointer>
#include <QTest>

#include <functional>

using ModelFixtures::talker;

namespace {

// The rooms of every test: 101 a chat of mine with one message of mine (500)
// and one of Bob's (501); 102 a monitored chat; 103 a call with Anna online;
// 104 a missed call; 105 a call whose visitor left; 106 and 107 chats with
// and without translation; 108 a chat of an unknown relation; the proactive
// room for visitor 900.
constexpr qint64 proactive = Room::proactiveRoomId;

// One row of commands(): the call to make and everything it may cause. An empty list means that
// nothing may be sent or logged.
struct CommandCase
{
    std::function<void(Controller*)> act;
    // "%T" stands for the send time.
    QStringList commands;
    // Whole texts of the critical lines, compared to the last character.
    QStringList criticals;
};

} // namespace

// QtTest columns hold only types known to the meta-type system; QFETCH needs these declarations
// for both.
Q_DECLARE_METATYPE(CommandCase)
Q_DECLARE_METATYPE(std::function<ControllerAsyncJob*(Controller*)>)

class ControllerCommandsTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row too, so no row sees rooms or messages changed by
    // another. The base class's init() goes first, since the rest works on m_network and m_model.
    void init()
    {
        ControllerTestCase::init();
        m_network->setState(NetworkState::LoggedIn);
        m_model->setOperatorConsoleIdentity(1, 10, "", "", false);
        m_model->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, 10, "Me"), ModelFixtures::anOperator(2, 20, "Bob")});
        addRoom(101, RoomRelationType::Talker, RoomStatus::Regular);
        TextMessagePool* messages = m_model->roomPool()->findRoomById(101)->textMessagePool();
        messages->addTextMessage(
            TextMessage(500, 101, 1, 0, 0, 10, "Me", 0, "mine", "", TextMessageType::Operator, 0));
        messages->addTextMessage(
            TextMessage(501, 101, 2, 0, 0, 20, "Bob", 0, "his", "", TextMessageType::Operator, 0));
        addRoom(102, RoomRelationType::Monitor, RoomStatus::Regular);
        addRoom(103, RoomRelationType::Talker, RoomStatus::VisitorCalling)
            ->setOnlineTalkers({talker(10, "Me"), talker(600, "Anna")});
        addRoom(104, RoomRelationType::Talker, RoomStatus::VisitorMissed);
        Room* left = addRoom(105, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        // Anna comes online and goes again, which leaves a calling room with nobody in it.
        // leavingACallTellsWhoWasIgnored() needs that state.
        left->setOnlineTalkers({talker(600, "Anna")});
        left->setOnlineTalkers({});
        addRoom(106, RoomRelationType::Talker, RoomStatus::Regular)
            ->setTranslationSettings(RoomTranslationSettings(true, false, "de"));
        addRoom(107, RoomRelationType::Talker, RoomStatus::Regular);
        // A relation outside the handled ones, to reach the branch that reports an unhandled type.
        addRoom(108, RoomRelationType(0), RoomStatus::Regular);
        m_model->roomPool()->startProactiveChat(900);
        // Drops whatever logging in and building the rooms has sent.
        m_network->clearCommands();
    }

    void commands_data()
    {
        QTest::addColumn<CommandCase>("row");
        using C = Controller;
        const QString notFound404 = "Room not found by roomId=404";
        // Accepting a call.
        QTest::newRow("accept a call")
            << CommandCase{[](C* c) { c->acceptVisitorCall(103); }, {"ACCEPTVISCALL 103"}, {}};
        // A missed call is accepted with the same command as a ringing one; only the monitored
        // chat below uses JOIN_CHAT.
        QTest::newRow("accept a missed call")
            << CommandCase{[](C* c) { c->acceptVisitorCall(104); }, {"ACCEPTVISCALL 104"}, {}};
        QTest::newRow("join a monitored chat")
            << CommandCase{[](C* c) { c->acceptVisitorCall(102); }, {"JOIN_CHAT 102"}, {}};
        QTest::newRow("accept an answered chat") << CommandCase{
            [](C* c) { c->acceptVisitorCall(101); }, {}, {"Room 101 is already answered"}};
        // Two critical lines come from this one call, and both have to be listed, because
        // commands() compares their number as well.
        QTest::newRow("accept in a room of no relation")
            << CommandCase{[](C* c) { c->acceptVisitorCall(108); },
                           {},
                           {"Unexpected m_value: 0", "Unhandled RoomRelationType: 0"}};
        // This text ends in a full stop and notFound404 doesn't. The commands word the same
        // failure differently, so the constant can't be used here or in the leaving row.
        QTest::newRow("accept in an unknown room") << CommandCase{
            [](C* c) { c->acceptVisitorCall(404); }, {}, {"Room not found by roomId=404."}};
        // Leaving.
        QTest::newRow("leave a chat")
            << CommandCase{[](C* c) { c->leaveRoom(101); }, {"LEAVEROOM 101"}, {}};
        // Nothing is sent for the proactive room, yet the room does go away;
        // leavingRemovesTheRoom() checks that half.
        QTest::newRow("leave the proactive room")
            << CommandCase{[](C* c) { c->leaveRoom(proactive); }, {}, {}};
        QTest::newRow("leave an unknown room")
            << CommandCase{[](C* c) { c->leaveRoom(404); }, {}, {"Room not found by roomId=404."}};
        // Sending.
        QTest::newRow("send a message")
            << CommandCase{[](C* c) { c->sendTextMessageToChatServer("Hello there", 101); },
                           {".11.Hello there"},
                           {}};
        // An empty text is dropped silently, without a critical line. An empty edit, further down,
        // is sent.
        QTest::newRow("send nothing")
            << CommandCase{[](C* c) { c->sendTextMessageToChatServer("", 101); }, {}, {}};
        QTest::newRow("send to an unknown room") << CommandCase{
            [](C* c) { c->sendTextMessageToChatServer("Hi", 404); }, {}, {notFound404}};
        // The first text in the proactive room becomes the invitation itself: POPUP with visitor
        // 900, the send time and the text, instead of MESSAGE.
        QTest::newRow("invite with the first text") << CommandCase{
            [](C* c) { c->sendTextMessageToChatServer("Hi", proactive); }, {"POPUP 900 %T Hi"}, {}};
        // The first text makes the room pending, so the second is refused with a critical line and
        // just one POPUP goes out.
        QTest::newRow("second text to a pending invitation")
            << CommandCase{[](C* c) {
                               c->sendTextMessageToChatServer("Hi", proactive);
                               c->sendTextMessageToChatServer("Again", proactive);
                           },
                           {"POPUP 900 %T Hi"},
                           {"Sending a message to the proactive pending room is prohibited."}};
        // Editing and deleting.
        QTest::newRow("edit my message")
            << CommandCase{[](C* c) { c->sendEditTextMessageCommandToChatServer("", 101, 500); },
                           {"EDIT_MESSAGE 101 500 .0."},
                           {}};
        // Only my own messages can be edited, while the row "delete another's message" shows that
        // deleting Bob's is allowed.
        QTest::newRow("edit another's message") << CommandCase{
            [](C* c) { c->sendEditTextMessageCommandToChatServer("x", 101, 501); },
            {},
            {"Can't edit TextMessage that belongs to other user, textMessageId=501"}};
        QTest::newRow("edit an unknown message")
            << CommandCase{[](C* c) { c->sendEditTextMessageCommandToChatServer("x", 101, 999); },
                           {},
                           {"TextMessage not found by textMessageId=999"}};
        QTest::newRow("edit in an unknown room")
            << CommandCase{[](C* c) { c->sendEditTextMessageCommandToChatServer("x", 404, 500); },
                           {},
                           {notFound404}};
        QTest::newRow("delete another's message")
            << CommandCase{[](C* c) { c->sendDeleteTextMessageCommandToChatServer(101, 501); },
                           {"DELETE_MESSAGE 101 501"},
                           {}};
        QTest::newRow("delete an unknown message")
            << CommandCase{[](C* c) { c->sendDeleteTextMessageCommandToChatServer(101, 999); },
                           {},
                           {"TextMessage not found by textMessageId: 999"}};
        QTest::newRow("delete in an unknown room")
            << CommandCase{[](C* c) { c->sendDeleteTextMessageCommandToChatServer(404, 500); },
                           {},
                           {"Room not found by roomId: 404"}};
        // Inviting an operator.
        QTest::newRow("invite Bob")
            << CommandCase{[](C* c) { c->sendInvitation(20, 101); }, {"INVOP 20 101"}, {}};
        // Both the operator and the room are unknown, but only the operator is reported: it is
        // looked up first, and the call ends there.
        QTest::newRow("invite nobody into nowhere")
            << CommandCase{[](C* c) { c->sendInvitation(99, 404); },
                           {},
                           {"Operator for invitation not found by sessionId: 99"}};
        QTest::newRow("invite into nowhere")
            << CommandCase{[](C* c) { c->sendInvitation(20, 404); },
                           {},
                           {"Room for invitation not found by roomId: 404"}};
        // Translation.
        QTest::newRow("switch translation on") << CommandCase{
            [](C* c) { c->sendChangeRoomTranslationSettingsToChatServer(106, true, "de"); },
            {"CHANGE_ROOM_TRANSLATION_SETTINGS 106 de 1"},
            {}};
        // A new language alone is a change worth sending, even though translation stays off.
        QTest::newRow("change the language only") << CommandCase{
            [](C* c) { c->sendChangeRoomTranslationSettingsToChatServer(106, false, "fr"); },
            {"CHANGE_ROOM_TRANSLATION_SETTINGS 106 fr 0"},
            {}};
        // Off in German is what room 106 already has, so nothing is sent and nothing is logged.
        QTest::newRow("translation as it is") << CommandCase{
            [](C* c) { c->sendChangeRoomTranslationSettingsToChatServer(106, false, "de"); },
            {},
            {}};
        // Room 107 never got translation settings that enable the feature, unlike room 106.
        QTest::newRow("translation not offered") << CommandCase{
            [](C* c) { c->sendChangeRoomTranslationSettingsToChatServer(107, true, "de"); },
            {},
            {"Room Translations is not enabled, roomId: 107"}};
        // The number in this message is the room's id, not the rejected language code.
        QTest::newRow("no language") << CommandCase{
            [](C* c) { c->sendChangeRoomTranslationSettingsToChatServer(106, true, ""); },
            {},
            {"Invalid Language Code: 106"}};
        QTest::newRow("translation in an unknown room") << CommandCase{
            [](C* c) { c->sendChangeRoomTranslationSettingsToChatServer(404, true, "de"); },
            {},
            {"Room not found by roomId: 404"}};
    }
    void commands()
    {
        QFETCH(CommandCase, row);
        // Must exist before the call, to count the critical lines it logs.
        MessageRecorder messages;
        for (const QString& line : row.criticals)
            QTest::ignoreMessage(QtCriticalMsg, line.toUtf8().constData());
        // The expected lines are registered first: ignoreMessage() fails the test when a line
        // doesn't come, but doesn't object to an extra one. The count below catches those.
        row.act(m_controller.get());
        QCOMPARE(messages.criticals(), row.criticals.size());
        QStringList expected;
        // Read after the call was made, so the comparison holds only while the clock gives the
        // same value for both reads.
        const QString time = QString::number(Clock::currentMSecsSinceEpoch());
        // Taken by value, since the shorthand is expanded in place.
        for (QString command : std::as_const(row.commands)) {
            // A leading dot marks the shorthand for a message to room 101. ".11.Hello there"
            // becomes "MESSAGE 101 %T .11.Hello there", then %T is replaced by the time. The 11 is
            // the length of the text, which is written in front of a text with a space; an empty
            // one gives ".0.".
            if (command.startsWith('.'))
                command = "MESSAGE 101 %T " + command;
            expected.append(command.replace("%T", time));
        }
        QCOMPARE(m_network->sent(), expected);
    }

    // Room 106's translation is off in German. A change is measured against
    // what was last asked until the room's settings come back.
    void translationWhileAnAnswerIsAwaited_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("commands");
        const QString on = "CHANGE_ROOM_TRANSLATION_SETTINGS 106 de 1";
        const QString off = "CHANGE_ROOM_TRANSLATION_SETTINGS 106 de 0";
        // Room 106 still says off when the second step comes. Measured against the room, "off"
        // would be no change and would be lost; measured against the pending "on", it is sent.
        QTest::newRow("on, then off before the answer")
            << QStringList{"on", "off"} << QStringList{on, off};
        // The second "on" equals what was last asked, so it is not repeated.
        QTest::newRow("on twice before the answer") << QStringList{"on", "on"} << QStringList{on};
        QTest::newRow("on, answered, on again")
            << QStringList{"on", "answer on", "on"} << QStringList{on};
        QTest::newRow("on, answered, off")
            << QStringList{"on", "answer on", "off"} << QStringList{on, off};
        // "answer off" plays the refusal: the settings come back unchanged. That ends the wait, so
        // the next "on" is measured against off again and is sent a second time.
        QTest::newRow("on, refused, on again")
            << QStringList{"on", "answer off", "on"} << QStringList{on, on};
        // Settings arriving for room 107 must not end the wait of room 106; otherwise the second
        // "on" would go out too.
        QTest::newRow("another room's answer keeps the request")
            << QStringList{"on", "other room's answer", "on"} << QStringList{on};
        // The returned room has translation off, and the request made before it was removed no
        // longer counts, so "on" is sent again.
        QTest::newRow("the room left and back forgets the request")
            << QStringList{"on", "leave and return", "on"} << QStringList{on, on};
    }
    void translationWhileAnAnswerIsAwaited()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, commands);
        // Plays the words of a row in order. "on" and "off" are the operator's requests, the
        // others are changes in the model that stand for the server's side.
        for (const QString& step : std::as_const(steps)) {
            if (step == "on" || step == "off") {
                m_controller->sendChangeRoomTranslationSettingsToChatServer(106, step == "on",
                                                                            "de");
            } else if (step.startsWith("answer")) {
                room(106)->setTranslationSettings(
                    RoomTranslationSettings(true, step == "answer on", "de"));
            } else if (step == "other room's answer") {
                room(107)->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
            } else {
                // Every step not matched above ends up here, so a misspelt step in a row would act
                // as leaving and returning.
                m_model->roomPool()->removeRoom(106);
                addRoom(106, RoomRelationType::Talker, RoomStatus::Regular);
                room(106)->setTranslationSettings(RoomTranslationSettings(true, false, "de"));
            }
        }
        QCOMPARE(m_network->sent(), commands);
    }

    // A sent accept marks the room and raises one model event. A refused one must do neither,
    // which is why the event count stays at 1 after the call for room 101.
    void acceptMarksTheRoomOnlyWhenSent()
    {
        m_controller->acceptVisitorCall(103);
        QVERIFY(!room(103)->canAcceptVisitorCall());
        QCOMPARE(m_recorder->count("AcceptVisitorCallCommandSentModelEvent"), 1);
        QTest::ignoreMessage(QtCriticalMsg, "Room 101 is already answered");
        m_controller->acceptVisitorCall(101);
        QVERIFY(!room(101)->isAcceptVisitorCallCommandSent());
        QCOMPARE(m_recorder->count("AcceptVisitorCallCommandSentModelEvent"), 1);
    }

    void leavingRemovesTheRoom()
    {
        // Leaving the proactive room sends no command, but it has to be removed like room 101.
        m_controller->leaveRoom(proactive);
        QVERIFY(!room(proactive));
        m_controller->leaveRoom(101);
        QVERIFY(!room(101));
    }

    void leavingACallTellsWhoWasIgnored()
    {
        const qsizetype before = m_model->displayEventList()->displayEvents().size();
        m_controller->leaveRoom(105); // the visitor already left: no notice
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), before);
        // Room 103 has two online talkers, me and Anna. The notice must name the visitor and not
        // me.
        m_controller->leaveRoom(103);
        const DisplayEvent& notice = m_model->displayEventList()->displayEvents().constLast();
        QCOMPARE(notice.text(), QStringLiteral("Visitor call ignored. Nickname: \"Anna\"."));
        QCOMPARE(notice.type().value(), 0);
    }

    void longMessagesAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sentLength");
        // One character of four UTF-8 bytes, which takes two QChars in a QString. The limit counts
        // QChars, so it can fall between the two halves.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("20000 whole") << QString(20000, 'a') << 20000;
        QTest::newRow("20001 cut") << QString(20001, 'a') << 20000;
        // The pair takes positions 19999 and 20000 counted from 0. A cut after 20000 QChars would
        // keep only its first half, so the whole pair is dropped and 19999 remain.
        QTest::newRow("a pair across the cut goes whole")
            << QString(19999, 'a') + emoji + "b" << 19999;
        // 19998 and the pair make exactly 20000, so only the "b" is lost.
        QTest::newRow("a pair before the cut stays") << QString(19998, 'a') + emoji + "b" << 20000;
    }
    void longMessagesAreCut()
    {
        QFETCH(QString, text);
        QFETCH(int, sentLength);
        m_controller->sendTextMessageToChatServer(text, 101);
        QCOMPARE(m_network->commands().size(), 1);
        QString sent;
        // Argument 2 is the text; the room id and the time come before it.
        QVERIFY(m_network->commands().at(0).args.getString(2, &sent));
        QCOMPARE(sent.size(), sentLength);
        // The length alone would not show that it is the beginning of the text that is kept.
        QCOMPARE(sent, text.left(sentLength));
    }

    // Typing ends with every attempt to send, also when the text is empty and no message goes out.
    // For an edit the order matters as well: first EDIT_MESSAGE, then the end of typing.
    void refusedSendStillEndsTyping()
    {
        m_controller->notifyTyping(101);
        m_controller->sendTextMessageToChatServer("", 101);
        QCOMPARE(m_network->sent(), (QStringList{"TYPING 101 1", "TYPING 101 0"}));
        m_controller->notifyTyping(101);
        m_controller->sendEditTextMessageCommandToChatServer("fixed", 101, 500);
        // Skips the two TYPING commands already checked above.
        QCOMPARE(m_network->sent().mid(2),
                 (QStringList{"TYPING 101 1", "EDIT_MESSAGE 101 500 fixed", "TYPING 101 0"}));
    }

    // The company login is compared with regard to letter case, so the same name with a capital
    // letter may invite.
    void testAccountMayNotInvite_data()
    {
        QTest::addColumn<QString>("companyLogin");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the test account") << "quillmere_test" << true;
        QTest::newRow("another letter case") << "Quillmere_test" << false;
    }
    void testAccountMayNotInvite()
    {
        QFETCH(QString, companyLogin);
        QFETCH(bool, refused);
        // Set after the controller was built: the login is asked for when the text is sent, not
        // remembered from the start.
        m_needs->m_companyLogin = companyLogin;
        m_controller->sendTextMessageToChatServer("Hi", proactive);
        QCOMPARE(m_network->sent("POPUP").size(), refused ? 0 : 1);
        // A blocked invitation must leave the room as it was. If it became pending, later texts
        // would be refused as following an invitation that was never sent.
        QCOMPARE(room(proactive)->isProactivePending(), !refused);
        if (!refused) {
            QVERIFY(m_needs->m_notices.isEmpty());
            return;
        }
        // The refusal reaches the operator as one notice through the controller's needs, first the
        // title and then the text.
        QCOMPARE(m_needs->m_notices.size(), 1);
        QCOMPARE(m_needs->m_notices.at(0).first, QStringLiteral("Chat invitation is blocked"));
        QCOMPARE(m_needs->m_notices.at(0).second,
                 QStringLiteral("Chat invitation feature is blocked for account: "
                                "\"quillmere_test\"."));
    }

    void webApiOperations_data()
    {
        QTest::addColumn<std::function<ControllerAsyncJob*(Controller*)>>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("arguments");
        using Start = std::function<ControllerAsyncJob*(Controller*)>;
        // The plus and percent signs here, and the slash and question mark in the next row, must
        // arrive at the factory as they are: the controller does no escaping of its own.
        QTest::newRow("create a canned response")
            << Start([](Controller* c) { return c->createCannedResponse("Title", "Text +%"); })
            << "addCannedResponse" << QStringList{"Title", "Text +%"};
        QTest::newRow("delete a canned response")
            << Start([](Controller* c) { return c->deleteCannedResponse("a/b?c"); })
            << "deleteCannedResponse" << QStringList{"a/b?c"};
        QTest::newRow("update a canned response")
            << Start([](Controller* c) { return c->updateCannedResponse("h1", "T", "X"); })
            << "updateCannedResponse" << QStringList{"h1", "T", "X"};
        QTest::newRow("block an address")
            << Start([](Controller* c) { return c->blockIpAddress("192.0.2.1", "spam"); })
            << "addIpAddress" << QStringList{"192.0.2.1", "spam"};
        QTest::newRow("unblock an address")
            << Start([](Controller* c) { return c->unblockIpAddress("192.0.2.1"); })
            << "deleteIpAddress" << QStringList{"192.0.2.1"};
    }
    void webApiOperations()
    {
        QFETCH(std::function<ControllerAsyncJob*(Controller*)>, start);
        QFETCH(QString, operation);
        QFETCH(QStringList, arguments);
        ControllerAsyncJob* job = start(m_controller.get());
        QCOMPARE(job->parent(), m_controller.get());
        QCOMPARE(m_webApiRequests.size(), 1);
        // A reference into the list, good as long as no further request is started in this test.
        const FakeWebApiRequestFactory::Request& request = m_webApiRequests.at(0);
        QCOMPARE(request.operation, operation);
        QCOMPARE(request.arguments, arguments);
        // The login comes from the controller's needs and goes with each operation, whatever its
        // arguments are.
        QCOMPARE(request.login.companyLogin, QStringLiteral("acme"));
        QCOMPARE(request.login.operatorLogin, QStringLiteral("ann"));
        QCOMPARE(request.login.operatorPassword, QStringLiteral("s3cret pass"));
        // Account operations leave the chat connection alone.
        QVERIFY(m_network->sent().isEmpty());

        // Watches the client from before the reply ends, as it is deleted soon after; the job
        // outlives it and can still be asked for its state.
        QPointer<QObject> client = request.client;
        request.reply->finishWith("{}");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!client);
        QCOMPARE(job->state(), ControllerAsyncJob::Succeeded);
    }

private:
    // Adds the room to the model, or updates it if the id is there, and returns the pool's own
    // object. The pointer is good until the room is removed.
    Room* addRoom(qint64 roomId, RoomRelationType relation, RoomStatus status)
    {
        m_model->roomPool()->createOrUpdateRoom(roomId, relation, "Room", "", status, "", true);
        return room(roomId);
    }
    // Null when the pool has no such room; the leaving tests rely on that.
    Room* room(qint64 roomId) { return m_model->roomPool()->findRoomById(roomId); }
};

QTEST_GUILESS_MAIN(ControllerCommandsTest)
#include "tst_controller_commands.moc"

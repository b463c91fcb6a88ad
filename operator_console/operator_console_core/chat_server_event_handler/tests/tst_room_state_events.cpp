/*
 * Feeds named chat server events with their token lists through feed() and checks what reaches the
 * room pool, the display event list and the recorded model events. Most tests first create a room
 * with StartRoomStateLoadingEvent and then clear the recorder, so that the comparison covers just
 * the step under test. An expected log line is registered before the feed that causes it, and
 * QTest fails the test if the line does not come. Methods ending in _data supply the rows for the
 * test of the same name.
 */
#include "display_event_list.h"
#include "impl/controller_impl.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "room_translation_language_code_registry.h"
#include "text_message_pool.h"

#include "chat_server_event_test_case.h"
#include "message_recorder.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A talker list with the given talkers, none with details.
QStringList talkers(const QList<QPair<int, QString>>& sessionsAndNicks)
{
    // The count comes first, then three tokens for each talker: {{7, "G"}} gives "1", "7", "G",
    // "0". Callers put the room id in front of this list.
    QStringList tokens{QString::number(sessionsAndNicks.size())};
    for (const auto& [sessionId, nickName] : sessionsAndNicks)
        tokens << QString::number(sessionId) << nickName << "0";
    return tokens;
}

} // namespace

// The model, network, controller and recorder members come from the base class. The tests count on
// starting with an empty room pool: each row of roomCreation creates room 100 again and expects
// RoomCreated.
class RoomStateEventsTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    void roomCreation_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<int>("relationType"); // 0 for no room
        QTest::newRow("five arguments")
            << QStringList{"100", "Room", "x", "regular", "up"} << int(RoomRelationType::Talker);
        QTest::newRow("six, monitor") << QStringList{"100", "Room", "x", "regular", "up", "monitor"}
                                      << int(RoomRelationType::Monitor);
        // The sixth token is the same "monitor" as in the row above, but with seven tokens the
        // room is expected to be a Talker one, so the number of tokens decides whether the sixth
        // is read.
        QTest::newRow("seven, sixth ignored")
            << QStringList{"100", "Room", "x", "regular", "up", "monitor", "more"}
            << int(RoomRelationType::Talker);
    }
    void roomCreation()
    {
        QFETCH(QStringList, tokens);
        QFETCH(int, relationType);
        feed("StartRoomStateLoadingEvent", tokens);
        // The tokens are, in order, the room id, the name, extraText1, the status and the upload
        // path segment, so a swap of two of them in the handler shows in the comparisons below.
        const Room* room = m_model->roomPool()->findRoomById(100);
        QVERIFY(room);
        QCOMPARE(room->relationType().value(), relationType);
        QCOMPARE(room->name(), "Room");
        QCOMPARE(room->extraText1(), "x");
        QCOMPARE(room->uploadPathSegment(), "up");
        // Creation leaves the room unloaded; EndRoomStateLoadingEvent sets the flag, as
        // endMarksEveryRoomLoaded() shows.
        QVERIFY(!room->isRoomStateLoaded());
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomCreated"});
    }

    // An unknown relation type or too few tokens refuse the room, while an unknown status still
    // creates it. The two cases must not be treated alike.
    void roomCreationRefusals()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected name: \"owner\"");
        feed("StartRoomStateLoadingEvent", {"100", "Room", "x", "regular", "up", "owner"});
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args:  Args[100, Room, x, regular]");
        feed("StartRoomStateLoadingEvent", {"100", "Room", "x", "regular"});
        // Checked before the next feed, because that one does create room 100.
        QVERIFY(m_model->roomPool()->isEmpty());
        // An unknown status is logged and taken as regular.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected name: \"ringing\"");
        feed("StartRoomStateLoadingEvent", {"100", "Room", "x", "ringing", "up"});
        QCOMPARE(m_model->roomPool()->findRoomById(100)->status(), RoomStatus::Regular);
    }

    // The proactive room's id is the console's own: a server room with it would
    // be taken for the invitation and the operator's message sent as one.
    void serverRoomWithTheProactiveIdIsRefused()
    {
        const QString proactiveId = QString::number(Room::proactiveRoomId);
        m_network->setState(NetworkState::LoggedIn);
        // The proactive room has to exist before the server's events arrive, or there would be
        // nothing for them to be mixed up with. The recorder is cleared next, so the later check
        // for no model events covers the refused events alone.
        m_model->roomPool()->startProactiveChat(99);
        m_recorder->clear();
        const QByteArray refused =
            "Room refused, its id is reserved for the proactive room: roomId= " +
            proactiveId.toLatin1();
        QTest::ignoreMessage(QtCriticalMsg, refused.constData());
        feed("StartRoomStateLoadingEvent", {proactiveId, "Room", "", "regular", ""});
        const QByteArray notFound = "Room not found by roomId= " + proactiveId.toLatin1() +
                                    " . Probably room has been deleted.";
        // The pool does hold a room with this id, as the lookup below shows, yet the message event
        // must report it as not found. That keeps server messages out of the proactive room.
        QTest::ignoreMessage(QtWarningMsg, notFound.constData());
        feed("MessageCreatedEvent",
             {"1", proactiveId, "0", "7", "G", "0", "hi", "visitor", "", "", "0", "0", "", "0"});
        // Leaving must not remove the proactive room either: the lookup after this still finds it,
        // with visitor 99.
        feed("RoomLeftEvent", {proactiveId});
        QVERIFY(m_recorder->names().isEmpty());
        const Room* proactive = m_model->roomPool()->findRoomById(Room::proactiveRoomId);
        QVERIFY(proactive);
        QCOMPARE(proactive->proactiveVisitorId(), 99);
        QVERIFY(proactive->textMessagePool()->textMessages().isEmpty());

        // With the proactive room still present, text for an ordinary room must go out as a plain
        // MESSAGE. The commands are cleared after the room is created, so the single command
        // counted belongs to the send.
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "regular", ""});
        m_network->clearCommands();
        m_controller->sendTextMessageToChatServer("hello", 100);
        QCOMPARE(m_network->commands().size(), 1);
        QCOMPARE(m_network->commands().at(0).name, QStringLiteral("MESSAGE"));
    }

    void endMarksEveryRoomLoaded()
    {
        feed("StartRoomStateLoadingEvent", {"100", "A", "", "regular", ""});
        feed("StartRoomStateLoadingEvent", {"200", "B", "", "regular", ""});
        m_recorder->clear();
        // The event carries no room id, so it applies to both rooms; one RoomLoaded is expected
        // for each.
        feed("EndRoomStateLoadingEvent");
        QCOMPARE(m_recorder->shortNames(), (QStringList{"RoomLoaded", "RoomLoaded"}));
        QVERIFY(m_model->roomPool()->findRoomById(200)->isRoomStateLoaded());
    }

    // The calling line is expected when the console has finished loading and the room has exactly
    // one talker. Each of the other two rows breaks one of these conditions.
    void visitorCallLine_data()
    {
        QTest::addColumn<bool>("consoleLoaded");
        QTest::addColumn<QStringList>("talkerTokens");
        QTest::addColumn<bool>("written");
        QTest::newRow("one visitor, loaded") << true << talkers({{7, "Guest 7"}}) << true;
        QTest::newRow("two talkers") << true << talkers({{7, "Guest 7"}, {8, "Guest 8"}}) << false;
        QTest::newRow("console loading") << false << talkers({{7, "Guest 7"}}) << false;
    }
    void visitorCallLine()
    {
        QFETCH(bool, consoleLoaded);
        QFETCH(QStringList, talkerTokens);
        QFETCH(bool, written);
        if (consoleLoaded) {
            SilentMessages silent; // no own operator record
            m_model->onEndOperatorConsoleStateLoading();
        }
        // The status has to be visitor-calling for the line to be possible. The typing name is set
        // beforehand so that its clearing by the talker event can be seen.
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "visitor-calling", ""});
        feed("TypingStatusChangedEvent", {"100", "Guest 7"});
        // The size is compared with this earlier value, so lines written during the setup do not
        // matter.
        const qsizetype before = m_model->displayEventList()->displayEvents().size();
        m_recorder->clear();

        // For the one-visitor rows the tokens are "100", "1", "7", "Guest 7", "0".
        feed("NumberOfTalkersChangedEvent", QStringList{"100"} + talkerTokens);
        const Room* room = m_model->roomPool()->findRoomById(100);
        QCOMPARE(room->typingNickNames(), "");
        QStringList expected{"TalkersUpdated", "TypingNickNamesUpdated"};
        if (written)
            expected << "DisplayEventListUpdated";
        // The display name follows the talkers or not, as the room computes it.
        QStringList names = m_recorder->shortNames();
        names.removeAll("RoomDisplayNameChanged");
        QCOMPARE(names, expected);
        const auto& events = m_model->displayEventList()->displayEvents();
        QCOMPARE(events.size(), before + (written ? 1 : 0));
        if (written)
            QCOMPARE(events.last().text(), "Visitor Guest 7 is calling...");
    }

    // The second talker list equals the first, so the typing name must be cleared even when no
    // talker has changed.
    void talkerChangeAlwaysClearsTyping()
    {
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "regular", ""});
        feed("NumberOfTalkersChangedEvent", QStringList{"100"} + talkers({{7, "G"}}));
        feed("TypingStatusChangedEvent", {"100", "G"});
        m_recorder->clear();
        feed("NumberOfTalkersChangedEvent", QStringList{"100"} + talkers({{7, "G"}}));
        QCOMPARE(m_model->roomPool()->findRoomById(100)->typingNickNames(), "");
        QVERIFY(m_recorder->shortNames().contains("TypingNickNamesUpdated"));
    }

    void talkersForAnUnknownRoom()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             "CpsRoom not found by roomId= 5 . Probably this room has been already "
                             "accepted by other operator and removed from room pool.");
        feed("NumberOfTalkersChangedEvent", QStringList{"5"} + talkers({{7, "G"}}));
        QVERIFY(m_recorder->names().isEmpty());
    }

    // The names are kept as sent, outer spaces included. An event without the names is refused and
    // leaves the earlier text in place, without a model event.
    void typing()
    {
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "regular", ""});
        feed("TypingStatusChangedEvent", {"100", " Ann, Bob "});
        QCOMPARE(m_model->roomPool()->findRoomById(100)->typingNickNames(), " Ann, Bob ");
        m_recorder->clear();
        // The text is matched exactly: this message has one space after the colon, while those for
        // room creation and for accepted calls have two.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[100]");
        feed("TypingStatusChangedEvent", {"100"});
        QCOMPARE(m_model->roomPool()->findRoomById(100)->typingNickNames(), " Ann, Bob ");
        QVERIFY(m_recorder->names().isEmpty());
    }

    // RoomLeftEvent removes a Talker room. For a Monitor room it logs a warning and keeps the
    // room, and for an unknown id it does nothing.
    void roomLeft()
    {
        feed("StartRoomStateLoadingEvent", {"100", "T", "", "regular", ""});
        feed("StartRoomStateLoadingEvent", {"200", "M", "", "regular", "", "monitor"});
        m_recorder->clear();
        // Records log messages, as opposed to m_recorder with its model events: the unknown room
        // 300 must be passed over without a log line.
        MessageRecorder recorder;
        feed("RoomLeftEvent", {"300"});
        QCOMPARE(recorder.count(), 0);
        QTest::ignoreMessage(QtWarningMsg,
                             "Room is not RoomRelationType::Talker, but RoomLeftEvent is with this "
                             "roomId= 200");
        feed("RoomLeftEvent", {"200"});
        QVERIFY(m_recorder->names().isEmpty());
        feed("RoomLeftEvent", {"100"});
        QCOMPARE(m_model->roomPool()->roomIds(), QList<qint64>{200});
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomDeleted"});
    }

    // The counterpart of roomLeft(): this event removes a Monitor room and keeps a Talker one with
    // a warning. Unlike there, an unknown id is logged too.
    void monitoredChatClosed()
    {
        feed("StartRoomStateLoadingEvent", {"100", "T", "", "regular", ""});
        feed("StartRoomStateLoadingEvent", {"200", "M", "", "regular", "", "monitor"});
        QTest::ignoreMessage(QtWarningMsg, "Room is not RoomRelationType::Monitor, but "
                                           "MonitoredChatClosedEvent is with this roomId= 100");
        feed("MonitoredChatClosedEvent", {"100"});
        QTest::ignoreMessage(QtWarningMsg, "Room not found by roomId= 300");
        feed("MonitoredChatClosedEvent", {"300"});
        feed("MonitoredChatClosedEvent", {"200"});
        QCOMPARE(m_model->roomPool()->roomIds(), QList<qint64>{100});
    }

    void callAcceptedByOtherOperator_data()
    {
        QTest::addColumn<bool>("withTalker");
        QTest::addColumn<QString>("line");
        QTest::newRow("visitor online")
            << true << "Visitor call accepted by other operator. Visitor nickname: Guest 7.";
        QTest::newRow("no talkers") << false << "Visitor call accepted by other operator.";
    }
    // Missing talkers do not stop the event: the line is written without a nickname after a
    // warning, and the room is removed in both rows.
    void callAcceptedByOtherOperator()
    {
        QFETCH(bool, withTalker);
        QFETCH(QString, line);
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "visitor-calling", ""});
        if (withTalker)
            feed("NumberOfTalkersChangedEvent", QStringList{"100"} + talkers({{7, "Guest 7"}}));
        else
            QTest::ignoreMessage(QtWarningMsg,
                                 "Talkers not set for room with roomId= 100 . Probably "
                                 "NumberOfTalkersChangedEvent has been not received yet from "
                                 "chat server.");
        m_recorder->clear();
        feed("VisitorCallAcceptedByOtherOperatorEvent", {"100"});
        QCOMPARE(m_model->displayEventList()->displayEvents().last().text(), line);
        QVERIFY(m_model->roomPool()->isEmpty());
        // The line has to come before the deletion, since its nickname is taken from the talkers
        // set on the room.
        QCOMPARE(m_recorder->shortNames(), (QStringList{"DisplayEventListUpdated", "RoomDeleted"}));
    }

    void callAcceptedForAnUnknownRoom()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Room not found by roomId= 5");
        feed("VisitorCallAcceptedByOtherOperatorEvent", {"5"});
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args:  Args[x]");
        feed("VisitorCallAcceptedByOtherOperatorEvent", {"x"});
        QVERIFY(m_recorder->names().isEmpty());
    }

    // Going from visitor-calling to regular writes the accepted line before the status change is
    // announced.
    void statusChanges()
    {
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "visitor-calling", ""});
        feed("NumberOfTalkersChangedEvent", QStringList{"100"} + talkers({{7, "Guest 7"}}));
        m_recorder->clear();
        feed("RoomStatusChangedEvent", {"100", "regular"});
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"DisplayEventListUpdated", "RoomStatusChanged"}));
        QCOMPARE(m_model->displayEventList()->displayEvents().last().text(),
                 "Visitor call accepted. Nickname: Guest 7.");
        m_recorder->clear();
        // The room is regular already, so a repeated status must write no second line and send no
        // model event.
        feed("RoomStatusChangedEvent", {"100", "regular"});
        QVERIFY(m_recorder->names().isEmpty());
        // An unknown room is reported at debug level here, while other events in these tests use a
        // warning or a critical message for it.
        QTest::ignoreMessage(QtDebugMsg, "Room not found by roomId= 5");
        feed("RoomStatusChangedEvent", {"5", "regular"});
    }

    void roomStateChanged()
    {
        feed("StartRoomStateLoadingEvent", {"100", "Room", "old", "regular", "up"});
        m_recorder->clear();
        // These four tokens carry no upload path segment, so the one from the creation must
        // survive. A change of extraText1 alone is stored without any model event.
        feed("RoomStateChangedEvent", {"100", "Room", "new", "regular"});
        // The pointer is used again after the next feed, so the event has to update the room in
        // place and not replace it.
        const Room* room = m_model->roomPool()->findRoomById(100);
        QCOMPARE(room->extraText1(), "new");
        QCOMPARE(room->uploadPathSegment(), "up");
        QVERIFY(m_recorder->names().isEmpty());

        feed("RoomStateChangedEvent", {"100", "Other", "new", "visitor-missed"});
        QCOMPARE(room->name(), "Other");
        QCOMPARE(room->status(), RoomStatus::VisitorMissed);
        // Just the last event is compared: the status change comes after whatever the new name
        // causes.
        QCOMPARE(m_recorder->shortNames().last(), "RoomStatusChanged");
    }

    void translationState()
    {
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "regular", ""});
        RoomTranslationLanguageCodeRegistry& registry =
            RoomTranslationLanguageCodeRegistry::instance();
        // The registry is one shared instance, so the test first makes sure the code is new to it;
        // otherwise no signal would follow.
        QVERIFY(!registry.containsLanguageCode("xq"));
        QSignalSpy learned(&registry,
                           &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged);
        m_recorder->clear();
        bool knownWhenAnnounced = false;
        // The inspector looks at the registry at the moment the model event is sent, which proves
        // the order: the language code is registered before the room's new settings are announced.
        m_recorder->setInspector(
            [&](const ModelEvent&) { knownWhenAnnounced = registry.containsLanguageCode("xq"); });
        // After the room id come the available flag, the language code and the enabled flag. The
        // two flags differ, so swapping them would fail the checks below.
        feed("RoomTranslationStateChangedEvent", {"100", "0", "xq", "1"});
        QCOMPARE(learned.count(), 1);
        QVERIFY(knownWhenAnnounced);
        const RoomTranslationSettings& settings =
            m_model->roomPool()->findRoomById(100)->translationSettings();
        QVERIFY(!settings.isAvailable());
        QVERIFY(settings.isEnabled());
        QCOMPARE(settings.languageCode(), "xq");
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomTranslationSettingsChanged"});
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[100, 1, de]");
        feed("RoomTranslationStateChangedEvent", {"100", "1", "de"});
    }
};

// No GUI is needed, so the tests run with a QCoreApplication. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(RoomStateEventsTest)
#include "tst_room_state_events.moc"

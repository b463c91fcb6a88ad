/*
 * Feeds chat server message events, each a name with a list of string tokens, to the handler and
 * checks what they leave in a room's message pool. Every test starts with room 100 loaded and
 * m_recorder emptied, so the names recorded later stem from the test's own events. Malformed or
 * unmatched events are checked through the log line they cause, which has to be announced before
 * the event is fed.
 */
#include "emoticon.h"
#include "emoticon_list.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "chat_server_event_test_case.h"
#include "message_recorder.h"

#include <QTest>

namespace {

// A message event of 14 arguments: id, room 100, time 5000, session 7,
// nick name, creation value 1, text, type, two unread ones, operator number 0,
// never edited, translated text, update value 1.
QStringList messageCreated(qint64 textMessageId, const QString& text,
                           const QString& translatedText = QString(),
                           const QString& type = "visitor")
{
    // The spaces around the nick name are deliberate: tests expect "Guest", so they also cover
    // trimming. Position matters, since messageForAGoneRoom() overwrites index 1, the room id.
    return {QString::number(textMessageId),
            "100",
            "5000",
            "7",
            " Guest ",
            "1",
            text,
            type,
            "anything",
            "",
            "0",
            "0",
            translatedText,
            "1"};
}

} // namespace

class TextMessageEventsTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. It hides the base class's init(), which
    // therefore has to be called explicitly, and first, because the feeds and m_model depend on
    // it. Clearing the recorder comes last, to drop what loading the room recorded.
    void init()
    {
        ChatServerEventTestCase::init();
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "regular", ""});
        feed("EndRoomStateLoadingEvent");
        m_room = m_model->roomPool()->findRoomById(100);
        m_recorder->clear();
    }

    void created()
    {
        // Text and translation are padded with white space and the text holds an entity, so one
        // event covers trimming and decoding: " \n Hello &amp; welcome \t" is stored as "Hello &
        // welcome".
        feed("MessageCreatedEvent", messageCreated(1, " \n Hello &amp; welcome \t", " Hallo "));
        const TextMessage message = m_room->textMessagePool()->findTextMessageById(1);
        QVERIFY(!message.isNull());
        QCOMPARE(message.roomId(), 100);
        QCOMPARE(message.createdUtcMillis(), 5000);
        QCOMPARE(message.senderSessionId(), 7);
        QCOMPARE(message.nickName(), "Guest");
        QCOMPARE(message.text(), "Hello & welcome");
        QCOMPARE(message.translatedText(), "Hallo");
        QCOMPARE(message.type(), TextMessageType::Visitor);
        QCOMPARE(message.updateValue(), 1);
        QCOMPARE(m_room->newIncomingMessagesCount(), 1);
        QCOMPARE(m_recorder->shortNames(), QStringList{"TextMessageCreated"});
    }

    void thirteenArgumentsAreTooFew()
    {
        QStringList tokens = messageCreated(1, "Hi");
        tokens.removeLast();
        // The expected line is built from the shortened list itself, so it holds the tokens as
        // sent, with " Guest " still padded. Qt Test fails the test if an announced message does
        // not arrive.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable("Invalid args: Args[" + tokens.join(", ") + "]"));
        feed("MessageCreatedEvent", tokens);
        QVERIFY(m_room->textMessagePool()->textMessages().isEmpty());
    }

    void legacySmileAndEntity()
    {
        // The image's file name without ".gif" is the emoticon's legacy code, and the whole tag
        // becomes the unicode emoticon. The escaped "<b>" must survive as plain text, so decoding
        // entities must not make it a tag that is then stripped.
        const Emoticon* emoticon = EmoticonList::instance()->legacyEmoticons().first();
        feed("MessageCreatedEvent",
             messageCreated(1, "a <img src=\"https://c.example/room/smile/" +
                                   emoticon->legacy.code + ".gif\"> &lt;b&gt;"));
        QCOMPARE(m_room->textMessagePool()->findTextMessageById(1).text(),
                 "a " + emoticon->unicode + " <b>");
    }

    void unknownTypeIsStoredAsSystem()
    {
        // The logged name has no spaces although " robot " is sent, so the type is trimmed before
        // it is looked up.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected name: \"robot\"");
        feed("MessageCreatedEvent", messageCreated(1, "Hi", "", " robot "));
        QCOMPARE(m_room->textMessagePool()->findTextMessageById(1).type(), TextMessageType::System);
    }

    void messageForAGoneRoom()
    {
        QStringList tokens = messageCreated(1, "Hi");
        tokens[1] = "555";
        // Counts every log message of the feed, so a count of 1 means the warning below is the
        // only one. It still passes messages on to Qt Test, otherwise the ignoreMessage() would
        // stay unmet.
        MessageRecorder recorder;
        QTest::ignoreMessage(QtWarningMsg,
                             "Room not found by roomId= 555 . Probably room has been deleted.");
        feed("MessageCreatedEvent", tokens);
        QCOMPARE(recorder.count(), 1);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void updateKeepsTheRest()
    {
        feed("MessageCreatedEvent", messageCreated(1, "first"));
        // The second message makes the order visible: updating message 1 must leave it ahead of
        // message 2.
        feed("MessageCreatedEvent", messageCreated(2, "second"));
        m_recorder->clear();
        feed("MessageUpdatedEvent", {"100", "1", "9", "7000", " edited &amp; ", "bearbeitet"});
        const TextMessageList& messages = m_room->textMessagePool()->textMessages();
        QCOMPARE(messages.textMessageIds(), (QList<qint64>{1, 2}));
        const TextMessage& message = messages.first();
        QCOMPARE(message.text(), "edited &");
        QCOMPARE(message.translatedText(), "bearbeitet");
        QCOMPARE(message.editedUtcMillis(), 7000);
        QCOMPARE(message.updateValue(), 9);
        // The update event carries none of these four values, so they must still be those of
        // messageCreated().
        QCOMPARE(message.nickName(), "Guest");
        QCOMPARE(message.createdUtcMillis(), 5000);
        QCOMPARE(message.senderSessionId(), 7);
        QCOMPARE(message.creationValue(), 1);
        QCOMPARE(m_recorder->shortNames(), QStringList{"TextMessageUpdated"});
    }

    void updateFailures()
    {
        // Three failures in turn: a known room without message 3, an unknown room, and five tokens
        // instead of six. In the second case neither room nor message exists, and the log names
        // the room, so that is looked up first.
        QTest::ignoreMessage(QtWarningMsg, "TextMessage not found by textMessageId= 3");
        feed("MessageUpdatedEvent", {"100", "3", "9", "7000", "x", ""});
        QTest::ignoreMessage(QtWarningMsg, "Room not found by roomId= 555");
        feed("MessageUpdatedEvent", {"555", "3", "9", "7000", "x", ""});
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[100, 3, 9, 7000, x]");
        feed("MessageUpdatedEvent", {"100", "3", "9", "7000", "x"});
        QVERIFY(m_recorder->names().isEmpty());
    }

    void deleted()
    {
        feed("MessageCreatedEvent", messageCreated(1, "first"));
        m_recorder->clear();
        feed("MessageDeletedEvent", {"100", "1"});
        QVERIFY(m_room->textMessagePool()->textMessages().isEmpty());
        QCOMPARE(m_recorder->shortNames(), QStringList{"TextMessageDeleted"});
        m_recorder->clear();
        // Created after the first deletion, so it sees only the repeated one. One debug message
        // and a total of one mean that deleting an absent message logs no warning.
        MessageRecorder recorder;
        feed("MessageDeletedEvent", {"100", "1"});
        QCOMPARE(recorder.texts(QtDebugMsg).size(), 1);
        QCOMPARE(recorder.count(), 1);
        QVERIFY(m_recorder->names().isEmpty());
    }

private:
    // Not owned here; init() looks it up again for each test.
    Room* m_room = nullptr;
};

QTEST_MAIN(TextMessageEventsTest)
#include "tst_text_message_events.moc"

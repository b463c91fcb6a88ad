/*
 * Checks how an incoming event name and its argument string become an event object and then a
 * change in the model. Some tests ask the factory directly or push raw strings through
 * onChatServerEvent, while others use feed() with ready tokens and look at the model afterwards.
 * The argument string is parsed before the name is looked up, so the two kinds of failure leave
 * different log lines. Expected log lines are registered with QTest::ignoreMessage before the call
 * that causes them, and a registered line that never arrives fails the test.
 */
#include "args.h"
#include "chat_server_event_handler.h"
#include "impl/chat_server_event.h"
#include "impl/chat_server_event_factory.h"
#include "model.h"
#include "my_operator_permissions.h"

#include "chat_server_event_test_case.h"
#include "message_recorder.h"

#include <QTest>

#include <memory>
#include <typeinfo>

using namespace chat_server_event_handler_impl;

namespace {

// Each string serves as row tag, lookup key and expected class name at once, so it has to equal
// the class identifier letter for letter, including the lower-case "ldims" and the two names that
// end in Error.
const char* const kEventNames[] = {
    "StartOperatorConsoleStateLoadingEvent",
    "LoadCannedResponseTitlesAndTextsEvent",
    "ServerCompanyStateChangedEvent",
    "CaughtVisitorsChangedEvent",
    "EndOperatorConsoleStateLoadingEvent",
    "PresenceStatusChangedEvent",
    "StartVisitorPoolLoadingEvent",
    "VisitorUpdateEvent",
    "EndVisitorPoolLoadingEvent",
    "VisitorNavigationsUpdateEvent",
    "PlaySoundEvent",
    "StartRoomStateLoadingEvent",
    "NumberOfTalkersChangedEvent",
    "EndRoomStateLoadingEvent",
    "MessageCreatedEvent",
    "SyncEvent",
    "TypingStatusChangedEvent",
    "RoomLeftEvent",
    "RoomStatusChangedEvent",
    "VisitorCallAcceptedEvent",
    "VisitorCallAcceptedByOtherOperatorEvent",
    "OperatorLoginError",
    "OperatorForceLogoutEvent",
    "OperatorBillingMessageEvent",
    "RoomStateChangedEvent",
    "ParentBrowserPresenceEvent",
    "ControllerError",
    "ldims",
    "LoadAccessRestrictionsIpAddressesEvent",
    "OperatorPermissionsEvent",
    "MessageDeletedEvent",
    "MonitoredChatClosedEvent",
    "MessageUpdatedEvent",
    "RoomTranslationStateChangedEvent",
};

} // namespace

class ChatServerEventDispatchTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    void everyNameHasItsOwnClass_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : kEventNames)
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyNameHasItsOwnClass()
    {
        QFETCH(QString, name);
        const std::unique_ptr<ChatServerEvent> event(
            ChatServerEventFactory::createEventByName(name));
        // Has to come first, because typeid(*event) below dereferences the pointer.
        QVERIFY(event);
        // The class is named after the event; mangled names hold the identifier.
        QVERIFY2(QByteArray(typeid(*event).name()).contains(name.toLatin1()),
                 typeid(*event).name());
    }

    void namesMatchWholeAndCaseSensitively_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << "syncevent";
        QTest::newRow("leading blank") << " SyncEvent";
        QTest::newRow("trailing blank") << "SyncEvent ";
        QTest::newRow("prefix") << "Sync";
        QTest::newRow("empty") << "";
        // Upper-case form of the one name that is written all in lower case.
        QTest::newRow("LDIMS") << "LDIMS";
    }
    void namesMatchWholeAndCaseSensitively()
    {
        QFETCH(QString, name);
        QVERIFY(!ChatServerEventFactory::createEventByName(name));

        MessageRecorder recorder;
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("Unexpected chatServerEventName: " + name));
        QTest::ignoreMessage(QtCriticalMsg, "m_pChatServerEventFactory->createEvent(..) failed");
        // "1,2" is a well-formed argument string, so the name alone causes the refusal.
        m_handler->onChatServerEvent(name, QStringLiteral("1,2"));
        // One line from the factory and one from the handler; a third would mean that the handler
        // carried on after the failure.
        QCOMPARE(recorder.criticals(), 2);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void malformedArgsStringIsRefusedBeforeTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("argsString");
        // A token can carry its length between two dots, as .3.a b does further down. Here the dot
        // after 12 is missing, and the name is unknown too, so the row shows which of the two is
        // checked first.
        QTest::newRow("unknown name, no closing dot") << "NoSuchEvent"
                                                      << "a .12";
        QTest::newRow("known name, length not a number") << "PresenceStatusChangedEvent"
                                                         << "1 .x.abc";
    }
    void malformedArgsStringIsRefusedBeforeTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, argsString);
        MessageRecorder recorder;
        // One pattern for both rows, since the parser may word its complaint in either way.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("length prefix|Cannot parse"));
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("Invalid argsString=" + argsString));
        QTest::ignoreMessage(QtCriticalMsg, "m_pChatServerEventFactory->createEvent(..) failed");
        m_handler->onChatServerEvent(name, argsString);
        QCOMPARE(recorder.criticals(), 3);
        // With NoSuchEvent this line would appear if the name were looked up in spite of the bad
        // arguments.
        QVERIFY(!recorder.texts().join('\n').contains("Unexpected chatServerEventName"));
        QVERIFY(m_recorder->names().isEmpty());
    }

    void silentEventsAcceptAnyWellFormedArguments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("argsString");
        for (const char* name :
             {"ldims", "PlaySoundEvent", "VisitorCallAcceptedEvent", "OperatorLoginError"}) {
            QTest::addRow("%s, none", name) << QString::fromLatin1(name) << "";
            // Three tokens: x, 1 and "a b", which needs its length of 3 because it contains a
            // blank.
            QTest::addRow("%s, some", name) << QString::fromLatin1(name) << "x 1 .3.a b";
        }
    }
    void silentEventsAcceptAnyWellFormedArguments()
    {
        QFETCH(QString, name);
        QFETCH(QString, argsString);
        MessageRecorder recorder;
        m_handler->onChatServerEvent(name, argsString);
        // Compares the messages of all levels, so even a debug line would fail here.
        QCOMPARE(recorder.texts(), QStringList());
        QVERIFY(m_recorder->names().isEmpty());
    }

    void emptyArgsStringIsAnEmptyList()
    {
        // The empty string parses without error, and it is the event itself that misses its status
        // token.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[]");
        feed("PresenceStatusChangedEvent");
        QVERIFY(m_recorder->names().isEmpty());
    }

    void tokensBeyondThoseReadAreIgnored()
    {
        // 3 means Away and 1 means Online, so reading the last token instead of the first would
        // show up in the model.
        feed("PresenceStatusChangedEvent", {"3", "extra", "1"});
        QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus::Away);
    }

    void eachEventIsIndependent()
    {
        feed("OperatorPermissionsEvent", {"1", "edit-messages", "1"});
        QVERIFY(m_model->myOperatorPermissions()->editMessages());
        // The second object starts from nothing: a shorter list of its own.
        feed("OperatorPermissionsEvent", {"1", "block-visitors", ""});
        QVERIFY(!m_model->myOperatorPermissions()->editMessages());
        QVERIFY(m_model->myOperatorPermissions()->blockVisitors());
    }

    void longArgumentListsAreCutInTheLog()
    {
        // Far longer than the limit checked below, so an uncut line could not pass.
        const QString longText(5000, QLatin1Char('x'));
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        feed("PresenceStatusChangedEvent", {longText});
        QCOMPARE(recorder.criticals(), 1);
        const QString line = recorder.texts(QtCriticalMsg).first();
        QVERIFY(line.startsWith("Invalid args: Args[xxx"));
        // The cut also takes the closing bracket: the line ends in dots, not in "]".
        QVERIFY(line.endsWith("xxx..."));
        QVERIFY(line.size() < 2100);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ChatServerEventDispatchTest)
#include "tst_chat_server_event_dispatch.moc"

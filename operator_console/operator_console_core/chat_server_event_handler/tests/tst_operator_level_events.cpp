/*
 * Covers the events that concern the operator as a whole: permissions, billing messages, blocked
 * addresses, forced logout, controller errors and the sync request. Most tests feed tokens and
 * then compare the model together with the exact list of model events, while logout and sync are
 * checked on the recorded connection. The permission tests copy the getters into a struct and turn
 * it into one line of text, so that a data row can state its expected result as a string.
 * Permissions and the other lists treat a cut list differently: missing a name clears the
 * permissions, while a cut address list keeps the old one.
 */
#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "billing_message.h"
#include "chat_server_event_handler.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "room_pool.h"

#include "chat_server_event_test_case.h"
#include "message_recorder.h"

#include <QTest>

#include <memory>

namespace {

// Copy of the permission getters. permissionsOf() fills it by position, so the order of the fields
// must match the order there; two swapped bools would still compile.
struct Permissions
{
    bool autoAcceptChats;
    bool blockVisitors;
    bool monitorChats;
    // This and the next two fields come from one permission, update-canned-responses, whose value
    // lists the scopes.
    bool operatorScope;
    bool departmentScope;
    bool companyScope;
    bool deleteMessages;
    bool editMessages;
    // Holds the value sent with the permission, not just a yes or no; empty means not granted.
    QString superviseChats;
};

Permissions permissionsOf(const MyOperatorPermissions* p)
{
    return {p->autoAcceptChats(),
            p->blockVisitors(),
            p->monitorChats(),
            p->updateOperatorCannedResponses(),
            p->updateDepartmentCannedResponses(),
            p->updateCompanyCannedResponses(),
            p->deleteMessages(),
            p->editMessages(),
            p->superviseChats()};
}

// Lists what is granted in the fixed order of the calls below, whatever the order of the tokens.
// An expected text must follow it too: edit-messages sent before delete-messages still gives
// "delete edit".
QString toText(const Permissions& p)
{
    QStringList granted;
    const auto add = [&](bool on, const char* name) {
        if (on)
            granted << QLatin1String(name);
    };
    add(p.autoAcceptChats, "auto-accept");
    add(p.blockVisitors, "block");
    add(p.monitorChats, "monitor");
    add(p.operatorScope, "operator");
    add(p.departmentScope, "department");
    add(p.companyScope, "company");
    add(p.deleteMessages, "delete");
    add(p.editMessages, "edit");
    if (!p.superviseChats.isEmpty())
        granted << "supervise=" + p.superviseChats;
    return granted.join(' ');
}

// Nine pairs of name and value after the count. The unknown name has to be skipped without
// spoiling the rest, and the repeated auto-accept-chats with value 0 does not take the permission
// back.
const QStringList kAll{"9",
                       "auto-accept-chats",
                       "1",
                       "block-visitors",
                       "1",
                       "monitor-chats",
                       "1",
                       "update-canned-responses",
                       "operator,department,company",
                       "delete-messages",
                       "1",
                       "edit-messages",
                       "1",
                       "supervise-chats",
                       "all",
                       "unknown-permission",
                       "1",
                       "auto-accept-chats",
                       "0"};

} // namespace

class OperatorLevelEventsTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    void permissions_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("granted");
        QTest::newRow("all") << kAll
                             << "auto-accept block monitor operator department company delete "
                                "edit supervise=all";
        // Being named is enough, whatever the value.
        QTest::newRow("empty value grants")
            << QStringList{"2", "monitor-chats", "", "update-canned-responses", "Department"}
            << "monitor department";
        // Upper case and the blank after the comma make no difference to the scopes.
        QTest::newRow("scopes lower-cased")
            << QStringList{"1", "update-canned-responses", "Operator, Company"}
            << "operator company";
        // The pair after the count is there to show that a count of 0 leaves it unread.
        QTest::newRow("count 0 clears") << QStringList{"0", "edit-messages", "1"} << "";
        QTest::newRow("count missing clears") << QStringList{} << "";
        QTest::newRow("count not a number clears") << QStringList{"x", "edit-messages", "1"} << "";
        // Three pairs are announced and two follow. Failing to read the third name discards the
        // two permissions already read.
        QTest::newRow("name missing clears")
            << QStringList{"3", "edit-messages", "1", "delete-messages", "1"} << "";
        // Unlike a missing name, a missing value is harmless, since the name alone grants the
        // permission.
        QTest::newRow("last value missing grants")
            << QStringList{"2", "edit-messages", "1", "delete-messages"} << "delete edit";
        QTest::newRow("negative count reads nothing")
            << QStringList{"-1", "edit-messages", "1"} << "";
    }
    void permissions()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, granted);
        MessageRecorder recorder;
        // Grants everything first; otherwise the rows that expect an empty result would pass even
        // if the second event did nothing.
        feed("OperatorPermissionsEvent", kAll);
        feed("OperatorPermissionsEvent", tokens);
        QCOMPARE(toText(permissionsOf(m_model->myOperatorPermissions())), granted);
        // Holds for the malformed rows as well: a broken permission list is not logged as
        // critical.
        QCOMPARE(recorder.criticals(), 0);
    }

    void withdrawnMonitoringClosesMonitorRoomsAtOnce()
    {
        feed("OperatorPermissionsEvent", kAll);
        RoomPool* rooms = m_model->roomPool();
        rooms->createOrUpdateRoom(100, RoomRelationType::Talker, "t", "", {}, "", true);
        rooms->createOrUpdateRoom(200, RoomRelationType::Monitor, "m1", "", {}, "", true);
        rooms->createOrUpdateRoom(300, RoomRelationType::Monitor, "m2", "", {}, "", true);
        m_recorder->clear();

        // Three of the permissions are named again and stay, empty values included. Six are
        // withdrawn: monitoring, the three scopes, deleting and supervising. That makes six change
        // events below, with the two monitor rooms deleted right after the first.
        feed("OperatorPermissionsEvent",
             {"3", "auto-accept-chats", "", "block-visitors", "", "edit-messages", ""});
        // Room 100 survives because its relation is Talker, not Monitor.
        QCOMPARE(rooms->roomIds(), QList<qint64>{100});
        // Between the monitoring permission and the canned-response scopes.
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"MyOperatorPermissionsChanged", "RoomDeleted", "RoomDeleted",
                              "MyOperatorPermissionsChanged", "MyOperatorPermissionsChanged",
                              "MyOperatorPermissionsChanged", "MyOperatorPermissionsChanged",
                              "MyOperatorPermissionsChanged"}));
    }

    void billingMessages()
    {
        feed("OperatorBillingMessageEvent", {"Pay now", "custom"});
        // The blanks around the text are kept, as the comparison below shows.
        feed("OperatorBillingMessageEvent", {" Trial ends ", "default"});
        QCOMPARE(m_model->billingMessages(),
                 (BillingMessageList{BillingMessage(BillingMessageType::Custom, "Pay now"),
                                     BillingMessage(BillingMessageType::Default, " Trial ends ")}));
        // A new text moves that type's message to the end.
        feed("OperatorBillingMessageEvent", {"Pay today", "custom"});
        QCOMPARE(m_model->billingMessages(),
                 (BillingMessageList{BillingMessage(BillingMessageType::Default, " Trial ends "),
                                     BillingMessage(BillingMessageType::Custom, "Pay today")}));
        m_recorder->clear();
        // An empty text removes the message of that type and leaves the other type alone.
        feed("OperatorBillingMessageEvent", {"", "custom"});
        QCOMPARE(m_model->billingMessages(),
                 BillingMessageList{BillingMessage(BillingMessageType::Default, " Trial ends ")});
        QCOMPARE(m_recorder->shortNames(), QStringList{"BillingMessagesChanged"});
    }

    void billingMessageFailures()
    {
        feed("OperatorBillingMessageEvent", {"Pay now", "custom"});
        m_recorder->clear();
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected name: \"premium\"");
        // An unknown type is refused, not filed under one of the known types.
        feed("OperatorBillingMessageEvent", {"Other", "premium"});
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[Other]");
        feed("OperatorBillingMessageEvent", {"Other"});
        // The message stored at the start is still there after both refusals.
        QCOMPARE(m_model->billingMessages().size(), 1);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void blockedAddresses()
    {
        // A count, then two tokens for each entry, the address first.
        feed("LoadAccessRestrictionsIpAddressesEvent",
             {"2", "10.0.0.1", "spam", "10.0.0.2", "bot"});
        const auto& addresses = m_model->accessRestrictionsPool()->ipAddresses();
        QCOMPARE(addresses.size(), 2);
        QCOMPARE(addresses.at(1)->ipAddress(), "10.0.0.2");
        QCOMPARE(m_recorder->shortNames(), QStringList{"AccessRestrictionsPoolUpdated"});
        m_recorder->clear();

        // More announced than follow: the old list stays (and ASan sees the
        // entries read before the cut freed).
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        // The third entry has an address but no second token. The two complete entries before it
        // must not reach the pool.
        feed("LoadAccessRestrictionsIpAddressesEvent",
             {"3", "10.0.0.3", "a", "10.0.0.4", "b", "10.0.0.5"});
        QCOMPARE(m_model->accessRestrictionsPool()->ipAddresses().size(), 2);
        QCOMPARE(m_model->accessRestrictionsPool()->ipAddresses().first()->ipAddress(), "10.0.0.1");
        QVERIFY(m_recorder->names().isEmpty());
        const QString printed = "Args[3, 10.0.0.3, a, 10.0.0.4, b, 10.0.0.5]";
        // The comparison is exact: three critical lines for one refused event, the first with two
        // blanks after the colon.
        QCOMPARE(recorder.texts(QtCriticalMsg),
                 (QStringList{"Invalid args:  " + printed, "Invalid args: " + printed,
                              "Invalid args: " + printed}));
    }

    void forcedLogoutAsksTheConnection()
    {
        feed("OperatorForceLogoutEvent", {"ignored"});
        // The handler only passes the request to the connection, and the model reports no change.
        QCOMPARE(m_network->logoutCount(), 1);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void controllerErrorIsLogged_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QStringList{} << "Controller error. Args=Args[]";
        QTest::newRow("some") << QStringList{"E42", "no room"}
                              << "Controller error. Args=Args[E42, no room]";
    }
    void controllerErrorIsLogged()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, line);
        // The whole argument list goes into the log line, and an empty one still prints its
        // brackets.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(line));
        feed("ControllerError", tokens);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void parentBrowserPresence()
    {
        MessageRecorder recorder;
        // No room 100 has been created here, yet a well-formed event is accepted without any
        // message.
        feed("ParentBrowserPresenceEvent", {"100", "1"});
        QCOMPARE(recorder.count(), 0);
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[100, yes]");
        // The presence flag has to be a number, so "yes" is refused.
        feed("ParentBrowserPresenceEvent", {"100", "yes"});
        QVERIFY(m_recorder->names().isEmpty());
    }

    void syncEventGoesToTheController()
    {
        m_network->setState(NetworkState::LoggedIn);
        feed("StartRoomStateLoadingEvent", {"100", "Room", "", "regular", ""});
        // Both ids travel in one token, separated by a comma. Room 200 is not known here and does
        // not appear in the answer. In that answer 13 is the length of "1 100 .0. .0.", and each
        // .0. is an empty string.
        feed("SyncEvent", {"100,200"});
        // The controller answers with the digest of the rooms it knows.
        QCOMPARE(m_network->sent("SYNC"), QStringList{"SYNC .13.1 100 .0. .0."});

        // Removes the first answer, so that the last check sees only what the bad list causes.
        m_network->clearCommands();
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[1,x]");
        // One bad id spoils the whole list: the event is refused before the controller is asked,
        // and nothing is sent even for the valid 1.
        feed("SyncEvent", {"1,x"});
        QVERIFY(m_network->sent().isEmpty());
    }
};

QTEST_GUILESS_MAIN(OperatorLevelEventsTest)
#include "tst_operator_level_events.moc"

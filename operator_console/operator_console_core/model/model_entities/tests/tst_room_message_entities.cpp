/*
 * Checks value types of the chat model from the outside: lookups in talker, message and billing
 * lists, printed forms, equality, null objects and the splitting of canned responses. Qt Test
 * calls the private slots in turn; a slot ending in _data fills a table first, and the slot of the
 * same name without the suffix then runs once per row. Builder functions supply messages and
 * details, so that a test spells out only the values it depends on.
 */
#include "access_restrictions_ip_address.h"
#include "billing_message.h"
#include "canned_response.h"
#include "display_event.h"
#include "operator.h"
#include "room_talker.h"
#include "room_translation_settings.h"
#include "text_message.h"

#include "manual_clock.h"

#include <QTest>

namespace {

// Only the id, type and sender operator number vary; the rest is filler. The defaults give an
// Operator message from operator 5, which the filter tests need to tell it from senders 1 and 2.
TextMessage message(qint64 id, TextMessageType type = TextMessageType::Operator,
                    qint64 senderOperatorNumber = 5)
{
    return TextMessage(id, 100, senderOperatorNumber, 1000, 0, 55, "Bob", 0, "hi", "", type, 1);
}

TalkerDetails details(const QList<QPair<QString, QString>>& pairs)
{
    TalkerDetails result;
    for (const auto& pair : pairs)
        result.add(pair.first, pair.second);
    return result;
}

} // namespace

class RoomMessageEntitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void talkerLookup()
    {
        const RoomTalkerList empty;
        QVERIFY(empty.findBySessionId(1).isNull());
        QVERIFY(!empty.contains(1));

        // Session id 2 occurs twice with different names, so the lookup shows that the first match
        // wins: Bob, not Bob again.
        const RoomTalkerList talkers{RoomTalker(1, "Ann", {}, true),
                                     RoomTalker(2, "Bob", {}, false),
                                     RoomTalker(2, "Bob again", {}, true)};
        QCOMPARE(talkers.findBySessionId(2).nickName(), QStringLiteral("Bob"));
        QVERIFY(talkers.contains(1));
        QVERIFY(!talkers.contains(3));
    }

    void talkerPrintedForms_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null talker") << RoomTalker().toString() << "RoomTalker[Null]";
        QTest::newRow("no details")
            << RoomTalker(12, "Ann", {}, false).toString()
            << "RoomTalker[m_sessionId=12, m_nickName=Ann, m_talkerDetails=TalkerDetails[], "
               "m_isOnline=false]";
        // Keys and values are printed without escaping: the value a=b comes out as Referrer=a=b,
        // so the form is for reading and cannot be parsed back reliably. A repeated key does not
        // overwrite the earlier one.
        QTest::newRow("details in wire order, duplicates kept")
            << RoomTalker(
                   -3, "Bob",
                   details({{"IP Address", "192.0.2.1"}, {"Referrer", "a=b"}, {"IP Address", "x"}}),
                   true)
                   .toString()
            << "RoomTalker[m_sessionId=-3, m_nickName=Bob, m_talkerDetails=TalkerDetails[IP "
               "Address=192.0.2.1, Referrer=a=b, IP Address=x], m_isOnline=true]";
    }
    void talkerPrintedForms()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    void nullMessageIsNoServiceMessage()
    {
        const TextMessage null;
        QVERIFY(null.isNull());
        QCOMPARE(null.senderOperatorNumber(), 0);
        QCOMPARE(null.senderSessionId(), 0);
        QCOMPARE(null.type().value(), 0);
        QVERIFY(!null.isServiceMessage());

        const TextMessage service(1, 2, -1, 0, 0, -1, "System", 0, "x", "", TextMessageType::System,
                                  0);
        QVERIFY(!service.isNull());
        QVERIFY(service.isServiceMessage());
        // Differs from the message above only in the sender name, Sys for System, so the type
        // System alone does not make a service message.
        const TextMessage named(1, 2, -1, 0, 0, -1, "Sys", 0, "x", "", TextMessageType::System, 0);
        QVERIFY(!named.isServiceMessage());
    }

    void messageListLookups()
    {
        // A miss is reported as index -1 or as a null message, not as an error.
        const TextMessageList empty;
        QCOMPARE(empty.indexOfTextMessageId(1), -1);
        QVERIFY(empty.findById(1).isNull());

        // Id 4 is at index 0 from sender 1 and again at index 2 from sender 2. The id lookups must
        // stop at the first, hence sender 1, while the filter for sender 2 must reach the second.
        // Ids 9 and 11 take the default type, so the Operator filter returns them in list order.
        TextMessageList list{message(4, TextMessageType::System, 1), message(9),
                             message(4, TextMessageType::Visitor, 2), message(11)};
        QCOMPARE(list.indexOfTextMessageId(4), 0);
        QCOMPARE(list.findById(4).senderOperatorNumber(), 1);
        QCOMPARE(list.findById(11).textMessageId(), 11);
        QCOMPARE(list.filterByType(TextMessageType::Operator).textMessageIds(),
                 (QList<qint64>{9, 11}));
        QCOMPARE(list.filterBySenderOperatorNumber(2).textMessageIds(), QList<qint64>{4});
    }

    void sortByTextMessageId()
    {
        TextMessageList list{message(7), message(3), message(5)};
        list.sortByTextMessageId();
        QCOMPARE(list.textMessageIds(), (QList<qint64>{3, 5, 7}));
    }

    void operatorEquality()
    {
        // The two operators compared below differ from bob in a single argument each, 3 for 2 and
        // Away for Online, so an equality that leaves out either field fails here.
        const Operator bob(1, 10, "bob", "Bob", "Bob B", "bob@example.com", "Sales", 2,
                           OperatorPresenceStatus::Online);
        QVERIFY(bob == bob);
        QVERIFY(bob != Operator(1, 10, "bob", "Bob", "Bob B", "bob@example.com", "Sales", 3,
                                OperatorPresenceStatus::Online));
        QVERIFY(bob != Operator(1, 10, "bob", "Bob", "Bob B", "bob@example.com", "Sales", 2,
                                OperatorPresenceStatus::Away));
    }

    void cannedResponseSplit_data()
    {
        QTest::addColumn<QString>("titleAndText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("displayText");
        // A title is recognised only when the string opens with a bracket; it ends at the first
        // closing bracket, and the rest is the text. So [a]b]c gives title a and text b]c, while
        // Hi [there] has no title and stays whole.
        QTest::newRow("title and text") << "[Greeting]Hello!"
                                        << "Greeting"
                                        << "Hello!"
                                        << "[Greeting]Hello!";
        // An empty title loses its brackets in the display text: []Hi shows as Hi, so
        // displayText() does not always give back the input.
        QTest::newRow("empty title") << "[]Hi"
                                     << ""
                                     << "Hi"
                                     << "Hi";
        QTest::newRow("brackets only") << "[]"
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("bracket later") << "Hi [there]"
                                       << ""
                                       << "Hi [there]"
                                       << "Hi [there]";
        QTest::newRow("no closing bracket") << "[no end"
                                            << ""
                                            << "[no end"
                                            << "[no end";
        QTest::newRow("closing bracket first") << "]x[y]"
                                               << ""
                                               << "]x[y]"
                                               << "]x[y]";
        QTest::newRow("first closing bracket ends the title") << "[a]b]c"
                                                              << "a"
                                                              << "b]c"
                                                              << "[a]b]c";
        QTest::newRow("text alone") << "Thanks"
                                    << ""
                                    << "Thanks"
                                    << "Thanks";
    }
    void cannedResponseSplit()
    {
        QFETCH(QString, titleAndText);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, displayText);
        const CannedResponse response("id-1", CannedResponseOwnerType::Operator, titleAndText,
                                      "Operator/");
        QVERIFY(!response.isNull());
        QCOMPARE(response.title(), title);
        QCOMPARE(response.text(), text);
        QCOMPARE(response.displayText(), displayText);
        QCOMPARE(response.path(), QStringLiteral("Operator/"));
    }

    void nullCannedResponseBelongsToTheCompany()
    {
        QVERIFY(CannedResponse().isNull());
        // A null response still has owner type value 1, so the owner type cannot be used to detect
        // one.
        QCOMPARE(CannedResponse().ownerType().value(), 1);
    }

    void displayEventIdsCountUpAcrossTheProcess()
    {
        // Must exist before the events, which take their creation time from it. Time then moves
        // only through advance(), so the differences below are exact.
        ManualClock clock;
        const DisplayEvent first("a", DisplayEventType::Info);
        clock.advance(250);
        const DisplayEvent second("b", DisplayEventType::Warning);
        // Compared by difference, because the counter is shared by the process and its value
        // depends on the events created before.
        QCOMPARE(second.id() - first.id(), 1);
        QVERIFY(first.id() >= 1);
        QVERIFY(!first.isNull());
        QVERIFY(DisplayEvent().isNull());
        QCOMPARE(second.createdUtcMillis() - first.createdUtcMillis(), 250);
        QCOMPARE(first.createdUtcMillis(), clock.currentDateTimeUtc().toMSecsSinceEpoch() - 250);
        QCOMPARE(second.type().value(), 0);
    }

    void billingMessageLookup()
    {
        // Two entries share a type; find() returns the first, pay.
        const BillingMessageList list{BillingMessage(BillingMessageType::Custom, "pay"),
                                      BillingMessage(BillingMessageType::Custom, "later")};
        QVERIFY(list.contains(BillingMessageType::Custom));
        QCOMPARE(list.find(BillingMessageType::Custom).text(), QStringLiteral("pay"));
        QVERIFY(!list.contains(BillingMessageType::Default));
        // A type that is not in the list yields a message with type value 0 and empty text, so the
        // result can be read without a check.
        const BillingMessage& absent = list.find(BillingMessageType::Default);
        QCOMPARE(absent.type().value(), 0);
        QVERIFY(absent.text().isEmpty());
    }

    void plainValues()
    {
        QVERIFY(AccessRestrictionsIpAddress().isNull());
        QVERIFY(!AccessRestrictionsIpAddress("192.0.2.9", "spam").isNull());
        const RoomTranslationSettings none;
        QVERIFY(!none.isAvailable());
        QVERIFY(!none.isEnabled());
        QVERIFY(none.languageCode().isEmpty());
        QVERIFY(RoomTranslationSettings(true, true, "de") != none);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(RoomMessageEntitiesTest)
#include "tst_room_message_entities.moc"

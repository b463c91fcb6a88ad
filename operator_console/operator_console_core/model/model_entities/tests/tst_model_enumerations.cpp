/*
 * Checks how the model enumerations convert names and numbers, including the fallback value and
 * the critical line for input outside their tables. Most tests are pairs: a _data function fills
 * the rows, and the slot of the same name runs once for each row, fetching the columns by name.
 * The conversion tests pass a lambda to the shared check, while the tests of names and display
 * texts compare strings themselves.
 */
#include "billing_message_type.h"
#include "canned_response_owner_type.h"
#include "operator_presence_status.h"
#include "room_relation_type.h"
#include "room_status.h"
#include "text_message_type.h"
#include "visitor_presence_status.h"

#include "internationalization/tr.h"
#include "message_recorder.h"

#include <QTest>

// Every row: an input, the value it must give and the critical line it must
// write ("" for none).
class ModelEnumerationsTest : public QObject
{
    Q_OBJECT

private:
    // The column names and types have to agree with the QFETCH calls in the slots and in check, or
    // the fetch fails at run time.
    static void addNameColumns()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("log");
    }
    static void addIntColumns()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("log");
    }

    // Runs one conversion and compares its number and its logging with the current row. The
    // conversion comes in as a callable so that it runs after the recorder and the expected
    // message are in place; converting earlier would let the critical line slip past both.
    template <typename Convert>
    static void check(Convert convert)
    {
        QFETCH(int, expected);
        QFETCH(QString, log);
        MessageRecorder recorder;
        // Announces the exact line in advance. Qt Test then keeps it out of the output and fails
        // the test if it does not come.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, log.toUtf8().constData());
        QCOMPARE(convert(), expected);
        // The count complements the announced message: it also catches a critical line from a row
        // that expects none, or a second one.
        QCOMPARE(recorder.criticals(), log.isEmpty() ? 0 : 1);
    }

    static QString unexpectedName(const char* name)
    {
        // QDebug puts a QString in quotes and a blank after the label, so "bot" is expected as:
        // Unexpected name: "bot".
        return QStringLiteral("Unexpected name: \"%1\"").arg(QString::fromUtf8(name));
    }

private slots:
    void roomStatusFromName_data()
    {
        addNameColumns();
        QTest::newRow("regular") << "regular" << 1 << "";
        QTest::newRow("visitor-calling") << "visitor-calling" << 2 << "";
        QTest::newRow("visitor-missed") << "visitor-missed" << 3 << "";
        // Names are not trimmed: the blank at the end makes this unknown, and the fallback is 1,
        // the value of Regular.
        QTest::newRow("trailing blank") << "regular " << 1 << unexpectedName("regular ");
        QTest::newRow("upper case") << "Visitor-Missed" << 1 << unexpectedName("Visitor-Missed");
        QTest::newRow("empty") << "" << 1 << unexpectedName("");
    }
    void roomStatusFromName()
    {
        QFETCH(QString, input);
        check([&] { return RoomStatus::fromName(input).value(); });
    }

    void roomRelationTypeFromName_data()
    {
        addNameColumns();
        QTest::newRow("talker") << "talker" << 1 << "";
        QTest::newRow("monitor") << "monitor" << 2 << "";
        // Case counts, and the fallback here is 0, which stands outside the two named relations
        // rather than being one of them.
        QTest::newRow("capitalised") << "Monitor" << 0 << unexpectedName("Monitor");
        QTest::newRow("Talker") << "Talker" << 0 << unexpectedName("Talker");
    }
    void roomRelationTypeFromName()
    {
        QFETCH(QString, input);
        check([&] { return RoomRelationType::fromName(input).value(); });
    }

    void roomRelationTypeName_data()
    {
        // This test goes from number to name, so the shared columns with their int result do not
        // fit.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("log");
        QTest::newRow("talker") << 1 << "talker"
                                << "";
        QTest::newRow("monitor") << 2 << "monitor"
                                 << "";
        // A number without a name is shown as its digits, and the critical line is expected
        // besides.
        QTest::newRow("no relation") << 0 << "0"
                                     << "Unexpected m_value: 0";
        QTest::newRow("outside the table") << 7 << "7"
                                           << "Unexpected m_value: 7";
    }
    void roomRelationTypeName()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(QString, log);
        MessageRecorder recorder;
        if (!log.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, log.toUtf8().constData());
        // The int constructor accepts 0 and 7 unchecked, which is what lets these rows reach the
        // fallback in name().
        QCOMPARE(RoomRelationType(value).name(), name);
        QCOMPARE(recorder.criticals(), log.isEmpty() ? 0 : 1);
    }

    void textMessageTypeFromName_data()
    {
        addNameColumns();
        QTest::newRow("system") << "system" << 0 << "";
        QTest::newRow("visitor") << "visitor" << 1 << "";
        QTest::newRow("operator") << "operator" << 2 << "";
        // An empty name is logged like any unknown one, not quietly taken as System.
        QTest::newRow("empty") << "" << 0 << unexpectedName("");
        QTest::newRow("unknown") << "bot" << 0 << unexpectedName("bot");
    }
    void textMessageTypeFromName()
    {
        QFETCH(QString, input);
        check([&] { return TextMessageType::fromName(input).value(); });
    }

    void billingMessageTypeFromName_data()
    {
        addNameColumns();
        QTest::newRow("default") << "default" << 1 << "";
        QTest::newRow("custom") << "custom" << 2 << "";
        QTest::newRow("upper case") << "CUSTOM" << 0 << unexpectedName("CUSTOM");
        QTest::newRow("empty") << "" << 0 << unexpectedName("");
    }
    void billingMessageTypeFromName()
    {
        QFETCH(QString, input);
        check([&] { return BillingMessageType::fromName(input).value(); });
    }

    void operatorPresenceStatusFromInt_data()
    {
        addIntColumns();
        QTest::newRow("online") << 1 << 1 << "";
        QTest::newRow("offline") << 2 << 2 << "";
        QTest::newRow("away") << 3 << 3 << "";
        // 0, 4 and -1 lie on both sides of the valid range 1 to 3; each falls back to 1, the
        // online value.
        QTest::newRow("zero") << 0 << 1 << "Unexpected value: 0";
        QTest::newRow("four") << 4 << 1 << "Unexpected value: 4";
        QTest::newRow("negative") << -1 << 1 << "Unexpected value: -1";
    }
    void operatorPresenceStatusFromInt()
    {
        QFETCH(int, input);
        check([&] { return OperatorPresenceStatus::fromInt(input).value(); });
    }

    void operatorPresenceStatusDisplayName_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("log");
        QTest::newRow("online, English") << 1 << int(Tr::English) << "Online"
                                         << "";
        QTest::newRow("offline, Russian") << 2 << int(Tr::Russian) << "Не в сети"
                                          << "";
        QTest::newRow("offline, Chinese") << 2 << int(Tr::Chinese) << "离线"
                                          << "";
        QTest::newRow("away, German") << 3 << int(Tr::German) << "Abwesend"
                                      << "";
        QTest::newRow("away, French") << 3 << int(Tr::French) << "Absent"
                                      << "";
        QTest::newRow("online, French") << 1 << int(Tr::French) << "En ligne"
                                        << "";
        // Turkish is expected to show the English text, with no critical line for the fallback.
        QTest::newRow("away, Turkish falls back to English") << 3 << int(Tr::Turkish) << "Away"
                                                             << "";
        QTest::newRow("outside the table") << 4 << int(Tr::English) << "4"
                                           << "Unexpected m_value: 4";
    }
    void operatorPresenceStatusDisplayName()
    {
        QFETCH(int, value);
        QFETCH(int, language);
        QFETCH(QString, displayName);
        QFETCH(QString, log);
        // The language is shared state, so it has to be set before displayName is called.
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        MessageRecorder recorder;
        if (!log.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, log.toUtf8().constData());
        const QString shown = OperatorPresenceStatus(value).displayName();
        // Put back before the comparisons: a failing QCOMPARE returns from the slot at once and
        // would leave the row's language set for the tests that follow.
        Tr::setCurrentLanguageId(Tr::English);
        QCOMPARE(shown, displayName);
        QCOMPARE(recorder.criticals(), log.isEmpty() ? 0 : 1);
    }

    void cannedResponseOwnerTypeFromInt_data()
    {
        addIntColumns();
        QTest::newRow("company") << 1 << 1 << "";
        QTest::newRow("department") << 2 << 2 << "";
        QTest::newRow("operator") << 3 << 3 << "";
        // The label here is "intValue", where the operator status writes "value"; the announced
        // line has to match to the letter.
        QTest::newRow("nine") << 9 << 1 << "Unexpected intValue: 9";
        QTest::newRow("zero") << 0 << 1 << "Unexpected intValue: 0";
    }
    void cannedResponseOwnerTypeFromInt()
    {
        QFETCH(int, input);
        check([&] { return CannedResponseOwnerType::fromInt(input).value(); });
    }

    void visitorPresenceStatusFromInt_data()
    {
        addIntColumns();
        QTest::newRow("online") << 1 << 1 << "";
        QTest::newRow("offline") << 2 << 2 << "";
        // 0 and 3 sit just outside the table of 1 and 2. Both give 1, so an unknown number counts
        // as online, although a default-built status is Offline.
        QTest::newRow("zero") << 0 << 1 << "Unexpected intValue: 0";
        QTest::newRow("three") << 3 << 1 << "Unexpected intValue: 3";
    }
    void visitorPresenceStatusFromInt()
    {
        QFETCH(int, input);
        check([&] { return VisitorPresenceStatus::fromInt(input).value(); });
    }

    void intConstructorKeepsValuesOutsideTheTable()
    {
        // Unlike fromName, the int constructor neither checks nor logs: 42 stays 42 and equals no
        // named value by accident, while 1 equals Regular.
        QCOMPARE(RoomStatus(42).value(), 42);
        QVERIFY(RoomStatus(42) != RoomStatus::Regular);
        QVERIFY(RoomStatus(1) == RoomStatus::Regular);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ModelEnumerationsTest)
#include "tst_model_enumerations.moc"

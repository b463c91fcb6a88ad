/*
 * Checks the names, types, payloads and printed forms of the model events. A data-driven test runs
 * through the whole table of type numbers, and another covers a number just past its end. The
 * remaining tests build events directly and read them back, which pins down the argument order of
 * constructors whose parameters share a type. No model or event loop is involved.
 */
#include "account_model_events.h"
#include "room_model_events.h"
#include "text_message_model_events.h"
#include "visitor_model_events.h"

#include "message_recorder.h"

#include <QTest>

class ModelEventsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before typeNames() and then runs that slot once for each row, here 31
    // times for the values 0 to 30. A new event type needs a new row.
    void typeNames_data()
    {
        // The column names and types have to match the QFETCH lines in typeNames(), otherwise the
        // fetch fails at run time.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "OperatorPoolUpdatedModelEvent";
        QTest::newRow("1") << 1 << "BillingMessagesChangedModelEvent";
        QTest::newRow("2") << 2 << "MyOperatorPresenceStatusChangedModelEvent";
        QTest::newRow("3") << 3 << "RoomDeletedModelEvent";
        QTest::newRow("4") << 4 << "RoomCreatedModelEvent";
        QTest::newRow("5") << 5 << "RoomLoadedModelEvent";
        QTest::newRow("6") << 6 << "RoomDisplayNameChangedModelEvent";
        QTest::newRow("7") << 7 << "RoomRelationTypeChangedModelEvent";
        QTest::newRow("8") << 8 << "RoomStatusChangedModelEvent";
        QTest::newRow("9") << 9 << "RoomProactivePendingChangedModelEvent";
        QTest::newRow("10") << 10 << "VisitorPoolUpdatedModelEvent";
        QTest::newRow("11") << 11 << "VisitorPoolLoadingStartedModelEvent";
        QTest::newRow("12") << 12 << "VisitorPoolLoadingFinishedModelEvent";
        QTest::newRow("13") << 13 << "VisitorMonitoringChangedModelEvent";
        QTest::newRow("14") << 14 << "CannedResponsePoolUpdatedModelEvent";
        QTest::newRow("15") << 15 << "DisplayEventListUpdatedModelEvent";
        QTest::newRow("16") << 16 << "TextMessageCreatedModelEvent";
        QTest::newRow("17") << 17 << "TypingNickNamesUpdatedModelEvent";
        QTest::newRow("18") << 18 << "TalkersUpdatedModelEvent";
        QTest::newRow("19") << 19 << "AcceptVisitorCallCommandSentModelEvent";
        QTest::newRow("20, a name without a class")
            << 20 << "CurrentCoBrowserVisitorIdChangedModelEvent";
        QTest::newRow("21, a name without a class") << 21 << "CoBrowserStateChangedModelEvent";
        QTest::newRow("22") << 22 << "VisitorToRoomRelationUpdatedModelEvent";
        QTest::newRow("23") << 23 << "IsOperatorConsoleStateLoadedUpdatedModelEvent";
        QTest::newRow("24") << 24 << "AppealToUserModelEvent";
        QTest::newRow("25") << 25 << "VisitorPoolClearedModelEvent";
        QTest::newRow("26") << 26 << "AccessRestrictionsPoolUpdatedModelEvent";
        QTest::newRow("27") << 27 << "MyOperatorPermissionsChangedModelEvent";
        QTest::newRow("28") << 28 << "TextMessageDeletedModelEvent";
        QTest::newRow("29") << 29 << "TextMessageUpdatedModelEvent";
        QTest::newRow("30") << 30 << "RoomTranslationSettingsChangedModelEvent";
    }
    void typeNames()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        // Has to exist before name() runs, or a critical message from it would go uncounted.
        MessageRecorder recorder;
        QCOMPARE(ModelEventType(value).name(), name);
        // A known value must not reach the logging fallback of name().
        QCOMPARE(recorder.criticals(), 0);
    }

    // 31 is the first number after the last enumerator, so this test has to move on when the table
    // grows.
    void valuesOutsideTheTableAreNamedByNumber()
    {
        MessageRecorder recorder;
        // Must come before the call that logs. Qt Test compares the whole text and fails the test
        // if the message never arrives; the blank after the colon is the one QDebug puts between
        // streamed items.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 31");
        QCOMPARE(ModelEventType(31).name(), QStringLiteral("31"));
        QCOMPARE(recorder.criticals(), 1);
    }

    // Each class carries its own type; the name of that type is the class's name.
    void classesCarryTheirType()
    {
        // An event class without a toString() of its own prints its type name followed by "[..]",
        // whatever it carries.
        QCOMPARE(OperatorPoolUpdatedModelEvent({}, {}, {}).toString(),
                 QStringLiteral("OperatorPoolUpdatedModelEvent[..]"));
        QCOMPARE(RoomCreatedModelEvent(5).toString(), QStringLiteral("RoomCreatedModelEvent[..]"));
        // A negative room id is accepted like any other.
        QCOMPARE(TalkersUpdatedModelEvent(-9).toString(),
                 QStringLiteral("TalkersUpdatedModelEvent[..]"));
        QCOMPARE(TextMessageDeletedModelEvent(1, 2).type().name(),
                 QStringLiteral("TextMessageDeletedModelEvent"));
        // The plain numbers here guard the values of the enumerators themselves, which a
        // comparison with the enumerator would not.
        QCOMPARE(RoomTranslationSettingsChangedModelEvent(1).type().value(), 30);
        QCOMPARE(AppealToUserModelEvent("t", "x").type().value(), 24);
        QCOMPARE(VisitorToRoomRelationUpdatedModelEvent({}, {}).type().value(), 22);
        QCOMPARE(MyOperatorPermissionsChangedModelEvent().type().value(), 27);
    }

    void visitorPoolEventsPrintSizesOnly()
    {
        // 42 is a visitor id: only the count of 1 may appear in the text, not the id.
        QCOMPARE(VisitorPoolUpdatedModelEvent({42}, {}, {}).toString(),
                 QStringLiteral("VisitorPoolUpdatedModelEvent[m_createdVisitors[size=1], "
                                "m_oldUpdatedVisitors[size=0], m_deletedVisitors[size=0]]"));
        // Three different sizes, 0, 2 and 1, would reveal lists printed in the wrong order.
        QCOMPARE(VisitorPoolUpdatedModelEvent({}, {Visitor(), Visitor()}, {Visitor()}).toString(),
                 QStringLiteral("VisitorPoolUpdatedModelEvent[m_createdVisitors[size=0], "
                                "m_oldUpdatedVisitors[size=2], m_deletedVisitors[size=1]]"));
        QCOMPARE(VisitorPoolClearedModelEvent().toString(),
                 QStringLiteral("VisitorPoolClearedModelEvent[]"));
    }

    // Each pair of arguments uses two different values, so a constructor that mixed them up would
    // fail here.
    void payloadsInConstructorOrder()
    {
        const RoomRelationTypeChangedModelEvent relation(7, RoomRelationType::Talker,
                                                         RoomRelationType::Monitor);
        QCOMPARE(relation.roomId(), 7);
        // Talker is 1 and Monitor is 2, so this also fixes the numbers of the relation types.
        QCOMPARE(relation.newRelationType().value(), 1);
        QCOMPARE(relation.oldRelationType().value(), 2);

        const RoomStatusChangedModelEvent status(8, RoomStatus::Regular,
                                                 RoomStatus::VisitorCalling);
        QCOMPARE(status.newStatus().value(), 1);
        QCOMPARE(status.oldStatus().value(), 2);

        const TextMessageCreatedModelEvent created(11, 12);
        QCOMPARE(created.textMessageId(), 11);
        QCOMPARE(created.roomId(), 12);

        const DisplayEventListUpdatedModelEvent display({3}, {1, 2});
        QCOMPARE(display.addedDisplayEventIds(), QList<qint64>{3});
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma in {1, 2} would otherwise split the macro argument.
        QCOMPARE(display.removedDisplayEventIds(), (QList<qint64>{1, 2}));

        const AppealToUserModelEvent appeal("Title", "Text");
        QCOMPARE(appeal.title(), QStringLiteral("Title"));
        QCOMPARE(appeal.text(), QStringLiteral("Text"));
    }
};

// Supplies a main() with a QCoreApplication, so the tests need no display. The moc include that
// follows is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ModelEventsTest)
#include "tst_model_events.moc"

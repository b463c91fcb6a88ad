/*
 * Feeds the events that load the console state and checks what they leave in the model: identity,
 * operators, caught visitors, canned responses and the operator's own presence. A load runs from
 * the start event through the lists to the end event, and a new start drops what the previous load
 * left. The list events carry a count followed by records, and a record cut short leaves the old
 * list in place without a model event. The tests clear m_recorder after their preparations, so
 * that it holds only the model events of the step being checked.
 */
#include "canned_response_pool.h"
#include "chat_server_event_handler.h"
#include "display_event_list.h"
#include "model.h"
#include "operator_pool.h"
#include "prime/string_util.h"
#include "room_pool.h"
#include "visitor_to_room_relations.h"

#include "chat_server_event_test_case.h"
#include "message_recorder.h"
#include "model_fixtures.h"

#include <QTest>

#include <memory>

using Relations = QHash<qint64, qint64>;

namespace {

QStringList nineTokenOperator(int number, const QString& nickName, int presence = 1)
{
    return {QString::number(number),
            QString::number(number * 10),
            nickName.toLower(),
            nickName,
            nickName + " Full",
            nickName.toLower() + "@a.example",
            "Sales",
            "2",
            QString::number(presence)};
}

} // namespace

class ConsoleStateEventsTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    void startStoresTheIdentity()
    {
        // The tokens are session id, "t", a flag, the upload path segment and the operator number.
        // The flag 7 is accepted although it is neither 0 nor 1; it only has to be a number, as
        // the next test shows.
        feed("StartOperatorConsoleStateLoadingEvent", {"501", "t", "7", "up/seg", "9"});
        QCOMPARE(m_model->myOperatorSessionId(), 501);
        QCOMPARE(m_model->myOperatorNumber(), 9);
        QCOMPARE(m_model->uploadPathSegment(), "up/seg");
    }

    void startWithABadFlagChangesNothing()
    {
        feed("StartOperatorConsoleStateLoadingEvent", {"501", "t", "0", "up", "9"});
        // This room and session 501 are the state that a start would wipe, so they reveal whether
        // the refused event touched the model before it had read all its tokens.
        m_model->roomPool()->createOrUpdateRoom(100, RoomRelationType::Talker, "r", "", {}, "",
                                                true);
        m_recorder->clear();
        // The flag "on" is not a number. The session id before it is valid, and still must not be
        // stored.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[502, t, on, up2, 10]");
        feed("StartOperatorConsoleStateLoadingEvent", {"502", "t", "on", "up2", "10"});
        QCOMPARE(m_model->myOperatorSessionId(), 501);
        QCOMPARE(m_model->uploadPathSegment(), "up");
        QVERIFY(m_model->roomPool()->containsRoomId(100));
        QVERIFY(m_recorder->names().isEmpty());
    }

    void startWhileLoadedClearsEverythingFirst()
    {
        feed("StartOperatorConsoleStateLoadingEvent", {"501", "t", "1", "up", "9"});
        // The first token is the number of operators, the second the number of tokens for each of
        // them.
        feed("ServerCompanyStateChangedEvent", QStringList{"1", "9"} + nineTokenOperator(9, "Ann"));
        m_model->roomPool()->createOrUpdateRoom(100, RoomRelationType::Talker, "r", "", {}, "",
                                                true);
        feed("EndOperatorConsoleStateLoadingEvent");
        QVERIFY(m_model->isOperatorConsoleStateLoaded());
        m_recorder->clear();

        // No logout or end event comes in between; the start event alone has to clear the old
        // state.
        feed("StartOperatorConsoleStateLoadingEvent", {"601", "t", "1", "up2", "19"});
        QVERIFY(m_model->roomPool()->isEmpty());
        QVERIFY(m_model->operatorPool()->operators().isEmpty());
        QVERIFY(!m_model->isOperatorConsoleStateLoaded());
        QCOMPARE(m_model->myOperatorSessionId(), 601);
        // The room is not dropped silently: its removal is announced, and only once.
        QCOMPARE(m_recorder->count("RoomDeletedModelEvent"), 1);
    }

    void operatorLayouts()
    {
        feed("ServerCompanyStateChangedEvent", QStringList{"2", "9"} +
                                                   nineTokenOperator(1, "Ann", 1) +
                                                   nineTokenOperator(2, "Bob", 3));
        const QList<Operator*>& operators = m_model->operatorPool()->operators();
        QCOMPARE(operators.size(), 2);
        // Compares the whole operator, so two tokens read in the wrong order would fail here.
        QCOMPARE(*operators.at(0), Operator(1, 10, "ann", "Ann", "Ann Full", "ann@a.example",
                                            "Sales", 2, OperatorPresenceStatus::Online));
        QCOMPARE(operators.at(1)->presenceStatus(), OperatorPresenceStatus::Away);

        // Seven tokens: no login, the number derived from the nick name.
        feed("ServerCompanyStateChangedEvent",
             {"1", "7", "30", "Cid", "Cid Full", "cid@a.example", "Support", "0", "1"});
        // The new list replaces the old one: Ann and Bob are gone.
        QCOMPARE(m_model->operatorPool()->operators().size(), 1);
        const Operator* cid = m_model->operatorPool()->operators().first();
        QCOMPARE(cid->operatorNumber(), StringUtil::int64HashCode("Cid"));
        QCOMPARE(cid->sessionId(), 30);
        QCOMPARE(cid->login(), "");
        QCOMPARE(cid->departments(), "Support");
    }

    void countZeroEmptiesTheOperators()
    {
        feed("ServerCompanyStateChangedEvent", QStringList{"1", "9"} + nineTokenOperator(1, "Ann"));
        // The width is still sent with a count of 0, though no record follows.
        feed("ServerCompanyStateChangedEvent", {"0", "9"});
        QVERIFY(m_model->operatorPool()->operators().isEmpty());
    }

    void unknownLayoutChangesNothing()
    {
        feed("ServerCompanyStateChangedEvent", QStringList{"1", "9"} + nineTokenOperator(1, "Ann"));
        m_recorder->clear();
        QTest::ignoreMessage(QtCriticalMsg, "Wrong numberOfArgumentsPerOperator= 8");
        // mid(1) drops the operator number and leaves eight tokens, so the list is as long as it
        // claims and only the width 8 can be the reason for the refusal.
        feed("ServerCompanyStateChangedEvent",
             QStringList{"1", "8"} + nineTokenOperator(2, "Bob").mid(1));
        QCOMPARE(m_model->operatorPool()->operators().size(), 1);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void truncatedOperatorKeepsThePool()
    {
        feed("ServerCompanyStateChangedEvent",
             QStringList{"2", "9"} + nineTokenOperator(1, "Ann") + nineTokenOperator(2, "Bob"));
        // Operator changes may add display events, so their number is kept to show that the
        // refused list added none.
        const qsizetype displayEvents = m_model->displayEventList()->displayEvents().size();
        m_recorder->clear();

        // Three announced; the list ends just before the second one's presence.
        QStringList tokens =
            QStringList{"3", "9"} + nineTokenOperator(1, "Ann") + nineTokenOperator(2, "Bob");
        // Of the 20 tokens 19 remain. Ann's record is complete, but Bob's lacks the last of its
        // nine tokens.
        tokens.removeLast();
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable("Invalid args: Args[" + tokens.join(", ") + "]"));
        feed("ServerCompanyStateChangedEvent", tokens);
        // Still the two operators of the first list, not just the one whose record could be read
        // in full.
        QCOMPARE(m_model->operatorPool()->operators().size(), 2);
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), displayEvents);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void caughtVisitors()
    {
        // Two pairs of visitor id and room id. Visitor 5 appears twice and the later pair wins, so
        // one relation to room 200 remains.
        feed("CaughtVisitorsChangedEvent", {"2", "5", "100", "5", "200"});
        QCOMPARE(m_model->visitorToRoomRelations()->relations(), (Relations{{5, 200}}));
        m_recorder->clear();

        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[2, 6, 100, 7]");
        // The second pair has no room id. The complete pair 6, 100 before it is not taken over
        // either, because the relations are replaced only after the whole list has been read.
        feed("CaughtVisitorsChangedEvent", {"2", "6", "100", "7"});
        QCOMPARE(m_model->visitorToRoomRelations()->relations(), (Relations{{5, 200}}));
        QVERIFY(m_recorder->names().isEmpty());

        // A negative count is no error: it reads no pairs and so empties the relations.
        feed("CaughtVisitorsChangedEvent", {"-1"});
        QCOMPARE(m_model->visitorToRoomRelations()->relations(), Relations());
    }

    void cannedResponses()
    {
        // An unknown owner type is logged but does not cost the record: c2 is kept and counts as a
        // Company response.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected intValue: 9");
        // Each record has four tokens: id, owner type, text and path. A title may stand in
        // brackets at the start of the text, so "[Hello]Hello there" has the title Hello.
        feed("LoadCannedResponseTitlesAndTextsEvent",
             {"2", "c1", "3", "[Hello]Hello there", "p/1", "c2", "9", "Bye", ""});
        const QList<CannedResponse>& responses = m_model->cannedResponsePool()->cannedResponses();
        QCOMPARE(responses.size(), 2);
        QCOMPARE(responses.at(0).id(), "c1");
        QCOMPARE(responses.at(0).ownerType(), CannedResponseOwnerType::Operator);
        QCOMPARE(responses.at(0).title(), "Hello");
        QCOMPARE(responses.at(0).path(), "p/1");
        QCOMPARE(responses.at(1).ownerType(), CannedResponseOwnerType::Company);
        m_recorder->clear();

        // A cut record keeps the list.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[1, c3, 1]");
        feed("LoadCannedResponseTitlesAndTextsEvent", {"1", "c3", "1"});
        QCOMPARE(m_model->cannedResponsePool()->cannedResponses().size(), 2);
        QVERIFY(m_recorder->names().isEmpty());

        feed("LoadCannedResponseTitlesAndTextsEvent", {"0"});
        QVERIFY(m_model->cannedResponsePool()->cannedResponses().isEmpty());
        // One update for the emptied pool. The short names leave out the ModelEvent ending that
        // the full names carry.
        QCOMPARE(m_recorder->shortNames(), QStringList{"CannedResponsePoolUpdated"});
    }

    void endTwiceOnlyLogsTheSecondTime()
    {
        // Session 10 and operator number 1 both fit the record sent next, which makes Ann the
        // operator of this console.
        feed("StartOperatorConsoleStateLoadingEvent", {"10", "t", "1", "up", "1"});
        feed("ServerCompanyStateChangedEvent",
             QStringList{"1", "9"} + nineTokenOperator(1, "Ann", 3));
        m_recorder->clear();
        // The end event takes no arguments, and a surplus token does no harm.
        feed("EndOperatorConsoleStateLoadingEvent", {"ignored"});
        QVERIFY(m_model->isOperatorConsoleStateLoaded());
        // The operator's own presence comes from Ann's record, whose last token is 3.
        QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus::Away);
        m_recorder->clear();
        QTest::ignoreMessage(QtCriticalMsg, "Quillmere Console state is already loaded");
        feed("EndOperatorConsoleStateLoadingEvent");
        // The second end event must not announce a loaded state again.
        QVERIFY(m_recorder->names().isEmpty());
    }

    void presenceStatus()
    {
        feed("PresenceStatusChangedEvent", {"3"});
        QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus::Away);
        QCOMPARE(m_recorder->shortNames(), QStringList{"MyOperatorPresenceStatusChanged"});
        m_recorder->clear();
        // The same status again is no change, so the model stays quiet.
        feed("PresenceStatusChangedEvent", {"3"});
        QVERIFY(m_recorder->names().isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[away]");
        feed("PresenceStatusChangedEvent", {"away"});
        QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus::Away);
    }
};

QTEST_GUILESS_MAIN(ConsoleStateEventsTest)
#include "tst_console_state_events.moc"

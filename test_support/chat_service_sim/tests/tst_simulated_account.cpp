/*
 * Drives a simulated operator account with recorded server events and console commands, and checks
 * the events it sends back. Before a test, a simulated day is replayed into a new account through
 * observe(), which changes state without sending; answer() then takes a command, returns whether
 * it was accepted, and sends its events through a callback that appends to m_sent. Replies from
 * visitors come only when the manual clock is advanced and sendDueReplies() is called. Checks go
 * by position in m_sent, so tests empty it between steps.
 */
#include "args.h"
#include "manual_clock.h"
#include "simulated_account.h"
#include "simulated_site_day.h"

#include <QTest>

#include <algorithm>

#include <limits>

using namespace chat_service_sim;

namespace {

struct SentEvent
{
    QString name;
    Args args;

    // The result of getString is not looked at here, so tests that care about the number of
    // arguments check args.size() as well.
    QString arg(int index) const
    {
        QString value;
        args.getString(index, &value);
        return value;
    }
};

// Args does the encoding, so a text with spaces such as "a <b> & c" still arrives as one argument.
QString command(const QString& name, const QStringList& arguments)
{
    Args args;
    for (const QString& argument : arguments)
        args.add(argument);
    return name + QStringLiteral(" 12 ") + args.toArgsString();
}

Args argsOf(const QStringList& tokens)
{
    Args args;
    for (const QString& token : tokens)
        args.add(token);
    return args;
}

// A message of the room as the server announces it.
QString created(qint64 id, qint64 roomId, qint64 sender)
{
    // The 14 values stand in the order the tests read them back: id at 0, room at 1, time at 2,
    // sender's session at 3, nickname at 4, text at 6 and sender kind at 7.
    return argsOf({QString::number(id), QString::number(roomId), QStringLiteral("1000"),
                   QString::number(sender), QStringLiteral("Someone"), QStringLiteral("1000"),
                   QStringLiteral("text"), QStringLiteral("visitor"), QString(), QString(),
                   QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("0")})
        .toArgsString();
}

} // namespace

class TestSimulatedAccount : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no test sees
    // rooms, messages or events left by another.
    void init()
    {
        // The test object lives through the whole run, so both records must be emptied by hand.
        m_sent.clear();
        m_accepted.clear();
        m_day = std::make_unique<SimulatedSiteDay>(3, 1'767'600'000'000);
        m_account = std::make_unique<SimulatedAccount>(
            [this](const QString& name, const Args& args) {
                m_sent.append({name, args});
            },
            m_day->myOperatorNumber(), m_day->myOperatorSessionId(), m_day->myNickName());
        m_account->setAcceptedHandler([this](qint64 roomId) { m_accepted.append(roomId); });
        // Replaying the whole day leaves the account at its end, when the calls have gone to
        // colleagues and the running chat is still open. Tests that need an earlier moment build
        // their own account.
        for (const SimulatedEvent& event : m_day->events())
            m_account->observe(event.name, event.argsString);
    }

    void acceptingACallJoinsTheOperator()
    {
        // A call of the day that no colleague has taken yet.
        m_account = std::make_unique<SimulatedAccount>(
            [this](const QString& name, const Args& args) {
                // The account from init() has already seen the calls being taken, so this one
                // replaces it and is fed only part of the day.
                m_sent.append({name, args});
            },
            m_day->myOperatorNumber(), m_day->myOperatorSessionId(), m_day->myNickName());
        m_account->setAcceptedHandler([this](qint64 roomId) { m_accepted.append(roomId); });
        qint64 callingRoom = 0;
        for (const SimulatedEvent& event : m_day->events()) {
            m_account->observe(event.name, event.argsString);
            // Zero means that no calling room has been seen yet. The loop remembers the room's id
            // and stops at the next talkers event, early enough that the call is still open to be
            // accepted.
            if (event.name == QLatin1String("StartRoomStateLoadingEvent") &&
                event.argsString.contains(QLatin1String("visitor-calling"))) {
                Args args;
                QVERIFY(args.loadFromArgsString(event.argsString));
                QVERIFY(args.getInt64(0, &callingRoom));
            }
            if (callingRoom && event.name == QLatin1String("NumberOfTalkersChangedEvent"))
                break;
        }
        QVERIFY(callingRoom);
        QVERIFY(m_account->answer(
            command(QStringLiteral("ACCEPTVISCALL"), {QString::number(callingRoom)})));
        QCOMPARE(m_accepted, QList<qint64>{callingRoom});
        // The talkers count rises to 2 because the operator joins the visitor. The status event
        // must come first and the talkers event last.
        QCOMPARE(m_sent.size(), 3);
        QCOMPARE(m_sent[0].name, QStringLiteral("RoomStatusChangedEvent"));
        QCOMPARE(m_sent[0].arg(1), QStringLiteral("regular"));
        QCOMPARE(m_sent[2].name, QStringLiteral("NumberOfTalkersChangedEvent"));
        QCOMPARE(m_sent[2].arg(1), QStringLiteral("2"));
        QVERIFY(m_sent[2].args.toArgsString().contains(QStringLiteral(" Alex ")));
        QCOMPARE(m_account->roomStatus(callingRoom), QStringLiteral("regular"));

        // Accepting again changes nothing.
        m_sent.clear();
        // The repeated command still returns true: it counts as handled, not refused, and the
        // empty m_sent shows that no event was sent twice.
        QVERIFY(m_account->answer(
            command(QStringLiteral("ACCEPTVISCALL"), {QString::number(callingRoom)})));
        QVERIFY(m_sent.isEmpty());
    }

    void messagesAreCreatedEditedAndDeleted()
    {
        // The account is never handed this clock, yet its message time must equal the clock's.
        // Constructing it is what puts it in force, so it has to exist before the command is
        // answered.
        ManualClock clock;
        const QString room = QString::number(m_day->runningRoomId());
        const int before = m_account->messageCount(m_day->runningRoomId());
        QVERIFY(m_account->answer(command(
            QStringLiteral("MESSAGE"), {room, QStringLiteral("1"), QStringLiteral("a <b> & c")})));
        QCOMPARE(m_sent.size(), 1);
        // Taking the event out leaves m_sent empty, so the next size check counts only what the
        // edit sends.
        const SentEvent message = m_sent.takeFirst();
        QCOMPARE(message.name, QStringLiteral("MessageCreatedEvent"));
        QCOMPARE(message.args.size(), 14);
        QCOMPARE(message.arg(6), QStringLiteral("a &lt;b&gt; &amp; c"));
        QCOMPARE(message.arg(7), QStringLiteral("operator"));
        QCOMPARE(message.arg(3).toLongLong(), m_day->myOperatorSessionId());
        QCOMPARE(message.arg(2).toLongLong(), clock.currentDateTimeUtc().toMSecsSinceEpoch());
        // The count goes up by one here, is not touched by the edit, and must be back at its old
        // value after the deletion.
        QCOMPARE(m_account->messageCount(m_day->runningRoomId()), before + 1);
        const QString id = message.arg(0);

        QVERIFY(m_account->answer(
            command(QStringLiteral("EDIT_MESSAGE"), {room, id, QStringLiteral("fixed")})));
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].name, QStringLiteral("MessageUpdatedEvent"));
        // An update event carries the room at 0 and the message id at 1, whereas a created event
        // has the id at 0. The value at 2 is the message's update value, which becomes 1 with the
        // first edit.
        QCOMPARE(m_sent[0].arg(1), id);
        QCOMPARE(m_sent[0].arg(2), QStringLiteral("1"));
        QCOMPARE(m_sent[0].arg(4), QStringLiteral("fixed"));
        m_sent.clear();

        QVERIFY(m_account->answer(command(QStringLiteral("DELETE_MESSAGE"), {room, id})));
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].name, QStringLiteral("MessageDeletedEvent"));
        QCOMPARE(m_account->messageCount(m_day->runningRoomId()), before);
    }

    // The server's form of a typed emoticon is its image tag, which the
    // console shows as the emoticon's picture; the rest stays escaped text.
    void typedEmoticonsComeBackAsImageTags_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("serverText");
        // Taking the tag from SimulatedSiteDay keeps its markup out of the test, so a change of
        // the tag needs no change here.
        const QString smile = SimulatedSiteDay::emoticonImageTag(QStringLiteral("smile"));
        QTest::newRow("one code") << "Hello :)"
                                  << "Hello " + smile;
        // Both spellings, ":)" and ":-)", give the same tag. The typed <b> must be escaped while
        // the inserted tag must not be, even where the two touch.
        QTest::newRow("codes beside markup") << "<b>:)</b>:-)"
                                             << "&lt;b&gt;" + smile + "&lt;/b&gt;" + smile;
        QTest::newRow("no code") << "a & b"
                                 << "a &amp; b";
    }
    // The same text goes through a new message and then an edit, since both paths have to convert
    // it alike. The text sits at 6 in the created event but at 4 in the updated one.
    void typedEmoticonsComeBackAsImageTags()
    {
        QFETCH(QString, typed);
        QFETCH(QString, serverText);
        const QString room = QString::number(m_day->runningRoomId());
        QVERIFY(m_account->answer(
            command(QStringLiteral("MESSAGE"), {room, QStringLiteral("1"), typed})));
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].arg(6), serverText);
        const QString id = m_sent.takeFirst().arg(0);
        QVERIFY(m_account->answer(command(QStringLiteral("EDIT_MESSAGE"), {room, id, typed})));
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].arg(4), serverText);
    }

    void theVisitorTypesAndAnswers()
    {
        ManualClock clock;
        const QString room = QString::number(m_day->runningRoomId());
        QVERIFY(m_account->answer(
            command(QStringLiteral("MESSAGE"), {room, QStringLiteral("1"), QStringLiteral("hi")})));
        m_sent.clear();
        // Nothing is due before the clock moves. The call returns the number of events it sent,
        // which the later steps count on.
        QCOMPARE(m_account->sendDueReplies(), 0);
        clock.advance(SimulatedAccount::replyTypingDelayMillis);
        QCOMPARE(m_account->sendDueReplies(), 1);
        QCOMPARE(m_sent[0].name, QStringLiteral("TypingStatusChangedEvent"));
        const QString visitor = m_sent[0].arg(1);
        QVERIFY(visitor.startsWith(QLatin1String("Visitor ")));
        // m_sent is not emptied between these steps, so the typing event stays at 0 and the two
        // new events land at 1 and 2.
        clock.advance(SimulatedAccount::replyDelayMillis);
        QCOMPARE(m_account->sendDueReplies(), 2);
        QCOMPARE(m_sent[1].name, QStringLiteral("MessageCreatedEvent"));
        QCOMPARE(m_sent[1].args.size(), 14);
        QCOMPARE(m_sent[1].arg(4), visitor);
        QCOMPARE(m_sent[1].arg(7), QStringLiteral("visitor"));
        QCOMPARE(m_sent[2].name, QStringLiteral("TypingStatusChangedEvent"));
        // An empty name in the typing event means that nobody is typing any more, which must
        // follow the visitor's message.
        QCOMPARE(m_sent[2].arg(1), QString());

        // No answer into a room the operator has left.
        QVERIFY(m_account->answer(command(QStringLiteral("MESSAGE"),
                                          {room, QStringLiteral("1"), QStringLiteral("bye")})));
        // The message before this has already scheduled a reply, so leaving the room must cancel
        // it. The clock then moves by the full reply delay, so the zero below cannot come from a
        // reply that is merely not due yet.
        QVERIFY(m_account->answer(command(QStringLiteral("LEAVEROOM"), {room})));
        m_sent.clear();
        clock.advance(SimulatedAccount::replyDelayMillis);
        QCOMPARE(m_account->sendDueReplies(), 0);
        QVERIFY(m_sent.isEmpty());
    }

    void aVisitorsMessageIsNotTheOperatorsToChange()
    {
        // The running chat's first message is the visitor's.
        const SimulatedEvent first =
            *std::find_if(m_day->events().begin(), m_day->events().end(), [](const auto& e) {
                return e.name == QLatin1String("MessageCreatedEvent");
            });
        Args args;
        QVERIFY(args.loadFromArgsString(first.argsString));
        QString id;
        QVERIFY(args.getString(0, &id));
        const QString room = QString::number(m_day->runningRoomId());
        // Refusal shows as false from answer(), and a refused command must send nothing, which the
        // empty m_sent at the end confirms for all three.
        QVERIFY(!m_account->answer(command(QStringLiteral("DELETE_MESSAGE"), {room, id})));
        QVERIFY(!m_account->answer(
            command(QStringLiteral("EDIT_MESSAGE"), {room, id, QStringLiteral("x")})));
        // Leaving is refused as well when the account is not in the room named.
        QVERIFY(!m_account->answer(command(QStringLiteral("LEAVEROOM"), {QStringLiteral("1")})));
        QVERIFY(m_sent.isEmpty());
    }

    void simpleCommands_data()
    {
        QTest::addColumn<QString>("networkString");
        QTest::addColumn<QStringList>("names");
        // Qt Test calls a data function before init(), so m_day cannot be relied on here. The rows
        // use the static constants of SimulatedSiteDay instead.
        const QString room = QString::number(SimulatedSiteDay::runningRoomIdValue);
        QTest::newRow("presence away") << command(QStringLiteral("PRESENCE"), {"3"})
                                       << QStringList{"PresenceStatusChangedEvent"};
        QTest::newRow("leave") << command(QStringLiteral("LEAVEROOM"), {room})
                               << QStringList{"RoomLeftEvent"};
        QTest::newRow("translation")
            << command(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), {room, "de", "1"})
            << QStringList{"RoomTranslationStateChangedEvent"};
        // The operator's own session id plus one belongs to a colleague. INVOP names the operator
        // first and the room second, unlike the commands that begin with the room.
        QTest::newRow("invite a colleague")
            << command(QStringLiteral("INVOP"),
                       {QString::number(SimulatedSiteDay::myOperatorSessionIdValue + 1), room})
            << QStringList{"NumberOfTalkersChangedEvent"};
        // An empty list is a real expectation: the command must be accepted without any event
        // going out.
        QTest::newRow("typing") << command(QStringLiteral("TYPING"), {room, "1"}) << QStringList();
        QTest::newRow("monitoring off")
            << command(QStringLiteral("VISMON"), {"0"}) << QStringList();
    }

    void simpleCommands()
    {
        QFETCH(QString, networkString);
        QFETCH(QStringList, names);
        QVERIFY(m_account->answer(networkString));
        QStringList sent;
        // as_const keeps the range-for from detaching, and so copying, the shared Qt list.
        for (const SentEvent& event : std::as_const(m_sent))
            sent.append(event.name);
        // Comparing the whole list makes an extra event, a missing one or a wrong order fail
        // alike.
        QCOMPARE(sent, names);
    }

    void invitedColleagueJoinsWithTheirNickName()
    {
        const QString room = QString::number(m_day->runningRoomId());
        QVERIFY(m_account->answer(
            command(QStringLiteral("INVOP"),
                    {QString::number(SimulatedSiteDay::myOperatorSessionIdValue + 1), room})));
        // The visitor and the operator are already in the running chat, so the colleague makes
        // three.
        QCOMPARE(m_sent[0].arg(1), QStringLiteral("3"));
        QVERIFY(m_sent[0].args.toArgsString().contains(QStringLiteral(" Bea ")));
        // An operator id that nobody has is refused.
        QVERIFY(!m_account->answer(command(QStringLiteral("INVOP"), {"424242", room})));
    }

    void monitoringOnLoadsTheVisitorsOnTheSite()
    {
        QVERIFY(m_account->answer(command(QStringLiteral("VISMON"), {"1"})));
        // At least three events means a start, an end and one visitor or more between them.
        QVERIFY(m_sent.size() >= 3);
        QCOMPARE(m_sent.first().name, QStringLiteral("StartVisitorPoolLoadingEvent"));
        QCOMPARE(m_sent.last().name, QStringLiteral("EndVisitorPoolLoadingEvent"));
        // The start event announces how many visitors follow, so the two framing events are taken
        // off: with five events sent, it must say 3.
        QCOMPARE(m_sent.first().arg(0).toInt(), m_sent.size() - 2);
    }

    void visitorsReachTheConsoleWhileMonitoredOrInItsRooms()
    {
        const auto update = [this](qint64 visitorId) {
            // Finds the first update of a visitor in the day. The space after the id matters:
            // without it, 12 would also match an update for 123. An empty result means the day has
            // none, which is checked before the strings are used.
            for (const SimulatedEvent& event : m_day->events())
                if (event.name == QLatin1String("VisitorUpdateEvent") &&
                    event.argsString.startsWith(QString::number(visitorId) + QLatin1Char(' ')))
                    return event.argsString;
            return QString();
        };
        const QString chatting = update(m_day->visitors().at(0).visitorId);
        const QString browsing = update(m_day->visitors().at(1).visitorId);
        QVERIFY(!chatting.isEmpty() && !browsing.isEmpty());
        // This page view belongs to the browsing visitor, who is in none of the operator's rooms,
        // so only monitoring can let it through.
        const QString pageView = QString::number(m_day->visitors().at(1).visitorId) +
                                 QStringLiteral(" 1 7 https://www.lumen-lamps.example/ 1 1");
        // reachesConsole() answers whether an event would be passed on. Joining the five answers
        // into one string lets a failure show them all at once.
        const QStringList reached = {
            QString::number(m_account->reachesConsole("StartVisitorPoolLoadingEvent", "1")),
            QString::number(m_account->reachesConsole("VisitorUpdateEvent", chatting)),
            QString::number(m_account->reachesConsole("VisitorUpdateEvent", browsing)),
            QString::number(m_account->reachesConsole("VisitorNavigationsUpdateEvent", pageView)),
            QString::number(m_account->reachesConsole("MessageCreatedEvent", QString()))};
        // Monitoring off: only the visitor of the running chat.
        QCOMPARE(reached.join(QLatin1Char(' ')), QStringLiteral("0 1 0 0 1"));

        QVERIFY(m_account->answer(command(QStringLiteral("VISMON"), {"1"})));
        QVERIFY(m_account->reachesConsole("StartVisitorPoolLoadingEvent", "1"));
        QVERIFY(m_account->reachesConsole("VisitorUpdateEvent", browsing));
        QVERIFY(m_account->reachesConsole("VisitorNavigationsUpdateEvent", pageView));
        QVERIFY(m_account->answer(command(QStringLiteral("VISMON"), {"0"})));
        // Switching monitoring off must bring the filter back for the browsing visitor while
        // leaving the visitor of the running chat visible.
        QVERIFY(!m_account->reachesConsole("VisitorUpdateEvent", browsing));
        QVERIFY(m_account->reachesConsole("VisitorUpdateEvent", chatting));
    }

    void aLaterLoginGetsTheStateAsItIsNow()
    {
        const QString room = QString::number(m_day->runningRoomId());
        QVERIFY(m_account->answer(
            command(QStringLiteral("MESSAGE"), {room, QStringLiteral("1"), QStringLiteral("hi")})));
        // This message was typed during the test and is not among the day's events, so finding its
        // id later proves that the resend works from the account's present state.
        const QString typedId = m_sent.takeFirst().arg(0);
        QVERIFY(m_account->answer(command(QStringLiteral("PRESENCE"), {"3"})));
        QVERIFY(m_account->answer(command(QStringLiteral("VISMON"), {"1"})));
        m_sent.clear();

        // The events given to resendState() go out first, ahead of the state the account builds
        // itself.
        m_account->resendState({{QStringLiteral("OperatorPermissionsEvent"), QStringLiteral("0")}});
        QStringList names;
        QSet<QString> rooms;
        QSet<QString> messageIds;
        // names grows in step with m_sent, so an index found in one can be used in the other
        // below.
        for (const SentEvent& event : std::as_const(m_sent)) {
            names.append(event.name);
            if (event.name == QLatin1String("StartRoomStateLoadingEvent"))
                rooms.insert(event.arg(0));
            if (event.name == QLatin1String("MessageCreatedEvent"))
                messageIds.insert(event.arg(0));
        }
        QCOMPARE(names.first(), QStringLiteral("OperatorPermissionsEvent"));
        QCOMPARE(names.last(), QStringLiteral("EndOperatorConsoleStateLoadingEvent"));
        // The visitors have to be complete before the first room is opened.
        QVERIFY(names.indexOf(QStringLiteral("EndVisitorPoolLoadingEvent")) <
                names.indexOf(QStringLiteral("StartRoomStateLoadingEvent")));
        QCOMPARE(m_sent[names.indexOf(QStringLiteral("PresenceStatusChangedEvent"))].arg(0),
                 QStringLiteral("3"));
        // Every call of the day went to a colleague: only the running chat is left.
        QCOMPARE(rooms, QSet<QString>{room});
        QVERIFY(messageIds.contains(typedId));
        // With a single room resent, the number of distinct ids must equal that room's message
        // count, so no message is left out.
        QCOMPARE(messageIds.size(), m_account->messageCount(m_day->runningRoomId()));
    }

    // A later login gets each room as it is then, not as it was first announced.
    void aLaterLoginGetsTheRoomStateAsItIsNow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status");
        // An empty name stands for a room whose name does not change, and the test then expects
        // the one it was announced with.
        QTest::newRow("call accepted")
            << QStringLiteral("ACCEPTVISCALL") << QString() << QStringLiteral("regular");
        QTest::newRow("room state changed")
            << QStringLiteral("RoomStateChangedEvent") << QStringLiteral("Renamed")
            << QStringLiteral("visitor-missed");
    }

    void aLaterLoginGetsTheRoomStateAsItIsNow()
    {
        QFETCH(QString, change);
        QFETCH(QString, name);
        QFETCH(QString, status);
        const qint64 roomId = 777;
        // The room is announced after the day's replay, so its call is still open. Its name is at
        // 1 and its status at 3, the positions checked in the resent event.
        m_account->observe(QStringLiteral("StartRoomStateLoadingEvent"),
                           argsOf({QString::number(roomId), QStringLiteral("Visitor 5"), QString(),
                                   QStringLiteral("visitor-calling"), QString()})
                               .toArgsString());
        // The change comes either from the operator's own command or from a server event. In the
        // second case the row's text is itself the event name, and the new name and status sit at
        // 1 and 3.
        if (change == QLatin1String("ACCEPTVISCALL"))
            QVERIFY(m_account->answer(command(change, {QString::number(roomId)})));
        else
            m_account->observe(change,
                               argsOf({QString::number(roomId), name, QStringLiteral("x"), status})
                                   .toArgsString());
        m_sent.clear();

        m_account->resendState({});
        // The resend also opens the running chat's room, so the right event has to be picked by
        // its room id.
        const auto state = std::find_if(m_sent.cbegin(), m_sent.cend(), [&](const SentEvent& e) {
            return e.name == QLatin1String("StartRoomStateLoadingEvent") &&
                   e.arg(0) == QString::number(roomId);
        });
        QVERIFY(state != m_sent.cend());
        QCOMPARE(state->arg(3), status);
        QCOMPARE(state->arg(1), name.isEmpty() ? QStringLiteral("Visitor 5") : name);
    }

    void anInvitationOpensTheVisitorsRoom()
    {
        // The account as it stands at login: visitors on the site, one chat running.
        m_account = std::make_unique<SimulatedAccount>(
            [this](const QString& name, const Args& args) {
                m_sent.append({name, args});
            },
            m_day->myOperatorNumber(), m_day->myOperatorSessionId(), m_day->myNickName());
        // Only what has happened at time zero is replayed, so the browsing visitor is on the site
        // but not yet in a chat.
        for (const SimulatedEvent& event : m_day->events())
            if (event.atMillis == 0)
                m_account->observe(event.name, event.argsString);
        const SimulatedVisitor& chatting = m_day->visitors().at(0);
        const SimulatedVisitor& browsing = m_day->visitors().at(1);
        // A visitor who arrives later would be unknown to this account, and the invitation would
        // be refused.
        QCOMPARE(browsing.arrivesAtMillis, 0);

        ManualClock clock;
        QVERIFY(m_account->answer(command(QStringLiteral("POPUP"),
                                          {QString::number(browsing.visitorId), QStringLiteral("1"),
                                           QStringLiteral("Can I help? <b>")})));
        QStringList names;
        for (const SentEvent& event : std::as_const(m_sent))
            names.append(event.name);
        // The room must be announced before its talkers and its message, and the relation between
        // visitor and room follows once the room is complete.
        QCOMPARE(names, (QStringList{"StartRoomStateLoadingEvent", "NumberOfTalkersChangedEvent",
                                     "MessageCreatedEvent", "EndRoomStateLoadingEvent",
                                     "CaughtVisitorsChangedEvent"}));
        const qint64 roomId = m_sent[0].arg(0).toLongLong();
        QVERIFY(roomId >= SimulatedSiteDay::invitationRoomIdBase);
        QCOMPARE(m_sent[0].arg(1), browsing.nickName);
        QCOMPARE(m_sent[0].arg(3), QStringLiteral("regular"));
        QCOMPARE(m_sent[1].arg(1), QStringLiteral("2"));
        // The visitor's fields run from 2 to 6, with the id first and the address last, so the
        // operator's begin at 7.
        QCOMPARE(m_sent[1].arg(2), QString::number(browsing.visitorId));
        QCOMPARE(m_sent[1].arg(6), browsing.ipAddress);
        QCOMPARE(m_sent[1].arg(7), QString::number(m_day->myOperatorSessionId()));
        QCOMPARE(m_sent[2].arg(1), QString::number(roomId));
        QCOMPARE(m_sent[2].arg(6), QStringLiteral("Can I help? &lt;b&gt;"));
        // The running chat's relation stays beside the new one.
        QCOMPARE(m_sent[4].arg(0), QStringLiteral("2"));
        // section() drops the leading count, leaving pairs of visitor and room. For two chats the
        // event reads: 2, first visitor, first room, second visitor, second room.
        QCOMPARE(m_sent[4].args.toArgsString().section(' ', 1), QStringLiteral("%1 %2 %3 %4")
                                                                    .arg(chatting.visitorId)
                                                                    .arg(m_day->runningRoomId())
                                                                    .arg(browsing.visitorId)
                                                                    .arg(roomId));
        QCOMPARE(m_account->messageCount(roomId), 1);

        // The invited visitor answers like any other.
        m_sent.clear();
        // One step of the full delay makes everything due together: typing begins, the message
        // arrives, typing ends. That is why three events are counted and the message is at 1.
        clock.advance(SimulatedAccount::replyDelayMillis);
        QCOMPARE(m_account->sendDueReplies(), 3);
        QCOMPARE(m_sent[1].arg(4), browsing.nickName);
        QCOMPARE(m_account->messageCount(roomId), 2);

        // Nobody in a chat already, and nobody unknown, is invited.
        m_sent.clear();
        // The first visitor is now in the room just opened, the second is in the running chat and
        // the third does not exist. The cast gives the list a single element type.
        for (const qint64 visitorId : {browsing.visitorId, chatting.visitorId, qint64(424242)})
            QVERIFY2(!m_account->answer(command(QStringLiteral("POPUP"),
                                                {QString::number(visitorId), QStringLiteral("1"),
                                                 QStringLiteral("again")})),
                     qPrintable(QString::number(visitorId)));
        QVERIFY(m_sent.isEmpty());
    }

    void syncSendsWhatTheConsoleLacks()
    {
        // The worked example: messages 100 (update 0), 105 (update 2), 110.
        const auto accountOf7 = accountWithRoom7({100, 105, 110});
        SimulatedAccount& account = *accountOf7;
        // Room 7, message 105, update value 2: this edit is what the console in the example has
        // missed.
        account.observe(QStringLiteral("MessageUpdatedEvent"),
                        QStringLiteral("7 105 2 2000 edited .0."));
        QCOMPARE(account.digest(7), 117);

        // The argument holds pairs of room and digest. A digest equal to the account's own means
        // both sides agree, so nothing is sent.
        QVERIFY(account.answer(command(QStringLiteral("ASK_SYNC"), {"7,117"})));
        QVERIFY(m_sent.isEmpty());
        // For room 7 the digest 100 differs from 117 and draws a SyncEvent. Room 8 is unknown to
        // this account and draws none.
        QVERIFY(account.answer(command(QStringLiteral("ASK_SYNC"), {"7,100,8,0"})));
        QCOMPARE(m_sent.size(), 1);
        QCOMPARE(m_sent[0].name, QStringLiteral("SyncEvent"));
        QCOMPARE(m_sent[0].arg(0), QStringLiteral("7"));
        m_sent.clear();

        // The console holds 100 and 105 (update 0) and a stray 107: it gets
        // 110, the edit of 105 and the deletion of 107.
        QVERIFY(account.answer(syncOfRoom7(QStringLiteral("100,5,7"), QStringLiteral("0,0,0"))));
        QStringList sent;
        for (const SentEvent& event : std::as_const(m_sent))
            sent.append(event.name + QLatin1Char(' ') + event.arg(0) + QLatin1Char(' ') +
                        event.arg(1));
        // The numbers are swapped in the middle entry because a created event has the message id
        // before the room.
        QCOMPARE(sent, (QStringList{"MessageUpdatedEvent 7 105", "MessageCreatedEvent 110 7",
                                    "MessageDeletedEvent 7 107"}));
        QCOMPARE(m_sent[0].arg(2), QStringLiteral("2"));
    }

    void syncOffsetsWrapAroundLikeTheConsoles()
    {
        // The two ids sit near opposite ends of the 64-bit range, so their true distance of 2^64 -
        // 16 does not fit a signed value.
        const qint64 low = std::numeric_limits<qint64>::min() + 8;
        const qint64 high = std::numeric_limits<qint64>::max() - 7;
        const auto account = accountWithRoom7({low, high});
        // The console's offset of the second id wraps: high - low is -16 in 64 bits.
        const qint64 offset = qint64(quint64(high) - quint64(low));
        // The subtraction is done unsigned because signed overflow is undefined. Going back, low
        // plus -16 wraps past the minimum and lands on high again.
        QCOMPARE(offset, -16);
        QVERIFY(account->answer(
            syncOfRoom7(QString::number(low) + QLatin1Char(',') + QString::number(offset), "0,0")));
        // The console holds both messages: nothing to send.
        QStringList sent;
        // If the offset were not wrapped on the way back, high would look missing and a stray id
        // would look due for deletion, so events would appear here.
        for (const SentEvent& event : std::as_const(m_sent))
            sent.append(event.name + QLatin1Char(' ') + event.arg(1));
        QCOMPARE(sent, QStringList());
    }

private:
    // An account whose room 7 holds these messages, its events going to m_sent.
    std::unique_ptr<SimulatedAccount> accountWithRoom7(const QList<qint64>& messageIds)
    {
        // The caller owns the account. Its callback writes to this test object, and the room is
        // announced before its messages are replayed. They come from sender 9, not from the
        // operator's session 2.
        auto account = std::make_unique<SimulatedAccount>(
            [this](const QString& name, const Args& args) {
                m_sent.append({name, args});
            },
            1, 2, QStringLiteral("Me"));
        account->observe(QStringLiteral("StartRoomStateLoadingEvent"),
                         QStringLiteral("7 Room .0. regular .0."));
        for (const qint64 id : messageIds)
            account->observe(QStringLiteral("MessageCreatedEvent"), created(id, 7, 9));
        return account;
    }

    // The console's "SYNC" of room 7 with its id and update-value lists.
    static QString syncOfRoom7(const QString& ids, const QString& updateValues)
    {
        // The four values are packed into one Args, which then travels as the single argument of
        // the command, so the account has to unpack twice.
        Args inner;
        inner.addInt64(1);
        inner.addInt64(7);
        inner.add(ids);
        inner.add(updateValues);
        Args outer;
        outer.addArgs(inner);
        return QStringLiteral("SYNC 13 ") + outer.toArgsString();
    }

    // Tests hold references to its visitors, so the day must stay in place until the test ends.
    std::unique_ptr<SimulatedSiteDay> m_day;
    // Some tests replace it with an account that has seen less of the day.
    std::unique_ptr<SimulatedAccount> m_account;
    QList<SentEvent> m_sent;
    // Rooms reported by the accepted handler, in order, kept apart from the events in m_sent.
    QList<qint64> m_accepted;
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSimulatedAccount)

#include "tst_simulated_account.moc"

/*
 * Plays the server side of one operator account: it keeps rooms, talkers, messages, visitors and
 * presence, and answers the console's commands with events. State changes mostly through apply(),
 * which folds one event into the model; observe() feeds it events from outside, while send()
 * applies an event made here and then hands it to the sink. scheduleReply() queues a visitor's
 * reaction, which goes out when sendDueReplies() is called after it is due. resendState() and
 * answerSync() use the sink directly, since they repeat what the model already holds.
 */
#include "simulated_account.h"

#include "simulated_site_day.h"
#include "time/clock.h"

#include "emoticon.h"
#include "emoticon_codes_regex.h"
#include "emoticon_list.h"

#include <QRegularExpression>

namespace chat_service_sim {

namespace {

// Reads from index `from` to the end and stops at the first token getString() does not deliver, so
// the result can be shorter than the arguments.
QStringList tokensOf(const Args& args, int from = 0)
{
    QStringList tokens;
    QString token;
    for (int i = from; i < args.size() && args.getString(i, &token); ++i)
        tokens.append(token);
    return tokens;
}

// The session ids of a talker list's tokens (session, nick name, serial map).
QList<qint64> talkerSessions(const QStringList& tokens, int count)
{
    QList<qint64> sessions;
    qsizetype at = 0;
    // A talker takes three tokens plus two for each map entry. With 7001, Ann, 1, key, value,
    // 7002, Bob, 0 the first step is 3 + 2 * 1 = 5, so the second session is read at index 5. A
    // list cut short ends the loop, and a negative entry count is taken as 0 so that the position
    // still moves forward.
    for (int i = 0; i < count && at + 2 < tokens.size(); ++i) {
        sessions.append(tokens[at].toLongLong());
        at += 3 + 2 * qsizetype(qMax(0, tokens[at + 2].toInt()));
    }
    return sessions;
}

// Message texts travel as server text: the markup characters escaped, and
// the typed codes of the legacy emoticons (":)") as the server's image tags,
// which the console shows as pictures.
QString serverText(const QString& text)
{
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = emoticonCodesRegex().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const Emoticon* emoticon = EmoticonList::instance()->emoticonByCode(match.captured());
        // `done` stays where it was, so a match without an emoticon is escaped later as ordinary
        // text.
        if (!emoticon)
            continue;
        // Only the text between matches is escaped; escaping the finished result would destroy the
        // image tags. For "a<b :)" the slice "a<b " becomes "a&lt;b " and the tag follows it.
        result += text.mid(done, match.capturedStart() - done).toHtmlEscaped() +
                  SimulatedSiteDay::emoticonImageTag(emoticon->legacy.code);
        done = match.capturedEnd();
    }
    return result + text.mid(done).toHtmlEscaped();
}

const QStringList& replies()
{
    // These are server text already, with tags and "&amp;" in place. They must not pass through
    // serverText(), which would escape them a second time.
    static const QStringList texts = {
        QStringLiteral("Thanks!"),
        QStringLiteral("Sounds good ") +
            SimulatedSiteDay::emoticonImageTag(QStringLiteral("smile")),
        QStringLiteral("Could you send me a link to it?"),
        QStringLiteral("OK &amp; how much is shipping?"),
    };
    return texts;
}

// A message's creation: fourteen tokens, two of them unused.
Args messageArgs(qint64 id, qint64 roomId, qint64 utc, qint64 senderSessionId,
                 const QString& nickName, const QString& text, const QString& type,
                 qint64 senderOperatorNumber)
{
    // Other methods rely on these positions: 0 is the message id, 1 the room and 3 the sender's
    // session. An edit overwrites 6 (text), 11, 12 and 13 (the revision, which starts at 0).
    Args args;
    args.addInt64(id);
    args.addInt64(roomId);
    args.addInt64(utc);
    args.addInt64(senderSessionId);
    args.add(nickName);
    args.addInt64(utc);
    args.add(text);
    args.add(type);
    args.add(QString());
    args.add(QString());
    args.addInt64(senderOperatorNumber);
    args.addInt64(0);
    args.add(QString());
    args.addInt64(0);
    return args;
}

// Empty parts are skipped, but a part that is no number becomes 0 and keeps its place: "3,,x"
// gives 3 and 0.
QList<qint64> numbers(const QString& list)
{
    QList<qint64> result;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        result.append(part.toLongLong());
    return result;
}

} // namespace

SimulatedAccount::SimulatedAccount(Sink sink, qint64 myOperatorNumber, qint64 myOperatorSessionId,
                                   const QString& myNickName)
    : m_sink(std::move(sink))
    , m_myOperatorNumber(myOperatorNumber)
    , m_myOperatorSessionId(myOperatorSessionId)
    , m_myNickName(myNickName)
    , m_nextInvitationRoomId(SimulatedSiteDay::invitationRoomIdBase)
{}

// Updates the model without calling the sink, so an event that is already on its way is not sent
// twice. Text that does not parse leaves the state as it was.
void SimulatedAccount::observe(const QString& name, const QString& argsString)
{
    Args args;
    if (args.loadFromArgsString(argsString))
        apply(name, args);
}

// Rewrites the list of caught visitors on its way to the console, so that a list made without
// knowledge of the invitations does not drop them. The stored state is not touched.
QString SimulatedAccount::withInvitations(const QString& name, const QString& argsString) const
{
    if (name != QLatin1String("CaughtVisitorsChangedEvent") || m_invitedVisitors.isEmpty())
        return argsString;
    return caughtVisitorsWithInvitations(argsString).toArgsString();
}

// The list is a count followed by pairs of visitor and room. With visitor 6 invited into room 900,
// the tokens 2, 5, 100, 6, 101 become 2, 5, 100, 6, 900. Text that cannot be read counts as an
// empty list, and a broken pair ends the reading but keeps the pairs before it.
Args SimulatedAccount::caughtVisitorsWithInvitations(const QString& argsString) const
{
    Args before;
    int count = 0;
    if (!before.loadFromArgsString(argsString) || !before.getInt(0, &count))
        count = 0;
    QStringList pairs;
    for (int i = 0; i < count; ++i) {
        qint64 visitorId = 0;
        QString roomId;
        if (!before.getInt64(1 + 2 * i, &visitorId) || !before.getString(2 + 2 * i, &roomId))
            break;
        // An invitation's room stands for its visitor, whatever the list said.
        if (!m_invitedVisitors.contains(visitorId))
            pairs << QString::number(visitorId) << roomId;
    }
    for (auto it = m_invitedVisitors.cbegin(); it != m_invitedVisitors.cend(); ++it)
        pairs << QString::number(it.key()) << QString::number(it.value());
    Args caught;
    // Counted anew from the pairs kept, as visitors may have been dropped or added since the old
    // count.
    caught.add(QString::number(pairs.size() / 2));
    for (const QString& token : std::as_const(pairs))
        caught.add(token);
    return caught;
}

void SimulatedAccount::send(const QString& name, const Args& args)
{
    // The model changes before the sink runs, so code reached from the sink already sees the new
    // state. For a created message this also moves m_nextMessageId past the id just used.
    apply(name, args);
    m_sink(name, args);
}

Args SimulatedAccount::argsOf(const QStringList& tokens)
{
    Args args;
    for (const QString& token : tokens)
        args.add(token);
    return args;
}

// Folds one event into the model; names not listed here change nothing. Token 0 is read as a room
// id for all of them, though in MessageCreatedEvent it is the message id and in VisitorUpdateEvent
// the visitor id. Except for StartRoomStateLoadingEvent, which creates the room, events about an
// unknown room are ignored.
void SimulatedAccount::apply(const QString& name, const Args& args)
{
    qint64 roomId = 0;
    args.getInt64(0, &roomId);
    if (name == QLatin1String("StartRoomStateLoadingEvent")) {
        // Indexing creates the room if it is new. A room already known keeps its talkers and
        // messages and only has its state tokens and status replaced.
        m_rooms[roomId].stateTokens = tokensOf(args);
        args.getString(3, &m_rooms[roomId].status);
    } else if (name == QLatin1String("RoomStatusChangedEvent") && m_rooms.contains(roomId)) {
        Room& room = m_rooms[roomId];
        args.getString(1, &room.status);
        // A later login's room state carries the room as it is then: an
        // accepted call comes back as a chat, not as a call again.
        if (room.stateTokens.size() > 3)
            room.stateTokens[3] = room.status;
    } else if (name == QLatin1String("RoomStateChangedEvent") && m_rooms.contains(roomId)) {
        Room& room = m_rooms[roomId];
        const QStringList tokens = tokensOf(args);
        // Copies tokens 1 to 3 at most; the room id at 0 and the upload path at 4 stay as they
        // were first loaded.
        for (int i = 1; i < tokens.size() && i < 4 && i < room.stateTokens.size(); ++i)
            room.stateTokens[i] = tokens[i];
        args.getString(3, &room.status);
    } else if (name == QLatin1String("NumberOfTalkersChangedEvent") && m_rooms.contains(roomId)) {
        Room& room = m_rooms[roomId];
        args.getInt(1, &room.talkerCount);
        // The tokens after the room id and the count are kept unparsed, in the layout
        // talkerSessions() walks through.
        room.talkerTokens = tokensOf(args, 2);
    } else if (name == QLatin1String("MessageCreatedEvent")) {
        qint64 messageId = 0;
        const QStringList tokens = tokensOf(args);
        // The room id is token 1 in this event, so the value read at the top is replaced before
        // the lookup.
        if (tokens.size() >= 14 && args.getInt64(1, &roomId) && m_rooms.contains(roomId)) {
            args.getInt64(0, &messageId);
            // A repeated creation must not overwrite the stored message, which may have been
            // edited since.
            if (!m_rooms[roomId].messages.contains(messageId))
                m_rooms[roomId].messages.insert(messageId, tokens.mid(0, 14));
            // Keeps ids made here above those seen in known rooms: after message 57 the next one
            // is at least 58.
            m_nextMessageId = qMax(m_nextMessageId, messageId + 1);
        }
    } else if (name == QLatin1String("MessageUpdatedEvent") && m_rooms.contains(roomId)) {
        qint64 messageId = 0;
        args.getInt64(1, &messageId);
        auto it = m_rooms[roomId].messages.find(messageId);
        const QStringList tokens = tokensOf(args);
        // The update carries room, id, revision, time, text and one more token, while the stored
        // message keeps the last four at 13, 11, 6 and 12. answerSync() maps them back the same
        // way, so both places must change together.
        if (it != m_rooms[roomId].messages.end() && tokens.size() >= 6) {
            (*it)[13] = tokens[2];
            (*it)[11] = tokens[3];
            (*it)[6] = tokens[4];
            (*it)[12] = tokens[5];
        }
    } else if (name == QLatin1String("RoomTranslationStateChangedEvent") &&
               m_rooms.contains(roomId)) {
        m_rooms[roomId].translationTokens = tokensOf(args);
    } else if (name == QLatin1String("MessageDeletedEvent") && m_rooms.contains(roomId)) {
        qint64 messageId = 0;
        args.getInt64(1, &messageId);
        m_rooms[roomId].messages.remove(messageId);
    } else if (name == QLatin1String("RoomLeftEvent") ||
               name == QLatin1String("VisitorCallAcceptedByOtherOperatorEvent") ||
               name == QLatin1String("MonitoredChatClosedEvent")) {
        m_rooms.remove(roomId);
        // An invitation ends with its room; otherwise caughtVisitorsWithInvitations() would go on
        // listing the visitor under a room that is gone.
        m_invitedVisitors.removeIf([roomId](const std::pair<const qint64&, qint64&>& invited) {
            return invited.second == roomId;
        });
    } else if (name == QLatin1String("ServerCompanyStateChangedEvent")) {
        int count = 0, perOperator = 0;
        // Two tokens come first, the operator count and the tokens per operator. An unreadable
        // head or a width other than 9 or 7 leaves the former list in place, because the clearing
        // comes after this check.
        if (!args.getInt(0, &count) || !args.getInt(1, &perOperator) ||
            (perOperator != 9 && perOperator != 7))
            return;
        m_operators.clear();
        // The width decides where the session and nick name sit. At width 9 the second operator (i
        // = 1) has its session at 2 + 9 + 1 = 12 and its nick name at 14.
        const int sessionAt = perOperator == 9 ? 1 : 0;
        const int nickAt = perOperator == 9 ? 3 : 1;
        for (int i = 0; i < count; ++i) {
            qint64 sessionId = 0;
            QString nickName;
            if (args.getInt64(2 + perOperator * i + sessionAt, &sessionId) &&
                args.getString(2 + perOperator * i + nickAt, &nickName))
                m_operators.insert(sessionId, nickName);
        }
    } else if (name == QLatin1String("CaughtVisitorsChangedEvent")) {
        // The text is kept whole for resendState(), while the map is rebuilt from scratch so that
        // visitors no longer listed disappear from it.
        m_caughtVisitors = args.toArgsString();
        m_roomOfVisitor.clear();
        int count = 0;
        args.getInt(0, &count);
        for (int i = 0; i < count; ++i) {
            qint64 visitorId = 0, caughtRoomId = 0;
            if (args.getInt64(1 + 2 * i, &visitorId) && args.getInt64(2 + 2 * i, &caughtRoomId))
                m_roomOfVisitor.insert(visitorId, caughtRoomId);
        }
    } else if (name == QLatin1String("PresenceStatusChangedEvent")) {
        args.getString(0, &m_presence);
    } else if (name == QLatin1String("VisitorUpdateEvent")) {
        int presence = 0;
        args.getInt(1, &presence);
        // Here roomId holds the visitor id from token 0. A presence of 2 removes the visitor; any
        // other value, including an unreadable one that stays 0, stores the newest snapshot.
        if (presence == 2)
            m_visitorSnapshots.remove(roomId);
        else
            m_visitorSnapshots.insert(roomId, args.toArgsString());
    }
}

// With visitor monitoring off, the pool's start and end markers are held back, and a visitor's
// updates pass only while the room that caught the visitor is open. Events of other kinds pass in
// either case.
bool SimulatedAccount::reachesConsole(const QString& name, const QString& argsString) const
{
    if (name == QLatin1String("StartVisitorPoolLoadingEvent") ||
        name == QLatin1String("EndVisitorPoolLoadingEvent"))
        return m_visitorMonitoring;
    if (name != QLatin1String("VisitorUpdateEvent") &&
        name != QLatin1String("VisitorNavigationsUpdateEvent"))
        return true;
    if (m_visitorMonitoring)
        return true;
    Args args;
    qint64 visitorId = 0;
    return args.loadFromArgsString(argsString) && args.getInt64(0, &visitorId) &&
           m_rooms.contains(m_roomOfVisitor.value(visitorId));
}

// Returns true when the command was handled, even if no event came of it, and false when it is
// unknown, its arguments do not fit or it names something the account does not have.
bool SimulatedAccount::answer(const QString& networkString)
{
    // The first word is the command, the second is skipped, and all the rest is the argument text
    // with its spaces kept: "MESSAGE 17 a b" gives MESSAGE and "a b".
    const QString command = networkString.section(QLatin1Char(' '), 0, 0);
    Args args;
    if (!args.loadFromArgsString(networkString.section(QLatin1Char(' '), 2)))
        return false;
    const qint64 now = Clock::currentMSecsSinceEpoch();
    qint64 roomId = 0;
    // Valid only for commands whose first argument is a room. POPUP starts with a visitor id and
    // INVOP with a session id, so they make their own checks.
    const bool hasRoom = args.getInt64(0, &roomId) && m_rooms.contains(roomId);

    if (command == QLatin1String("OPLOGIN") || command == QLatin1String("OPLOGOUT") ||
        command == QLatin1String("TYPING")) {
        // The login is the chat server's own business; the console's typing
        // goes to the visitor, not back to the console.
        return true;
    }
    if (command == QLatin1String("ACCEPTVISCALL") || command == QLatin1String("JOIN_CHAT")) {
        if (!hasRoom)
            return false;
        answerAccept(roomId);
        return true;
    }
    if (command == QLatin1String("LEAVEROOM")) {
        if (!hasRoom)
            return false;
        Args left;
        left.addInt64(roomId);
        // apply() forgets the room here, and replies still queued for it are dropped when they
        // fall due.
        send(QStringLiteral("RoomLeftEvent"), left);
        return true;
    }
    if (command == QLatin1String("MESSAGE")) {
        QString text;
        if (!hasRoom || !args.getString(2, &text))
            return false;
        // Takes the next free id but does not raise it; apply() does that inside send(), so each
        // message has to be sent before the next one is built.
        const Args created =
            messageArgs(m_nextMessageId, roomId, now, m_myOperatorSessionId, m_myNickName,
                        serverText(text), QStringLiteral("operator"), m_myOperatorNumber);
        send(QStringLiteral("MessageCreatedEvent"), created);
        scheduleReply(roomId);
        return true;
    }
    if (command == QLatin1String("POPUP")) {
        qint64 visitorId = 0;
        QString text;
        return args.getInt64(0, &visitorId) && args.getString(2, &text) &&
               answerInvitation(visitorId, text);
    }
    if (command == QLatin1String("EDIT_MESSAGE") || command == QLatin1String("DELETE_MESSAGE")) {
        qint64 messageId = 0;
        if (!hasRoom || !args.getInt64(1, &messageId))
            return false;
        // value() returns an empty list for an unknown message, which the check below needs before
        // it may index token 3.
        const QStringList stored = m_rooms[roomId].messages.value(messageId);
        // Only the operator's own messages are theirs to change.
        if (stored.isEmpty() || stored[3].toLongLong() != m_myOperatorSessionId)
            return false;
        Args changed;
        changed.addInt64(roomId);
        changed.addInt64(messageId);
        if (command == QLatin1String("DELETE_MESSAGE")) {
            send(QStringLiteral("MessageDeletedEvent"), changed);
            return true;
        }
        QString text;
        if (!args.getString(2, &text))
            return false;
        // Each edit raises the revision by one, from 0 to 1 the first time. digest() and
        // answerSync() depend on this to notice a console that missed the edit.
        changed.addInt64(stored[13].toLongLong() + 1);
        changed.addInt64(now);
        changed.add(serverText(text));
        changed.add(QString());
        send(QStringLiteral("MessageUpdatedEvent"), changed);
        return true;
    }
    if (command == QLatin1String("INVOP")) {
        qint64 sessionId = 0;
        qint64 invitedRoomId = 0;
        // The room is the second argument here. Both the room and the operator must be known,
        // since the operator's nick name is taken from the stored list.
        if (!args.getInt64(0, &sessionId) || !args.getInt64(1, &invitedRoomId) ||
            !m_rooms.contains(invitedRoomId) || !m_operators.contains(sessionId))
            return false;
        addTalker(invitedRoomId, sessionId, m_operators.value(sessionId));
        return true;
    }
    if (command == QLatin1String("CHANGE_ROOM_TRANSLATION_SETTINGS")) {
        QString languageCode;
        bool on = false;
        if (!hasRoom || !args.getString(1, &languageCode) || !args.getBool(2, &on))
            return false;
        Args state;
        state.addInt64(roomId);
        state.add(QStringLiteral("1"));
        state.add(languageCode);
        state.add(on ? QStringLiteral("1") : QStringLiteral("0"));
        send(QStringLiteral("RoomTranslationStateChangedEvent"), state);
        return true;
    }
    if (command == QLatin1String("PRESENCE")) {
        int status = 0;
        if (!args.getInt(0, &status) || (status != 1 && status != 3))
            return false;
        Args presence;
        presence.add(QString::number(status));
        send(QStringLiteral("PresenceStatusChangedEvent"), presence);
        return true;
    }
    if (command == QLatin1String("VISMON")) {
        bool on = false;
        if (!args.getBool(0, &on))
            return false;
        // Switching monitoring off only changes the flag, which reachesConsole() then applies; no
        // event is sent for it.
        m_visitorMonitoring = on;
        if (on) {
            // Monitoring switched on: the visitors on the site, as one load.
            Args start;
            start.add(QString::number(m_visitorSnapshots.size()));
            send(QStringLiteral("StartVisitorPoolLoadingEvent"), start);
            // Iterates over a copy, because send() runs apply(), which writes each snapshot back
            // into m_visitorSnapshots during the loop.
            const QList<QString> snapshots = m_visitorSnapshots.values();
            for (const QString& snapshot : snapshots) {
                Args visitor;
                visitor.loadFromArgsString(snapshot);
                send(QStringLiteral("VisitorUpdateEvent"), visitor);
            }
            send(QStringLiteral("EndVisitorPoolLoadingEvent"), Args());
        }
        return true;
    }
    if (command == QLatin1String("ASK_SYNC")) {
        QString digests;
        if (!args.getString(0, &digests))
            return false;
        // The argument alternates room id and digest. For "17,500,18,0", if the digests here are
        // 500 and 42, only room 18 is reported. Unknown rooms and a last number without a partner
        // are ignored.
        const QList<qint64> pairs = numbers(digests);
        QStringList differing;
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            if (m_rooms.contains(pairs[i]) && digest(pairs[i]) != pairs[i + 1])
                differing.append(QString::number(pairs[i]));
        // When all digests agree nothing is sent, and the command still counts as handled.
        if (!differing.isEmpty()) {
            Args sync;
            sync.add(differing.join(QLatin1Char(',')));
            send(QStringLiteral("SyncEvent"), sync);
        }
        return true;
    }
    if (command == QLatin1String("SYNC")) {
        // The result is true even if answerSync() stops at a malformed token.
        answerSync(args);
        return true;
    }
    return false;
}

bool SimulatedAccount::answerUpload(const QString& roomPath, const QString& fileName,
                                    const QString& downloadUrl)
{
    for (auto it = m_rooms.cbegin(); it != m_rooms.cend(); ++it) {
        // Token 4 of the room state is the upload path. A room without one yields an empty string,
        // so an empty roomPath must be refused or it would match such a room.
        if (it->stateTokens.value(4) != roomPath || roomPath.isEmpty())
            continue;
        send(QStringLiteral("MessageCreatedEvent"),
             messageArgs(m_nextMessageId, it.key(), Clock::currentMSecsSinceEpoch(),
                         m_myOperatorSessionId, m_myNickName,
                         SimulatedSiteDay::fileMessageText(fileName, downloadUrl),
                         QStringLiteral("system"), m_myOperatorNumber));
        // The loop must end here: send() has changed m_rooms, the container `it` points into.
        return true;
    }
    return false;
}

// Replays the whole state for a console that starts afresh: the fixed events, the visitor pool if
// monitored, each room, the caught visitors, the presence and the closing marker. It uses the sink
// and not send(), because applying the events again would write to the containers being iterated.
void SimulatedAccount::resendState(const QList<std::pair<QString, QString>>& fixedEvents)
{
    // Stored argument text is parsed again before sending; text that fails to parse is skipped
    // without stopping the replay.
    const auto sinkText = [this](const QString& name, const QString& argsString) {
        Args args;
        if (args.loadFromArgsString(argsString))
            m_sink(name, args);
    };
    for (const auto& [name, argsString] : fixedEvents)
        sinkText(name, argsString);
    if (m_visitorMonitoring) {
        sinkText(QStringLiteral("StartVisitorPoolLoadingEvent"),
                 QString::number(m_visitorSnapshots.size()));
        for (const QString& snapshot : std::as_const(m_visitorSnapshots))
            sinkText(QStringLiteral("VisitorUpdateEvent"), snapshot);
        m_sink(QStringLiteral("EndVisitorPoolLoadingEvent"), Args());
    }
    for (auto it = m_rooms.cbegin(); it != m_rooms.cend(); ++it) {
        // The room state goes first, since the talkers and messages after it refer to a room the
        // receiver has to know. apply() has the same need and ignores such events for unknown
        // rooms.
        m_sink(QStringLiteral("StartRoomStateLoadingEvent"), argsOf(it->stateTokens));
        Args talkers;
        talkers.addInt64(it.key());
        talkers.add(QString::number(it->talkerCount));
        for (const QString& token : it->talkerTokens)
            talkers.add(token);
        m_sink(QStringLiteral("NumberOfTalkersChangedEvent"), talkers);
        for (const QStringList& message : it->messages)
            m_sink(QStringLiteral("MessageCreatedEvent"), argsOf(message));
        if (!it->translationTokens.isEmpty())
            m_sink(QStringLiteral("RoomTranslationStateChangedEvent"),
                   argsOf(it->translationTokens));
    }
    m_sink(QStringLiteral("EndRoomStateLoadingEvent"), Args());
    if (!m_caughtVisitors.isEmpty())
        sinkText(QStringLiteral("CaughtVisitorsChangedEvent"), m_caughtVisitors);
    sinkText(QStringLiteral("PresenceStatusChangedEvent"), m_presence);
    m_sink(QStringLiteral("EndOperatorConsoleStateLoadingEvent"), Args());
}

// Queues the visitor's reaction to a message as three events: a typing notice, the reply, and the
// end of typing. Nothing is queued if the room has no talkers or its first one is an operator.
void SimulatedAccount::scheduleReply(qint64 roomId)
{
    // The room's first talker answers when it is a visitor.
    const Room& room = m_rooms[roomId];
    const QList<qint64> sessions = talkerSessions(room.talkerTokens, room.talkerCount);
    if (sessions.isEmpty() || sessions[0] == m_myOperatorSessionId ||
        m_operators.contains(sessions[0]))
        return;
    const QString nickName = room.talkerTokens.value(1);
    const qint64 now = Clock::monotonicMillis();
    Args typing;
    typing.addInt64(roomId);
    typing.add(nickName);
    m_pending.append(
        {now + replyTypingDelayMillis, QStringLiteral("TypingStatusChangedEvent"), typing});
    // The message's numbers are filled in when it goes out.
    Args reply;
    reply.addInt64(roomId);
    reply.addInt64(sessions[0]);
    reply.add(nickName);
    // Cycles through the canned texts; with four of them, the fifth reply uses the first text
    // again. The counter is shared by all rooms.
    reply.add(replies()[m_replyCount++ % replies().size()]);
    // The empty event name marks this entry as a message still to be built, with its tokens in the
    // order room, session, nick name and text.
    m_pending.append({now + replyDelayMillis, QString(), reply});
    Args stopped;
    stopped.addInt64(roomId);
    stopped.add(QString());
    // Due at the same moment as the reply but queued after it, so typing ends once the message is
    // out. The empty nick name means that nobody is typing.
    m_pending.append({now + replyDelayMillis, QStringLiteral("TypingStatusChangedEvent"), stopped});
}

// Sends what is due and returns how many events went out. Only the head of the queue is looked at,
// and the queue keeps the order of adding: a second message's typing notice waits behind the first
// message's reply even if it is due sooner.
int SimulatedAccount::sendDueReplies()
{
    const qint64 now = Clock::monotonicMillis();
    int sent = 0;
    while (!m_pending.isEmpty() && m_pending.first().dueMillis <= now) {
        // Taken off the queue before it is sent, so a sink that calls back into this method does
        // not send it again.
        const PendingEvent event = m_pending.takeFirst();
        qint64 roomId = 0;
        event.args.getInt64(0, &roomId);
        // The room may have closed meanwhile.
        if (!m_rooms.contains(roomId))
            continue;
        if (!event.name.isEmpty()) {
            send(event.name, event.args);
        } else {
            qint64 sessionId = 0;
            QString nickName, text;
            event.args.getInt64(1, &sessionId);
            event.args.getString(2, &nickName);
            event.args.getString(3, &text);
            // The id and time are taken now and not when the reply was queued, as other messages
            // may have used up ids in between. The operator number is 0 because a visitor is the
            // sender.
            send(QStringLiteral("MessageCreatedEvent"),
                 messageArgs(m_nextMessageId, roomId, Clock::currentMSecsSinceEpoch(), sessionId,
                             nickName, text, QStringLiteral("visitor"), 0));
        }
        // Counts events, not replies: a complete reaction adds three, and an event dropped with
        // its room adds none.
        ++sent;
    }
    return sent;
}

void SimulatedAccount::answerAccept(qint64 roomId)
{
    // A room that is already "regular" is merely joined. The status change, the accepted event and
    // the handler belong to the first acceptance only, and they come before the operator appears
    // among the talkers.
    if (m_rooms[roomId].status != QLatin1String("regular")) {
        Args status;
        status.addInt64(roomId);
        status.add(QStringLiteral("regular"));
        send(QStringLiteral("RoomStatusChangedEvent"), status);
        Args accepted;
        accepted.addInt64(roomId);
        send(QStringLiteral("VisitorCallAcceptedEvent"), accepted);
        if (m_acceptedHandler)
            m_acceptedHandler(roomId);
    }
    // Sends nothing if the operator is already in the room, so accepting or joining twice does no
    // harm.
    addTalker(roomId, m_myOperatorSessionId, m_myNickName);
}

bool SimulatedAccount::answerInvitation(qint64 visitorId, const QString& text)
{
    // Only a visitor on the site who is in no chat yet can be invited.
    if (!m_visitorSnapshots.contains(visitorId))
        return false;
    // A visitor's id doubles as the session id in talker lists, so finding it in one means the
    // visitor is already chatting.
    for (const Room& room : std::as_const(m_rooms))
        if (talkerSessions(room.talkerTokens, room.talkerCount).contains(visitorId))
            return false;
    Args snapshot;
    QString ipAddress;
    // The address is token 4 of the snapshot; it stays empty if the snapshot cannot be read.
    if (snapshot.loadFromArgsString(m_visitorSnapshots.value(visitorId)))
        snapshot.getString(4, &ipAddress);

    // The visitor accepts at once: the server opens a room with both talkers
    // and the invitation's text as its first message.
    const qint64 roomId = m_nextInvitationRoomId++;
    const QString nickName = SimulatedSiteDay::visitorNickName(visitorId);
    Args state;
    state.addInt64(roomId);
    state.add(nickName);
    state.add(QString());
    state.add(QStringLiteral("regular"));
    // Becomes token 4 of the room state, which answerUpload() compares with the path of an upload.
    state.add(SimulatedSiteDay::roomUploadPath(roomId));
    // Has to be the first event, because it creates the room in the model; apply() would ignore
    // the talkers and the message without it.
    send(QStringLiteral("StartRoomStateLoadingEvent"), state);
    Args talkers;
    talkers.addInt64(roomId);
    // Two talkers follow: the visitor with one map entry (five tokens), then the operator with
    // none (three tokens). The visitor must come first, as scheduleReply() lets only the first
    // talker answer.
    talkers.add(QStringLiteral("2"));
    talkers.addInt64(visitorId);
    talkers.add(nickName);
    talkers.add(QStringLiteral("1"));
    talkers.add(QStringLiteral("IP Address"));
    talkers.add(ipAddress);
    talkers.addInt64(m_myOperatorSessionId);
    talkers.add(m_myNickName);
    talkers.add(QStringLiteral("0"));
    send(QStringLiteral("NumberOfTalkersChangedEvent"), talkers);
    send(QStringLiteral("MessageCreatedEvent"),
         messageArgs(m_nextMessageId, roomId, Clock::currentMSecsSinceEpoch(),
                     m_myOperatorSessionId, m_myNickName, serverText(text),
                     QStringLiteral("operator"), m_myOperatorNumber));
    send(QStringLiteral("EndRoomStateLoadingEvent"), Args());

    // The visitor is now caught by this room.
    m_invitedVisitors.insert(visitorId, roomId);
    send(QStringLiteral("CaughtVisitorsChangedEvent"),
         caughtVisitorsWithInvitations(m_caughtVisitors));
    scheduleReply(roomId);
    return true;
}

// Sends the full talker list again with one more entry, and apply() stores it as the new list. A
// session already present is not added twice. The newcomer goes to the end, so the first talker,
// who answers messages, stays the same.
void SimulatedAccount::addTalker(qint64 roomId, qint64 sessionId, const QString& nickName)
{
    Room& room = m_rooms[roomId];
    if (talkerSessions(room.talkerTokens, room.talkerCount).contains(sessionId))
        return;
    Args talkers;
    talkers.addInt64(roomId);
    talkers.add(QString::number(room.talkerCount + 1));
    for (const QString& token : std::as_const(room.talkerTokens))
        talkers.add(token);
    talkers.addInt64(sessionId);
    talkers.add(nickName);
    // No map entries follow this talker, which keeps its length at three tokens for
    // talkerSessions().
    talkers.add(QStringLiteral("0"));
    send(QStringLiteral("NumberOfTalkersChangedEvent"), talkers);
}

// Brings a console's messages up to date room by room. The first argument is itself an argument
// list: a count, then room, ids and revisions for each room, so the second room's are tokens 4, 5
// and 6. Events go to the sink only, as the model is already right.
void SimulatedAccount::answerSync(const Args& outer)
{
    QString innerText;
    Args inner;
    int count = 0;
    if (!outer.getString(0, &innerText) || !inner.loadFromArgsString(innerText) ||
        !inner.getInt(0, &count))
        return;
    for (int i = 0; i < count; ++i) {
        qint64 roomId = 0;
        QString idList, revisionList;
        // A malformed entry ends the whole answer; events for the rooms before it have already
        // gone out.
        if (!inner.getInt64(1 + 3 * i, &roomId) || !inner.getString(2 + 3 * i, &idList) ||
            !inner.getString(3 + 3 * i, &revisionList))
            return;
        if (!m_rooms.contains(roomId))
            continue;
        // The console's ids: the first whole, the others as offsets from it,
        // which wrap around in 64 bits like the console's subtraction.
        QMap<qint64, qint64> held;
        const QList<qint64> ids = numbers(idList);
        const QList<qint64> revisions = numbers(revisionList);
        // The ids 100,3,7 stand for messages 100, 103 and 107. If the two lists differ in length,
        // the surplus entries are ignored.
        for (qsizetype k = 0; k < ids.size() && k < revisions.size(); ++k)
            held.insert(k == 0 ? ids[0] : qint64(quint64(ids[0]) + quint64(ids[k])), revisions[k]);
        const QMap<qint64, QStringList> messages = m_rooms[roomId].messages;
        // If the console holds 100 and 103 at revision 0, and the room has 100 at revision 1 and
        // 107, then 100 is updated, 107 created and, in the loop after this one, 103 deleted.
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            if (!held.contains(it.key())) {
                m_sink(QStringLiteral("MessageCreatedEvent"), argsOf(it.value()));
            } else if (held.value(it.key()) != it.value()[13].toLongLong()) {
                const QStringList& m = it.value();
                // Picks the stored tokens in the order of an update event: room, id, revision,
                // time, text and token 12, the reverse of what apply() does with them.
                m_sink(QStringLiteral("MessageUpdatedEvent"),
                       argsOf({m[1], m[0], m[13], m[11], m[6], m[12]}));
            }
        }
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (!messages.contains(it.key())) {
                Args deleted;
                deleted.addInt64(roomId);
                deleted.addInt64(it.key());
                m_sink(QStringLiteral("MessageDeletedEvent"), deleted);
            }
        }
    }
}

// Sums up a room's messages so that two sides can compare them cheaply: the lowest id in full,
// each later id as its offset from it, plus all revisions. Ids 100, 103 and 107 with revisions 0,
// 1 and 0 give 100 + (3 + 1) + 7 = 111. An unknown or empty room gives 0.
qint64 SimulatedAccount::digest(qint64 roomId) const
{
    const QMap<qint64, QStringList> messages = m_rooms.value(roomId).messages;
    if (messages.isEmpty())
        return 0;
    // Wraps like the console's sum.
    const quint64 first = quint64(messages.firstKey());
    // Unsigned on purpose: overflow wraps by definition, while in a signed sum it would be
    // undefined behaviour.
    quint64 sum = 0;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const quint64 id = quint64(it.key());
        sum += (it == messages.cbegin() ? id : id - first) + quint64(it.value()[13].toLongLong());
    }
    return qint64(sum);
}

} // namespace chat_service_sim

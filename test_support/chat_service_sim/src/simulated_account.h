#pragma once

#include "args.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

#include <functional>

namespace chat_service_sim {

// The chat server's side of one logged-in operator: it follows every event the
// server sends (rooms, talkers, messages, visitors, colleagues) and answers the
// console's commands with the events a server sends back, so that a chat
// typed into the console comes back as the room's messages.
class SimulatedAccount
{
public:
    using Sink = std::function<void(const QString& name, const Args& args)>;

    SimulatedAccount(Sink sink, qint64 myOperatorNumber, qint64 myOperatorSessionId,
                     const QString& myNickName);

    // An event the server sent by other means (the day's script).
    void observe(const QString& name, const QString& argsString);
    // The arguments of a scripted event as the server sends them: the script
    // knows nothing of the console's invitations, so its list of caught
    // visitors gets each invited visitor's room. Other events stay as they are.
    QString withInvitations(const QString& name, const QString& argsString) const;
    // Answers one data frame of the console ("NAME transaction-id arguments").
    // False for a command it does not serve or whose arguments do not read.
    bool answer(const QString& networkString);
    // The operator uploaded a file into the room whose upload path is
    // `roomPath`: the room gets the server's message with its link, from the
    // operator. False when no room has that path.
    bool answerUpload(const QString& roomPath, const QString& fileName, const QString& downloadUrl);
    // After a later login, which clears the console's state: the account as it
    // is now, framed like the first login's state. `fixedEvents` are the
    // day's events that do not change (permissions, colleagues, ...).
    void resendState(const QList<std::pair<QString, QString>>& fixedEvents);
    // Sends the visitors' answers whose time has come (the project's monotonic
    // clock); returns how many events went out.
    int sendDueReplies();
    // Answers scheduled and not yet sent, whether or not their time has come.
    bool hasPendingReplies() const { return !m_pending.isEmpty(); }
    // Whether an event of the day goes to the console: news of a visitor only
    // while the console monitors the visitors ("VISMON" 1), or when the
    // visitor is in one of its rooms, as the console itself drops the others.
    bool reachesConsole(const QString& name, const QString& argsString) const;
    // After the operator's message a visitor types for a while, then answers.
    static constexpr qint64 replyTypingDelayMillis = 1500;
    static constexpr qint64 replyDelayMillis = 5000;
    // Called with a calling room that the console accepted.
    void setAcceptedHandler(std::function<void(qint64 roomId)> handler)
    {
        m_acceptedHandler = std::move(handler);
    }

    // The room's digest as the console computes it from message ids and update values.
    qint64 digest(qint64 roomId) const;
    bool hasRoom(qint64 roomId) const { return m_rooms.contains(roomId); }
    QString roomStatus(qint64 roomId) const { return m_rooms.value(roomId).status; }
    int messageCount(qint64 roomId) const { return int(m_rooms.value(roomId).messages.size()); }

private:
    struct Room
    {
        // The tokens of the room's state event, its name, texts and status
        // kept current for a later login.
        QStringList stateTokens;
        QString status;
        // The talkers' tokens after the count, and how many there are.
        QStringList talkerTokens;
        int talkerCount = 0;
        // The 14 tokens of each message's creation, kept current by edits.
        QMap<qint64, QStringList> messages;
        // The tokens of the room's last translation state; empty without one.
        QStringList translationTokens;
    };

    void send(const QString& name, const Args& args);
    void scheduleReply(qint64 roomId);
    void apply(const QString& name, const Args& args);
    void answerAccept(qint64 roomId);
    bool answerInvitation(qint64 visitorId, const QString& text);
    Args caughtVisitorsWithInvitations(const QString& argsString) const;
    void answerSync(const Args& outer);
    void addTalker(qint64 roomId, qint64 sessionId, const QString& nickName);
    static Args argsOf(const QStringList& tokens);

    Sink m_sink;
    std::function<void(qint64)> m_acceptedHandler;
    qint64 m_myOperatorNumber;
    qint64 m_myOperatorSessionId;
    QString m_myNickName;
    QMap<qint64, Room> m_rooms;
    // Colleagues' nick names by session id.
    QHash<qint64, QString> m_operators;
    // The last snapshot of each visitor on the site, in arrival order.
    QMap<qint64, QString> m_visitorSnapshots;
    qint64 m_nextMessageId = 5'000'000;
    struct PendingEvent
    {
        qint64 dueMillis;
        QString name;
        Args args;
    };
    QList<PendingEvent> m_pending;
    int m_replyCount = 0;
    QString m_caughtVisitors;
    // The room of each caught visitor, by visitor id.
    QHash<qint64, qint64> m_roomOfVisitor;
    bool m_visitorMonitoring = false;
    qint64 m_nextInvitationRoomId;
    // The rooms the console's invitations opened, by visitor id.
    QMap<qint64, qint64> m_invitedVisitors;
    QString m_presence = QStringLiteral("1");
};

} // namespace chat_service_sim

#pragma once

#include "args.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace chat_service_sim {

// One server event of a simulated day: when it goes out (milliseconds after
// the day starts), its name and its argument string.
struct SimulatedEvent
{
    qint64 atMillis = 0;
    QString name;
    QString argsString;
    // A call that a colleague takes unless the console accepted it first: the
    // event is dropped when this room is no longer calling (0: always sent).
    qint64 unlessAcceptedRoomId = 0;

    bool operator==(const SimulatedEvent& other) const = default;
};

// A visitor of the simulated site, as the events describe it.
struct SimulatedVisitor
{
    qint64 visitorId = 0;
    QString nickName;
    QString userAgent;
    QString referrer;
    // The phrase the referrer's search carried; empty for other referrers.
    QString searchPhrase;
    QString countryCode;
    QString city;
    QString ipAddress;
    qint64 arrivesAtMillis = 0;
};

// A file a visitor of the day sends: the service serves it, and the day's
// message about it links to fileUrlPlaceholder() until the service puts the
// file's address in its place.
struct SimulatedFile
{
    QString fileName;
    QByteArray bytes;
};

// Extra traffic for load tests: rooms with long histories at login, and a
// steady rate of messages and page views on top of the day.
struct SiteLoad
{
    int rooms = 0;
    int historyPerRoom = 0;
    double messagesPerSecond = 0;
    double navigationsPerSecond = 0;

    bool isActive() const { return rooms > 0 || messagesPerSecond > 0 || navigationsPerSecond > 0; }
};

// A day on a company's web site, made from a seed: the operator's colleagues,
// canned responses and permissions, a chat already running, visitors arriving
// over minutes from search engines and social sites, looking at pages,
// calling, typing and leaving. The same seed and start time give the same
// events; nothing here reads the clock or a global random source.
class SimulatedSiteDay
{
public:
    explicit SimulatedSiteDay(quint64 seed, qint64 startUtcMillis, int visitorCount = 36,
                              qint64 durationMillis = 10 * 60 * 1000,
                              const SiteLoad& load = SiteLoad());

    // The arguments of the login's "StartOperatorConsoleStateLoadingEvent".
    Args loginArgs() const;
    // Every event after the login, by time.
    const QList<SimulatedEvent>& events() const { return m_events; }
    const QList<SimulatedVisitor>& visitors() const { return m_visitors; }

    qint64 myOperatorNumber() const { return myOperatorNumberValue; }
    qint64 myOperatorSessionId() const { return myOperatorSessionIdValue; }
    QString myNickName() const { return QStringLiteral("Alex"); }
    QString myOperatorLogin() const { return QStringLiteral("alex"); }
    // The room of the chat already running at login.
    qint64 runningRoomId() const { return runningRoomIdValue; }
    qint64 startUtcMillis() const { return m_startUtcMillis; }

    static constexpr qint64 myOperatorNumberValue = 7001;
    static constexpr qint64 myOperatorSessionIdValue = 880001;
    static constexpr qint64 runningRoomIdValue = 5001;
    // The load's rooms are numbered from here; the day's calls stay below.
    static constexpr qint64 loadRoomIdBase = 20001;
    // Rooms of the console's invitations are numbered from here, above the load's.
    static constexpr qint64 invitationRoomIdBase = 3'000'001;

    // The name under which a visitor appears in rooms.
    static QString visitorNickName(qint64 visitorId);
    // The path segment under which the console uploads files into a room,
    // and the console's own, as the login names it.
    static QString roomUploadPath(qint64 roomId);
    static QString consoleUploadPath() { return QStringLiteral("lumen-lamps"); }
    // The text of the server's message about a file sent into a room: its link.
    static QString fileMessageText(const QString& fileName, const QString& downloadUrl);
    // The files the day's visitors send: a picture of a room and a text.
    static const QList<SimulatedFile>& files();
    static QString fileUrlPlaceholder(const QString& fileName)
    {
        return QStringLiteral("quillmere-sim-file:") + fileName;
    }
    // The running chat's visitor sends the picture this soon after the login,
    // and the text later; that room offers automatic translation into German.
    static constexpr qint64 pictureAtMillis = 8000;
    static constexpr qint64 textFileAtMillis = 95000;
    static QString translationLanguageCode() { return QStringLiteral("de"); }
    // The server's image tag of a legacy emoticon ("smile"), as message texts carry it.
    static QString emoticonImageTag(const QString& legacyCode);
    // A message of the running chat's visitor beside the day's script (the
    // service's user sends it), written at `writtenUtcMillis`.
    SimulatedEvent runningChatVisitorMessage(qint64 messageId, qint64 writtenUtcMillis,
                                             const QString& text) const;

private:
    // A "MessageCreatedEvent"'s arguments: from `visitor`, or from this
    // operator when it is null.
    Args messageArgs(qint64 messageId, qint64 roomId, qint64 writtenUtcMillis,
                     const SimulatedVisitor* visitor, const QString& text) const;
    void add(qint64 atMillis, const QString& name, const Args& args,
             qint64 unlessAcceptedRoomId = 0);

    qint64 m_startUtcMillis;
    QList<SimulatedEvent> m_events;
    QList<SimulatedVisitor> m_visitors;
};

} // namespace chat_service_sim

#pragma once

#include "name_value_pairs.h"

#include <QList>
#include <QString>

// One participant of a room: a visitor or an operator, told apart by whether
// an operator has the session id.
class RoomTalker
{
public:
    RoomTalker() = default;
    RoomTalker(qint64 sessionId, const QString& nickName, const TalkerDetails& talkerDetails,
               bool isOnline)
        : m_isNull(false)
        , m_sessionId(sessionId)
        , m_nickName(nickName)
        , m_talkerDetails(talkerDetails)
        , m_isOnline(isOnline)
    {}

    bool isNull() const { return m_isNull; }
    qint64 sessionId() const { return m_sessionId; }
    const QString& nickName() const { return m_nickName; }
    const TalkerDetails& talkerDetails() const { return m_talkerDetails; }
    bool isOnline() const { return m_isOnline; }

    // Carries visitor data unbounded: cut it with LogText::cut for a log line.
    QString toString() const;

private:
    bool m_isNull = true;
    qint64 m_sessionId = 0;
    QString m_nickName;
    TalkerDetails m_talkerDetails;
    bool m_isOnline = false;
};

// The talkers of a room in the order the server lists them.
class RoomTalkerList : public QList<RoomTalker>
{
public:
    using QList<RoomTalker>::QList;

    // The first talker with the session id, or the null talker.
    RoomTalker findBySessionId(qint64 sessionId) const;
    bool contains(qint64 sessionId) const { return !findBySessionId(sessionId).isNull(); }
};

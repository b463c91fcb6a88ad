/*
 * Formats a talker as text and finds talkers by session id.
 */
#include "room_talker.h"

#include "prime/string_util.h"
#include "prime/to_string_builder.h"

QString RoomTalker::toString() const
{
    static const QString className =
        StringUtil::shortClassNameFromFullMethodName(QStringLiteral("RoomTalker::toString"));
    ToStringBuilder builder(className);
    builder.addBool(QStringLiteral("m_isNull"), m_isNull);
    builder.addInt64(QStringLiteral("m_sessionId"), m_sessionId);
    builder.add(QStringLiteral("m_nickName"), m_nickName);
    builder.add(QStringLiteral("m_talkerDetails.toString()"), m_talkerDetails.toString());
    builder.addBool(QStringLiteral("m_isOnline"), m_isOnline);
    return builder.toString();
}

// Returns a copy, so changing it leaves the list as it was. Test the result with isNull, as
// contains does, not by its id: the null talker's id is 0.
RoomTalker RoomTalkerList::findBySessionId(qint64 sessionId) const
{
    for (const RoomTalker& talker : *this) {
        if (talker.sessionId() == sessionId)
            return talker;
    }
    return RoomTalker();
}

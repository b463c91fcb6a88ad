/*
 * Gives a channel state its checked conversion from an integer, its name for logs and three yes/no
 * questions. The questions compare numeric ranges, so the order of the enumerators carries
 * meaning.
 */
#include "http_channel_state.h"

#include <QDebug>

HttpChannelState HttpChannelState::fromInt(int value)
{
    if (value >= Idle && value <= Fail)
        return HttpChannelState(Value(value));
    qCritical() << "Unhandled case:" << value;
    return Idle;
}

QString HttpChannelState::name() const
{
    switch (m_value) {
    case Idle:
        return QStringLiteral("Idle");
    case StreamStart:
        return QStringLiteral("StreamStart");
    case Stream:
        return QStringLiteral("Stream");
    case StreamAndPoll:
        return QStringLiteral("StreamAndPoll");
    case Poll:
        return QStringLiteral("Poll");
    case Fail:
        return QStringLiteral("Fail");
    }
    qCritical() << "Unhandled case:" << m_value;
    return QString::number(m_value);
}

bool HttpChannelState::isActive() const
{
    return m_value >= StreamStart && m_value <= Poll;
}

bool HttpChannelState::isStreaming() const
{
    // StreamAndPoll (3) satisfies both this range and isPolling(), while Poll (4) satisfies
    // isPolling() alone. A renumbered enumerator would change these answers.
    return m_value >= StreamStart && m_value <= StreamAndPoll;
}

bool HttpChannelState::isPolling() const
{
    return m_value == StreamAndPoll || m_value == Poll;
}

#pragma once

#include <QString>
#include <QtGlobal>

// The state of the HTTP channel (stream and poll) to the chat server.
class HttpChannelState
{
public:
    enum Value : qint32
    {
        Idle = 0,
        StreamStart = 1,
        Stream = 2,
        StreamAndPoll = 3,
        Poll = 4,
        Fail = 5,
    };

    constexpr HttpChannelState(Value value = Idle)
        : m_value(value)
    {}

    // Values outside the table are logged and give Idle.
    static HttpChannelState fromInt(int value);

    int toInt() const { return m_value; }
    QString name() const;

    bool isActive() const;
    bool isStreaming() const;
    bool isPolling() const;

    bool operator==(const HttpChannelState& other) const { return m_value == other.m_value; }
    bool operator!=(const HttpChannelState& other) const { return m_value != other.m_value; }

private:
    qint32 m_value;
};

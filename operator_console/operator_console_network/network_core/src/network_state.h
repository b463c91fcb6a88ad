#pragma once

#include <QString>
#include <QtGlobal>

// The state of one profile's connection as the rest of the program sees it.
class NetworkState
{
public:
    enum Value : qint32
    {
        SteadyOffline = 0,
        TemporaryFailureOffline = 1,
        GettingChatWebConfig = 2,
        Connecting = 3,
        Authenticating = 4,
        LoggedIn = 5,
        Reconnecting = 6,
    };

    constexpr NetworkState(Value value = SteadyOffline)
        : m_value(value)
    {}

    // Values outside the table are logged and give SteadyOffline.
    static NetworkState fromInt(int value);

    int toInt() const { return m_value; }
    QString name() const;

    bool isOffline() const;
    bool isOnline() const;

    bool operator==(const NetworkState& other) const { return m_value == other.m_value; }
    bool operator!=(const NetworkState& other) const { return m_value != other.m_value; }

private:
    qint32 m_value;
};

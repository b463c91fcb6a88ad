#pragma once

#include <QMetaType>

class Network;

namespace operator_console_app_impl {

// How badly a profile's connection is off, from its network and channel
// states; a higher value is worse.
class NetworkProblemType
{
public:
    enum Value : int
    {
        NoProblem = 0,
        // Logged in, but the stream fell back to polling or failed.
        UnstableChannel = 1,
        // Connecting, reconnecting or offline against the operator's will.
        NotOnline = 2,
    };

    constexpr NetworkProblemType(Value value = NoProblem)
        : m_value(value)
    {}
    explicit constexpr NetworkProblemType(int value)
        : m_value(value)
    {}

    int toInt() const { return m_value; }
    bool operator==(const NetworkProblemType& other) const = default;

    // The connection's problem now.
    static NetworkProblemType of(const Network* network);
    // How long a problem must last before it counts; 0 for none.
    int confirmationDelayMillis() const;

private:
    int m_value;
};

} // namespace operator_console_app_impl

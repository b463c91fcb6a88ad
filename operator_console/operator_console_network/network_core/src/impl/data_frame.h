#pragma once

#include "impl/network_unit.h"

#include <utility>

struct UndeliveredCommand;

namespace network_core_impl {

// A command going to the chat server or an event coming from it, with the
// bookkeeping of its delivery.
class DataFrame : public NetworkUnit
{
public:
    // An outgoing frame: takes the next id of the process-wide frame id counter.
    explicit DataFrame(const QString& networkString);
    // An incoming frame as the server numbered it.
    DataFrame(qint64 dataFrameId, const QString& networkString, bool isSynchronized);
    DataFrame(const DataFrame&) = default;
    DataFrame& operator=(const DataFrame&) = default;

    const QString& networkString() const { return m_networkString; }
    // For a frame read once and handled: its string leaves it unshared.
    QString takeNetworkString() { return std::exchange(m_networkString, {}); }
    bool isSynchronized() const { return m_isSynchronized; }
    int sendCounter() const { return m_sendCounter; }
    qint64 lastSendAttemptTimeMillis() const { return m_lastSendAttemptTimeMillis; }
    void incrementSendCounter() { ++m_sendCounter; }
    void setLastSendAttemptTimeMillis(qint64 millis) { m_lastSendAttemptTimeMillis = millis; }
    // The same moment on a monotonic clock: it times the re-send, which a step
    // of the system clock must not move.
    qint64 lastSendAttemptMonotonicMillis() const { return m_lastSendAttemptMonotonicMillis; }
    void setLastSendAttemptMonotonicMillis(qint64 millis)
    {
        m_lastSendAttemptMonotonicMillis = millis;
    }

    // When the operator gave the command (monotonic milliseconds; 0 for incoming frames).
    qint64 givenMonotonicMillis() const { return m_givenMonotonicMillis; }
    // Due at the next service step, whatever its last send: after a failed
    // request, and when the channel opens anew.
    bool isDueAtOnce() const { return m_isDueAtOnce; }
    void setDueAtOnce(bool dueAtOnce) { m_isDueAtOnce = dueAtOnce; }
    // The request of its last send failed: the server may never have seen it,
    // so no newer frame may pass it.
    bool lastSendFailed() const { return m_lastSendFailed; }
    void setLastSendFailed(bool failed) { m_lastSendFailed = failed; }
    // A new session: five sends again, the first at once.
    void startOver();
    // The command name and the argument string of an outgoing frame.
    UndeliveredCommand undeliveredCommand() const;

    QString toNetworkUnitString() const override;
    // For logs: the arguments of a login command are masked.
    QString toString() const;
    // The login command carries the operator's password among its arguments.
    bool isLoginCommand() const;

    // UTC milliseconds since the Unix epoch (the process clock): the time
    // source of the frame id counter and of the delivery pool.
    static qint64 currentTimeMillis();

private:
    QString m_networkString;
    bool m_isSynchronized = false;
    int m_sendCounter = 0;
    qint64 m_lastSendAttemptTimeMillis = 0;
    qint64 m_lastSendAttemptMonotonicMillis = 0;
    qint64 m_givenMonotonicMillis = 0;
    bool m_isDueAtOnce = false;
    bool m_lastSendFailed = false;
};

} // namespace network_core_impl

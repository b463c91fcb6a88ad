#pragma once

#include "http_channel_state.h"
#include "impl/state_history.h"

#include <QList>
#include <QObject>

namespace network_core_impl {

class StateTimeoutTimer;

// Records, times and reports the HTTP channel's state; the channel does the
// reacting. A transition outside the table is logged and made all the same:
// stopping the channel goes to Idle from states that do not list it.
class HttpChannelStateMachine : public QObject
{
    Q_OBJECT

public:
    explicit HttpChannelStateMachine(QObject* parent = nullptr);

    HttpChannelState state() const;
    // Oldest first, at most 256 entries.
    const QList<HttpChannelState>& history() const;

    // Also for the same state again, which restarts its time-out.
    void setState(const HttpChannelState& state);

    // -1 without a time-out, 0 when it is overdue.
    int stateTimeoutRemainingMillis() const;

    static bool isValidTransition(const HttpChannelState& from, const HttpChannelState& to);
    // -1 for a state without a time-out.
    static qint64 stateTtlMillis(const HttpChannelState& state);

signals:
    // Delivered directly: the owner may call setState again from its reaction.
    void stateTransited();

private slots:
    void onStateTimeout();
    void stopStateTimeoutTimer();
    void setStateTimeoutIfNeeded();

private:
    StateHistory<HttpChannelState> m_history;
    StateTimeoutTimer* m_stateTimeoutTimer;
};

} // namespace network_core_impl

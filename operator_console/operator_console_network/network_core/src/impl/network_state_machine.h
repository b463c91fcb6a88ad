#pragma once

#include "impl/state_history.h"
#include "network_state.h"

#include <QList>
#include <QObject>

namespace network_core_impl {

class StateTimeoutTimer;

// Records, times and reports the connection's state; the owner does all the
// reacting. A transition outside the table is logged and made all the same,
// because the driver relies on a few of them.
class NetworkStateMachine : public QObject
{
    Q_OBJECT

public:
    explicit NetworkStateMachine(QObject* parent = nullptr);

    NetworkState state() const;
    // 0 is the current state, 1 the one before it; outside the history SteadyOffline.
    const NetworkState& stateAt(int historyPos) const;
    // Oldest first, at most 256 entries.
    const QList<NetworkState>& history() const;

    // Also for the same state again, which restarts its time-out.
    void setState(const NetworkState& state);

    // -1 without a time-out, 0 when it is overdue.
    int stateTimeoutRemainingMillis() const;

    static bool isValidTransition(const NetworkState& from, const NetworkState& to);
    // -1 for a state without a time-out.
    static int stateTimeoutInSeconds(NetworkState state);

signals:
    // Delivered directly: the owner may call setState again from its reaction.
    void stateTransited();

private slots:
    void onStateTimeout();

private:
    StateHistory<NetworkState> m_history;
    StateTimeoutTimer* m_stateTimeoutTimer;
};

} // namespace network_core_impl

/*
 * Keeps the history of connection states and gives each waiting state a time limit. Every change
 * goes through setState, which checks it against the table, records it, restarts the timer and
 * then emits stateTransited. When the timer fires, onStateTimeout picks the follow-up state and
 * calls setState itself, so the owner sees a time-out as an ordinary transition. The machine
 * starts in SteadyOffline without a signal or a time-out.
 */
#include "impl/network_state_machine.h"

#include "impl/state_timeout_timer.h"

#include <QDebug>

namespace network_core_impl {

NetworkStateMachine::NetworkStateMachine(QObject* parent)
    : QObject(parent)
    , m_history(NetworkState::SteadyOffline)
    , m_stateTimeoutTimer(new StateTimeoutTimer(this))
{
    connect(m_stateTimeoutTimer, &QTimer::timeout, this, &NetworkStateMachine::onStateTimeout);
}

NetworkState NetworkStateMachine::state() const
{
    return m_history.current();
}

const NetworkState& NetworkStateMachine::stateAt(int historyPos) const
{
    const QList<NetworkState>& states = m_history.states();
    if (historyPos < 0 || historyPos >= states.size()) {
        qCritical() << "Wrong historyPos:" << historyPos;
        // Static because the method returns a reference: a local fallback would be gone before the
        // caller could read it.
        static const NetworkState steadyOffline(NetworkState::SteadyOffline);
        return steadyOffline;
    }
    // The list is oldest first while positions count back from the newest: with 5 states, position
    // 0 reads index 4 and position 1 reads index 3.
    return states.at(states.size() - 1 - historyPos);
}

const QList<NetworkState>& NetworkStateMachine::history() const
{
    return m_history.states();
}

void NetworkStateMachine::setState(const NetworkState& state)
{
    const NetworkState& current = m_history.current();
    qDebug().noquote() << "Network state transition from" << current.name() << "to" << state.name();
    // Made all the same: the owner relies on a few transitions outside the table.
    if (!isValidTransition(current, state))
        qCritical().noquote() << "Invalid network state transition from" << current.name() << "to"
                              << state.name();
    m_history.append(state);
    const int timeoutSeconds = stateTimeoutInSeconds(m_history.current());
    // The -1 of a state without a time-out is passed on unscaled, as multiplying would make it
    // -1000. The 15 seconds of Connecting become 15000.
    m_stateTimeoutTimer->restart(timeoutSeconds < 0 ? -1 : timeoutSeconds * 1000);
    // Must stay last: a slot may call setState again, and by then the history and the timer
    // already belong to this state. Anything done after the emit could act on a state that is no
    // longer current.
    emit stateTransited();
}

int NetworkStateMachine::stateTimeoutRemainingMillis() const
{
    return m_stateTimeoutTimer->remainingMillis();
}

// SteadyOffline can be reached from every other state. Connecting alone lists itself, which its
// own time-out needs, and all transitions made by onStateTimeout are in this table.
bool NetworkStateMachine::isValidTransition(const NetworkState& from, const NetworkState& to)
{
    switch (from.toInt()) {
    case NetworkState::SteadyOffline:
        return to == NetworkState::GettingChatWebConfig;
    case NetworkState::TemporaryFailureOffline:
        return to == NetworkState::SteadyOffline || to == NetworkState::GettingChatWebConfig;
    case NetworkState::GettingChatWebConfig:
        return to == NetworkState::SteadyOffline || to == NetworkState::TemporaryFailureOffline ||
               to == NetworkState::Connecting;
    case NetworkState::Connecting:
        return to == NetworkState::SteadyOffline || to == NetworkState::TemporaryFailureOffline ||
               to == NetworkState::GettingChatWebConfig || to == NetworkState::Connecting ||
               to == NetworkState::Authenticating;
    case NetworkState::Authenticating:
        return to == NetworkState::SteadyOffline || to == NetworkState::TemporaryFailureOffline ||
               to == NetworkState::GettingChatWebConfig || to == NetworkState::LoggedIn;
    case NetworkState::LoggedIn:
        return to == NetworkState::SteadyOffline || to == NetworkState::GettingChatWebConfig ||
               to == NetworkState::Authenticating;
    case NetworkState::Reconnecting:
        return to == NetworkState::SteadyOffline || to == NetworkState::TemporaryFailureOffline ||
               to == NetworkState::Authenticating || to == NetworkState::LoggedIn;
    }
    // The name of a value outside the table is its number; printing the number
    // keeps it to one log line.
    qCritical() << "Unhandled case:" << from.toInt();
    return false;
}

// Each state given a time-out here needs a follow-up in onStateTimeout, otherwise the connection
// would stay in it after the timer fired.
int NetworkStateMachine::stateTimeoutInSeconds(NetworkState state)
{
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        return -1;
    case NetworkState::TemporaryFailureOffline:
        return 60;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        return 15;
    }
    qCritical() << "Unhandled case:" << state.toInt();
    return -1;
}

void NetworkStateMachine::onStateTimeout()
{
    // Held by value, since the setState calls below change the history it was read from.
    const NetworkState current = m_history.current();
    switch (current.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        qCritical() << "Must never enter here";
        return;
    // Together with the next case this makes a retry loop: a selection that never arrives fails
    // after 15 seconds, waits offline for 60 and is requested again, so one round takes 75
    // seconds.
    case NetworkState::TemporaryFailureOffline:
        setState(NetworkState::GettingChatWebConfig);
        return;
    case NetworkState::GettingChatWebConfig:
        setState(NetworkState::TemporaryFailureOffline);
        return;
    case NetworkState::Connecting:
        // The driver starts over with a new connection id and chat server.
        setState(NetworkState::Connecting);
        return;
    case NetworkState::Authenticating:
        setState(NetworkState::TemporaryFailureOffline);
        return;
    }
    qCritical() << "Unhandled case:" << current.toInt();
}

} // namespace network_core_impl

#include "moc_network_state_machine.cpp"

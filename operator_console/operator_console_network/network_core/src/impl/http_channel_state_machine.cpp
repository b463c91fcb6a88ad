/*
 * Keeps the HTTP channel's current state at the end of a history and runs one timer for how long
 * that state may last. Requests from the owner and time-outs both go through setState, which
 * checks the table, records the state, rearms the timer and then signals. With nothing but
 * time-outs, a started channel cycles through StreamStart, StreamAndPoll and Poll back to
 * StreamStart; Idle and Fail last until the owner leaves them.
 */
#include "impl/http_channel_state_machine.h"

#include "impl/state_timeout_timer.h"

#include <QDebug>

namespace network_core_impl {

HttpChannelStateMachine::HttpChannelStateMachine(QObject* parent)
    : QObject(parent)
    , m_history(HttpChannelState::Idle)
    , m_stateTimeoutTimer(new StateTimeoutTimer(this))
{
    connect(m_stateTimeoutTimer, &QTimer::timeout, this, &HttpChannelStateMachine::onStateTimeout);
}

HttpChannelState HttpChannelStateMachine::state() const
{
    return m_history.current();
}

const QList<HttpChannelState>& HttpChannelStateMachine::history() const
{
    return m_history.states();
}

void HttpChannelStateMachine::setState(const HttpChannelState& state)
{
    const HttpChannelState& current = m_history.current();
    qDebug().noquote() << "HTTP channel transition from" << current.name() << "to" << state.name();
    // Made all the same: the owner relies on a few transitions outside the table.
    if (!isValidTransition(current, state))
        qCritical().noquote() << "Invalid HTTP channel transition from" << current.name() << "to"
                              << state.name();
    // The timer reads its period from the history's current state, so the append comes first. The
    // signal comes last: a slot that calls setState again finds this transition fully recorded and
    // timed.
    m_history.append(state);
    setStateTimeoutIfNeeded();
    emit stateTransited();
}

int HttpChannelStateMachine::stateTimeoutRemainingMillis() const
{
    return m_stateTimeoutTimer->remainingMillis();
}

bool HttpChannelStateMachine::isValidTransition(const HttpChannelState& from,
                                                const HttpChannelState& to)
{
    // No state lists itself, so setting the same state again is logged as invalid, though it still
    // restarts the time-out.
    switch (from.toInt()) {
    case HttpChannelState::Idle:
        return to == HttpChannelState::StreamStart;
    case HttpChannelState::StreamStart:
        return to == HttpChannelState::Stream || to == HttpChannelState::StreamAndPoll ||
               to == HttpChannelState::Poll;
    case HttpChannelState::Stream:
        return to == HttpChannelState::Idle || to == HttpChannelState::StreamStart ||
               to == HttpChannelState::Poll;
    case HttpChannelState::StreamAndPoll:
        return to == HttpChannelState::Stream || to == HttpChannelState::Poll;
    case HttpChannelState::Poll:
        return to == HttpChannelState::StreamStart || to == HttpChannelState::Fail;
    case HttpChannelState::Fail:
        return to == HttpChannelState::Idle || to == HttpChannelState::StreamStart;
    }
    qCritical() << "Unhandled case:" << from.toInt();
    return false;
}

// A stream that stays silent gets 2000 ms alone and 8000 ms beside polls, so it is given up 10
// seconds after StreamStart; polls then carry on for two minutes before the next stream attempt.
qint64 HttpChannelStateMachine::stateTtlMillis(const HttpChannelState& state)
{
    switch (state.toInt()) {
    case HttpChannelState::Idle:
    case HttpChannelState::Fail:
        return -1;
    case HttpChannelState::StreamStart:
        return 2000;
    case HttpChannelState::Stream:
        return 300000;
    case HttpChannelState::StreamAndPoll:
        return 8000;
    case HttpChannelState::Poll:
        return 120000;
    }
    qCritical() << "Unhandled case:" << state.toInt();
    return -1;
}

void HttpChannelStateMachine::onStateTimeout()
{
    // Stopped before the switch, since setState arms the same timer for the next state and a later
    // stop would cancel that.
    stopStateTimeoutTimer();
    switch (m_history.current().toInt()) {
    case HttpChannelState::StreamStart:
        setState(HttpChannelState::StreamAndPoll);
        return;
    case HttpChannelState::Stream:
        setState(HttpChannelState::StreamStart);
        return;
    case HttpChannelState::StreamAndPoll:
        setState(HttpChannelState::Poll);
        return;
    case HttpChannelState::Poll:
        setState(HttpChannelState::StreamStart);
        return;
    default:
        return;
    }
}

void HttpChannelStateMachine::stopStateTimeoutTimer()
{
    m_stateTimeoutTimer->stop();
}

void HttpChannelStateMachine::setStateTimeoutIfNeeded()
{
    m_stateTimeoutTimer->restart(stateTtlMillis(m_history.current()));
}

} // namespace network_core_impl

#include "moc_http_channel_state_machine.cpp"

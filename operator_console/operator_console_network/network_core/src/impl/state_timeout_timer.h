#pragma once

#include "time/clock_timer.h"

namespace network_core_impl {

// The one time-out timer of a state machine. It is restarted for every state,
// never deleted, so a transition made from its own time-out leaves it intact.
class StateTimeoutTimer : public ClockTimer
{
public:
    explicit StateTimeoutTimer(QObject* parent);

    // Stops the running time; a negative interval leaves it stopped.
    void restart(qint64 intervalMillis);
};

} // namespace network_core_impl

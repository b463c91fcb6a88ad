#pragma once

#include <QTimer>

namespace network_core_impl {

// The one time-out timer of a state machine. It is restarted for every state,
// never deleted, so a transition made from its own time-out leaves it intact.
class StateTimeoutTimer : public QTimer
{
public:
    explicit StateTimeoutTimer(QObject* parent);

    // Stops the running time; a negative interval leaves it stopped.
    void restart(qint64 intervalMillis);
    // -1 while stopped, 0 when overdue.
    int remainingMillis() const;
};

} // namespace network_core_impl

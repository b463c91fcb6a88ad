#pragma once

#include <QList>

namespace network_core_impl {

// The states a machine went through, oldest first; the last one is the current
// state. Bounded so that a connection that flaps for days keeps a fixed size.
template <typename State>
class StateHistory
{
public:
    static constexpr qsizetype MaxSize = 256;

    explicit StateHistory(const State& initialState)
        : m_states{initialState}
    {}

    const QList<State>& states() const { return m_states; }
    const State& current() const { return m_states.constLast(); }

    // By value: the state passed in may live in this history.
    void append(State state)
    {
        m_states.append(state);
        while (m_states.size() > MaxSize)
            m_states.removeFirst();
    }

private:
    QList<State> m_states;
};

} // namespace network_core_impl

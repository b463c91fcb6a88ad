#pragma once

#include <QList>

namespace network_profile_impl {

// The weighted draw among the chat servers of the lowest metric: server i wins
// with probability lbf(i) / sum of all lbf. Weights count in thousandths.
class LbfMath
{
public:
    // A negative weight counts as 0: that server is never drawn.
    void addLbf(int lbf);
    // Summed in 64 bits, so hostile weights cannot overflow.
    qint64 lbfSum() const;
    // One draw from the process-wide random source; 0 (logged) without weights.
    int selectChatWebIndexByRandomAndLbf() const;

    QList<int> m_lbfList;
};

} // namespace network_profile_impl

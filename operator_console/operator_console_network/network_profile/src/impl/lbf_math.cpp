/*
 * Draws an index at random in proportion to its weight. addLbf collects the weights in call order,
 * and the draw lays them end to end as half-open ranges and returns the one that a scaled random
 * number falls into. The result counts addLbf calls, so it fits the caller's list only if the
 * weights were added in that list's order.
 */
#include "impl/lbf_math.h"

#include "impl/profile_random.h"

#include <QDebug>

namespace network_profile_impl {

namespace {

constexpr quint64 kGranularity = 1000;

} // namespace

void LbfMath::addLbf(int lbf)
{
    m_lbfList.append(lbf < 0 ? 0 : lbf);
}

qint64 LbfMath::lbfSum() const
{
    qint64 sum = 0;
    for (const int lbf : m_lbfList)
        sum += lbf;
    return sum;
}

int LbfMath::selectChatWebIndexByRandomAndLbf() const
{
    if (m_lbfList.isEmpty()) {
        qCritical() << "m_lbfList.isEmpty(). Must never enter here.";
        return 0;
    }
    const quint64 sum = quint64(lbfSum());
    if (sum == 0) {
        qCritical() << "Must never enter here.";
        return 0;
    }
    // r / 2^32 scaled onto [0, sum * 1000): exactly what a 64-bit product gives for
    // sums below 2^31, and still exact for larger (hostile) sums.
    const quint64 scaled = sum * kGranularity;
    // Weights 1 and 3 give scaled = 4000; a random value of 2^31 then gives x = 2000, which lies
    // in [1000, 4000), so index 1 wins.
    const quint64 x =
        quint64(static_cast<unsigned __int128>(ProfileRandom::generate()) * scaled >> 32);
    quint64 low = 0;
    for (qsizetype i = 0; i < m_lbfList.size(); ++i) {
        // A weight of 0 makes high equal to low, an empty range that no x can match.
        const quint64 high = low + quint64(m_lbfList.at(i)) * kGranularity;
        if (low <= x && x < high)
            return int(i);
        low = high;
    }
    qCritical() << "Must never enter here.";
    return 0;
}

} // namespace network_profile_impl

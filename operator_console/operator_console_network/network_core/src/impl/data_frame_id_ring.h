#pragma once

#include <QHash>
#include <QtGlobal>

#include <array>

namespace network_core_impl {

// The ids of the last 8192 frames received, so that a frame the server sends
// again is handled only once. Every received frame asks, so the question is
// answered from a hash of the ring's ids, not by walking the ring.
class DataFrameIdRing
{
public:
    static constexpr int capacity = 8192;

    DataFrameIdRing();

    void add(qint64 dataFrameId);
    bool contains(qint64 dataFrameId) const;
    void clear();

private:
    std::array<qint64, capacity> m_ids{};
    int m_writeIndex = 0;
    // Only written slots count: an empty slot must not match a frame with id 0.
    int m_filled = 0;
    // How many times each id stands in the ring's written slots.
    QHash<qint64, int> m_counts;
};

} // namespace network_core_impl

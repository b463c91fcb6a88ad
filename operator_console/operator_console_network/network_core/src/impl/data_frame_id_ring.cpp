/*
 * Remembers recent ids in a fixed window, with a count per id for quick lookup. The array and the
 * counts must change together.
 */
#include "impl/data_frame_id_ring.h"

#include <algorithm>

namespace network_core_impl {

DataFrameIdRing::DataFrameIdRing()
{
    m_counts.reserve(capacity);
}

void DataFrameIdRing::add(qint64 dataFrameId)
{
    // The oldest id is counted out before its slot is overwritten. An id held twice drops from 2
    // to 1 and is still found.
    if (m_filled == capacity) {
        const auto evicted = m_counts.find(m_ids[m_writeIndex]);
        if (--evicted.value() == 0)
            m_counts.erase(evicted);
    }
    m_ids[m_writeIndex] = dataFrameId;
    ++m_counts[dataFrameId];
    m_writeIndex = (m_writeIndex + 1) % capacity;
    m_filled = std::min(m_filled + 1, capacity);
}

bool DataFrameIdRing::contains(qint64 dataFrameId) const
{
    return m_counts.contains(dataFrameId);
}

void DataFrameIdRing::clear()
{
    m_ids.fill(0);
    m_writeIndex = 0;
    m_filled = 0;
    m_counts.clear();
}

} // namespace network_core_impl

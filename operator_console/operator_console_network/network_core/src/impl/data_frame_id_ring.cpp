#include "impl/data_frame_id_ring.h"

#include <algorithm>

namespace network_core_impl {

void DataFrameIdRing::add(qint64 dataFrameId)
{
    m_ids[m_writeIndex] = dataFrameId;
    m_writeIndex = (m_writeIndex + 1) % capacity;
    m_filled = std::min(m_filled + 1, capacity);
}

bool DataFrameIdRing::contains(qint64 dataFrameId) const
{
    return std::find(m_ids.begin(), m_ids.begin() + m_filled, dataFrameId) !=
           m_ids.begin() + m_filled;
}

void DataFrameIdRing::clear()
{
    m_ids.fill(0);
    m_writeIndex = 0;
    m_filled = 0;
}

} // namespace network_core_impl

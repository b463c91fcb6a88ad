/*
 * Collects frame ids and turns them into acknowledgement strings only when a batch is taken. The
 * sender asks isDue first; taking or clearing empties the queue and restarts the period.
 */
#include "impl/ok_unit_queue.h"

#include "impl/network_unit.h"

namespace network_core_impl {

OkUnitQueue::OkUnitQueue()
    : m_timeout(periodMillis, 0)
{}

void OkUnitQueue::add(qint64 dataFrameId)
{
    m_dataFrameIds.append(dataFrameId);
}

void OkUnitQueue::makeDue()
{
    m_timeout.expireAfterMillis(0);
}

bool OkUnitQueue::isDue() const
{
    // An expired period alone is not enough, so an empty queue never causes a request.
    return !m_dataFrameIds.isEmpty() && m_timeout.isExpired();
}

QList<QString> OkUnitQueue::takeNetworkUnitStrings()
{
    m_timeout.restart();
    QList<QString> result;
    result.reserve(m_dataFrameIds.size());
    for (qint64 dataFrameId : std::as_const(m_dataFrameIds))
        result.append(NetworkUnit(dataFrameId).toNetworkUnitString());
    m_dataFrameIds.clear();
    return result;
}

void OkUnitQueue::clear()
{
    m_dataFrameIds.clear();
    m_timeout.restart();
}

} // namespace network_core_impl

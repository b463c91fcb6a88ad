/*
 * Pairs each sent frame with its acknowledgement by id and sums up the delays per window. A frame
 * waits in m_sentAt until acknowledged, then leaves only its delay in m_delays, which takeWindow()
 * reports and empties.
 */
#include "acknowledgement_meter.h"

#include <algorithm>

namespace chat_service_sim {

void AcknowledgementMeter::onSent(qint64 dataFrameId, qint64 nowMillis)
{
    // A re-sent frame keeps its first time: the delay is the console's whole wait.
    if (m_sentAt.contains(dataFrameId))
        return;
    m_sentAt.insert(dataFrameId, nowMillis);
    ++m_sent;
}

void AcknowledgementMeter::onAcknowledged(qint64 dataFrameId, qint64 nowMillis)
{
    const auto it = m_sentAt.constFind(dataFrameId);
    if (it == m_sentAt.constEnd())
        return;
    m_delays.append(qMax<qint64>(0, nowMillis - it.value()));
    // Removing the entry makes a repeated acknowledgement find nothing, so no delay is counted
    // twice.
    m_sentAt.erase(it);
}

AcknowledgementMeter::Window AcknowledgementMeter::takeWindow()
{
    Window window;
    window.sent = m_sent;
    window.acknowledged = m_delays.size();
    window.waiting = m_sentAt.size();
    if (!m_delays.isEmpty()) {
        std::sort(m_delays.begin(), m_delays.end());
        // Picks from the sorted delays: with 10 of them, 0.5 gives index 5 and 0.99 gives index 9,
        // the largest.
        const auto at = [this](double share) {
            return m_delays[qMin(m_delays.size() - 1, qsizetype(share * m_delays.size()))];
        };
        window.medianMillis = at(0.5);
        window.p99Millis = at(0.99);
        window.maxMillis = m_delays.last();
    }
    // m_sentAt stays, so frames still waiting carry over and a window can acknowledge more than it
    // sent.
    m_sent = 0;
    m_delays.clear();
    return window;
}

QString AcknowledgementMeter::describe(const Window& window, qint64 windowMillis)
{
    // At least 1 ms, so an empty window cannot divide by zero.
    const double seconds = qMax<qint64>(1, windowMillis) / 1000.0;
    return QStringLiteral("sent %1/s, acknowledged %2/s, waiting %3, delay median %4 ms, "
                          "99% %5 ms, max %6 ms")
        .arg(qRound64(window.sent / seconds))
        .arg(qRound64(window.acknowledged / seconds))
        .arg(window.waiting)
        .arg(window.medianMillis)
        .arg(window.p99Millis)
        .arg(window.maxMillis);
}

} // namespace chat_service_sim

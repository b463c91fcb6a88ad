#pragma once

#include "time/timeout.h"

#include <QList>
#include <QString>

namespace network_core_impl {

// Acknowledgements of the server's frames, sent in batches at most every
// 5 seconds, or at once after a frame the server marked as synchronized.
class OkUnitQueue
{
public:
    static constexpr qint64 periodMillis = 5000;

    OkUnitQueue();
    OkUnitQueue(const OkUnitQueue&) = delete;
    OkUnitQueue& operator=(const OkUnitQueue&) = delete;

    void add(qint64 dataFrameId);
    void makeDue();
    bool isDue() const;
    // All queued acknowledgements in arrival order; a new period begins.
    QList<QString> takeNetworkUnitStrings();
    void clear();

    int size() const { return int(m_dataFrameIds.size()); }

private:
    // Ids only: an acknowledgement is nothing but the id of its frame.
    QList<qint64> m_dataFrameIds;
    Timeout m_timeout;
};

} // namespace network_core_impl

/*
 * Keeps outgoing frames in order until they are acknowledged or given up. A sending pass first
 * drops frames that have used up their sends, then stamps the due ones and returns their wire
 * strings; markSendFailed() later reports which of them were in a failed request. A failed frame
 * that is not yet due holds back those behind it. Commands given up collect separately until
 * takeGivenUp() fetches them.
 */
#include "impl/data_frame_pool.h"

#include "impl/data_frame.h"
#include "time/clock.h"

#include <QDebug>

#include <utility>

namespace network_core_impl {

namespace {

// A frame never sent is due at once; then more than 10000 ms after its last
// send, unless re-sends are held and the server answered that send.
bool isDue(const DataFrame& dataFrame, qint64 monotonicMillis, bool resendsHeld)
{
    if (dataFrame.sendCounter() == 0 || dataFrame.isDueAtOnce())
        return true;
    if (resendsHeld && !dataFrame.lastSendFailed())
        return false;
    // The comparison is strict: a frame sent at 5000 is not due at 15000 but at 15001.
    return dataFrame.lastSendAttemptMonotonicMillis() + DataFramePool::resendIntervalMillis <
           monotonicMillis;
}

} // namespace

DataFramePool::DataFramePool() = default;
DataFramePool::~DataFramePool() = default;

void DataFramePool::add(const DataFrame& dataFrame)
{
    m_dataFrames.push_back(std::make_unique<DataFrame>(dataFrame));
    qDebug().noquote() << "Added for delivery:" << m_dataFrames.back()->toString();
}

// The frame keeps its counters, so one that has already used five sends can be given up at the
// next pass unless startOver() was called on it.
void DataFramePool::adopt(std::unique_ptr<DataFrame> dataFrame)
{
    m_dataFrames.push_back(std::move(dataFrame));
}

void DataFramePool::deleteDataFrameByDataFrameId(qint64 dataFrameId)
{
    std::erase_if(m_dataFrames, [dataFrameId](const std::unique_ptr<DataFrame>& dataFrame) {
        if (dataFrame->dataFrameId() != dataFrameId)
            return false;
        qDebug().noquote() << "Delivered:" << dataFrame->toString();
        return true;
    });
}

void DataFramePool::deleteFailedDataFrames()
{
    std::erase_if(m_dataFrames, [this](const std::unique_ptr<DataFrame>& dataFrame) {
        if (dataFrame->sendCounter() < maxSendCount ||
            (m_resendsHeld && !dataFrame->lastSendFailed()))
            return false;
        // A command the operator gave is lost: worth more than a debug line.
        qWarning().noquote() << "NETWORK_ERROR: Fail to deliver data frame: " +
                                    dataFrame->toString();
        // A login command is left off this list, because its argument string would carry the
        // password out through takeGivenUp().
        if (!dataFrame->isLoginCommand())
            m_givenUp.append(dataFrame->undeliveredCommand());
        return true;
    });
}

bool DataFramePool::hasDataFramesToSend()
{
    deleteFailedDataFrames();
    const qint64 now = Clock::monotonicMillis();
    for (const auto& dataFrame : m_dataFrames) {
        if (isDue(*dataFrame, now, m_resendsHeld))
            return true;
        // Mirrors the break in networkUnitStringsToSend(). If the two differed, this could promise
        // frames and the pass then return none.
        if (dataFrame->lastSendFailed())
            return false;
    }
    return false;
}

QList<QString> DataFramePool::networkUnitStringsToSend(bool* holdsLoginCommand,
                                                       QList<qint64>* dataFrameIds)
{
    deleteFailedDataFrames();
    // Both clocks are read once, so all frames of a pass carry the same send time.
    const qint64 now = Clock::monotonicMillis();
    const qint64 utcNow = DataFrame::currentTimeMillis();
    QList<QString> result;
    for (const auto& dataFrame : m_dataFrames) {
        // Suppose A was sent 3 seconds ago and B is new. If A's request failed, the loop ends and
        // B waits; otherwise A is skipped and B goes out.
        if (!isDue(*dataFrame, now, m_resendsHeld)) {
            // The server may not have this one: what follows waits for it.
            if (dataFrame->lastSendFailed())
                break;
            continue;
        }
        // Left set, this flag would make the frame due again at every pass.
        dataFrame->setDueAtOnce(false);
        dataFrame->setLastSendFailed(false);
        dataFrame->setLastSendAttemptTimeMillis(utcNow);
        dataFrame->setLastSendAttemptMonotonicMillis(now);
        dataFrame->incrementSendCounter();
        result.append(dataFrame->toNetworkUnitString());
        // This is set to true but never to false, so the caller must initialise it.
        if (holdsLoginCommand && dataFrame->isLoginCommand())
            *holdsLoginCommand = true;
        if (dataFrameIds)
            dataFrameIds->append(dataFrame->dataFrameId());
    }
    return result;
}

// Ids no longer in the pool are ignored. A marked frame waits for the normal interval, even while
// re-sends are held, unless it is made due at once.
void DataFramePool::markSendFailed(const QList<qint64>& dataFrameIds)
{
    for (const auto& dataFrame : m_dataFrames) {
        if (dataFrameIds.contains(dataFrame->dataFrameId()))
            dataFrame->setLastSendFailed(true);
    }
}

void DataFramePool::makeAllDue()
{
    // Send counts are kept: a frame already sent four times has one send left.
    for (const auto& dataFrame : m_dataFrames)
        dataFrame->setDueAtOnce(true);
}

QList<UndeliveredCommand> DataFramePool::takeGivenUp()
{
    return std::exchange(m_givenUp, {});
}

std::vector<std::unique_ptr<DataFrame>> DataFramePool::takeAll()
{
    return std::exchange(m_dataFrames, {});
}

// Commands already given up stay available to takeGivenUp().
void DataFramePool::clear()
{
    m_dataFrames.clear();
}

} // namespace network_core_impl

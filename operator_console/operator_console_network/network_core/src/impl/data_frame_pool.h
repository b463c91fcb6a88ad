#pragma once

#include "undelivered_command_handler.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace network_core_impl {

class DataFrame;

// The console's data frames until the server acknowledges them. A frame is sent
// again every 10 seconds while unacknowledged and given up after its fifth send.
class DataFramePool
{
public:
    static constexpr qint64 resendIntervalMillis = 10000;
    static constexpr int maxSendCount = 5;

    DataFramePool();
    ~DataFramePool();
    DataFramePool(const DataFramePool&) = delete;
    DataFramePool& operator=(const DataFramePool&) = delete;

    void add(const DataFrame& dataFrame);
    void adopt(std::unique_ptr<DataFrame> dataFrame);
    void deleteDataFrameByDataFrameId(qint64 dataFrameId);
    void deleteFailedDataFrames();
    bool hasDataFramesToSend();
    // The unit strings of all due frames, which count as sent now. Tells whether
    // the login command is among them, so that it never travels in a URL.
    // `dataFrameIds` gets the ids of the frames chosen.
    QList<QString> networkUnitStringsToSend(bool* holdsLoginCommand = nullptr,
                                            QList<qint64>* dataFrameIds = nullptr);
    // While held, a frame whose last request was answered is neither sent
    // again nor given up: the server has it, and its acknowledgement may be
    // among what the console has not read yet. Frames never sent, due at
    // once or whose request failed go as ever.
    void setResendsHeld(bool held) { m_resendsHeld = held; }
    // The request that carried these frames failed.
    void markSendFailed(const QList<qint64>& dataFrameIds);
    // The channel opened anew: every frame goes again at once, in order.
    void makeAllDue();
    // The commands of the frames given up since the last call.
    QList<UndeliveredCommand> takeGivenUp();
    // Every frame, in order; the pool is empty afterwards.
    std::vector<std::unique_ptr<DataFrame>> takeAll();
    void clear();

    int size() const { return int(m_dataFrames.size()); }

private:
    std::vector<std::unique_ptr<DataFrame>> m_dataFrames;
    QList<UndeliveredCommand> m_givenUp;
    bool m_resendsHeld = false;
};

} // namespace network_core_impl

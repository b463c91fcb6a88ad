#pragma once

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
    void deleteDataFrameByDataFrameId(qint64 dataFrameId);
    void deleteFailedDataFrames();
    bool hasDataFramesToSend();
    // The unit strings of all due frames, which count as sent now. Tells whether
    // the login command is among them, so that it never travels in a URL.
    QList<QString> networkUnitStringsToSend(bool* holdsLoginCommand = nullptr);
    void clear();

    int size() const { return int(m_dataFrames.size()); }

private:
    std::vector<std::unique_ptr<DataFrame>> m_dataFrames;
};

} // namespace network_core_impl

#pragma once

#include <QString>
#include <QtGlobal>

namespace network_core_impl {

// One unit of the chat server's wire format: a data frame, or the
// acknowledgement of one. Constructed from an id alone it is an acknowledgement.
class NetworkUnit
{
public:
    enum NetworkUnitType : qint32
    {
        DataFrameUnit = 0,
        OkUnit = 1,
    };

    explicit NetworkUnit(qint64 dataFrameId);
    virtual ~NetworkUnit();

    NetworkUnitType type() const { return m_type; }
    qint64 dataFrameId() const { return m_dataFrameId; }

    // The unit string: the body, a space and the checksum of the body.
    virtual QString toNetworkUnitString() const;

    // The body followed by a space and its checksum, as every unit string ends.
    static QString appendChecksum(const QString& body);

protected:
    NetworkUnit(NetworkUnitType type, qint64 dataFrameId);
    NetworkUnit(const NetworkUnit&) = default;
    NetworkUnit& operator=(const NetworkUnit&) = default;

    NetworkUnitType m_type;
    qint64 m_dataFrameId;
};

} // namespace network_core_impl

#include "impl/network_unit.h"

#include "prime/string_util.h"

namespace network_core_impl {

NetworkUnit::NetworkUnit(qint64 dataFrameId)
    : NetworkUnit(OkUnit, dataFrameId)
{}

NetworkUnit::NetworkUnit(NetworkUnitType type, qint64 dataFrameId)
    : m_type(type)
    , m_dataFrameId(dataFrameId)
{}

NetworkUnit::~NetworkUnit() = default;

QString NetworkUnit::toNetworkUnitString() const
{
    return appendChecksum(QString::number(m_dataFrameId) + QLatin1String(" OK"));
}

QString NetworkUnit::appendChecksum(const QString& body)
{
    return body + QLatin1Char(' ') + QString::number(StringUtil::hashCode(body));
}

} // namespace network_core_impl

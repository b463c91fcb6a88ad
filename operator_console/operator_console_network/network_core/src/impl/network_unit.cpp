#include "impl/network_unit.h"

#include "prime/string_util.h"

namespace network_core_impl {

namespace {

// The decimal form QString::number gives, appended without a string of its own.
void appendDecimal(QString& text, qint64 value)
{
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    text.append(QLatin1String(first, end - first));
}

} // namespace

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
    // "id OK checksum" in one string: a batch of acknowledgements builds one per frame.
    QString unit;
    unit.reserve(48);
    appendDecimal(unit, m_dataFrameId);
    unit.append(QLatin1String(" OK"));
    const int checksum = StringUtil::hashCode(unit);
    unit.append(QLatin1Char(' '));
    appendDecimal(unit, checksum);
    return unit;
}

QString NetworkUnit::appendChecksum(const QString& body)
{
    return body + QLatin1Char(' ') + QString::number(StringUtil::hashCode(body));
}

} // namespace network_core_impl

#include "prime/string_to_string_serial_map.h"

#include "prime/string_util.h"

#include <QStringList>

bool StringToStringSerialMap::getInt(const QString& key, int& out) const
{
    QString text;
    return getString(key, text) && StringUtil::parseInt32(text, out, 10);
}

bool StringToStringSerialMap::getDouble(const QString& key, double& out) const
{
    QString text;
    return getString(key, text) && StringUtil::parseDouble(text, out);
}

QString StringToStringSerialMap::toString() const
{
    QStringList parts;
    parts.reserve(size());
    for (const Pair& pair : pairs())
        parts.append(pair.first + QLatin1Char('=') + pair.second);
    return QStringLiteral("StringToStringSerialMap[") + parts.join(QStringLiteral(", ")) +
           QLatin1Char(']');
}

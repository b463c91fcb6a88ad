/*
 * Typed readers over the string map: each fetches the text by key, then converts it, and returns
 * false both for a missing key and for text that does not convert. Callers therefore cannot tell
 * the two cases apart.
 */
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

bool StringToStringSerialMap::getNonEmptyString(const QString& key, QString& out) const
{
    QString text;
    if (!getString(key, text))
        return false;
    // Text of blanks alone counts as missing, and `out` is then left as it was.
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    out = text;
    return true;
}

bool StringToStringSerialMap::getInt64(const QString& key, qint64& out) const
{
    QString text;
    return getString(key, text) && StringUtil::parseInt64(text.trimmed(), out, 10);
}

bool StringToStringSerialMap::getBool(const QString& key, bool& out) const
{
    QString text;
    if (!getString(key, text))
        return false;
    // " TRUE " reads as true, while "1" or "yes" fails and leaves `out` unchanged.
    text = text.trimmed().toLower();
    if (text == QLatin1String("true"))
        out = true;
    else if (text == QLatin1String("false"))
        out = false;
    else
        return false;
    return true;
}

QString StringToStringSerialMap::toString() const
{
    QStringList parts;
    parts.reserve(size());
    // Gives "StringToStringSerialMap[a=1, b=2]"; separators inside values are not escaped.
    for (const Pair& pair : pairs())
        parts.append(pair.first + QLatin1Char('=') + pair.second);
    return QStringLiteral("StringToStringSerialMap[") + parts.join(QStringLiteral(", ")) +
           QLatin1Char(']');
}

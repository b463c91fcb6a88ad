#pragma once

#include "prime/serial_map.h"

#include <QString>

class StringToStringSerialMap : public SerialMap<QString, QString>
{
public:
    StringToStringSerialMap() = default;
    StringToStringSerialMap(const SerialMap<QString, QString>& other)
        : SerialMap<QString, QString>(other)
    {}

    void setString(const QString& key, const QString& value) { set(key, value); }
    bool getString(const QString& key, QString& out) const { return get(key, out); }
    bool getInt(const QString& key, int& out) const;
    bool getDouble(const QString& key, double& out) const;
    // The typed look-ups below read the value trimmed and leave `out` untouched
    // when the key is absent or the value does not read.
    // Fails on a value that is empty after trimming.
    bool getNonEmptyString(const QString& key, QString& out) const;
    // Base 10 with an optional sign, digits only.
    bool getInt64(const QString& key, qint64& out) const;
    // "true" or "false" in any letter case.
    bool getBool(const QString& key, bool& out) const;

    QString toString() const;
};

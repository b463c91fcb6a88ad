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

    QString toString() const;
};

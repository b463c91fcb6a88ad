#pragma once

#include "config_section_data.h"

#include <QString>

namespace config_impl {

// For sections that are a plain table of keys: the class lists its keys once,
// in store order, as visit(key, member, default) calls, and saves and loads
// through these two visitors.
class KeyWriter
{
public:
    explicit KeyWriter(ConfigSectionData& data)
        : m_data(data)
    {}

    void operator()(const char* key, bool value, bool) { m_data.setBool(name(key), value); }
    void operator()(const char* key, int value, int) { m_data.setInt(name(key), value); }
    void operator()(const char* key, const QString& value, const QString&)
    {
        m_data.setString(name(key), value);
    }

private:
    static QString name(const char* key) { return QString::fromLatin1(key); }

    ConfigSectionData& m_data;
};

class KeyReader
{
public:
    explicit KeyReader(const ConfigSectionData& data)
        : m_data(data)
    {}

    void operator()(const char* key, bool& member, bool defaultValue)
    {
        member = m_data.getBool(QString::fromLatin1(key), defaultValue);
    }
    void operator()(const char* key, int& member, int defaultValue)
    {
        member = m_data.getInt(QString::fromLatin1(key), defaultValue);
    }
    void operator()(const char* key, QString& member, const QString& defaultValue)
    {
        member = m_data.getString(QString::fromLatin1(key), defaultValue);
    }

private:
    const ConfigSectionData& m_data;
};

} // namespace config_impl

#pragma once

#include <QList>
#include <QString>

// Severity of a log record; a lower value is more severe.
class LogSeverity
{
public:
    enum Enum
    {
        Fatal = 0,
        Critical = 1,
        Warning = 2,
        Info = 3,
        Debug = 4
    };

    LogSeverity() = default;
    LogSeverity(Enum value)
        : m_value(value)
    {}

    // 0 to 4 give that severity; anything else is logged and gives Debug.
    static LogSeverity fromInt(int value);
    static QList<LogSeverity> values();

    int intValue() const { return m_value; }
    QString name() const;

    bool operator==(const LogSeverity& other) const { return m_value == other.m_value; }
    bool operator!=(const LogSeverity& other) const { return m_value != other.m_value; }

private:
    int m_value = Fatal;
};

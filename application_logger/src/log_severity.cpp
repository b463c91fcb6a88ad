/*
 * Converts severities between numbers, enumerators and display names, logging a value it does not
 * know.
 */
#include "log_severity.h"

#include <QDebug>

LogSeverity LogSeverity::fromInt(int value)
{
    // The range check relies on the enumerators being contiguous, with Fatal lowest and Debug
    // highest; 5 or -1 ends up as Debug.
    if (value >= Fatal && value <= Debug)
        return LogSeverity(Enum(value));
    qCritical() << "Unexpected value:" << value;
    return Debug;
}

QList<LogSeverity> LogSeverity::values()
{
    return {Fatal, Critical, Warning, Info, Debug};
}

QString LogSeverity::name() const
{
    switch (m_value) {
    case Fatal:
        return QStringLiteral("Fatal");
    case Critical:
        return QStringLiteral("Critical");
    case Warning:
        return QStringLiteral("Warning");
    case Info:
        return QStringLiteral("Info");
    case Debug:
        return QStringLiteral("Debug");
    }
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}

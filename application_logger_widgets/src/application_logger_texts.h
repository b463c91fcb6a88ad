#pragma once

#include "log_severity.h"

#include <QString>

// The user-visible texts of the logger's windows and settings, in the
// current display language. Trailing blanks are part of the texts.
class ApplicationLoggerTexts
{
public:
    static const QString& logViewer();
    static const QString& start();
    static const QString& stop();
    static const QString& clear();

    static const QString& applicationLogger();
    static const QString& logSeverity();
    static const QString& writeLogEventsToSystemConsole();
    static const QString& writeLogEventsToLogFile();
    static const QString& maxSizeOfLogFileInMb();
    static const QString& maxNumberOfLogFiles();
    static const QString& openLogFolder();
    static const QString& enableLogEventFilter();

    static const QString& fatal();
    static const QString& critical();
    static const QString& warning();
    static const QString& info();
    static const QString& debug();
    // Empty for a value that is no severity.
    static QString severityName(LogSeverity severity);
};

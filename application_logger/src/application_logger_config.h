#pragma once

#include "log_severity.h"

#include <QString>

// The logger's settings. Stored as hex text (toHexEncoded / fromHexEncoded);
// the null record stands for "nothing stored or unreadable".
class ApplicationLoggerConfig
{
public:
    static constexpr qint64 MinLogFileSize = 1024 * 1024;
    static constexpr qint64 MaxLogFileSize = 1024 * 1024 * 1024;
    static constexpr int MinLogFilesCount = 1;
    static constexpr int MaxLogFilesCount = 1024;

    ApplicationLoggerConfig() = default;
    // Sizes and counts are clamped to their ranges.
    ApplicationLoggerConfig(bool writeToSystemConsole, bool writeToLogFile, LogSeverity severity,
                            qint64 maxLogFileSize, int maxLogFilesCount, bool isFilterEnabled,
                            const QString& filter, const QString& logsDirPath);

    static ApplicationLoggerConfig defaultConfig();

    // The null flag is not compared.
    bool operator==(const ApplicationLoggerConfig& other) const;
    bool operator!=(const ApplicationLoggerConfig& other) const { return !(*this == other); }

    QString toHexEncoded() const;
    static ApplicationLoggerConfig fromHexEncoded(const QString& hexEncoded);

    bool m_isNull = true;
    bool m_writeToSystemConsole = false;
    bool m_writeToLogFile = false;
    LogSeverity m_severity = LogSeverity::Critical;
    qint64 m_maxLogFileSize = 0;
    qint32 m_maxLogFilesCount = 0;
    bool m_isFilterEnabled = false;
    QString m_filter;
    QString m_logsDirPath;
};

#pragma once

#include "application_logger_config.h"
#include "log_event.h"

#include <QList>
#include <QObject>

class QDir;
class QFileInfo;

// The one sink of every Qt message of the process: filters each record,
// writes it to the standard streams, the log files and the in-memory history,
// and announces it through logEvent. A critical message of the category
// "crash" also becomes a crash-report file.
class ApplicationLogger : public QObject
{
    Q_OBJECT

public:
    // Created on first use; creating it installs the message handler.
    static ApplicationLogger* instance();

    virtual ApplicationLoggerConfig config() const = 0;
    virtual void setConfig(const ApplicationLoggerConfig& config) = 0;
    virtual QString newCrashReportFileName() const = 0;
    virtual void removeCrashReports() = 0;
    // The oldest maxLength bytes of the history, decoded from UTF-8.
    virtual QString recentLogText(int maxLength) const = 0;
    virtual QList<QFileInfo> logFilePaths() const = 0;
    virtual QList<QFileInfo> crashReportFilePaths() const = 0;
    virtual QDir logsDirPath() const = 0;
    virtual QDir crashReportsDirPath() const = 0;

signals:
    // Emitted on the logging thread for every accepted record.
    void logEvent(LogEvent logEvent);

protected:
    using QObject::QObject;
};

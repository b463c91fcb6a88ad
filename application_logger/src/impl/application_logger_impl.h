#pragma once

#include "application_logger.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

class QRecursiveMutex;

namespace application_logger_impl {

// Serialises every accepted record and guards the logger's state and the log
// file. Recursive: messages logged while it is held (by setConfig, the file
// code or direct receivers of logEvent) come back through the handler.
QRecursiveMutex& loggerMutex();

constexpr qsizetype MaxHistorySize = 1024 * 1024;

// Fatal, Critical and Warning lines to standard error, the others to standard output.
void writeToSystemConsole(LogSeverity severity, const QByteArray& line);

class ApplicationLoggerImpl : public ApplicationLogger
{
    Q_OBJECT

public:
    ApplicationLoggerImpl();
    ~ApplicationLoggerImpl() override;

    ApplicationLoggerConfig config() const override;
    void setConfig(const ApplicationLoggerConfig& config) override;
    QString newCrashReportFileName() const override;
    void removeCrashReports() override;
    QString recentLogText(int maxLength) const override;
    QList<QFileInfo> logFilePaths() const override;
    QList<QFileInfo> crashReportFilePaths() const override;
    QDir logsDirPath() const override;
    QDir crashReportsDirPath() const override;

    static void messageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& message);
    static void writeCrashReport(const QString& text);

    // Filters the record and hands it to the outputs.
    void dispatch(const LogEvent& event);

private:
    // The logger's own notice of a changed record.
    void announceConfig(const ApplicationLoggerConfig& previous);
    void appendToHistory(const QByteArray& line);

    ApplicationLoggerConfig m_config;
    QList<QRegularExpression> m_filters;
    QList<QByteArray> m_history;
    qsizetype m_historySize = 0;
    bool m_noLogsDirReported = false;
};

} // namespace application_logger_impl

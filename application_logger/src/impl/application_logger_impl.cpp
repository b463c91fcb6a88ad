/*
 * Receives the process's Qt messages and passes each accepted one to the console, the log file,
 * the history and the logEvent signal. The static messageHandler first writes a crash report where
 * one is due, then wraps the message in a LogEvent and gives it to dispatch, which tests severity
 * and filters under the shared recursive mutex. s_instance links the static handler to the object:
 * it is set before the handler is installed and cleared after the handler is removed. Once it is
 * set, the logger's own notices skip the handler and enter dispatch directly, even from within
 * dispatch.
 */
#include "impl/application_logger_impl.h"

#include "impl/log_files.h"
#include "impl/log_format.h"
#include "time/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRecursiveMutex>
#include <QStringList>
#include <QSysInfo>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace application_logger_impl {

namespace {

std::atomic<ApplicationLoggerImpl*> s_instance{nullptr};

// Runs when the QCoreApplication is destroyed; later messages go to Qt's default handler, though
// the logger object still exists.
void restoreDefaultMessageHandler()
{
    qInstallMessageHandler(nullptr);
}

// The logger's own messages carry no source context. Qt sends a message
// logged inside the handler straight to standard error, so while the logger
// is installed they are handed to it directly.
void logOwnMessage(QtMsgType type, const QString& text)
{
    if (ApplicationLoggerImpl* logger = s_instance) {
        logger->dispatch(LogEvent(type, QMessageLogContext(nullptr, 0, nullptr, "default"), text));
        return;
    }
    QDebug(type).noquote() << text;
}

} // namespace

QRecursiveMutex& loggerMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

void writeToSystemConsole(LogSeverity severity, const QByteArray& line)
{
    if (severity.intValue() <= LogSeverity::Warning) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    } else {
        // Standard output may be fully buffered when redirected, so each line is flushed at once.
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    }
}

ApplicationLoggerImpl::ApplicationLoggerImpl()
{
    // The statics this object uses must outlive it.
    loggerMutex();
    // Called only to construct the static log file in time; the result is not needed.
    openLogFilePath();

    qRegisterMetaType<LogEvent>("LogEvent");
    // Not installed yet: these first messages reach Qt's default output.
    setConfig(ApplicationLoggerConfig::defaultConfig());
    s_instance = this;
    qInstallMessageHandler(&ApplicationLoggerImpl::messageHandler);
    qAddPostRoutine(&restoreDefaultMessageHandler);
}

ApplicationLoggerImpl::~ApplicationLoggerImpl()
{
    if (s_instance == this) {
        qInstallMessageHandler(nullptr);
        s_instance = nullptr;
    }
}

ApplicationLoggerConfig ApplicationLoggerImpl::config() const
{
    QMutexLocker locker(&loggerMutex());
    return m_config;
}

void ApplicationLoggerImpl::setConfig(const ApplicationLoggerConfig& config)
{
    QMutexLocker locker(&loggerMutex());
    if (config == m_config)
        return;
    const ApplicationLoggerConfig previous = m_config;
    m_config = config;
    // Built once here, so that dispatch need not do it for each record; the held mutex keeps other
    // threads from pairing the new settings with the old filters.
    m_filters = buildFilters(config.m_filter);
    announceConfig(previous);
}

// Needs the mutex held. The notices pass through dispatch under the new settings, so a stricter
// severity can hide them.
void ApplicationLoggerImpl::announceConfig(const ApplicationLoggerConfig& previous)
{
    QStringList texts{QLatin1String("Logs write to a log files are: ") +
                      QLatin1String(m_config.m_writeToLogFile ? "ENABLED" : "DISABLED")};
    if (m_config.m_writeToLogFile)
        texts << QLatin1String("Current Logs directory: ") + logsDirPath().absolutePath();
    texts << QLatin1String("Current Crash Reports directory: ") +
                 crashReportsDirPath().absolutePath();
    for (const QString& text : texts) {
        if (s_instance != this) {
            logOwnMessage(QtInfoMsg, text);
            continue;
        }
        const LogEvent event(QtInfoMsg, QMessageLogContext(nullptr, 0, nullptr, "default"), text);
        dispatch(event);
        // An output this change turns off gets the notice too, whatever the
        // new filters say: its reader saw the earlier one, now out of force.
        // Only a log file already open gets it: none is started to say so.
        const QByteArray line = event.logLine() + "\r\n";
        if (previous.m_writeToSystemConsole && !m_config.m_writeToSystemConsole)
            writeToSystemConsole(event.severity(), line);
        if (previous.m_writeToLogFile && !m_config.m_writeToLogFile && !openLogFilePath().isEmpty())
            writeToLogFile(previous, line);
    }
}

QString ApplicationLoggerImpl::newCrashReportFileName() const
{
    return crashReportFileName(Clock::currentDateTimeUtc());
}

void ApplicationLoggerImpl::removeCrashReports()
{
    const QString dirPath = resolveCrashReportsDirPath();
    if (dirPath.isEmpty())
        return;
    for (const QFileInfo& info : sortedFileInfos(dirPath))
        QFile::remove(info.absoluteFilePath());
}

QString ApplicationLoggerImpl::recentLogText(int maxLength) const
{
    QMutexLocker locker(&loggerMutex());
    QByteArray text;
    for (const QByteArray& line : m_history) {
        // Whole lines are added until the limit is reached, then the bytes are cut: two lines of
        // 60 bytes with a limit of 100 give 100. A negative limit ends the loop at once and gives
        // an empty text.
        if (text.size() >= maxLength)
            break;
        text += line;
    }
    return QString::fromUtf8(text.left(qMax(0, maxLength)));
}

QList<QFileInfo> ApplicationLoggerImpl::logFilePaths() const
{
    QMutexLocker locker(&loggerMutex());
    const QString dirPath = resolveLogsDirPath(m_config);
    return dirPath.isEmpty() ? QList<QFileInfo>() : sortedFileInfos(dirPath);
}

QList<QFileInfo> ApplicationLoggerImpl::crashReportFilePaths() const
{
    QMutexLocker locker(&loggerMutex());
    const QString dirPath = resolveCrashReportsDirPath();
    return dirPath.isEmpty() ? QList<QFileInfo>() : sortedFileInfos(dirPath);
}

QDir ApplicationLoggerImpl::logsDirPath() const
{
    QMutexLocker locker(&loggerMutex());
    const QString dirPath = resolveLogsDirPath(m_config);
    // Without a usable folder the default path is still returned, so the result does not prove
    // that the folder exists.
    return QDir(dirPath.isEmpty() ? defaultLogsDirPath() : dirPath);
}

QDir ApplicationLoggerImpl::crashReportsDirPath() const
{
    const QString dirPath = resolveCrashReportsDirPath();
    return QDir(dirPath.isEmpty() ? defaultCrashReportsDirPath() : dirPath);
}

void ApplicationLoggerImpl::messageHandler(QtMsgType type, const QMessageLogContext& context,
                                           const QString& message)
{
    // Done before dispatch, so neither severity nor filters can suppress a report; qstrcmp accepts
    // a null category.
    if (type == QtCriticalMsg && qstrcmp(context.category, "crash") == 0)
        writeCrashReport(message);

    const LogEvent event(type, context, message);
    if (ApplicationLoggerImpl* self = s_instance)
        self->dispatch(event);

    // Qt would abort after a fatal message; end the way other set-up failures do.
    if (type == QtFatalMsg) {
        // _Exit runs no destructors and need not flush the streams, so that is done by hand; the
        // log file is unbuffered and needs no flush.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

void ApplicationLoggerImpl::dispatch(const LogEvent& event)
{
    QMutexLocker locker(&loggerMutex());
    // Lower numbers are more severe: a record passes when its number is at most the configured
    // one.
    if (event.severity().intValue() > m_config.m_severity.intValue())
        return;
    if (m_config.m_isFilterEnabled && !matchesFilters(m_filters, event.shortFunctionName()))
        return;
    const QByteArray line = event.logLine() + "\r\n";
    if (m_config.m_writeToSystemConsole)
        writeToSystemConsole(event.severity(), line);
    if (m_config.m_writeToLogFile && !writeToLogFile(m_config, line) && !m_noLogsDirReported) {
        // Set before the notice, because the notice enters dispatch again and can fail on the same
        // missing folder; the flag ends that after one round. It is not reset, so the notice comes
        // once per logger.
        m_noLogsDirReported = true;
        logOwnMessage(QtCriticalMsg,
                      QLatin1String("Cannot create a logs directory, log files are off: ") +
                          defaultLogsDirPath());
    }
    appendToHistory(line);
    // The mutex is still held here, so a directly connected receiver must not wait for another
    // thread that logs.
    emit logEvent(event);
}

void ApplicationLoggerImpl::appendToHistory(const QByteArray& line)
{
    m_history.append(line);
    m_historySize += line.size();
    // Drops whole lines from the old end: 1048500 bytes plus a line of 200 exceed 1048576 by 124,
    // so a first line of 150 goes and 1048550 remain. A line longer than the limit removes
    // everything, itself included.
    while (m_historySize > MaxHistorySize && !m_history.isEmpty())
        m_historySize -= m_history.takeFirst().size();
}

void ApplicationLoggerImpl::writeCrashReport(const QString& text)
{
    const QString dirPath = resolveCrashReportsDirPath();
    if (dirPath.isEmpty())
        return;
    const QDateTime now = Clock::currentDateTimeUtc();
    // Same-second reports get a suffix instead of replacing each other.
    QFile file;
    if (!openNewLogNamedFile(file, dirPath, crashReportBaseName(now)))
        return;
    const QByteArray content =
        QString(
            QLatin1String("Please, send this crash report to application manufacturer.\r\n\r\n") +
            QLatin1String("Timestamp: ") + now.toString(Qt::TextDate) +
            QLatin1String("\r\nApplication: ") + QCoreApplication::applicationName() +
            QLatin1String("\r\nVersion: ") + QCoreApplication::applicationVersion() +
            QLatin1String("\r\nPlatform: ") + QSysInfo::prettyProductName() +
            QLatin1String("\r\n\r\n") + text)
            .toUtf8();
    file.write(content);
    file.flush();
    file.close();
    // Announced only after the close, so the file is finished by the time its path is logged.
    logOwnMessage(QtDebugMsg, QLatin1String("Wrote new Crash Report by path: ") +
                                  QDir::toNativeSeparators(file.fileName()));
}

} // namespace application_logger_impl

#include "moc_application_logger_impl.cpp"

/*
 * Builds log records from Qt messages or from ready-made values and derives their display forms on
 * demand. The message constructor copies the context's strings, so the record does not depend on
 * the context afterwards. The short name, HTML and log line are each computed once and kept in
 * mutable members, which is sound because the source fields have no setters.
 */
#include "log_event.h"

#include "impl/log_format.h"
#include "time/clock.h"

#include <QDateTime>

namespace {

LogSeverity severityOf(QtMsgType type)
{
    // Mapped case by case because Qt's numbers follow another order: QtDebugMsg is 0, while
    // LogSeverity::Debug is 4.
    switch (type) {
    case QtFatalMsg:
        return LogSeverity::Fatal;
    case QtCriticalMsg:
        return LogSeverity::Critical;
    case QtWarningMsg:
        return LogSeverity::Warning;
    case QtInfoMsg:
        return LogSeverity::Info;
    case QtDebugMsg:
        break;
    }
    return LogSeverity::Debug;
}

// Messages written through the debug stream carry their escapes; turn them back.
QString unescaped(QString text)
{
    // The pair must be replaced first. Otherwise its "\r" and "\n" would each become a full line
    // break and one break would turn into two.
    text.replace(QLatin1String("\\r\\n"), QLatin1String("\r\n"));
    text.replace(QLatin1String("\\r"), QLatin1String("\r\n"));
    text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    return text;
}

} // namespace

LogEvent::LogEvent(QtMsgType type, const QMessageLogContext& context, const QString& message)
    : m_isNull(false)
    , m_severity(severityOf(type))
    , m_category(QString::fromUtf8(context.category))
    , m_fileName(QString::fromUtf8(context.file))
    , m_functionSignature(QString::fromUtf8(context.function))
    , m_lineNumber(context.line)
    , m_contextVersion(context.version)
    , m_text(unescaped(message))
    , m_timestamp(Clock::currentMSecsSinceEpoch())
{}

LogEvent::LogEvent(LogSeverity severity, const QString& category, const QString& fileName,
                   const QString& functionSignature, int lineNumber, int contextVersion,
                   const QString& text, qint64 timestamp)
    : m_isNull(false)
    , m_severity(severity)
    , m_category(category)
    , m_fileName(fileName)
    , m_functionSignature(functionSignature)
    , m_lineNumber(lineNumber)
    , m_contextVersion(contextVersion)
    , m_text(text)
    , m_timestamp(timestamp)
{}

QString LogEvent::shortFunctionName() const
{
    // A flag marks the cache as filled, since an empty name is a valid result. The HTML and the
    // log line always hold fixed separators, so for them emptiness is enough.
    if (!m_hasShortFunctionName) {
        m_shortFunctionName = application_logger_impl::toShortFunctionName(m_functionSignature);
        m_hasShortFunctionName = true;
    }
    return m_shortFunctionName;
}

QString LogEvent::html() const
{
    if (m_html.isEmpty())
        m_html = application_logger_impl::formatHtml(*this);
    return m_html;
}

QByteArray LogEvent::logLine() const
{
    if (m_logLine.isEmpty())
        m_logLine = application_logger_impl::formatLogLine(*this).toUtf8();
    return m_logLine;
}

#pragma once

#include "log_severity.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class QMessageLogContext;

// One log record. The short function name and the log line are computed on
// first use and cached, so filtering, formatting and viewers share the work.
class LogEvent
{
public:
    LogEvent() = default;
    LogEvent(QtMsgType type, const QMessageLogContext& context, const QString& message);
    LogEvent(LogSeverity severity, const QString& category, const QString& fileName,
             const QString& functionSignature, int lineNumber, int contextVersion,
             const QString& text, qint64 timestamp);

    bool isNull() const { return m_isNull; }
    LogSeverity severity() const { return m_severity; }
    QString category() const { return m_category; }
    QString fileName() const { return m_fileName; }
    QString functionSignature() const { return m_functionSignature; }
    int lineNumber() const { return m_lineNumber; }
    int contextVersion() const { return m_contextVersion; }
    QString text() const { return m_text; }
    qint64 timestamp() const { return m_timestamp; }

    QString shortFunctionName() const;
    // The formatted line in UTF-8, without a line end.
    QByteArray logLine() const;
    // The record as a paragraph of the log viewer.
    QString html() const;

private:
    bool m_isNull = true;
    LogSeverity m_severity = LogSeverity::Fatal;
    QString m_category;
    QString m_fileName;
    QString m_functionSignature;
    int m_lineNumber = 0;
    int m_contextVersion = 0;
    QString m_text;
    qint64 m_timestamp = 0;

    mutable QString m_shortFunctionName;
    mutable bool m_hasShortFunctionName = false;
    mutable QByteArray m_logLine;
    mutable QString m_html;
};

Q_DECLARE_METATYPE(LogEvent)

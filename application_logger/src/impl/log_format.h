#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

class LogEvent;

namespace application_logger_impl {

// "void Foo::Bar::send(int)" gives "Bar::send": the last two parts of the
// qualified name, without parameters, return type or specifiers.
QString toShortFunctionName(const QString& functionSignature);

// "hh:mm:ss:zzz SEVERITY Class::function:line - text", without a line end;
// CR and LF in the text show as "\r" and "\n".
QString formatLogLine(const LogEvent& event);

// The record as one HTML paragraph of the log viewer: time, severity badge,
// source and the escaped message with its network-error and [pre] marks.
QString formatHtml(const LogEvent& event);

// One case-sensitive wildcard pattern per line of the filter text; empty
// lines and lines starting with "#" are skipped.
QList<QRegularExpression> buildFilters(const QString& filterText);

// True when a pattern matches from the first character of the name on.
bool matchesFilters(const QList<QRegularExpression>& filters, const QString& shortFunctionName);

} // namespace application_logger_impl

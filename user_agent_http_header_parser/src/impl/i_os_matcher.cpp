#include "impl/i_os_matcher.h"

namespace user_agent_http_header_parser {

// "iOS" only at a word's start: "KaiOS" is another system.
IOsMatcher::IOsMatcher()
    : OsMatcher(QStringLiteral("iOS"),
                QStringLiteral("(\\biOS|iPod|iPad|iPhone|like\\s+Mac\\s+OS\\s+X)"),
                QStringLiteral("webos|Intel\\s+Mac\\s+OS\\s+X|Android|nintendo"), QString())
{}

QString IOsMatcher::version(const QString& userAgent) const
{
    static const QRegularExpression versionRegExp(
        QStringLiteral("OS[^\\d]{0,5}(\\d{1,2})([._]\\d)?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = versionRegExp.match(userAgent);
    if (!match.hasMatch())
        return QString();
    // "14_6_1" is 14.6: one digit of minor at most.
    const QString minor = match.captured(2);
    return match.captured(1) + QLatin1Char('.') +
           (minor.isEmpty() ? QStringLiteral("0") : minor.mid(1));
}

} // namespace user_agent_http_header_parser

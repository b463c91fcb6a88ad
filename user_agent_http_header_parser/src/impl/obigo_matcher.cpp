/*
 * Recognises Obigo under both of its names and falls back to a looser number search when the
 * inherited lookup finds no version.
 */
#include "impl/obigo_matcher.h"

namespace user_agent_http_header_parser {

ObigoMatcher::ObigoMatcher()
    : BrowserMatcher(QStringLiteral("Obigo"), QStringLiteral("(obigo|teleca)"))
{}

QString ObigoMatcher::version(const QString& userAgent) const
{
    static const QRegularExpression shortNumber(QStringLiteral("(obigo|teleca)[^\\d]{0,4}\\d{1,2}"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("(obigo|teleca)[^\\d]{0,4}"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString version = BrowserMatcher::version(userAgent);
    // Up to four non-digits may precede one or two digits: "Obigo/Q7" gives "7", and withMinor()
    // makes that "7.0".
    if (version.isEmpty())
        version = matchWithoutPrefix(shortNumber, prefix, userAgent);
    return withMinor(version);
}

} // namespace user_agent_http_header_parser

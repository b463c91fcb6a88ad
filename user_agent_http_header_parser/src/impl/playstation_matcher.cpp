/*
 * Recognises PlayStation headers and reports model and firmware as one text, taken from a single
 * match.
 */
#include "impl/playstation_matcher.h"

namespace user_agent_http_header_parser {

PlaystationMatcher::PlaystationMatcher()
    : OsMatcher(QStringLiteral("PlayStation"), QStringLiteral("playstation"))
{}

QString PlaystationMatcher::version(const QString& userAgent) const
{
    // For "PlayStation 3; 2.00" the optional tail also takes "; 2.00", since the first class stops
    // at ";".
    static const QRegularExpression model(
        QStringLiteral("playstation\\s[\\s\\.\\w]+([;)\\s\\d\\.]+\\d)?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("playstation\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString version = productToken(model, prefix, userAgent);
    // productToken has already dropped the ";", so "3 2.00" becomes "3 v.2.00".
    version.replace(QLatin1Char(' '), QStringLiteral(" v."));
    return version;
}

} // namespace user_agent_http_header_parser

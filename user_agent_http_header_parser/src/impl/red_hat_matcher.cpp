/*
 * Recognises Red Hat headers and takes the version from the digits after "el".
 */
#include "impl/red_hat_matcher.h"

namespace user_agent_http_header_parser {

RedHatMatcher::RedHatMatcher()
    : OsMatcher(QStringLiteral("Red Hat"), QStringLiteral("red\\s*hat"))
{}

QString RedHatMatcher::version(const QString& userAgent) const
{
    static const QRegularExpression release(QStringLiteral("el[^\\d]{0,1}(\\d{1,2}([._]\\d)?)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = release.match(userAgent);
    // Only the number is captured, with its separator as written: "el6_4" gives "6_4", "el7" gives
    // "7".
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace user_agent_http_header_parser

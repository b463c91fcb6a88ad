/*
 * Recognises OS/2 by either name and falls back to a looser number search when the inherited
 * version is empty.
 */
#include "impl/os2_matcher.h"

namespace user_agent_http_header_parser {

// "OS/2" only at a word's start: "KaiOS/2.5" is another system.
OS2Matcher::OS2Matcher()
    : OsMatcher(QStringLiteral("OS/2"), QStringLiteral("(Warp|\\bOS/2)"))
{}

QString OS2Matcher::version(const QString& userAgent) const
{
    static const QRegularExpression shortNumber(
        QStringLiteral("(Warp|\\bOS/2)[^\\d]{0,1}(\\d{1,2}(\\.\\d)?)"),
        QRegularExpression::CaseInsensitiveOption);
    QString version = OsMatcher::version(userAgent);
    if (version.isEmpty()) {
        const QRegularExpressionMatch match = shortNumber.match(userAgent);
        // Group 1 is the name and group 2 the number with its optional minor: "Warp 4" gives "4".
        if (match.hasMatch())
            version = match.captured(2);
    }
    return withMinor(version);
}

} // namespace user_agent_http_header_parser

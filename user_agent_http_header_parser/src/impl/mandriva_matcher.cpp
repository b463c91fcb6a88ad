/*
 * Recognises Mandriva by name and reads its release from a package suffix elsewhere in the header.
 */
#include "impl/mandriva_matcher.h"

namespace user_agent_http_header_parser {

MandrivaMatcher::MandrivaMatcher()
    : OsMatcher(QStringLiteral("Mandriva"), QStringLiteral("mandriva"))
{}

QString MandrivaMatcher::version(const QString& userAgent) const
{
    // Group 2 is the year with one minor digit at most; without such a suffix the version is
    // empty.
    static const QRegularExpression releaseRegExp(
        QStringLiteral("(mdv|mib)[^\\d]*(\\d{4}(\\.\\d)?)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = releaseRegExp.match(userAgent);
    return match.hasMatch() ? match.captured(2) : QString();
}

} // namespace user_agent_http_header_parser

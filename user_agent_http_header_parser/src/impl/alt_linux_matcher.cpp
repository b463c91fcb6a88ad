/*
 * Reads the version of ALT Linux by matching name, filler and number together and then dropping
 * what stands before the number.
 */
#include "impl/alt_linux_matcher.h"

namespace user_agent_http_header_parser {

ALTLinuxMatcher::ALTLinuxMatcher()
    : OsMatcher(QStringLiteral("ALTLinux"), QStringLiteral("altlinux"))
{}

QString ALTLinuxMatcher::version(const QString& userAgent) const
{
    // The number stands exactly ten characters after the name ("ALTLinux Sisyphus 4.1").
    static const QRegularExpression versionRegExp(
        QStringLiteral("altlinux[^\\d\\;]{10}\\s{0,1}\\d{1,2}[\\.\\_\\s]{1}\\d{1,2}"),
        QRegularExpression::CaseInsensitiveOption);
    // Must stay the exact beginning of versionRegExp. In "ALTLinux Sisyphus 4.1" the ten
    // characters are " Sisyphus " with both spaces, which leaves "4.1".
    static const QRegularExpression prefixRegExp(QStringLiteral("altlinux[^\\d\\;]{10}\\s{0,1}"),
                                                 QRegularExpression::CaseInsensitiveOption);
    return matchWithoutPrefix(versionRegExp, prefixRegExp, userAgent);
}

} // namespace user_agent_http_header_parser

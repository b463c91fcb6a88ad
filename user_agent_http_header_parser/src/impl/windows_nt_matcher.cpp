/*
 * Catches Windows by "NT" or by a number after its name, and hides versions above 4.5.
 */
#include "impl/windows_nt_matcher.h"

namespace user_agent_http_header_parser {

WindowsNTMatcher::WindowsNTMatcher()
    : OsMatcher(QStringLiteral("Windows NT"), QStringLiteral("(Win\\w*\\s*NT|Win\\w*\\s*\\d{1,2})"),
                QStringLiteral("blackberry|Nintendo|Wii|PlayStation|Xbox"), QString())
{}

QString WindowsNTMatcher::version(const QString& userAgent) const
{
    // An extracted 4.0 is returned; 10.0 exceeds the limit and gives an empty version.
    const QString version = OsMatcher::version(userAgent);
    return versionNumber(version) > 4.5f ? QString() : version;
}

} // namespace user_agent_http_header_parser

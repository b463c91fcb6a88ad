/*
 * Recognises Vivaldi and prefers the number after a "Vivaldi" that follows white space, falling
 * back to the base rule if there is none.
 */
#include "impl/vivaldi_matcher.h"

namespace user_agent_http_header_parser {

VivaldiMatcher::VivaldiMatcher()
    : BrowserMatcher(QStringLiteral("Vivaldi"), QStringLiteral("Vivaldi"))
{}

QString VivaldiMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor afterBlank(QStringLiteral("\\s+Vivaldi"));
    const QString version = afterBlank.extract(userAgent);
    return version.isEmpty() ? BrowserMatcher::version(userAgent) : version;
}

} // namespace user_agent_http_header_parser

/*
 * Builds browser rules on the shared matcher, deriving the icon path from the browser's name; the
 * shorter constructor delegates to the longer one with an empty exclusion and an empty version.
 */
#include "impl/browser_matcher.h"

#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

BrowserMatcher::BrowserMatcher(const QString& name, const QString& pattern,
                               const QString& excludePattern, const QString& version)
    : Matcher(name, iconPathForName(name), pattern, excludePattern, version)
{}

BrowserMatcher::BrowserMatcher(const QString& name, const QString& pattern)
    : BrowserMatcher(name, pattern, QString(), QString())
{}

QString BrowserMatcher::iconPathForName(const QString& name)
{
    return iconPathFor(QStringLiteral("browser-icons"), name);
}

} // namespace user_agent_http_header_parser

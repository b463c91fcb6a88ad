#include "impl/opera_mini_matcher.h"

namespace user_agent_http_header_parser {

OperaMiniMatcher::OperaMiniMatcher()
    : BrowserMatcher(QStringLiteral("Opera Mini"), QStringLiteral("opera\\s+mini"))
{}

QString OperaMiniMatcher::version(const QString& userAgent) const
{
    // Without a number after "Opera Mini": the one after "Version" or "/att".
    static const VersionExtractor fallback(QStringLiteral("\\s+Version|(\\/att)"));
    const QString version = BrowserMatcher::version(userAgent);
    return version.isEmpty() ? fallback.extract(userAgent) : version;
}

} // namespace user_agent_http_header_parser

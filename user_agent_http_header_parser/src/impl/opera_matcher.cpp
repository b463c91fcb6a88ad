/*
 * Recognises desktop Opera by "opera" or "opr" and leaves headers with "mini", "mobi" or "android"
 * to other rules. operaVersion() is a free function, which OperaMobileMatcher calls too.
 */
#include "impl/opera_matcher.h"

namespace user_agent_http_header_parser {

OperaMatcher::OperaMatcher()
    : BrowserMatcher(QStringLiteral("Opera"), QStringLiteral("(opera|opr)"),
                     QStringLiteral("mini|mobi|android"), QString())
{}

QString OperaMatcher::version(const QString& userAgent) const
{
    return operaVersion(BrowserMatcher::version(userAgent), userAgent);
}

QString operaVersion(const QString& ownVersion, const QString& userAgent)
{
    // Presto builds say "Opera/9.80" and carry the real version in "Version/".
    static const VersionExtractor versionToken(QStringLiteral("\\s+Version"));
    return ownVersion.isEmpty() ? versionToken.extract(userAgent) : ownVersion;
}

} // namespace user_agent_http_header_parser

/*
 * Recognises Opera on mobile platforms and shares the version fallback of desktop Opera through
 * operaVersion().
 */
#include "impl/opera_mobile_matcher.h"

#include "impl/opera_matcher.h"

namespace user_agent_http_header_parser {

OperaMobileMatcher::OperaMobileMatcher()
    : BrowserMatcher(QStringLiteral("Opera Mobile"), QStringLiteral("opera\\s+mobi|opr"),
                     QStringLiteral("micromessenger"), QString())
{}

bool OperaMobileMatcher::matches(const QString& userAgent) const
{
    static const QRegularExpression mobilePlatform(
        QStringLiteral("android|\\biOS|iPod|iPad|iPhone|MTK|PPC|like\\s+Mac\\s+OS\\s+X"),
        matchPatternOptions);
    // The name alone is not enough: "OPR" also appears in desktop headers, so a platform word such
    // as "android" or "iPhone" must be present too.
    return BrowserMatcher::matches(userAgent) && found(mobilePlatform, userAgent);
}

QString OperaMobileMatcher::version(const QString& userAgent) const
{
    return operaVersion(BrowserMatcher::version(userAgent), userAgent);
}

} // namespace user_agent_http_header_parser

/*
 * Accepts Chrome on a phone or tablet in two steps: the inherited test on the name and the
 * exclusions, then a test for a mobile platform word. Android headers must pass one more test,
 * against the web view token. The inherited version goes through positiveVersion().
 */
#include "impl/mobile_chrome_matcher.h"

#include "impl/chrome_matcher.h"

namespace user_agent_http_header_parser {

MobileChromeMatcher::MobileChromeMatcher()
    : BrowserMatcher(QStringLiteral("Mobile Chrome"), QStringLiteral("(CriOS|chrome\\b)"),
                     QStringLiteral("vivaldi|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|"
                                    "comodo.{0,1}dragon|tao.{0,1}browser|qqbrowser|coolnovo|"
                                    "maxthon|yabrowser|webpositive|avantbrowser|flock|OPR|edge|"
                                    "silk|uc\\s*browser|ucweb|samsungbrowser|vivobrowser"),
                     QString())
{}

bool MobileChromeMatcher::matches(const QString& userAgent) const
{
    static const QRegularExpression mobilePlatform(
        QStringLiteral("android|\\biOS|iPod|iPad|iPhone|like\\s+Mac\\s+OS\\s+X"),
        matchPatternOptions);
    static const QRegularExpression webViewVersion(
        QStringLiteral("Version/\\s{0,3}\\d{1,2}\\.\\d{1,2}"), matchPatternOptions);
    if (!BrowserMatcher::matches(userAgent) || !found(mobilePlatform, userAgent))
        return false;
    // An Android web view names Chrome too, beside a "Version/4.0" token.
    if (userAgent.contains(QLatin1String("android"), Qt::CaseInsensitive))
        return !found(webViewVersion, userAgent);
    // Reached only without "android" in the header: an iPhone header with "CriOS/30.0" passes here
    // whether or not it also holds a "Version/" token.
    return true;
}

QString MobileChromeMatcher::version(const QString& userAgent) const
{
    return positiveVersion(BrowserMatcher::version(userAgent));
}

} // namespace user_agent_http_header_parser

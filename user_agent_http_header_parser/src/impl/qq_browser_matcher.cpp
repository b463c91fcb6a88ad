/*
 * Recognises QQBrowser headers and reads the version by the base rule first, then by a looser rule
 * for two digits without a separator.
 */
#include "impl/qq_browser_matcher.h"

namespace user_agent_http_header_parser {

QQBrowserMatcher::QQBrowserMatcher()
    : BrowserMatcher(QStringLiteral("QQBrowser"), QStringLiteral("m?qq(browser)?"))
{}

QString QQBrowserMatcher::version(const QString& userAgent) const
{
    static const QRegularExpression twoDigits(
        QStringLiteral("m?qq(browser)?\\s{0,2}[^\\d]{0,2}\\d{2}"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("m?qq(browser)?\\s{0,2}[^\\d]{0,2}"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString version = BrowserMatcher::version(userAgent);
    if (!version.isEmpty())
        return version;
    // Removing the same prefix that twoDigits begins with leaves the two digits alone:
    // "MQQBrowser/26" gives "26", and the dot goes in before the last digit, "2.6".
    QString digits = normalizedSeparators(matchWithoutPrefix(twoDigits, prefix, userAgent));
    if (!digits.isEmpty() && !digits.contains(QLatin1Char('.')))
        digits.insert(digits.size() - 1, QLatin1Char('.'));
    return digits;
}

} // namespace user_agent_http_header_parser

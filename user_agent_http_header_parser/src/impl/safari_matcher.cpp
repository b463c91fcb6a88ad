/*
 * Recognises desktop Safari by exclusion and finds its version in up to three places. A header
 * passes only if it is not mobile, satisfies the base rule and names none of the listed browsers.
 * The version comes from the "Version" token, then from the "Safari" token if the number is
 * plausible, and last from a table of WebKit builds.
 */
#include "impl/safari_matcher.h"

namespace user_agent_http_header_parser {

SafariMatcher::SafariMatcher()
    : BrowserMatcher(QStringLiteral("Safari"), QStringLiteral("safari"), QStringLiteral("midori"),
                     QString())
{
    m_webKitVersions = {
        {QStringLiteral("419.3"), QStringLiteral("3.0")},
        {QStringLiteral("525.20"), QStringLiteral("3.2")},
        {QStringLiteral("528.18"), QStringLiteral("4.0")},
        {QStringLiteral("531.21.10"), QStringLiteral("4.0.4")},
        {QStringLiteral("532.9"), QStringLiteral("4.0.5")},
        {QStringLiteral("533.17.9"), QStringLiteral("5.0.2")},
    };
}

bool SafariMatcher::matches(const QString& userAgent) const
{
    // Both orders are listed because the two words may stand either way round in a header.
    static const QRegularExpression mobile(QStringLiteral("Mobile.*Safari|Safari.*Mobile"),
                                           matchPatternOptions);
    static const QRegularExpression otherBrowser(
        QStringLiteral("chrome|chromium|cobrowser|android|vivaldi|quillmere|SymbianOS|WebPositive|"
                       "Shiira|maxton|obigo|coolnovo|chromeplus|iron|qttestbrowser|qt|ucweb|"
                       "webpositive|phantomjs|surf|yabrowser|shiira|arora|epiphany|flock|icab|"
                       "rekonq|googleearth|puffin|dolphin|qqbrowser|dolfin|iris|nichrome|"
                       "netnewswire|omniweb|rockmelt|Polaris|browserng|nokia.{0,1}browser|comodo."
                       "{0,1}dragon|tao.{0,1}browser|maxthon"),
        matchPatternOptions);
    if (found(mobile, userAgent))
        return false;
    return BrowserMatcher::matches(userAgent) && !found(otherBrowser, userAgent);
}

QString SafariMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor safariVersion(QStringLiteral("Safari"));
    static const VersionExtractor versionToken(QStringLiteral("\\s+Version"));
    static const VersionExtractor webKitVersion(QStringLiteral("AppleWebKit"));
    // Since Safari 3 the version stands after "Version/" (26.0 and on, too);
    // "605.1" after "Safari/" is the WebKit build, never a Safari version.
    QString version = versionToken.extract(userAgent);
    if (!version.isEmpty())
        return version;
    version = safariVersion.extract(userAgent);
    // The limit separates versions from builds: "Safari/534.50" reads as 534.5 and is passed over.
    if (!version.isEmpty() && versionNumber(version) <= 20.0f)
        return version;
    // "AppleWebKit/525.20" yields "525.20" and so "3.2"; a build that the table lacks yields an
    // empty string.
    return m_webKitVersions.value(webKitVersion.extract(userAgent));
}

} // namespace user_agent_http_header_parser

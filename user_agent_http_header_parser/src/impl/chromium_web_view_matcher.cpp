/*
 * Recognises a web view inside an app and builds a version text that names both the Chrome engine
 * and the app. matches() adds a second test to the base rule. version() reads the Chrome number
 * first, then looks behind the Safari token for the app's name and number; when a piece is missing
 * the text gets shorter, down to the Chrome number alone.
 */
#include "impl/chromium_web_view_matcher.h"

namespace user_agent_http_header_parser {

ChromiumWebViewMatcher::ChromiumWebViewMatcher()
    : BrowserMatcher(
          QStringLiteral("Chromium WebView"),
          QStringLiteral("chrome[\\d\\.\\/\\s]+(mobile\\s?)?safari[\\d\\.\\/]+"),
          QStringLiteral("vivaldi|chromium|chromeplus|iron|rockmelt|coolnovo|nichrome|comodo.{0,1}"
                         "dragon|tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|webpositive|"
                         "avantbrowser|flock|OPR|edge|silk|uc?\\s*browser|ucweb|miuibrowser|sogou("
                         "mobile)?browser|micromessenger|oppobrowser|vivobrowser|baidubrowser"),
          QString())
{}

bool ChromiumWebViewMatcher::matches(const QString& userAgent) const
{
    static const QRegularExpression versionToken(QStringLiteral("version[\\d\\.\\/]+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // The base pattern also fits plain Chrome, which sends "Chrome/81.0 Safari/537.36" as well.
    // The "Version/" token, wherever it stands in the header, tells the two apart.
    return BrowserMatcher::matches(userAgent) && found(versionToken, userAgent);
}

QString ChromiumWebViewMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor chromeVersion(QStringLiteral("chrome"));
    static const VersionExtractor versionToken(QStringLiteral("version"));
    static const QRegularExpression safariToken(QStringLiteral("safari[\\d\\.\\/]+"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression appWord(QStringLiteral("[\\w]+[a-z]"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString chrome = chromeVersion.extract(userAgent);

    // Each hit overwrites the offset, so the app is looked for behind the last Safari token; -1
    // means there was none.
    qsizetype afterSafari = -1;
    QRegularExpressionMatchIterator it = safariToken.globalMatch(userAgent);
    while (it.hasNext())
        afterSafari = it.next().capturedEnd(0);
    if (afterSafari < 0)
        return chrome;
    // A word needs two characters or more and ends in a letter, so a bare number is passed over.
    const QRegularExpressionMatch word = appWord.match(userAgent, afterSafari);
    if (!word.hasMatch())
        return chrome;
    // The word holds only letters, digits and "_", so it is safe as a pattern.
    // App names are short; a longer word is a visitor's filler, which would be
    // compiled into an expression and shown.
    constexpr qsizetype maxAppWordLength = 64;
    const QString app = word.captured(0);
    if (app.size() > maxAppWordLength)
        return chrome;
    QString appVersion = Matcher::extractVersion(app, userAgent);
    // An app without a number of its own gets that of the "Version/" token: "Version/4.0
    // Chrome/81.0 Safari/537.36 Foo" becomes "81.0, Foo 4.0".
    if (appVersion.isEmpty())
        appVersion = versionToken.extract(userAgent);
    if (appVersion.isEmpty())
        return chrome + QStringLiteral(", ") + app;
    return chrome + QStringLiteral(", ") + app + QLatin1Char(' ') + appVersion;
}

} // namespace user_agent_http_header_parser

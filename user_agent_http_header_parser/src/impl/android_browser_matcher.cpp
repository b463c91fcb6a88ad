/*
 * Recognises Android's own browser by elimination: the system's name must be present and none of
 * the listed other browsers may be.
 */
#include "impl/android_browser_matcher.h"

namespace user_agent_http_header_parser {

AndroidBrowserMatcher::AndroidBrowserMatcher()
    : BrowserMatcher(
          QStringLiteral("Android Browser"), QStringLiteral("android"),
          QStringLiteral(
              "vivaldi|firefox|chrome|chromium|chromeplus|iron|rockmelt|coolnovo|"
              "nichrome|comodo.{0,1}dragon|tao.{0,1}browser|qqbrowser|coolnovo|maxthon|"
              "yabrowser|webpositive|avantbrowser|flock|OPR|edge|silk|uc?\\s*browser|"
              "ucweb|miuibrowser|sogou(mobile)?browser|samsung(\\s)?browser|miuibrowser"),
          QString())
{}

QString AndroidBrowserMatcher::version(const QString& userAgent) const
{
    // The number after "Android" belongs to the system, so the browser's own is read from the
    // separate token, as in " Version/4.0".
    static const VersionExtractor versionToken(QStringLiteral("\\s+Version"));
    return versionToken.extract(userAgent);
}

} // namespace user_agent_http_header_parser

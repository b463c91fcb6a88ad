/*
 * Recognises desktop Chrome by a word that other browsers send too, so the exclusion list has to
 * turn those away by their own names. The version is the base class's reading, passed through a
 * filter for placeholder numbers.
 */
#include "impl/chrome_matcher.h"

namespace user_agent_http_header_parser {

// "chrome\b": Internet Explorer's "chromeframe" plug-in is no Chrome.
ChromeMatcher::ChromeMatcher()
    : BrowserMatcher(
          QStringLiteral("Chrome"), QStringLiteral("chrome\\b"),
          QStringLiteral("android|vivaldi|chromium|chromeplus|aol|iron|rockmelt|coolnovo|nichrome|"
                         "comodo.{0,1}dragon|tao.{0,1}browser|qqbrowser|coolnovo|maxthon|yabrowser|"
                         "webpositive|avantbrowser|flock|OPR|edge|edg|silk|uc?\\s*browser|ucweb|"
                         "samsung?\\s*browser|se\\s[\\w.]+|360\\s?browser"),
          QString())
{}

QString ChromeMatcher::version(const QString& userAgent) const
{
    return positiveVersion(BrowserMatcher::version(userAgent));
}

// The number serves for the comparison alone; the text itself comes back as it came in, so "81.0"
// stays "81.0".
QString positiveVersion(const QString& version)
{
    // "Chrome/0.0" is a placeholder some embedders send.
    return versionNumber(version) > 0.0f ? version : QString();
}

} // namespace user_agent_http_header_parser

/*
 * Accepts Safari on Apple's handheld devices. The inherited test looks for "Mobile" together with
 * "Safari" or "AppleWebKit" and applies the exclusions, then matches() asks for a device or iOS
 * word. The version comes from the number after "Safari", with "Version" as the fallback.
 */
#include "impl/mobile_safari_matcher.h"

namespace user_agent_http_header_parser {

// Other browsers send these words too: Chrome on Android says "Mobile Safari", so "chrome" and
// "android" must stay among the exclusions.
MobileSafariMatcher::MobileSafariMatcher()
    : BrowserMatcher(
          QStringLiteral("Mobile Safari"),
          QStringLiteral("(Mobile.*Safari|Safari.*Mobile|AppleWebKit.*Mobile)"),
          QStringLiteral(
              "vivaldi|chrome|chromium|windows|cobrowser|android|quillmere|maxton|obigo|coolnovo|"
              "chromeplus|iron|qttestbrowser|blackberry|linux|webpositive|phantomjs|surf|yabrowser|"
              "shiira|arora|epiphany|flock|icab|rekonq|googleearth|puffin|qqbrowser|\\sqq\\/|"
              "dolphin|dolfin|iris|nichrome|netnewswire|omniweb|rockmelt|Polaris|Browserng|nokia."
              "{0,1}browser|comodo.{0,1}dragon|tao.{0,1}browser|maxthon|uc\\s*browser|ucweb|fxios|"
              "ba?idubrowser|sogou(mobile)?browser|nx"),
          QString())
{}

bool MobileSafariMatcher::matches(const QString& userAgent) const
{
    static const QRegularExpression appleDevice(QStringLiteral("\\biOS|iPod|iPad|iPhone"),
                                                matchPatternOptions);
    return BrowserMatcher::matches(userAgent) && found(appleDevice, userAgent);
}

QString MobileSafariMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor safariVersion(QStringLiteral("safari"));
    static const VersionExtractor versionToken(QStringLiteral("\\s+Version"));
    const QString version = safariVersion.extract(userAgent);
    // With "Version/9.0 Mobile/13A344 Safari/601.1" the result comes from 601.1, not 9.0.
    return version.isEmpty() ? versionToken.extract(userAgent) : version;
}

} // namespace user_agent_http_header_parser

/*
 * Recognises desktop Internet Explorer and reads its version from "rv:" first, then through the
 * inherited lookup.
 */
#include "impl/msie_matcher.h"

namespace user_agent_http_header_parser {

// The "Trident/7.0" alternative catches version 11. "ARM", "iemobile" and the Windows Phone
// pattern keep out headers that MobileMSIEMatcher looks for.
MSIEMatcher::MSIEMatcher()
    : BrowserMatcher(QStringLiteral("Internet Explorer"), QStringLiteral("(MSIE|Trident/7.0)"),
                     QStringLiteral("ARM|Win\\w*\\s*Phone|aol|america\\s*online|avant\\s*browser|"
                                    "embeddedwb|bsalsa|blackberry|obigo|crazy\\s+browser|Opera|"
                                    "maxthon|greenbrowser|qqbrowser|iemobile|cobrowser|quillmere"),
                     QString())
{}

QString MSIEMatcher::version(const QString& userAgent) const
{
    // Internet Explorer 11 dropped "MSIE" and says "rv:11.0".
    static const VersionExtractor revision(QStringLiteral("\\s+rv:"));
    const QString version = revision.extract(userAgent);
    return version.isEmpty() ? BrowserMatcher::version(userAgent) : version;
}

} // namespace user_agent_http_header_parser

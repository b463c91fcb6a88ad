/*
 * Accepts Internet Explorer only when a mobile Windows word stands in the header as well. The
 * version is sought in three steps, each tried only if the one before found nothing: a full number
 * after "rv:", a short one there, then the inherited lookup.
 */
#include "impl/mobile_msie_matcher.h"

namespace user_agent_http_header_parser {

MobileMSIEMatcher::MobileMSIEMatcher()
    : BrowserMatcher(
          QStringLiteral("Mobile Internet Explorer"), QStringLiteral("(Trident|iemobile|MSIE)"),
          QStringLiteral("aol|america\\s*online|avant\\s*browser|embeddedwb|bsalsa|obigo|"
                         "crazy\\s+browser|opera|maxthon|greenbrowser|qqbrowser|"
                         "cobrowser|quillmere"),
          QString())
{}

bool MobileMSIEMatcher::matches(const QString& userAgent) const
{
    static const QRegularExpression mobileWindows(
        QStringLiteral("Win\\w*\\s*Phone|ARM|Win\\w*\\s*Mobile|MSIEMobile|IEMobile"),
        matchPatternOptions);
    return BrowserMatcher::matches(userAgent) && found(mobileWindows, userAgent);
}

QString MobileMSIEMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor revision(QStringLiteral("\\s+rv:"));
    static const QRegularExpression shortRevision(
        QStringLiteral("\\s+rv:[^\\d]{0,4}\\d{1,2}[\\.\\s\\_\\,]{0,1}\\d{0,1}"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("\\s+rv:[^\\d]{0,4}"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Goes before the inherited lookup, whose pattern also names "Trident": in "Trident/7.0;
    // rv:11.0" the browser's number is the one after "rv:".
    QString version = revision.extract(userAgent);
    if (!version.isEmpty())
        return version;
    version = normalizedSeparators(matchWithoutPrefix(shortRevision, prefix, userAgent));
    // " rv:11)" is 11.0.
    if (!version.isEmpty())
        return withMinor(version);
    // Reached by headers without a number close after "rv:", such as "MSIE 9.0; IEMobile/9.0".
    return BrowserMatcher::version(userAgent);
}

} // namespace user_agent_http_header_parser

/*
 * Recognises Android on television sets and borrows AndroidMatcher's version rule.
 */
#include "impl/android_tv_matcher.h"

#include "impl/android_matcher.h"

namespace user_agent_http_header_parser {

AndroidTVMatcher::AndroidTVMatcher()
    : OsMatcher(QStringLiteral("Android TV"), QStringLiteral("android[\\w\\s\\d.;-]*tv|pov_tv"),
                QStringLiteral("gtv"), QString())
{}

QString AndroidTVMatcher::version(const QString& userAgent) const
{
    // The letters can stand between the name and its number: "AndroidTV 9" becomes "Android 9",
    // which versionOf can read.
    QString withoutTv = userAgent;
    withoutTv.remove(QLatin1String("tv"), Qt::CaseInsensitive);
    return AndroidMatcher::versionOf(withoutTv);
}

} // namespace user_agent_http_header_parser

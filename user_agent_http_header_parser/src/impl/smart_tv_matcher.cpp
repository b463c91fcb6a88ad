/*
 * Recognises television sets and reports their brand in place of a version. The table from
 * brands() drives both steps: its patterns are joined into the one that accepts a header, and are
 * then tried singly to name the brand. A new entry therefore extends recognition and naming
 * together.
 */
#include "impl/smart_tv_matcher.h"

namespace user_agent_http_header_parser {

namespace {
QString smartTvPattern()
{
    // Gives "(opera\stv|CrKey|...)". The "opera\stv" alternative has no brand, so a header
    // accepted through it alone gets an empty version.
    QString pattern = QStringLiteral("(opera\\stv");
    for (const auto& [name, brandPattern] : SmartTVMatcher::brands())
        pattern += QLatin1Char('|') + brandPattern;
    return pattern + QLatin1Char(')');
}
} // namespace

SmartTVMatcher::SmartTVMatcher()
    : OsMatcher(QStringLiteral("Smart TV"), smartTvPattern(), QStringLiteral("hbbtv|tizen"),
                QString())
{}

QString SmartTVMatcher::version(const QString& userAgent) const
{
    // Compiled once, on the first call, in the order of brands().
    static const QList<std::pair<QString, QRegularExpression>> brandRegExps = [] {
        QList<std::pair<QString, QRegularExpression>> list;
        for (const auto& [name, pattern] : brands())
            list.append(
                {name, QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)});
        return list;
    }();
    for (const auto& [name, regExp] : brandRegExps) {
        // The first brand found wins: a header with both "Viera" and "SmartTV" is a "Panasonic
        // Smart Viera", as "viera" is tried before "smart-?tv".
        if (found(regExp, userAgent))
            return name;
    }
    return QString();
}

const QList<std::pair<QString, QString>>& SmartTVMatcher::brands()
{
    // The order of the entries matters where a header fits several patterns.
    static const QList<std::pair<QString, QString>> list = {
        {QStringLiteral("Google Chromecast"), QStringLiteral("CrKey")},
        {QStringLiteral("LG NetCast TV"), QStringLiteral("(lg\\snetcast.tv|netcast)")},
        {QStringLiteral("Philips NETTV"), QStringLiteral("philipstv|nettv")},
        {QStringLiteral("Panasonic Smart Viera"), QStringLiteral("viera")},
        {QStringLiteral("Roku TV"), QStringLiteral("roku")},
        {QStringLiteral("Samsung Smart TV"), QStringLiteral("maple|smart-?tv")},
        {QStringLiteral("Sharp Aquos TV"), QStringLiteral("espial")},
        {QStringLiteral("Sony Smart TV"), QStringLiteral("sony(dtv|bdp)")},
        {QStringLiteral("Toshiba Smart TV"), QStringLiteral("tsbnettv")},
    };
    return list;
}

} // namespace user_agent_http_header_parser

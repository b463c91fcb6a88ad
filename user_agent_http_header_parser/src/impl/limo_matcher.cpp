/*
 * Recognises LiMo by its name or by a known handset, and falls back on the handset for the version
 * when the header states none. One device table feeds both the match pattern and that fallback.
 */
#include "impl/limo_matcher.h"

namespace user_agent_http_header_parser {

LimoMatcher::LimoMatcher()
    : OsMatcher(QStringLiteral("LiMo"),
                alternationPattern(QStringLiteral("limo"), deviceVersions()))
{}

QString LimoMatcher::version(const QString& userAgent) const
{
    const QString version = OsMatcher::version(userAgent);
    if (!version.isEmpty())
        return version;
    // The model as the header writes it: "I6410" in capitals is not the table's "i6410".
    static const QRegularExpression deviceRegExp(
        alternationPattern(QStringLiteral("limo"), deviceVersions()),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = deviceRegExp.match(userAgent);
    if (!match.hasMatch())
        return QString();
    // value() gives an empty string for a text that is not a key.
    return deviceVersions().value(match.captured(1));
}

const VersionTable& LimoMatcher::deviceVersions()
{
    // Built on the first call, which comes from the constructor's base initialiser, before the
    // object itself exists; hence a static function.
    static const VersionTable table = [] {
        VersionTable t;
        insertKeys(t, QStringLiteral("2.0"), {"i6410"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

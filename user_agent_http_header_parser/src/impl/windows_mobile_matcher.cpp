/*
 * Recognises Windows Mobile by its name or a device model and reports a version from either
 * source. One table feeds the pattern and the version lookup, so a model added there changes both.
 * A header that mentions Linux is refused before the pattern is tried.
 */
#include "impl/windows_mobile_matcher.h"

namespace user_agent_http_header_parser {

WindowsMobileMatcher::WindowsMobileMatcher()
    : OsMatcher(QStringLiteral("Windows Mobile"),
                alternationPattern(QStringLiteral("Win\\w*\\s*Mobile"), deviceVersions()))
{}

// The refusal holds even when the header spells out the system name.
bool WindowsMobileMatcher::matches(const QString& userAgent) const
{
    // Several model numbers also name Linux handsets.
    if (userAgent.contains(QLatin1String("Linux"), Qt::CaseInsensitive))
        return false;
    return OsMatcher::matches(userAgent);
}

QString WindowsMobileMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor systemVersion(QStringLiteral("Win\\w*\\s*Mobile"));
    return versionOrModelValue(systemVersion, userAgent, deviceVersions(),
                               pieceFilterOf<&WindowsMobileMatcher::deviceVersions>());
}

const VersionTable& WindowsMobileMatcher::deviceVersions()
{
    // Keys must be entered in full, since neighbouring models differ in version: X7500 gives 5.0,
    // X7501 gives 6.0 and X7510 gives 6.1.
    static const VersionTable table = [] {
        VersionTable t;
        insertKeys(t, QStringLiteral("5.0"),
                   {"S410", "S411", "S350", "S310", "S320", "S620", "P4300", "P4500", "P3600",
                    "P3300", "P3301", "P4350", "P6000", "P3340", "P3350", "P3400", "P6300",
                    "X7500"});
        insertKeys(t, QStringLiteral("6.0"),
                   {"S621",  "S710",  "S711",  "S720",  "S630",  "S631",  "S640",  "S730",
                    "P4351", "P3450", "P4000", "P3050", "P3000", "P4550", "P5500", "P5520",
                    "P3452", "P6500", "P3650", "P3651", "P5510", "P5530", "X7501"});
        insertKeys(t, QStringLiteral("6.1"),
                   {"S740",  "S510",  "S511",  "S521",  "S522",  "T727",  "T222",
                    "T323",  "T828",  "T829",  "T424",  "i220",  "P3470", "P3490",
                    "P3700", "P3701", "P3051", "P3702", "X7510", "F900",  "A3100"});
        // T555 is the start of T5555, and T737 of T7377; each pair shares this version.
        insertKeys(t, QStringLiteral("6.5"),
                   {"B7300", "i8000", "T8585", "T5555", "T5353", "T737", "T738", "T7377", "T3333",
                    "T8388", "T5399", "T555", "T3320"});
        // Values are text, so a year can stand beside dotted numbers.
        insertKeys(t, QStringLiteral("2003"), {"9090"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

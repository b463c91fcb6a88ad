/*
 * Recognises Brew phones by the system's name or a listed model, and reads the version from the
 * text after the name before it turns to the model table.
 */
#include "impl/brew_matcher.h"

namespace user_agent_http_header_parser {

BrewMatcher::BrewMatcher()
    : OsMatcher(QStringLiteral("Brew"),
                alternationPattern(QStringLiteral("brew"), deviceVersions()))
{}

QString BrewMatcher::version(const QString& userAgent) const
{
    // At most five other characters may separate name and number, and the number needs two digits
    // or more: "BREW 3.1.5" yields "3.1", while "Brew 3" does not match.
    static const QRegularExpression versionRegExp(
        QStringLiteral("brew[^\\d]{0,5}\\d{1,2}\\.{0,1}\\d{1,2}"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefixRegExp(QStringLiteral("brew[^\\d]{0,5}"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QString version = matchWithoutPrefix(versionRegExp, prefixRegExp, userAgent);
    if (!version.isEmpty())
        return version;
    return firstPieceValue(userAgent, deviceVersions(),
                           pieceFilterOf<&BrewMatcher::deviceVersions>());
}

const VersionTable& BrewMatcher::deviceVersions()
{
    // The constructor builds its pattern from this table too, so a new model changes which headers
    // are recognised as well as the version found.
    static const VersionTable table = [] {
        VersionTable t;
        // These models identify the system but tell no version.
        insertKeys(t, QString(),
                   {"C395", "M735", "F5151", "F3188", "Z431", "P6030", "P6020", "P5000", "P6010",
                    "VX10000"});
        insertKeys(t, QStringLiteral("3.1"), {"U960"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

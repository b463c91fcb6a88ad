/*
 * Recognises Windows CE by its name or a device model. One table serves both the match pattern and
 * the version lookup, so a new model takes part in both.
 */
#include "impl/windows_ce_matcher.h"

namespace user_agent_http_header_parser {

WindowsCEMatcher::WindowsCEMatcher()
    : OsMatcher(QStringLiteral("Windows CE"),
                alternationPattern(QStringLiteral("Win\\w*\\s*CE"), deviceVersions()))
{}

QString WindowsCEMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor systemVersion(QStringLiteral("Win\\w*\\s*CE"));
    return versionOrModelValue(systemVersion, userAgent, deviceVersions(),
                               pieceFilterOf<&WindowsCEMatcher::deviceVersions>());
}

const VersionTable& WindowsCEMatcher::deviceVersions()
{
    // A function-local static, so it is ready when a constructor asks for it.
    static const VersionTable table = [] {
        VersionTable t;
        insertKeys(t, QStringLiteral("6.0"), {"CV41C", "CV41W"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

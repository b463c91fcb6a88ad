/*
 * Recognises Windows Phone by name, device model or the text "ARM", and takes a version from the
 * name or the model table. "ARM" is added to the pattern alone, so it can identify the system but
 * supplies no version.
 */
#include "impl/windows_phone_matcher.h"

namespace user_agent_http_header_parser {

namespace {
QString windowsPhonePattern()
{
    QString pattern = alternationPattern(QStringLiteral("Win\\w*\\s*Phone"),
                                         WindowsPhoneMatcher::deviceVersions());
    // The new alternative goes before the last character, which has to be the bracket closing the
    // group: "(a|b)" becomes "(a|b|ARM)".
    pattern.insert(pattern.size() - 1, QStringLiteral("|ARM"));
    return pattern;
}
} // namespace

// The exclusions matter because "ARM" by itself is enough for a match.
WindowsPhoneMatcher::WindowsPhoneMatcher()
    : OsMatcher(QStringLiteral("Windows Phone"), windowsPhonePattern(),
                QStringLiteral("(crkey|netcast|hbbtv|nettv|sony|googletv|xbox)"), QString())
{}

QString WindowsPhoneMatcher::version(const QString& userAgent) const
{
    static const VersionExtractor systemVersion(QStringLiteral("Win\\w*\\s*Phone"));
    return versionOrModelValue(systemVersion, userAgent, deviceVersions(),
                               pieceFilterOf<&WindowsPhoneMatcher::deviceVersions>());
}

const VersionTable& WindowsPhoneMatcher::deviceVersions()
{
    static const VersionTable table = [] {
        VersionTable t;
        insertKeys(t, QStringLiteral("7.0"),
                   {"7545MBW", "FD400", "U772",  "Q552",  "X131e", "CF.31", "CF.53", "CF.H2",
                    "E6230",   "E6320", "E6430", "E6530", "M6700", "L421X", "S752",  "S762",
                    "8470w",   "8570p", "8570w", "8770w", "4340s", "4440s", "4441s", "4540s",
                    "6470b",   "6475b", "6570b", "E530",  "Q550"});
        insertKeys(t, QStringLiteral("8.0"), {"PM23300"});
        // Takes part in the pattern only.
        insertKeys(t, QString(), {"CF.19"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

/*
 * Recognises macOS and adds the release name to its version. version() tries the base class's
 * reading, then a looser one, and brings the result into the form of the table's keys before the
 * lookup. The exclusions keep out iOS devices, whose headers say "like Mac OS X".
 */
#include "impl/mac_osx_matcher.h"

namespace user_agent_http_header_parser {

MacOSXMatcher::MacOSXMatcher()
    : OsMatcher(QStringLiteral("macOS"), QStringLiteral("(OS\\s{0,1}X|Darwin)"),
                QStringLiteral("\\biOS|iPod|iPad|iPhone|like\\s+Mac\\s+OS\\s+X|\\s+Cr\\s*OS\\s+"),
                QString())
{
    m_releaseNames = {
        {QStringLiteral("10.0"), QStringLiteral("Cheetah")},
        {QStringLiteral("10.1"), QStringLiteral("Puma")},
        {QStringLiteral("10.2"), QStringLiteral("Jaguar")},
        {QStringLiteral("10.3"), QStringLiteral("Panther")},
        {QStringLiteral("10.4"), QStringLiteral("Tiger")},
        {QStringLiteral("10.5"), QStringLiteral("Leopard")},
        {QStringLiteral("10.6"), QStringLiteral("Snow Leopard")},
        {QStringLiteral("10.7"), QStringLiteral("Lion")},
        {QStringLiteral("10.8"), QStringLiteral("Mountain Lion")},
        {QStringLiteral("10.9"), QStringLiteral("Mavericks")},
        {QStringLiteral("10.10"), QStringLiteral("Yosemite")},
        {QStringLiteral("10.11"), QStringLiteral("El Capitan")},
        {QStringLiteral("10.12"), QStringLiteral("Sierra")},
        {QStringLiteral("10.13"), QStringLiteral("High Sierra")},
        {QStringLiteral("10.14"), QStringLiteral("Mojave")},
        {QStringLiteral("10.15"), QStringLiteral("Catalina")},
        {QStringLiteral("11"), QStringLiteral("Big Sur")},
        {QStringLiteral("12"), QStringLiteral("Monterey")},
    };
}

QString MacOSXMatcher::version(const QString& userAgent) const
{
    // Second attempt, for a number that follows "OS" and white space without the "X" of the main
    // pattern.
    static const VersionExtractor osVersion(QStringLiteral("OS\\s+"));
    QString version = OsMatcher::version(userAgent);
    if (version.isEmpty())
        version = osVersion.extract(userAgent);
    if (version.isEmpty())
        return QString();
    bool ok = false;
    int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    // A major that is no number counts as 0, takes neither branch below and leaves the version
    // text as it is.
    if (!ok)
        major = 0;
    // The table lists 10.x by major and minor but 11 and 12 by major alone. So "11.2" is cut to
    // "11" to find "Big Sur", while "10.15" goes through unchanged to "Catalina".
    if (major == 11 || major == 12)
        version = QString::number(major);
    else if (major >= 13)
        return QString();
    return withReleaseName(version, m_releaseNames);
}

} // namespace user_agent_http_header_parser

/*
 * Fills the result object and renders it as text for diagnosis. The long constructor always marks
 * the object as filled, whatever its strings hold, while default construction leaves it null. The
 * text form leaves out both icons and keeps their paths.
 */
#include "user_agent_info.h"

#include <prime/to_string_builder.h>

namespace user_agent_http_header_parser {

// Browser values come before those of the operating system. Neighbouring strings share a type, so
// swapped arguments still compile.
UserAgentInfo::UserAgentInfo(const QString& browserName, const QString& browserVersion,
                             const QString& browserText, const QString& browserIconPath,
                             const QImage& browserIcon, const QString& osName,
                             const QString& osVersion, const QString& osText,
                             const QString& osIconPath, const QImage& osIcon)
    : m_isNull(false)
    , m_browserName(browserName)
    , m_browserVersion(browserVersion)
    , m_browserText(browserText)
    , m_browserIconPath(browserIconPath)
    , m_browserIcon(browserIcon)
    , m_osName(osName)
    , m_osVersion(osVersion)
    , m_osText(osText)
    , m_osIconPath(osIconPath)
    , m_osIcon(osIcon)
{}

QString UserAgentInfo::toString() const
{
    // The labels are typed by hand: a renamed field must be renamed here too.
    ToStringBuilder builder(QStringLiteral("UserAgentInfo"));
    builder.addBool(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_browserName"), m_browserName);
    builder.add(QStringLiteral("m_browserVersion"), m_browserVersion);
    builder.add(QStringLiteral("m_browserText"), m_browserText);
    builder.add(QStringLiteral("m_browserIconPath"), m_browserIconPath);
    builder.add(QStringLiteral("m_osName"), m_osName);
    builder.add(QStringLiteral("m_osVersion"), m_osVersion);
    builder.add(QStringLiteral("m_osText"), m_osText);
    builder.add(QStringLiteral("m_osIconPath"), m_osIconPath);
    return builder.toString();
}

} // namespace user_agent_http_header_parser

/*
 * Recognises Debian by name and pairs the version in the header with the code name of that
 * release. The constructor fills the name table, and version() hands it to withReleaseName()
 * together with the base class's reading. A header that contains "mint" anywhere is turned away.
 */
#include "impl/debian_matcher.h"

namespace user_agent_http_header_parser {

DebianMatcher::DebianMatcher()
    : OsMatcher(QStringLiteral("Debian"), QStringLiteral("debian"), QStringLiteral("mint"),
                QString())
{
    // Keys carry a minor number even where it is 0, "10.0" and not "10". A new row should keep
    // that form, as the version text is looked up against these keys.
    m_releaseNames = {
        {QStringLiteral("1.1"), QStringLiteral("buzz")},
        {QStringLiteral("1.2"), QStringLiteral("rex")},
        {QStringLiteral("1.3"), QStringLiteral("bo")},
        {QStringLiteral("2.0"), QStringLiteral("hamm")},
        {QStringLiteral("2.1"), QStringLiteral("slink")},
        {QStringLiteral("2.2"), QStringLiteral("potato")},
        {QStringLiteral("3.0"), QStringLiteral("woody")},
        {QStringLiteral("3.1"), QStringLiteral("sarge")},
        {QStringLiteral("4.0"), QStringLiteral("etch")},
        {QStringLiteral("5.0"), QStringLiteral("lenny")},
        {QStringLiteral("6.0"), QStringLiteral("squeeze")},
        {QStringLiteral("7.0"), QStringLiteral("wheezy")},
        {QStringLiteral("8.0"), QStringLiteral("jessie")},
        {QStringLiteral("9.0"), QStringLiteral("stretch")},
        {QStringLiteral("10.0"), QStringLiteral("buster")},
        {QStringLiteral("11.0"), QStringLiteral("bullseye")},
        {QStringLiteral("12.0"), QStringLiteral("bookworm")},
        {QStringLiteral("13.0"), QStringLiteral("trixie")},
    };
}

QString DebianMatcher::version(const QString& userAgent) const
{
    return withReleaseName(OsMatcher::version(userAgent), m_releaseNames);
}

} // namespace user_agent_http_header_parser

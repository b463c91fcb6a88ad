/*
 * Ties each operating-system rule to its icon: both constructors derive the icon path from the
 * name, so renaming a rule means renaming its image.
 */
#include "impl/os_matcher.h"

namespace user_agent_http_header_parser {

OsMatcher::OsMatcher(const QString& name, const QString& pattern, const QString& excludePattern,
                     const QString& version)
    : Matcher(name, iconPathForName(name), pattern, excludePattern, version)
{}

// The null version has the number read from the header with the pattern.
OsMatcher::OsMatcher(const QString& name, const QString& pattern)
    : OsMatcher(name, pattern, QString(), QString())
{}

QString OsMatcher::iconPathForName(const QString& name)
{
    return iconPathFor(QStringLiteral("os-icons"), name);
}

QString iconPathFor(const QString& folder, const QString& name)
{
    // Changes a copy: "Windows 8.1" becomes ":/os-icons/windows-8-1.png".
    QString file = name;
    for (QChar& c : file) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('/'))
            c = QLatin1Char('-');
    }
    return QStringLiteral(":/") + folder + QLatin1Char('/') + file.toLower() +
           QStringLiteral(".png");
}

} // namespace user_agent_http_header_parser

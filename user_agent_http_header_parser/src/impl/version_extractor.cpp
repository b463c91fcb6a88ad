/*
 * Holds the shared rules for cutting a version out of a header. VersionExtractor matches prefix
 * and number together, deletes the prefix through matchWithoutPrefix and unifies the separators.
 * The other functions serve matchers that bring their own expressions or need a number to compare.
 */
#include "impl/version_extractor.h"

namespace user_agent_http_header_parser {

namespace {
// The number follows every alternative of the prefix, not only its last one
// ("netfront|nx" must read "NetFront/3.3").
QString grouped(const QString& prefixPattern)
{
    return QStringLiteral("(?:") + prefixPattern + QLatin1Char(')');
}
} // namespace

// m_valid must stay declared after both expressions, since members are initialised in order of
// declaration and it reads the two. The number stops after its second part: "120.0.6099" gives
// "120.0".
VersionExtractor::VersionExtractor(const QString& prefixPattern)
    : m_versionRegExp(grouped(prefixPattern) +
                          QStringLiteral("[^\\d]{0,4}\\d{1,3}[.\\s_,]\\d{1,2}"),
                      QRegularExpression::CaseInsensitiveOption)
    , m_prefixRegExp(grouped(prefixPattern) + QStringLiteral("[^\\d]{0,4}"),
                     QRegularExpression::CaseInsensitiveOption)
    // A pattern that does not compile yields no version, without a log line per use.
    , m_valid(m_versionRegExp.isValid() && m_prefixRegExp.isValid())
{}

QString VersionExtractor::extract(const QString& userAgent) const
{
    if (!m_valid)
        return QString();
    return normalizedSeparators(matchWithoutPrefix(m_versionRegExp, m_prefixRegExp, userAgent));
}

QString matchWithoutPrefix(const QRegularExpression& regExp, const QRegularExpression& removeRegExp,
                           const QString& text)
{
    const QRegularExpressionMatch match = regExp.match(text);
    if (!match.hasMatch())
        return QString();
    QString found = match.captured(0);
    // Deletes every match of the prefix, not just the leading one.
    found.remove(removeRegExp);
    return found;
}

QString normalizedSeparators(QString version)
{
    // A blank is also accepted as separator by VersionExtractor but is not changed here, so "5 1"
    // stays "5 1".
    if (!version.contains(QLatin1Char('_')) && !version.contains(QLatin1Char(',')))
        return version;
    version.replace(QLatin1Char('_'), QLatin1Char('.'));
    version.replace(QLatin1Char(','), QLatin1Char('.'));
    return version;
}

QString withMinor(const QString& version)
{
    if (version.isEmpty() || version.contains(QLatin1Char('.')))
        return version;
    return version + QStringLiteral(".0");
}

QString productToken(const QRegularExpression& regExp, const QRegularExpression& prefixRegExp,
                     const QString& userAgent)
{
    QString token = matchWithoutPrefix(regExp, prefixRegExp, userAgent);
    token.remove(QLatin1Char(';'));
    token.remove(QLatin1Char(')'));
    return token;
}

float versionNumber(const QString& version)
{
    bool ok = false;
    // The whole text must be one number: "5.1" gives 5.1, but "4.0.5" fails and gives 0.
    const float number = version.toFloat(&ok);
    return ok ? number : 0.0f;
}

} // namespace user_agent_http_header_parser

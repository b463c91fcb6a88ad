#include "impl/version_extractor.h"

namespace user_agent_http_header_parser {

VersionExtractor::VersionExtractor(const QString& prefixPattern)
    : m_versionRegExp(prefixPattern + QStringLiteral("[^\\d]{0,4}\\d{1,3}[.\\s_,]\\d{1,2}"),
                      QRegularExpression::CaseInsensitiveOption)
    , m_prefixRegExp(prefixPattern + QStringLiteral("[^\\d]{0,4}"),
                     QRegularExpression::CaseInsensitiveOption)
{}

QString VersionExtractor::extract(const QString& userAgent) const
{
    return normalizedSeparators(matchWithoutPrefix(m_versionRegExp, m_prefixRegExp, userAgent));
}

QString matchWithoutPrefix(const QRegularExpression& regExp, const QRegularExpression& removeRegExp,
                           const QString& text)
{
    // An invalid expression would log on every use; it simply finds nothing.
    if (!regExp.isValid() || !removeRegExp.isValid())
        return QString();
    const QRegularExpressionMatch match = regExp.match(text);
    if (!match.hasMatch())
        return QString();
    QString found = match.captured(0);
    found.remove(removeRegExp);
    return found;
}

QString normalizedSeparators(QString version)
{
    version.replace(QLatin1Char('_'), QLatin1Char('.'));
    version.replace(QLatin1Char(','), QLatin1Char('.'));
    return version;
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
    const float number = version.toFloat(&ok);
    return ok ? number : 0.0f;
}

} // namespace user_agent_http_header_parser

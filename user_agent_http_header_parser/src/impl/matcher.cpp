/*
 * Implements the rule that the browser and system matchers build on. The constructor compiles the
 * patterns and prepares the version extractor, the literals and the icon, so that later calls just
 * read them. A search asks mayMatch() first, then matches(), and version() is for a header that
 * was accepted.
 */
#include "impl/matcher.h"

#include "impl/icon_context.h"
#include "impl/required_literals.h"

namespace user_agent_http_header_parser {

Matcher::Matcher(const QString& name, const QString& iconPath, const QString& pattern,
                 const QString& excludePattern, const QString& version)
    : m_isNull(false)
    , m_name(name)
    , m_iconPath(iconPath)
    , m_regExp(pattern, matchPatternOptions)
    , m_version(version)
{
    if (!excludePattern.isNull())
        m_excludeRegExp = QRegularExpression(excludePattern, matchPatternOptions);
    // Checked once here: an invalid expression would log on every use.
    m_regExpValid = m_regExp.isValid();
    // An empty exclusion pattern would be found in every header and so reject them all; it counts
    // as no exclusion.
    m_excludeRegExpValid = !m_excludeRegExp.pattern().isEmpty() && m_excludeRegExp.isValid();
    m_versionExtractor.emplace(pattern);
    m_requiredLiterals = requiredLiterals(pattern);
    // If nothing has used the icon context before, this call creates it and thereby fixes the
    // scale of all icons.
    m_icon = IconContext::instance().loadIcon(iconPath);
}

Matcher::~Matcher() = default;

QString Matcher::version(const QString& userAgent) const
{
    // Null and empty differ here: an empty fixed version is returned as it is, and nothing is
    // extracted.
    if (!m_version.isNull())
        return m_version;
    return extractedVersion(userAgent);
}

bool Matcher::matches(const QString& userAgent) const
{
    // The empty pattern of a null matcher would match everything.
    if (m_isNull)
        return false;
    if (!m_regExpValid || !found(m_regExp, userAgent))
        return false;
    return !m_excludeRegExpValid || !found(m_excludeRegExp, userAgent);
}

QString Matcher::extractVersion(const QString& pattern, const QString& userAgent)
{
    return VersionExtractor(pattern).extract(userAgent);
}

// Looks at the main pattern's literals alone, not at the exclusion, so true still needs matches()
// to confirm it.
bool Matcher::mayMatch(const LowerCaseText& userAgent) const
{
    return containsAnyLiteral(userAgent, m_requiredLiterals);
}

QString Matcher::extractedVersion(const QString& userAgent) const
{
    // A default-constructed matcher has no extractor.
    if (!m_versionExtractor)
        return QString();
    return m_versionExtractor->extract(userAgent);
}

bool found(const QRegularExpression& regExp, const QString& text)
{
    return regExp.match(text).hasMatch();
}

} // namespace user_agent_http_header_parser

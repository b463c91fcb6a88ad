#pragma once

#include "impl/required_literals.h"
#include "impl/version_extractor.h"

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace user_agent_http_header_parser {

// One rule of the User-Agent parser: a display name with its icon, a pattern
// that must be found, an optional pattern that must not be, and a version that
// is either fixed or read from the header. A default-constructed matcher is
// null and stands for a failed search. Read-only after construction.
class Matcher
{
public:
    Matcher() = default;
    // A null `excludePattern` means no exclusion. A null `version` means the
    // version is extracted with `pattern`; an empty one means there is none.
    Matcher(const QString& name, const QString& iconPath, const QString& pattern,
            const QString& excludePattern, const QString& version);
    virtual ~Matcher();
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    virtual QString version(const QString& userAgent) const;
    virtual bool matches(const QString& userAgent) const;

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    const QImage& icon() const { return m_icon; }
    const QString& iconPath() const { return m_iconPath; }
    QString pattern() const { return m_regExp.pattern(); }

    static QString extractVersion(const QString& pattern, const QString& userAgent);

    // A cheap test before matches(): false only when the pattern cannot be
    // found in the header.
    bool mayMatch(const LowerCaseText& userAgent) const;

protected:
    // The default rule with this matcher's own pattern, compiled once.
    QString extractedVersion(const QString& userAgent) const;

private:
    bool m_isNull = true;
    QString m_name;
    QImage m_icon;
    QString m_iconPath;
    QRegularExpression m_regExp;
    QRegularExpression m_excludeRegExp;
    bool m_regExpValid = false;
    bool m_excludeRegExpValid = false;
    QString m_version;
    std::optional<VersionExtractor> m_versionExtractor;
    QStringList m_requiredLiterals;
};

// True when `regExp`, one of the program's own valid expressions, is found
// anywhere in `text`.
bool found(const QRegularExpression& regExp, const QString& text);

// Options of every match and exclusion pattern.
constexpr QRegularExpression::PatternOptions matchPatternOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

} // namespace user_agent_http_header_parser

#pragma once

#include <QRegularExpression>
#include <QString>

namespace user_agent_http_header_parser {

// The default version rule: a number of one to three digits, a separator and
// one or two digits, found within four non-digits after a prefix pattern (after
// any of its alternatives).
// Both expressions are compiled once here and only read afterwards.
class VersionExtractor
{
public:
    explicit VersionExtractor(const QString& prefixPattern);

    QString extract(const QString& userAgent) const;

private:
    QRegularExpression m_versionRegExp;
    QRegularExpression m_prefixRegExp;
    bool m_valid = false;
};

// The first match of `regExp` in `text` with every match of `removeRegExp`
// deleted from it; empty when there is no match. Both must be valid.
QString matchWithoutPrefix(const QRegularExpression& regExp, const QRegularExpression& removeRegExp,
                           const QString& text);

// Turns "_" and "," separators into ".".
QString normalizedSeparators(QString version);

// A bare major ("4") as "4.0"; an empty or dotted version unchanged.
QString withMinor(const QString& version);

// A console's model after its name: the match without the prefix, ";" and ")".
QString productToken(const QRegularExpression& regExp, const QRegularExpression& prefixRegExp,
                     const QString& userAgent);

// The version read as a number; 0 when it is none (as "5 1" or "").
float versionNumber(const QString& version);

} // namespace user_agent_http_header_parser

/*
 * Recognises Linux Mint by the word "mint" and reports its version together with the release name.
 * The constructor fills the table of names once; version() then reads the number from each header
 * and hands it to withReleaseName() with that table.
 */
#include "impl/mint_matcher.h"

namespace user_agent_http_header_parser {

MintMatcher::MintMatcher()
    : OsMatcher(QStringLiteral("Mint"), QStringLiteral("mint"))
{
    const char* const rows[][2] = {
        {"2.0", "Barbara"},  {"2.1", "Bea"},     {"2.2", "Bianca"},  {"3.0", "Cassandra"},
        {"3.1", "Celena"},   {"4.0", "Daryna"},  {"5.0", "Elyssa"},  {"6.0", "Felicia"},
        {"7.0", "Gloria"},   {"8.0", "Helena"},  {"9.0", "Isadora"}, {"10.0", "Julia"},
        {"11.0", "Katya"},   {"12.0", "Lisa"},   {"13.0", "Maya"},   {"14.0", "Nadia"},
        {"15.0", "Olivia"},  {"16.0", "Petra"},  {"17.0", "Qiana"},  {"17.1", "Rebecca"},
        {"17.2", "Rafaela"}, {"17.3", "Rosa"},   {"18", "Sarah"},    {"18.1", "Serena"},
        {"18.2", "Sonya"},   {"18.3", "Sylvia"}, {"19.0", "Tara"},   {"19.1", "Tessa"},
        {"19.2", "Tina"},    {"19.3", "Tricia"}, {"20.0", "Ulyana"}, {"20.1", "Ulyssa"},
        {"20.2", "Uma"},
    };
    for (const auto& row : rows)
        m_releaseNames.insert(QString::fromLatin1(row[0]), QString::fromLatin1(row[1]));
}

QString MintMatcher::version(const QString& userAgent) const
{
    // Up to five non-digits may part the word from its number, and a single minor digit is kept:
    // "Mint/17.3" captures "17" and ".3".
    static const QRegularExpression versionRegExp(
        QStringLiteral("mint[^\\d]{0,5}(\\d{1,2})(\\.\\d)?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = versionRegExp.match(userAgent);
    if (!match.hasMatch())
        return withReleaseName(QString(), m_releaseNames);
    const QString minor = match.captured(2);
    // A bare major gets ".0", so "Mint/9" becomes "9.0", the table's spelling for Isadora.
    const QString version = match.captured(1) + (minor.isEmpty() ? QStringLiteral(".0") : minor);
    return withReleaseName(version, m_releaseNames);
}

} // namespace user_agent_http_header_parser

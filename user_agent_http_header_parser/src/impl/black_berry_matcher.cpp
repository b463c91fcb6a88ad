/*
 * Recognises BlackBerry phones and the PlayBook, unless the header also names Android, and finds
 * the version in two steps. A version that the default rule can read is returned at once.
 * Otherwise the model number after the name is looked up in a table that the constructor fills.
 */
#include "impl/black_berry_matcher.h"

namespace user_agent_http_header_parser {

BlackBerryMatcher::BlackBerryMatcher()
    : OsMatcher(QStringLiteral("BlackBerry"), QStringLiteral("(blackberry|playbook)"),
                QStringLiteral("Android"), QString())
{
    insertKeys(m_osVersions, QStringLiteral("4.1"), {"7100i", "7290"});
    insertKeys(m_osVersions, QStringLiteral("4.2"), {"7130e", "8700", "8700r"});
    insertKeys(m_osVersions, QStringLiteral("4.5"),
               {"8700g", "8703e", "8100", "8110", "8120", "8130", "8300", "8310", "8320", "8800",
                "8820", "8830"});
    insertKeys(m_osVersions, QStringLiteral("4.6"), {"8220", "8230"});
    insertKeys(m_osVersions, QStringLiteral("5.0"),
               {"8330", "8350i", "8900", "9000", "9630", "9650", "9700", "9100", "9300", "8520",
                "8530", "9500", "9530", "9550", "9330"});
    insertKeys(m_osVersions, QStringLiteral("6.0"), {"9670", "9780", "9800"});
    insertKeys(m_osVersions, QStringLiteral("7.0"),
               {"9380", "9350", "9360", "9370", "9620", "9790", "9810", "9850", "9860", "9900",
                "9930", "9380"});
    insertKeys(m_osVersions, QStringLiteral("7.1"), {"9220", "9320"});
}

QString BlackBerryMatcher::version(const QString& userAgent) const
{
    const QString version = OsMatcher::version(userAgent);
    if (!version.isEmpty())
        return version;
    // The run of non-digits ends at the first digit, so the first number after the name has to
    // begin with four digits. "BlackBerry9800" leaves "9800", for which the table holds "6.0".
    static const QRegularExpression modelRegExp(QStringLiteral("BlackBerry[^\\d]*\\d\\d\\d\\d"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefixRegExp(QStringLiteral("BlackBerry[^\\d]*"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QString model = matchWithoutPrefix(modelRegExp, prefixRegExp, userAgent);
    // An unlisted model, or no model at all, gives an empty version.
    return m_osVersions.value(model);
}

} // namespace user_agent_http_header_parser

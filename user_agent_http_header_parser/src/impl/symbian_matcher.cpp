/*
 * Recognises Symbian and Series 40/60 headers and takes the version from the system word, or else
 * from a known phone model.
 */
#include "impl/symbian_matcher.h"

namespace user_agent_http_header_parser {

SymbianMatcher::SymbianMatcher()
    : OsMatcher(QStringLiteral("Symbian"),
                QStringLiteral("(SymbOS|SymbianOS|Symbian|Series\\s*60|Series\\s*40|S60|S40)"))
{}

QString SymbianMatcher::version(const QString& userAgent) const
{
    static const QRegularExpression systemVersion(
        QStringLiteral("(SymbOS|SymbianOS|Symbian)[^\\d]{0,1}(\\d{1,2}(\\.\\d{1,2})?)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = systemVersion.match(userAgent);
    // Group 1 is the system word and group 2 the whole number: "SymbianOS/9.4" gives "9.4".
    if (match.hasMatch())
        return match.captured(2);
    // A header with only "Series60" and "Nokia5230" gets "9.4" from the model table.
    return firstPieceValue(userAgent, deviceVersions(),
                           pieceFilterOf<&SymbianMatcher::deviceVersions>());
}

const VersionTable& SymbianMatcher::deviceVersions()
{
    static const VersionTable table = [] {
        VersionTable t;
        insertKeys(t, QStringLiteral("9.4"), {"NokiaC6", "Nokia5230", "Nokia5233", "nokia5530c"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

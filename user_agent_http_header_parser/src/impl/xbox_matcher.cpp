/*
 * Recognises the console and reports its model as the version, with a default for headers that
 * name none.
 */
#include "impl/xbox_matcher.h"

namespace user_agent_http_header_parser {

XboxMatcher::XboxMatcher()
    : OsMatcher(QStringLiteral("Xbox"), QStringLiteral("xbox"))
{}

QString XboxMatcher::version(const QString& userAgent) const
{
    // A blank and at least one more character must follow: "Xbox One" fits, a bare "Xbox)" does
    // not.
    static const QRegularExpression model(QStringLiteral("xbox\\s[\\s\\.\\w]+([;)\\s\\d\\.]+\\d)?"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("xbox\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!found(model, userAgent))
        return QStringLiteral("360");
    return productToken(model, prefix, userAgent);
}

} // namespace user_agent_http_header_parser

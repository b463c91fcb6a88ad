/*
 * Recognises Nintendo consoles and reports the model name in place of a version number.
 */
#include "impl/nintendo_matcher.h"

namespace user_agent_http_header_parser {

NintendoMatcher::NintendoMatcher()
    : OsMatcher(QStringLiteral("Nintendo"), QStringLiteral("nintendo|nitro"))
{}

QString NintendoMatcher::version(const QString& userAgent) const
{
    static const QRegularExpression model(QStringLiteral("nintendo\\s[\\.\\w]+"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("nintendo\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The word after "Nintendo" wins over the "nitro" test below: "Nintendo 3DS" gives "3DS". One
    // white-space character must part them, so "Nintendo/3DS" finds no model.
    const QString version = productToken(model, prefix, userAgent);
    if (!version.isEmpty())
        return version;
    // The DS browser calls itself "Nitro".
    if (userAgent.contains(QLatin1String("nitro"), Qt::CaseInsensitive))
        return QStringLiteral("DS");
    return QString();
}

} // namespace user_agent_http_header_parser

/*
 * Catches simple telephones by a few platform words and a long list of model fragments, joined
 * into one pattern when the rule is constructed. matches() then turns down whatever names a
 * smartphone system, and the version is left null.
 */
#include "impl/mobile_matcher.h"

namespace user_agent_http_header_parser {

// deviceModels() is static, so it can be called here before the base class exists. Joined with
// "|", the pattern reads "...|VRE|A340|GR700|..."; the "|" after "VRE" is what separates the first
// model from the fixed words.
MobileMatcher::MobileMatcher()
    : OsMatcher(QStringLiteral("Mobile Device"), QStringLiteral("j2me|Java|SpreadTrum|MTK|VRE|") +
                                                     deviceModels().join(QLatin1Char('|')))
{}

QString MobileMatcher::version(const QString&) const
{
    return QString();
}

bool MobileMatcher::matches(const QString& userAgent) const
{
    static const QRegularExpression smartPhoneRegExp(QStringLiteral("symbian|symb|android"),
                                                     matchPatternOptions);
    // A model fragment may also occur in an Android or Symbian header, so a hit on the pattern
    // alone is not enough. "symb" already covers "symbian".
    return OsMatcher::matches(userAgent) && !found(smartPhoneRegExp, userAgent);
}

// Entries go into the pattern unescaped: "Nokia6700\w{0,1}" also takes one further word character,
// as in "Nokia6700c". An empty entry would add an empty alternative, which matches any header.
const QStringList& MobileMatcher::deviceModels()
{
    // Fragments of a regular expression, some with syntax of their own.
    static const QStringList models = {
        QStringLiteral("A340"),
        QStringLiteral("GR700"),
        QStringLiteral("GS290"),
        QStringLiteral("GT550"),
        QStringLiteral("GU295"),
        QStringLiteral("GW370"),
        QStringLiteral("G6609"),
        QStringLiteral("G7300"),
        QStringLiteral("C3262"),
        QStringLiteral("C3312"),
        QStringLiteral("E2252"),
        QStringLiteral("S5222"),
        QStringLiteral("A777"),
        QStringLiteral("A797"),
        QStringLiteral("A817"),
        QStringLiteral("A847"),
        QStringLiteral("A897"),
        QStringLiteral("A927"),
        QStringLiteral("M6868N"),
        QStringLiteral("M5885"),
        QStringLiteral("M6800"),
        QStringLiteral("M6900"),
        QStringLiteral("810i"),
        QStringLiteral("Nokia2690"),
        QStringLiteral("Nokia300"),
        QStringLiteral("Nokia302"),
        QStringLiteral("Nokia311"),
        QStringLiteral("Nokia5230"),
        QStringLiteral("Nokia5330\\w{0,1}"),
        QStringLiteral("nokia5530\\w{0,1}"),
        QStringLiteral("Nokia6260\\w{0,1}"),
        QStringLiteral("Nokia6303\\w{0,1}classic"),
        QStringLiteral("Nokia6350"),
        QStringLiteral("Nokia6700\\w{0,1}"),
        QStringLiteral("Nokia7230"),
        QStringLiteral("NokiaC\\w{0,1}"),
        QStringLiteral("NokiaX\\w{0,1}"),
        QStringLiteral("C790"),
        QStringLiteral("P7000"),
        QStringLiteral("PantechP2000"),
        QStringLiteral("PantechP2020"),
        QStringLiteral("PantechP7040"),
        QStringLiteral("PantechP9020"),
        QStringLiteral("A667"),
        QStringLiteral("A597"),
        QStringLiteral("A687"),
        QStringLiteral("A767"),
        QStringLiteral("SonyEricssonW710\\w{0,1}"),
        QStringLiteral("Z221"),
        QStringLiteral("Z331"),
        QStringLiteral("F160"),
        QStringLiteral("MOT-A45"),
        QStringLiteral("MOTOQA1"),
        QStringLiteral("Nokia3710fold"),
    };
    return models;
}

} // namespace user_agent_http_header_parser

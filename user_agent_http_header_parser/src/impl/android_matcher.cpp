/*
 * Recognises Android and works out its version, with the release name where one is known.
 * versionOf draws on three sources: a number read next to the name, the handset table, and a bare
 * major number, which replaces the table's answer. The result goes through releaseName, and a
 * version without a name there is shortened instead. The handset table also feeds the matching
 * pattern, so a header that names just a listed handset can be both recognised and versioned.
 */
#include "impl/android_matcher.h"

#include <array>
#include <utility>

namespace user_agent_http_header_parser {

AndroidMatcher::AndroidMatcher()
    : OsMatcher(QStringLiteral("Android"),
                alternationPattern(QStringLiteral("android"), deviceVersions()),
                QStringLiteral("\\stv|gtv|ouya"), QString())
{}

// Some Windows Phone headers also name Android, so the word "Windows" anywhere in the header rules
// the match out.
bool AndroidMatcher::matches(const QString& userAgent) const
{
    return OsMatcher::matches(userAgent) &&
           !userAgent.contains(QLatin1String("Windows"), Qt::CaseInsensitive);
}

QString AndroidMatcher::version(const QString& userAgent) const
{
    return versionOf(userAgent);
}

QString AndroidMatcher::versionOf(const QString& userAgent)
{
    static const VersionExtractor androidVersion(QStringLiteral("android"));
    static const QRegularExpression majorRegExp(QStringLiteral("android\\s(\\d{1,2})"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString version = androidVersion.extract(userAgent);
    if (version.isEmpty()) {
        // With "MB860" in the header and no readable number, the table gives "2.2", which ends up
        // as "2.2 Froyo".
        version = firstPieceValue(userAgent, deviceVersions(),
                                  pieceFilterOf<&AndroidMatcher::deviceVersions>());
        // A bare major ("Android 9;") outranks what the device table says.
        const QRegularExpressionMatch major = majorRegExp.match(userAgent);
        if (major.hasMatch())
            version = major.captured(1) + QStringLiteral(".0");
        if (version.isEmpty())
            return QString();
    }
    // The ".0" added to a bare major lets it meet the prefixes in releaseName: "Android 9;"
    // becomes "9.0" and is returned as "9.0 Pie".
    const QString name = releaseName(version);
    if (!name.isEmpty())
        return version + QLatin1Char(' ') + name;
    // A version without a release name loses its last two characters, so the "10.0" made from
    // "Android 10;" becomes "10". The lower bound of zero matters because left() returns the whole
    // string for a negative length.
    return version.left(qMax<qsizetype>(0, version.size() - 2));
}

QString AndroidMatcher::releaseName(const QString& version)
{
    static const std::array<std::pair<const char*, const char*>, 18> releases = {{
        {"1.0", "Apple Pie"},
        {"1.1", "Banana Bread"},
        {"1.5", "Cupcake"},
        {"1.6", "Donut"},
        {"2.0", "Eclair"},
        {"2.1", "Eclair"},
        {"2.2", "Froyo"},
        {"2.3", "Gingerbread"},
        {"3.", "Honeycomb"},
        {"4.0", "Ice Cream Sandwich"},
        {"4.1", "Jelly Bean"},
        {"4.2", "Jelly Bean"},
        {"4.4", "Kit Kat"},
        {"5.", "Lollipop"},
        {"6.", "Marshmallow"},
        {"7.", "Nougat"},
        {"8.", "Oreo"},
        {"9.", "Pie"},
    }};
    // No prefix is the start of another, so at most one row fits. The dots keep longer major
    // numbers apart: "10.0" begins with neither "1.0" nor "1.1" and gets no name.
    for (const auto& [prefix, name] : releases) {
        if (version.startsWith(QLatin1String(prefix), Qt::CaseSensitive))
            return QString::fromLatin1(name);
    }
    return QString();
}

const VersionTable& AndroidMatcher::deviceVersions()
{
    // Built on first use and then shared by the constructor's pattern and the lookup in versionOf.
    // Values are written as major and minor because releaseName compares prefixes such as "2.2".
    static const VersionTable table = [] {
        VersionTable t;
        insertKeys(t, QStringLiteral("1.5"), {"MB300"});
        insertKeys(t, QStringLiteral("1.6"), {"A3232", "X10a"});
        insertKeys(t, QStringLiteral("2.1"), {"i897", "MB520", "MB511", "MB508"});
        insertKeys(t, QStringLiteral("2.2"),
                   {"P504",  "P925",  "VS910",   "US760", "P999",  "P506",  "P505",  "LW690",
                    "VM670", "VS660", "PD98120", "A6363", "A3333", "A6366", "A6380", "ADR6325",
                    "P8000", "i857",  "i997",    "i987",  "MB860", "U8800", "ASD1"});
        insertKeys(t, QStringLiteral("2.3"),
                   {"L75C",    "AS695", "LS696",   "LS840", "MS695",    "VS920",    "LG855",
                    "MS840",   "L55C",  "AS680",   "AS855", "LGC800DG", "LGC800VL", "LGE739BK",
                    "C729",    "VM701", "MS910",   "VS700", "LS855",    "PH06130",  "A8181",
                    "ADR6300", "A9292", "ADR6400", "U8665", "P9070",    "P9060",    "i827",
                    "i577",    "i717",  "i847",    "i927",  "i777",     "i727",     "i900",
                    "LT28at",  "R800",  "MB865",   "U8652", "Z990"});
        insertKeys(t, QStringLiteral("3.0"), {"A501", "M02M", "M01M", "V03B", "PRD09TW"});
        insertKeys(t, QStringLiteral("3.1"), {"PG09410"});
        insertKeys(t, QStringLiteral("3.2"), {"S7-312u", "P4100", "i957", "AT105"});
        insertKeys(t, QStringLiteral("4.0"),
                   {"MS870",   "LW770",   "LS860",   "LS970", "P769",  "E970",  "LG730",
                    "P870",    "VS930",   "US730",   "VS950", "MS770", "VS840", "P930",
                    "PM36100", "PJ83100", "PH39100", "S510e", "P9090", "P8010", "i437",
                    "i547",    "i747",    "LT30at",  "MB886", "TF101", "SL101"});
        insertKeys(t, QStringLiteral("4.1"), {"63100", "i317"});
        insertKeys(t, QStringLiteral("4.2"), {"LGE960"});
        return t;
    }();
    return table;
}

} // namespace user_agent_http_header_parser

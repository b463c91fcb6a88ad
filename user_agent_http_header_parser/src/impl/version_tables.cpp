#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

void insertKeys(VersionTable& table, const QString& value, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        table.insert(QString::fromUtf8(key), value);
}

QString alternationPattern(const QString& stem, const VersionTable& table)
{
    QString pattern = QLatin1Char('(') + stem;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        pattern += QLatin1Char('|') + it.key();
    return pattern + QLatin1Char(')');
}

QString firstPieceValue(const QString& userAgent, const VersionTable& table)
{
    const qsizetype size = userAgent.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && userAgent.at(i).isLetterOrNumber())
            continue;
        if (i > start) {
            const QString value = table.value(userAgent.mid(start, i - start));
            if (!value.isEmpty())
                return value;
        }
        start = i + 1;
    }
    return QString();
}

QString versionOrModelValue(const VersionExtractor& systemVersion, const QString& userAgent,
                            const VersionTable& table)
{
    const QString version = systemVersion.extract(userAgent);
    return version.isEmpty() ? firstPieceValue(userAgent, table) : version;
}

QString withReleaseName(const QString& version, const VersionTable& releaseNames)
{
    const QString name = releaseNames.value(version);
    if (name.isEmpty())
        return version;
    return version + QStringLiteral(" \"") + name + QLatin1Char('"');
}

} // namespace user_agent_http_header_parser

/*
 * Looks up versions by the device models and release numbers that headers name. firstPieceValue
 * cuts a header into pieces, lets PieceFilter discard those that cannot be keys, and only then
 * asks the hash table. The filter must be built from the keys of the same table, or it would drop
 * valid pieces.
 */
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
    // QHash has no fixed order, so the order of the alternatives must not matter to the pattern.
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        pattern += QLatin1Char('|') + it.key();
    return pattern + QLatin1Char(')');
}

PieceFilter::PieceFilter(const QStringList& keys)
{
    for (const QString& key : keys) {
        if (key.isEmpty())
            continue;
        // Zero means that no key has been entered yet.
        m_shortest = m_shortest ? qMin(m_shortest, key.size()) : key.size();
        m_longest = qMax(m_longest, key.size());
        m_ends.set(endsKey(key));
    }
}

bool PieceFilter::mayBeKey(QStringView piece) const
{
    if (piece.isEmpty())
        return false;
    // Letters of other scripts may change length or fold onto ASCII in a
    // caseless comparison: such pieces always pass.
    for (const QChar c : piece) {
        if (c.unicode() > 0x7f)
            return true;
    }
    // With the keys "NokiaC6" and "Nokia5230", "NokiaC7" is refused for its last character.
    // "Nokia5000" passes, and the table then finds nothing.
    return piece.size() >= m_shortest && piece.size() <= m_longest && m_ends.test(endsKey(piece));
}

int PieceFilter::endsKey(QStringView asciiText)
{
    // The mask keeps the index inside m_ends even for a key that begins or ends beyond ASCII. The
    // text must not be empty, which both callers check.
    const auto lower = [](QChar c) { return int(c.toLower().unicode()) & 0x7f; };
    return lower(asciiText.front()) * 128 + lower(asciiText.back());
}

QString firstPieceValue(const QString& userAgent, const VersionTable& table,
                        const PieceFilter& filter)
{
    const qsizetype size = userAgent.size();
    qsizetype start = 0;
    // Runs one step past the end so that the last piece is closed too. "Nokia5230/20.0" gives
    // "Nokia5230", "20" and "0".
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && userAgent.at(i).isLetterOrNumber())
            continue;
        if (filter.mayBeKey(QStringView(userAgent).mid(start, i - start))) {
            // A string is built only for a piece that passed the filter; the lookup itself is
            // exact, letter case included.
            const QString value = table.value(userAgent.mid(start, i - start));
            if (!value.isEmpty())
                return value;
        }
        start = i + 1;
    }
    return QString();
}

QString versionOrModelValue(const VersionExtractor& systemVersion, const QString& userAgent,
                            const VersionTable& table, const PieceFilter& filter)
{
    const QString version = systemVersion.extract(userAgent);
    return version.isEmpty() ? firstPieceValue(userAgent, table, filter) : version;
}

QString withReleaseName(const QString& version, const VersionTable& releaseNames)
{
    const QString name = releaseNames.value(version);
    if (name.isEmpty())
        return version;
    return version + QStringLiteral(" \"") + name + QLatin1Char('"');
}

} // namespace user_agent_http_header_parser

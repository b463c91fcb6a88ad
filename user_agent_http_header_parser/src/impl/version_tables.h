#pragma once

#include "impl/version_extractor.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <bitset>
#include <initializer_list>

namespace user_agent_http_header_parser {

using VersionTable = QHash<QString, QString>;

// Enters every key with the same value; a key entered again keeps the last value.
void insertKeys(VersionTable& table, const QString& value, std::initializer_list<const char*> keys);

// "(" + stem, then "|" and each key of `table` as written (unescaped), then ")".
QString alternationPattern(const QString& stem, const VersionTable& table);

// A quick test that a piece of a header is surely none of some keys: their
// lengths and first and last characters, compared without regard to case.
// Hashing every piece of a header would cost more than the rest of a parse.
class PieceFilter
{
public:
    explicit PieceFilter(const QStringList& keys);

    bool mayBeKey(QStringView piece) const;

private:
    static int endsKey(QStringView asciiText);

    qsizetype m_shortest = 0;
    qsizetype m_longest = 0;
    std::bitset<128 * 128> m_ends;
};

// The filter of a process-wide device table, built once beside it.
template <const VersionTable& (*table)()>
const PieceFilter& pieceFilterOf()
{
    static const PieceFilter filter(table().keys());
    return filter;
}

// The first non-empty value that a piece of the header has in `table`, whose
// keys `filter` was made from. The header is cut at every character that is
// not a letter or digit, so pieces are never keys with "-" or "." in them.
QString firstPieceValue(const QString& userAgent, const VersionTable& table,
                        const PieceFilter& filter);

// The version after the system's name, else the value of the first model of
// `table` that the header names.
QString versionOrModelValue(const VersionExtractor& systemVersion, const QString& userAgent,
                            const VersionTable& table, const PieceFilter& filter);

// `version` followed by the quoted release name when the table knows it.
QString withReleaseName(const QString& version, const VersionTable& releaseNames);

} // namespace user_agent_http_header_parser

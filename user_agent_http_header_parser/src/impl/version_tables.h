#pragma once

#include "impl/version_extractor.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace user_agent_http_header_parser {

using VersionTable = QHash<QString, QString>;

// Enters every key with the same value; a key entered again keeps the last value.
void insertKeys(VersionTable& table, const QString& value, std::initializer_list<const char*> keys);

// "(" + stem, then "|" and each key of `table` as written (unescaped), then ")".
QString alternationPattern(const QString& stem, const VersionTable& table);

// The first non-empty value that a piece of the header has in `table`. The
// header is cut at every character that is not a letter or digit, so pieces
// are never keys with "-" or "." in them.
QString firstPieceValue(const QString& userAgent, const VersionTable& table);

// The version after the system's name, else the value of the first model of
// `table` that the header names.
QString versionOrModelValue(const VersionExtractor& systemVersion, const QString& userAgent,
                            const VersionTable& table);

// `version` followed by the quoted release name when the table knows it.
QString withReleaseName(const QString& version, const VersionTable& releaseNames);

} // namespace user_agent_http_header_parser

#pragma once

#include <QString>
#include <QStringList>

namespace referrer_http_header_parser {

// A Referer header longer than this is cut before parsing: request headers
// are limited to about that size anyway, and every row's pattern runs over it.
constexpr int maxReferrerLength = 8192;

// Lower-case host and path of an "http://" or "https://" referrer that carries a
// query or a fragment; empty otherwise.
QString matchKey(const QString& referrer);
// The host as QUrl parses it tolerantly, fully decoded.
QString hostOf(const QString& referrer);
// The raw phrase: the value of the first query key, in key order, that has a
// non-empty value, lower-cased. The referrer is percent-decoded before it is split.
QString extractSearchPhrase(const QStringList& queryKeys, const QString& referrer);
// "%" and two hexadecimal digits become that byte, read as UTF-8; other "%" stay.
QString percentDecoded(const QString& text);

} // namespace referrer_http_header_parser

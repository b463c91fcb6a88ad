#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Static string helpers: parsers with explicit success, a small CSV dialect,
// character-set trimming, edit distance and the 31-multiplier hash codes.
class StringUtil
{
public:
    // Each parser writes `out` only on success.
    static bool parseUInt16(const QString& text, quint16& out, int base = 10);
    static bool parseInt32(const QString& text, int& out, int base = 10);
    static bool parseInt32(QStringView text, int& out, int base = 10);
    static bool parseInt64(const QString& text, qint64& out, int base = 10);
    static bool parseFloat(const QString& text, float& out);
    static bool parseDouble(const QString& text, double& out);

    static bool parseCsvLine(const QString& line, QStringList& out);
    static QString toCsvLine(const QStringList& fields);
    static bool parseNumberList(const QString& line, QList<qint64>& out, int base = 10);
    static QString joinNumbers(const QList<qint64>& numbers, int base = 10);

    static bool containsAnyChar(const QString& text, const QString& chars);
    static QString trimLeftChars(const QString& text, const QString& chars);
    static QString trimRightChars(const QString& text, const QString& chars);
    static QString trimChars(const QString& text, const QString& chars);
    static QStringList splitLines(const QString& text);
    static QString reversed(const QString& text);
    static QString unescapeHtml(const QString& text);
    // Every surrogate that is not half of a pair becomes U+FFFD; the length and
    // the places of all other units stay. Regular expressions find nothing in
    // text with a broken pair, so outside text is mended before it is searched.
    static QString withValidUtf16(QString text);
    // The text itself when at most `maxLength` UTF-16 units long, else its
    // first units (never half a surrogate pair) followed by "...".
    static QString cut(const QString& text, qsizetype maxLength);

    static int levenshteinDistance(const QString& a, const QString& b);
    // The chat server's unit checksum: h = h * 31 + u over UTF-16 units, modulo 2^32.
    static int hashCode(const QString& text);
    static qint64 int64HashCode(const QString& text);

    static QString fullClassNameFromFullMethodName(const QString& fullMethodName);
    static QString shortClassNameFromFullMethodName(const QString& fullMethodName);
};

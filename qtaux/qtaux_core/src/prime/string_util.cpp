/*
 * Converts text to and from numbers, CSV lines and hash codes, and trims, splits and compares it,
 * keeping no state between calls. The 32-bit and 64-bit integer parsers try a quick reader for
 * plain base-10 digits first and hand whatever it declines to Qt, so both paths have to agree on
 * every value. Number lists are read by the CSV reader followed by the 64-bit parser, and fail
 * when either does. Results are built in locals and assigned last, which is what leaves the
 * caller's variable alone on failure.
 */
#include "prime/string_util.h"

#include <QDebug>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A "-" and at most 18 decimal digits, read directly; anything else (a "+",
// blanks, longer numbers) is left to Qt's reader, which copies the text first.
// Nearly every number from the chat server is of the plain form.
std::optional<qint64> plainDecimal(QStringView text)
{
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    const QStringView digits = negative ? text.mid(1) : text;
    // Eighteen nines are still below 2^63 - 1, about 9.22e18, so neither the loop nor the negation
    // can overflow. An empty text or a lone "-" has no digits and is declined here too.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
    }
    return negative ? -value : value;
}

} // namespace

bool StringUtil::parseUInt16(const QString& text, quint16& out, int base)
{
    bool ok = false;
    const quint16 value = text.toUShort(&ok, base);
    if (ok)
        out = value;
    return ok;
}

bool StringUtil::parseInt32(const QString& text, int& out, int base)
{
    return parseInt32(QStringView(text), out, base);
}

bool StringUtil::parseInt32(QStringView text, int& out, int base)
{
    if (base == 10) {
        const std::optional<qint64> plain = plainDecimal(text);
        // The quick reader covers more than an int holds: 3000000000 reads there but fails this
        // check, then goes on to toInt, which reports the overflow as a failure.
        if (plain && *plain >= std::numeric_limits<int>::min() &&
            *plain <= std::numeric_limits<int>::max()) {
            out = int(*plain);
            return true;
        }
    }
    bool ok = false;
    const int value = text.toInt(&ok, base);
    if (ok)
        out = value;
    return ok;
}

bool StringUtil::parseInt64(const QString& text, qint64& out, int base)
{
    if (base == 10) {
        // No range check is needed here, since 18 digits fit a qint64. Longer numbers, up to 19
        // digits, are left to toLongLong, which detects overflow.
        if (const std::optional<qint64> plain = plainDecimal(text)) {
            out = *plain;
            return true;
        }
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, base);
    if (ok)
        out = value;
    return ok;
}

bool StringUtil::parseFloat(const QString& text, float& out)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (ok)
        out = value;
    return ok;
}

bool StringUtil::parseDouble(const QString& text, double& out)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        out = value;
    return ok;
}

// Walks the line once, with two flags for the state of the current field. Blanks before a field
// are dropped, but those after its first character are kept, so " a b,c" gives "a b" and "c". Text
// after a closing quote, or a quote inside an unquoted field, makes the whole line fail.
bool StringUtil::parseCsvLine(const QString& line, QStringList& out)
{
    QStringList fields;
    QString field;
    // True once the field has a non-blank character or an opening quote; it decides whether a
    // blank belongs to the field and whether a quote may still open one.
    bool begun = false;
    bool quoted = false;
    const qsizetype n = line.size();

    auto finishField = [&] {
        fields.append(field);
        field.clear();
        begun = false;
        quoted = false;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field.append(c);
                continue;
            }
            // A quote inside a quoted field is judged by the next non-blank character: another
            // quote stands for one literal quote, a comma closes the field, and the end of the
            // line ends the last field.
            qsizetype j = i + 1;
            while (j < n && line.at(j).isSpace())
                ++j;
            if (j == n)
                break;
            if (line.at(j) == QLatin1Char('"')) {
                field.append(QLatin1Char('"'));
                // Moving i to j consumes the character looked at, so the loop does not read the
                // second quote or the comma again.
                i = j;
            } else if (line.at(j) == QLatin1Char(',')) {
                finishField();
                i = j;
            } else {
                return false;
            }
        } else if (c.isSpace()) {
            if (begun)
                field.append(c);
        } else if (c == QLatin1Char(',')) {
            finishField();
        } else if (c == QLatin1Char('"')) {
            if (begun)
                return false;
            begun = true;
            quoted = true;
        } else {
            begun = true;
            field.append(c);
        }
    }
    // The last field has no comma after it, so it is added here. "a," gives "a" and an empty
    // field, while an empty line gives an empty list rather than one empty field.
    if (!fields.isEmpty() || !field.isEmpty())
        fields.append(field);
    out = fields;
    return true;
}

QString StringUtil::toCsvLine(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) {
        // Blanks at either end need quotes because parseCsvLine would drop the leading ones. The
        // test looks at the field before its quotes are doubled: say "hi" is written as "say
        // ""hi""".
        const bool needsQuotes = field.trimmed().size() < field.size() ||
                                 containsAnyChar(field, QStringLiteral(",\"\r\n"));
        QString text = field;
        text.replace(QLatin1Char('"'), QLatin1String("\"\""));
        if (needsQuotes)
            text = QLatin1Char('"') + text + QLatin1Char('"');
        written.append(text);
    }
    return written.join(QLatin1Char(','));
}

// An empty line gives an empty list and succeeds. An empty field is not a number, so "1,,2" and
// "1," both fail.
bool StringUtil::parseNumberList(const QString& line, QList<qint64>& out, int base)
{
    QStringList fields;
    if (!parseCsvLine(line, fields))
        return false;
    QList<qint64> numbers;
    numbers.reserve(fields.size());
    for (const QString& field : fields) {
        qint64 number = 0;
        if (!parseInt64(field, number, base))
            return false;
        numbers.append(number);
    }
    out = numbers;
    return true;
}

QString StringUtil::joinNumbers(const QList<qint64>& numbers, int base)
{
    if (numbers.isEmpty())
        return QString();
    // std::to_chars requires a base from 2 to 36, so any other base is replaced before the loop.
    if (base < 2 || base > 36) {
        qWarning() << "StringUtil::joinNumbers: invalid base" << base;
        base = 10;
    }
    // Written in place: a room's message lists run to thousands of numbers.
    QString joined;
    // Eight units per number is only an estimate; the string still grows when the numbers are
    // longer.
    joined.reserve(numbers.size() * 8);
    // Sized for the longest case, the smallest qint64 in base 2: a sign and 64 digits make 65
    // characters, which is 63 + 2. The conversion therefore cannot run out of room, and its error
    // code is not looked at.
    char digits[std::numeric_limits<qint64>::digits + 2];
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            joined += QLatin1Char(',');
        const std::to_chars_result written =
            std::to_chars(digits, digits + sizeof digits, numbers.at(i), base);
        joined += QLatin1String(digits, written.ptr - digits);
    }
    return joined;
}

bool StringUtil::containsAnyChar(const QString& text, const QString& chars)
{
    for (QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// The characters form a set, not a prefix: trimming "xxyab" with "yx" moves start to 3 and leaves
// "ab".
QString StringUtil::trimLeftChars(const QString& text, const QString& chars)
{
    qsizetype start = 0;
    while (start < text.size() && chars.contains(text.at(start)))
        ++start;
    return text.mid(start);
}

QString StringUtil::trimRightChars(const QString& text, const QString& chars)
{
    qsizetype end = text.size();
    while (end > 0 && chars.contains(text.at(end - 1)))
        --end;
    return text.left(end);
}

QString StringUtil::trimChars(const QString& text, const QString& chars)
{
    return trimRightChars(trimLeftChars(text, chars), chars);
}

QStringList StringUtil::splitLines(const QString& text)
{
    QString normalized = text;
    // The pair has to go before the single "\r"; the other way round, "\r\n" would turn into two
    // breaks and add an empty line.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalized.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QString StringUtil::reversed(const QString& text)
{
    QString result = text;
    std::reverse(result.begin(), result.end());
    return result;
}

QString StringUtil::withValidUtf16(QString text)
{
    if (text.isValidUtf16())
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A whole pair is stepped over, so its low half is not taken for a stray one. With high,
        // high, low, the first unit is replaced and the other two stay as a pair.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString StringUtil::cut(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // The dots come on top of maxLength, so a cut text can be three units longer than it. With
    // maxLength 5 and a high surrogate as the fifth unit, four units are kept.
    qsizetype length = maxLength;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QLatin1String("...");
}

// Only these five spellings are replaced, in this letter case; other entities stay as they are.
QString StringUtil::unescapeHtml(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    result.replace(QLatin1String("&quot;"), QLatin1String("\""));
    result.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return result;
}

// Counts the insertions, deletions, replacements and swaps of neighbours, in UTF-16 units and with
// letter case counting. Rows stand for prefixes of b and columns for prefixes of a, so memory
// grows with a alone.
int StringUtil::levenshteinDistance(const QString& a, const QString& b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (n == 0)
        return int(m);
    if (m == 0)
        return int(n);

    // Optimal string alignment: three rows, the one before the previous serves transpositions.
    std::vector<int> buffer(3 * size_t(n + 1));
    int* pp = buffer.data();
    int* p = pp + (n + 1);
    int* c = p + (n + 1);
    // The row for an empty prefix of b: removing the first j units of a costs j.
    for (qsizetype j = 0; j <= n; ++j)
        p[j] = int(j);

    for (qsizetype i = 0; i < m; ++i) {
        c[0] = int(i + 1);
        for (qsizetype j = 0; j < n; ++j) {
            const int cost = a.at(j) == b.at(i) ? 0 : 1;
            // The three choices are to match or replace, to insert b's unit, and to delete a's
            // unit.
            c[j + 1] = std::min(p[j] + cost, std::min(p[j + 1], c[j]) + 1);
            // Two swapped neighbours cost one step from two rows back: "ab" to "ba" takes pp[0] +
            // 1 = 1, where the line above gives 2.
            if (i > 0 && j > 0 && a.at(j) == b.at(i - 1) && b.at(i) == a.at(j - 1))
                c[j + 1] = std::min(c[j + 1], pp[j - 1] + cost);
        }
        // The three rows rotate without copying; c gets the oldest one, which the next pass
        // overwrites. After the last turn p is the finished row, hence p[n] below.
        int* oldPp = pp;
        pp = p;
        p = c;
        c = oldPp;
    }
    return p[n];
}

namespace {

// h = h * 31 + u over the UTF-16 units, modulo 2^N. Four units per step give the same
// value (h * 31^4 + u0 * 31^3 + u1 * 31^2 + u2 * 31 + u3), and the units' terms need not
// wait for h, so the checksum of every chat-server unit costs less.
template <typename H>
H hash31(const QString& text)
{
    // H is unsigned in both uses, so the products wrap modulo 2^N; a signed type would overflow
    // with undefined results.
    constexpr H p1 = 31;
    constexpr H p2 = p1 * p1;
    constexpr H p3 = p2 * p1;
    constexpr H p4 = p3 * p1;
    const QChar* u = text.constData();
    const qsizetype n = text.size();
    H h = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        h = h * p4 + H(u[i].unicode()) * p3 + H(u[i + 1].unicode()) * p2 +
            H(u[i + 2].unicode()) * p1 + H(u[i + 3].unicode());
    }
    // Takes the zero to three units left over. For "ab" it does all the work: 97 * 31 + 98 = 3105.
    for (; i < n; ++i)
        h = h * p1 + H(u[i].unicode());
    return h;
}

} // namespace

int StringUtil::hashCode(const QString& text)
{
    return static_cast<int>(hash31<quint32>(text));
}

// Same formula modulo 2^64, so its low 32 bits equal those of hashCode for the same text.
qint64 StringUtil::int64HashCode(const QString& text)
{
    return static_cast<qint64>(hash31<quint64>(text));
}

namespace {

// Returns at least two parts, class and method, or an empty list after logging; the callers below
// rely on that when they index from the end. Empty parts are skipped, so a leading "::" does no
// harm.
QStringList methodNameParts(const QString& fullMethodName)
{
    if (fullMethodName.isEmpty()) {
        qCritical() << "fullMethodName is empty";
        return {};
    }
    const QStringList parts = fullMethodName.split(QLatin1String("::"), Qt::SkipEmptyParts);
    if (parts.size() < 2) {
        qCritical() << "Wrong fullMethodName:" << fullMethodName;
        return {};
    }
    return parts;
}

} // namespace

// Drops the method and joins the rest: "ns::C::run" gives "ns::C".
QString StringUtil::fullClassNameFromFullMethodName(const QString& fullMethodName)
{
    const QStringList parts = methodNameParts(fullMethodName);
    if (parts.isEmpty())
        return {};
    return parts.mid(0, parts.size() - 1).join(QLatin1String("::"));
}

// Takes the part just before the method: "ns::C::run" gives "C".
QString StringUtil::shortClassNameFromFullMethodName(const QString& fullMethodName)
{
    const QStringList parts = methodNameParts(fullMethodName);
    if (parts.isEmpty())
        return {};
    return parts.at(parts.size() - 2);
}

#include "impl/network_unit_string_encoder.h"

#include <QDebug>

#include <array>

namespace network_core_impl {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

constexpr bool isPlain(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           c == u'.';
}

// Per code unit below U+0080: the one character it is written as (itself, or
// "-" for a space), or 0 when it is escaped. One look-up instead of five
// comparisons for every character of every unit sent.
constexpr std::array<char16_t, 0x80> asciiWrittenAs = [] {
    std::array<char16_t, 0x80> table{};
    for (char16_t c = 0; c < 0x80; ++c)
        table[c] = c == u' ' ? u'-' : isPlain(c) ? c : 0;
    return table;
}();

qsizetype encodedLength(char16_t c)
{
    if (c < 0x80)
        return asciiWrittenAs[c] ? 1 : 3;
    return c < 0x100 ? 3 : 5;
}

} // namespace

QString NetworkUnitStringEncoder::encode(const QString& networkUnitString)
{
    QString result;
    appendEncoded(networkUnitString, result);
    return result;
}

void NetworkUnitStringEncoder::appendEncoded(QStringView networkUnitString, QString& out)
{
    // The length first, then the characters written in place: appending them
    // one by one cost more than the rest of sending a unit.
    const char16_t* const begin = networkUnitString.utf16();
    const char16_t* const end = begin + networkUnitString.size();
    qsizetype length = 0;
    for (const char16_t* in = begin; in != end; ++in)
        length += encodedLength(*in);
    const qsizetype start = out.size();
    out.resize(start + length);
    char16_t* to = reinterpret_cast<char16_t*>(out.data()) + start;
    for (const char16_t* in = begin; in != end; ++in) {
        const char16_t c = *in;
        const char16_t written = c < 0x80 ? asciiWrittenAs[c] : 0;
        if (written) {
            *to++ = written;
        } else if (c < 0x100) {
            *to++ = u'_';
            *to++ = char16_t(hexDigits[c >> 4]);
            *to++ = char16_t(hexDigits[c & 0xF]);
        } else {
            *to++ = u'*';
            *to++ = char16_t(hexDigits[c >> 12]);
            *to++ = char16_t(hexDigits[(c >> 8) & 0xF]);
            *to++ = char16_t(hexDigits[(c >> 4) & 0xF]);
            *to++ = char16_t(hexDigits[c & 0xF]);
        }
    }
}

bool NetworkUnitStringEncoder::decode(const QString& encoded, QString* decoded)
{
    return decode(QStringView(encoded), decoded);
}

bool NetworkUnitStringEncoder::decode(QStringView encoded, QString* decoded)
{
    const qsizetype n = encoded.size();
    const char16_t* in = encoded.utf16();
    QString result(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    qsizetype length = 0;
    bool ok = true;
    qsizetype moreMalformed = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        // Only an escape branches: letters and spaces alternate too often in
        // a text for a branch between them to be foreseen.
        if (c != u'_' && c != u'*') [[likely]] {
            out[length++] = c == u'-' ? u' ' : c;
            continue;
        }
        // An escape at the very end takes only the digits that are left.
        const qsizetype digitCount = qMin<qsizetype>(c == u'_' ? 2 : 4, n - i - 1);
        int value = 0;
        bool digitsOk = digitCount > 0;
        for (qsizetype k = 0; k < digitCount && digitsOk; ++k) {
            const int digit = hexValue(in[i + 1 + k]);
            digitsOk = digit >= 0;
            value = value * 16 + digit;
        }
        if (!digitsOk) {
            // The whole text is logged once: a line per escape would let a long
            // text of bad escapes write its square to the log.
            if (ok) {
                qCritical().noquote()
                    << "Error happen while Int64::ParseInt64(" +
                           encoded.mid(i + 1, digitCount).toString() + ", 16, &digit);"
                    << "str=" + encoded.toString();
            } else {
                ++moreMalformed;
            }
            ok = false;
            continue;
        }
        out[length++] = char16_t(value);
        i += digitCount;
    }
    if (moreMalformed > 0) {
        qCritical().noquote() << QString::number(moreMalformed) +
                                     " more malformed escapes in the same text.";
    }
    result.truncate(length);
    *decoded = std::move(result);
    return ok;
}

} // namespace network_core_impl

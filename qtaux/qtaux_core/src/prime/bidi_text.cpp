#include "prime/bidi_text.h"

namespace {

constexpr char16_t lre = 0x202A;
constexpr char16_t rle = 0x202B;
constexpr char16_t pdf = 0x202C;
constexpr char16_t lro = 0x202D;
constexpr char16_t rlo = 0x202E;
constexpr char16_t lri = 0x2066;
constexpr char16_t rli = 0x2067;
constexpr char16_t fsi = 0x2068;
constexpr char16_t pdi = 0x2069;

// Overrides force a direction on characters that have their own; an isolate
// of the same direction lets them keep it.
char16_t withoutOverride(char16_t c)
{
    switch (c) {
    case lre:
    case lro:
        return lri;
    case rle:
    case rlo:
        return rli;
    case pdf:
        return pdi;
    default:
        return c;
    }
}

// Where the bidirectional algorithm starts a new paragraph, which ends every
// isolate.
bool isParagraphSeparator(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85 ||
           c == 0x2029;
}

} // namespace

QString BidiText::isolated(const QString& text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QChar(fsi);
    int open = 0;
    for (const QChar character : text) {
        const char16_t c = withoutOverride(character.unicode());
        if (c == lri || c == rli || c == fsi) {
            ++open;
        } else if (c == pdi) {
            // Unmatched, it would close the isolate around the text.
            if (open == 0)
                continue;
            --open;
        } else if (isParagraphSeparator(c)) {
            result += QString(open + 1, QChar(pdi));
            open = 0;
            result += character;
            result += QChar(fsi);
            continue;
        }
        result += QChar(c);
    }
    result += QString(open + 1, QChar(pdi));
    return result;
}

QString BidiText::withoutOverrides(const QString& text)
{
    if (!hasOverrides(text))
        return text;
    QString result = text;
    for (QChar& character : result)
        character = QChar(withoutOverride(character.unicode()));
    return result;
}

bool BidiText::hasOverrides(const QString& text)
{
    for (const QChar character : text) {
        if (withoutOverride(character.unicode()) != character.unicode())
            return true;
    }
    return false;
}

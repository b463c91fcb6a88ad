/*
 * Writes each UTF-16 unit as a length digit followed by the base-36 digits of the unit plus a key
 * offset, then reverses the whole string; unscrambling reverses first and reads the groups from
 * the front. Both directions draw one offset per unit in the same order, so they must start from
 * the same seed.
 */
#include "misc/password_scrambler.h"

#include "prime/string_util.h"

#include <cstdlib>

namespace {

qint32 s_firstSeed = PasswordScrambler::defaultFirstSeed;

// One offset per UTF-16 unit from a 48-bit linear congruential generator,
// reseeded with its own last draw before every unit.
class KeyStream
{
public:
    explicit KeyStream(qint32 firstSeed)
        : m_seed(firstSeed)
    {}

    int next()
    {
        constexpr quint64 multiplier = 0x5DEECE66DULL;
        constexpr quint64 mask = (quint64(1) << 48) - 1;
        quint64 state = (quint64(qint64(m_seed)) ^ multiplier) & mask;
        state = (state * multiplier + 0xB) & mask;
        m_seed = qint32(quint32(state >> 16));
        // The remainder lies in -65535..65535, so abs cannot overflow.
        return std::abs(m_seed % 65536);
    }

private:
    qint32 m_seed;
};

} // namespace

QString PasswordScrambler::scramble(const QString& plain)
{
    return scramble(plain, s_firstSeed);
}

QString PasswordScrambler::unscramble(const QString& scrambled)
{
    return unscramble(scrambled, s_firstSeed);
}

QString PasswordScrambler::scramble(const QString& plain, qint32 firstSeed)
{
    KeyStream keys(firstSeed);
    QString pieces;
    pieces.reserve(plain.size() * 5);
    for (const QChar unit : plain) {
        // Unit 65 with offset 100 gives 165, or "4l"; the piece is "24l" and ends up reversed as
        // "l42". The largest sum, 131070, takes four digits, hence five units reserved per
        // character.
        const QString digits = QString::number(int(unit.unicode()) + keys.next(), 36);
        pieces += QString::number(digits.size(), 36) + digits;
    }
    return StringUtil::reversed(pieces);
}

// The seed is not checked: with another one, groups that parse yield different text, not an empty
// string.
QString PasswordScrambler::unscramble(const QString& scrambled, qint32 firstSeed)
{
    const QString pieces = StringUtil::reversed(scrambled);
    KeyStream keys(firstSeed);
    QString plain;
    qsizetype position = 0;
    while (position < pieces.size()) {
        int digitCount = 0;
        if (!StringUtil::parseInt32(pieces.mid(position, 1), digitCount, 36))
            return {};
        int value = 0;
        if (!StringUtil::parseInt32(pieces.mid(position + 1, digitCount), value, 36))
            return {};
        // 64-bit, since a malformed value may lie anywhere in the int range.
        plain += QChar(char16_t(quint64(qint64(value) - keys.next()) & 0xFFFF));
        position += qsizetype(digitCount) + 1;
    }
    return plain;
}

qint32 PasswordScrambler::firstSeed()
{
    return s_firstSeed;
}

void PasswordScrambler::setFirstSeed(qint32 firstSeed)
{
    s_firstSeed = firstSeed;
}

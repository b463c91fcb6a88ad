/*
 * Works out which plain texts a match of a regular expression must hold, and tests headers for
 * them. requiredLiterals walks the pattern with LiteralScanner, whose alternation and branch call
 * each other for nested groups and share one read position and one validity flag. Whatever the
 * scanner gives up on leaves an empty list, which containsAnyLiteral answers with true, so doubt
 * does not rule a header out. A header is turned into a LowerCaseText once and can then be tested
 * against many lists.
 */
#include "impl/required_literals.h"

#include <optional>

namespace user_agent_http_header_parser {

namespace {

// A bound on the work of one test; the device tables stay well below it.
constexpr qsizetype maxLiterals = 256;

// Reads one alternation (a whole pattern, or a group's inside) from `pos`
// up to an unmatched ")" or the end. Each alternative must yield a literal
// set for the alternation to have one.
class LiteralScanner
{
public:
    explicit LiteralScanner(const QString& pattern)
        : m_pattern(pattern)
    {}

    // Joins the sets of its alternatives: "nokia|lumia" gives both words. One alternative without
    // a set spoils the whole, since a match through it need not hold any text of the others.
    std::optional<QStringList> alternation()
    {
        QStringList all;
        bool complete = true;
        while (true) {
            // A failed branch does not end the loop, because a caller reading a group needs m_pos
            // to reach the closing parenthesis.
            const std::optional<QStringList> branch = this->branch();
            if (branch)
                all += *branch;
            else
                complete = false;
            if (atEnd() || peek() == QLatin1Char(')'))
                break;
            ++m_pos; // '|'
        }
        if (!complete || !m_valid)
            return std::nullopt;
        return all;
    }

    // A stray ")" ends the outermost alternation early, so a pattern with text left unread is
    // refused as well.
    bool valid() const { return m_valid && atEnd(); }

private:
    bool atEnd() const { return m_pos >= m_pattern.size(); }
    QChar peek() const { return m_pattern.at(m_pos); }

    static bool isPlainLiteral(QChar c)
    {
        return c.isLetterOrNumber() || QStringLiteral(" -/:;,_@=!'\"<>&%#~`").contains(c);
    }

    // Skips a quantifier after an atom; tells whether the atom may be absent.
    bool quantifierMakesOptional(bool* hadQuantifier)
    {
        *hadQuantifier = false;
        if (atEnd())
            return false;
        const QChar c = peek();
        if (c == QLatin1Char('?') || c == QLatin1Char('*')) {
            *hadQuantifier = true;
            ++m_pos;
            skipLazyOrPossessive();
            return true;
        }
        if (c == QLatin1Char('+')) {
            *hadQuantifier = true;
            ++m_pos;
            skipLazyOrPossessive();
            return false;
        }
        if (c == QLatin1Char('{')) {
            const qsizetype close = m_pattern.indexOf(QLatin1Char('}'), m_pos);
            if (close < 0) {
                m_valid = false;
                return true;
            }
            // The lower bound decides: "{0,2}" lets the atom be absent, "{1,3}" does not.
            const bool optional = m_pattern.at(m_pos + 1) == QLatin1Char('0');
            m_pos = close + 1;
            *hadQuantifier = true;
            skipLazyOrPossessive();
            return optional;
        }
        return false;
    }

    void skipLazyOrPossessive()
    {
        if (!atEnd() && (peek() == QLatin1Char('?') || peek() == QLatin1Char('+')))
            ++m_pos;
    }

    void skipClass()
    {
        ++m_pos; // '['
        if (!atEnd() && peek() == QLatin1Char('^'))
            ++m_pos;
        // A "]" directly after "[" or "[^" is a member of the class, not its end.
        if (!atEnd() && peek() == QLatin1Char(']'))
            ++m_pos;
        while (!atEnd() && peek() != QLatin1Char(']')) {
            // The backslash is skipped together with its character, so "\]" does not close the
            // class.
            if (peek() == QLatin1Char('\\'))
                ++m_pos;
            ++m_pos;
        }
        if (atEnd())
            m_valid = false;
        else
            ++m_pos;
    }

    // The best literal set of one alternative: its longest required run of
    // plain characters, else the set of its first required group.
    std::optional<QStringList> branch()
    {
        QString run;
        QString longestRun;
        std::optional<QStringList> groupSet;
        const auto endRun = [&] {
            // Of runs of equal length the earlier one stays.
            if (run.size() > longestRun.size())
                longestRun = run;
            run.clear();
        };
        while (!atEnd() && peek() != QLatin1Char('|') && peek() != QLatin1Char(')')) {
            const QChar c = peek();
            if (c == QLatin1Char('(')) {
                endRun();
                ++m_pos;
                if (!atEnd() && peek() == QLatin1Char('?')) {
                    // Options, look-arounds and the like: no guess.
                    m_valid = false;
                    return std::nullopt;
                }
                std::optional<QStringList> inner = alternation();
                if (atEnd()) {
                    m_valid = false;
                    return std::nullopt;
                }
                ++m_pos; // ')'
                bool quantified = false;
                // An optional group may be missing from a match and proves nothing. Of the
                // required groups, the first that has a set is kept.
                if (!quantifierMakesOptional(&quantified) && inner && !groupSet)
                    groupSet = inner;
                continue;
            }
            std::optional<QChar> literal;
            if (c == QLatin1Char('\\')) {
                if (m_pos + 1 >= m_pattern.size()) {
                    m_valid = false;
                    return std::nullopt;
                }
                const QChar escaped = m_pattern.at(m_pos + 1);
                m_pos += 2;
                // An escaped letter or digit, such as "\s" or "\d", is no plain character and ends
                // the run; "\." stands for the dot itself.
                if (!escaped.isLetterOrNumber())
                    literal = escaped;
            } else if (c == QLatin1Char('[')) {
                skipClass();
            } else {
                ++m_pos;
                if (isPlainLiteral(c))
                    literal = c;
            }
            bool quantified = false;
            const bool optional = quantifierMakesOptional(&quantified);
            if (!literal) {
                endRun();
                continue;
            }
            // In "colou?r" the "u" is left out and the run ends, so "colo" is recorded and "r"
            // starts a new run.
            if (!optional)
                run += literal->toLower();
            // A repeated character ends the run even when required: "ab+c" also matches "abbc", so
            // "ab" must not be joined to "c".
            if (quantified)
                endRun();
        }
        endRun();
        if (!longestRun.isEmpty())
            return QStringList{longestRun};
        return groupSet;
    }

    // Held by reference, so the pattern must outlive the scanner.
    const QString& m_pattern;
    qsizetype m_pos = 0;
    bool m_valid = true;
};

} // namespace

QStringList requiredLiterals(const QString& pattern)
{
    LiteralScanner scanner(pattern);
    const std::optional<QStringList> literals = scanner.alternation();
    if (!literals || !scanner.valid() || literals->isEmpty() || literals->size() > maxLiterals)
        return {};
    for (const QString& literal : *literals) {
        // For a literal beyond ASCII asciiLowerCase returns a null string, which differs from it,
        // and the whole pattern is given up. The bit tables of LowerCaseText cover ASCII only.
        if (literal.isEmpty() || asciiLowerCase(literal) != literal)
            return {};
    }
    QStringList unique = *literals;
    unique.removeDuplicates();
    return unique;
}

QString asciiLowerCase(const QString& text)
{
    QString lower(text.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 0x7f)
            return QString();
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return lower;
}

LowerCaseText::LowerCaseText(const QString& text)
    : m_text(asciiLowerCase(text))
{
    char16_t previous = 0;
    for (const QChar c : std::as_const(m_text)) {
        const char16_t u = c.unicode();
        // m_text is null or pure ASCII, so u stays below 128 and the pair index below 128 * 128;
        // std::bitset::set throws for an index out of range.
        m_chars.set(u);
        if (previous)
            m_pairs.set(previous * charCount + u);
        previous = u;
    }
}

// The literal must be lower-case ASCII, as requiredLiterals returns it, because std::bitset::test
// throws beyond its size. For a text that is not known no bits are set, so isKnown has to be asked
// first.
bool LowerCaseText::contains(const QString& lowerLiteral) const
{
    const qsizetype size = lowerLiteral.size();
    if (size == 1)
        return m_chars.test(lowerLiteral.at(0).unicode());
    for (qsizetype i = 1; i < size; ++i) {
        if (!m_pairs.test(lowerLiteral.at(i - 1).unicode() * charCount +
                          lowerLiteral.at(i).unicode()))
            return false;
    }
    // Two characters are settled by their pair. A longer literal still needs the search: "abxbc"
    // holds both pairs of "abc" but not "abc" itself.
    return size == 2 || m_text.contains(lowerLiteral);
}

bool containsAnyLiteral(const LowerCaseText& text, const QStringList& literals)
{
    if (literals.isEmpty() || !text.isKnown())
        return true;
    for (const QString& literal : literals) {
        if (text.contains(literal))
            return true;
    }
    return false;
}

} // namespace user_agent_http_header_parser

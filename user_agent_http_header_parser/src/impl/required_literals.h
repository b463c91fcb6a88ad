#pragma once

#include <QString>
#include <QStringList>

#include <bitset>

namespace user_agent_http_header_parser {

// Texts of which every match of a case-insensitive `pattern` contains at least
// one (in lower case), so a header holding none of them cannot match and its
// regular expression need not run. Empty when the pattern gives no such set,
// or a set too large to be worth testing; then the expression always runs.
QStringList requiredLiterals(const QString& pattern);

// `text` in lower case, or a null string when it holds anything but ASCII:
// caseless matching folds a few other characters onto ASCII letters.
QString asciiLowerCase(const QString& text);

// A header in lower case with the pairs of adjacent characters it holds, so
// that most literals are ruled out by a bit test instead of a text search.
class LowerCaseText
{
public:
    explicit LowerCaseText(const QString& text);

    // False when the text is not plain ASCII: nothing may then be ruled out.
    bool isKnown() const { return !m_text.isNull(); }
    bool contains(const QString& lowerLiteral) const;

private:
    static constexpr int charCount = 128;
    QString m_text;
    std::bitset<charCount> m_chars;
    std::bitset<charCount * charCount> m_pairs;
};

// True unless `literals` is non-empty and `text` is known to contain none of them.
bool containsAnyLiteral(const LowerCaseText& text, const QStringList& literals);

} // namespace user_agent_http_header_parser

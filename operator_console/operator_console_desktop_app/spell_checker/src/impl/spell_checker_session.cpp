/*
 * Judges words and offers corrections under one fixed copy of the settings. The constructor turns
 * the chosen languages into dictionary parameters, and each lookup passes them to the shared pool
 * to get the dictionary itself. A word goes through the ignored and user words, then the rules
 * switched on in the settings, and reaches the dictionaries only if none of those settled it.
 * Corrections are sought only for words that fail this check, and the lists of all languages are
 * merged into one.
 */
#include "impl/spell_checker_session.h"

#include "impl/dictionary.h"
#include "prime/string_util.h"

#include <QChar>

#include <algorithm>

namespace spell_checker_impl {

namespace {

const int kMaxSuggestionDistance = 3;

bool isDecimalDigit(QChar unit)
{
    // Only units above 0x7F need the Unicode category. A surrogate half has a category of its own,
    // so characters outside the 16-bit range count neither as digits nor as cased letters here or
    // in the two tests below.
    return (unit >= u'0' && unit <= u'9') ||
           (unit.unicode() > 0x7F && unit.category() == QChar::Number_DecimalDigit);
}

bool isUpperCaseLetter(QChar unit)
{
    return (unit >= u'A' && unit <= u'Z') ||
           (unit.unicode() > 0x7F && unit.category() == QChar::Letter_Uppercase);
}

bool isLowerCaseLetter(QChar unit)
{
    return (unit >= u'a' && unit <= u'z') ||
           (unit.unicode() > 0x7F && unit.category() == QChar::Letter_Lowercase);
}

bool isArabicLetter(QChar unit)
{
    const char16_t u = unit.unicode();
    // Whole ranges are taken, so digits and marks inside them count too, such as U+0660.
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) ||
           (u >= 0x08A0 && u <= 0x08FF) || (u >= 0xFB50 && u <= 0xFDFF) ||
           (u >= 0xFE70 && u <= 0xFEFF);
}

// Small letters (and apostrophes) twice or more, and another letter that is
// not the first: iPhone, McDonald.
bool isMixedCase(const QString& word)
{
    int lower = 0;
    int other = 0;
    // Needs a word that is not empty. Units are compared with the first by value, not by position:
    // McDonald gives lower 6 and other 1 (the D) and passes, while MoMa gives lower 2 and other 0
    // and does not.
    const QChar first = word.at(0);
    for (const QChar unit : word) {
        if (isLowerCaseLetter(unit) || unit == u'\'')
            ++lower;
        else if (unit != first)
            ++other;
    }
    return lower >= 2 && other >= 1;
}

// No small letter, and no Arabic letter, which has no case.
bool isAllCaps(const QString& word)
{
    return std::none_of(word.begin(), word.end(),
                        [](QChar unit) { return isLowerCaseLetter(unit) || isArabicLetter(unit); });
}

} // namespace

SpellCheckerSession::SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent,
                                         DictionaryPool* pool, const QString& dictionariesDir)
    : QObject(parent)
    , m_config(config)
    , m_pool(pool)
{
    // The hash serves as a set and its values are not read. This entry makes a lone hyphen
    // correct.
    m_ignoredWords.insert(QStringLiteral("-"), 0);
    // The order of the folders found, not that of the settings, becomes the dictionary order,
    // which later decides ties between equally near suggestions. A chosen language without a
    // folder is left out.
    for (const DictionaryInfo& info : findDictionaries(dictionariesDir)) {
        if (!m_config.m_dictionaries.contains(info.name))
            continue;
        DictionaryParams params(info);
        params.caseSensitive = m_config.m_bCaseSensitive;
        // Hunspell dictionaries keep the values that DictionaryParams gave these four options;
        // case sensitivity above applies to both kinds.
        if (params.type != DictionaryType::Hunspell) {
            params.suggestPhonetic = m_config.m_bSuggestPhonetic;
            params.splitContractedWords = m_config.m_bSplitContractedWords;
            params.splitWords = m_config.m_bSplitWords;
            params.suggestSplitWords = m_config.m_bSuggestSplitWords;
        }
        m_dictionaries.append(params);
    }
    connect(m_pool, &DictionaryPool::changed, this, &SpellCheckerSession::configured);
}

SpellCheckerSession::~SpellCheckerSession()
{
    // The pool must outlive the session. The relay to configured() still stands here, because the
    // QObject part is destroyed after this body.
    m_pool->clear();
}

bool SpellCheckerSession::isWordCorrect(const QString& word) const
{
    // Exact matches, case included, win over every rule below. The empty word has to leave here,
    // since later tests read its first letter.
    if (word.isEmpty() || m_ignoredWords.contains(word) || m_userDictionary.contains(word))
        return true;
    if (word == QLatin1String("'"))
        return true;
    bool isNumber = false;
    // Only the success flag matters. Digits too long for 64 bits are not taken as a number and go
    // on to the rules below.
    word.toULongLong(&isNumber, 10);
    if (isNumber)
        return true;
    if (m_config.m_bSplitHyphenatedWords) {
        // For mother-in-law, "mother" and "in" are judged by this same method, which goes one
        // level deep as parts hold no hyphen. Passing does not accept the word: the whole of it
        // still goes through the tests below.
        const QStringList parts = word.split(QLatin1Char('-'));
        // Only words of two hyphens or more: their first two parts must pass.
        if (parts.size() >= 3 && (!isWordCorrect(parts.at(0)) || !isWordCorrect(parts.at(1))))
            return false;
    }
    if (m_config.m_bIgnoreMixedDigits && std::any_of(word.begin(), word.end(), isDecimalDigit))
        return true;
    if (m_config.m_bIgnoreCappedWord && isUpperCaseLetter(word.at(0)))
        return true;
    if (m_config.m_bIgnoreMixedCase && isMixedCase(word))
        return true;
    if (m_config.m_bIgnoreAllCapsWord && isAllCaps(word))
        return true;
    if (!m_config.m_bStripPossessives)
        return isInDictionaries(word);
    // The ending is dropped before the only lookup, with no second try for the full form: "dog's"
    // is looked up as "dog", and "dogs'" below as "dogs".
    if (word.endsWith(QLatin1String("'s")))
        return isInDictionaries(word.chopped(2));
    if (word.endsWith(QLatin1Char('\'')))
        return isInDictionaries(word.chopped(1));
    return isInDictionaries(word);
}

QStringList SpellCheckerSession::suggestions(const QString& word) const
{
    if (isWordCorrect(word))
        return {};
    QString stem = word;
    if (m_config.m_bStripPossessives) {
        if (stem.endsWith(QLatin1Char('\'')))
            stem.chop(1);
        if (stem.endsWith(QLatin1String("'s")))
            stem.chop(2);
    }
    QList<QStringList> lists;
    for (const DictionaryParams& params : m_dictionaries)
        lists.append(m_pool->dictionary(params)->suggest(stem));
    // Distances are measured from the word as typed, not from the stem, so a stripped ending uses
    // up part of the allowed edits.
    QStringList merged =
        mergeSuggestions(word, lists, m_config.m_maxSuggestCount, kMaxSuggestionDistance);
    // Runs after the cut to the maximum count, so a word offered by two languages keeps its first
    // place and the list can end up shorter than the limit.
    merged.removeDuplicates();
    return merged;
}

void SpellCheckerSession::ignoreWord(const QString& word)
{
    m_ignoredWords.insert(word, 0);
}

QStringList SpellCheckerSession::mergeSuggestions(const QString& word,
                                                  const QList<QStringList>& lists, int maxCount,
                                                  int maxDistance)
{
    // For "wrd" with the lists (ward, weird) and (word, wordy) the distances are 1, 2, 1, 2; a
    // maxCount of 3 gives ward, word, weird.
    QList<std::pair<int, QString>> kept;
    for (const QStringList& list : lists) {
        for (const QString& suggestion : list) {
            const int distance = StringUtil::levenshteinDistance(word, suggestion);
            if (maxDistance < 0 || distance <= maxDistance)
                kept.append({distance, suggestion});
        }
    }
    // The sort must be stable to keep equally near suggestions in dictionary order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList merged;
    for (qsizetype i = 0; i < kept.size() && i < maxCount; ++i)
        merged.append(kept.at(i).second);
    return merged;
}

bool SpellCheckerSession::isInDictionaries(const QString& word) const
{
    // Stops at the first dictionary that accepts the word. With no language chosen the answer is
    // false, so words that reach this point count as misspelled.
    return std::any_of(
        m_dictionaries.begin(), m_dictionaries.end(),
        [&](const DictionaryParams& params) { return m_pool->dictionary(params)->check(word); });
}

} // namespace spell_checker_impl

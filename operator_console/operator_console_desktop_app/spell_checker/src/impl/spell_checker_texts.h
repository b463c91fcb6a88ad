/*
 * Gives access to the page's captions through static methods, so no object is needed. The language
 * is chosen at each call, so a caption already set on a control has to be fetched again after the
 * language changes. Each name needs one entry in the source file, or its callers fail to link.
 */
#pragma once

#include <QString>

namespace spell_checker_impl {

// The texts of the spelling options page, in the current display language.
class SpellCheckerTexts
{
public:
    static const QString& caseSensitive();
    static const QString& checkRepeatedWords();
    static const QString& chooseLanguages();
    static const QString& disableInstantSpellingCheck();
    static const QString& generalOptions();
    static const QString& ignoreCapitalizedWords();
    static const QString& ignoreMixedCase();
    static const QString& ignoreMixedDigits();
    static const QString& ignoreUpperCaseWords();
    static const QString& languageDependentOptions();
    static const QString& languages();
    // The text brings its own colon, with the spacing its language wants, so callers add none.
    static const QString& maxWordsInSuggestionList();
    static const QString& reset();
    static const QString& spelling();
    static const QString& splitContractedWords();
    static const QString& splitHyphenatedWords();
    static const QString& splitWords();
    static const QString& stripPossessives();
    static const QString& suggestOptions();
    static const QString& suggestPhonetic();
    static const QString& suggestSplitWords();
};

} // namespace spell_checker_impl

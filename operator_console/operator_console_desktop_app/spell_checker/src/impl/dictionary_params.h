#pragma once

#include "impl/dictionary_info.h"

namespace spell_checker_impl {

// What a dictionary is built from, and the key of the dictionary pool: the
// folder scan's DictionaryInfo plus the profile's engine flags.
class DictionaryParams : public DictionaryInfo
{
public:
    DictionaryParams() = default;
    explicit DictionaryParams(const DictionaryInfo& info);

    bool caseSensitive = true;
    // Only the closed engine reads these four. Hunspell dictionaries ignore
    // them in equality and hash, so one Hunspell dictionary serves every
    // combination and changing them reloads none.
    bool suggestPhonetic = false;
    bool splitContractedWords = false;
    bool splitWords = false;
    bool suggestSplitWords = false;

    DictionaryInfo info() const { return *this; }
    // Whether the four closed-engine flags count for this dictionary.
    bool hasEngineOnlyFlags() const { return type != DictionaryType::Hunspell; }

    friend bool operator==(const DictionaryParams& a, const DictionaryParams& b);
};

size_t qHash(const DictionaryParams& params, size_t seed = 0);

} // namespace spell_checker_impl

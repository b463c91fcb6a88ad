/*
 * Builds the equality and hash of the dictionary pool's key on one shared view of the flags, which
 * reads the four engine flags as false for a Hunspell dictionary. Equal keys therefore hash alike,
 * as QHash requires.
 */
#include "impl/dictionary_params.h"

#include <QHashFunctions>

#include <array>

namespace spell_checker_impl {

namespace {

std::array<bool, 4> engineOnlyFlags(const DictionaryParams& params)
{
    // Two Hunspell keys that differ only in splitWords both become four falses here and find the
    // same pool entry.
    if (!params.hasEngineOnlyFlags())
        return {false, false, false, false};
    return {params.suggestPhonetic, params.splitContractedWords, params.splitWords,
            params.suggestSplitWords};
}

} // namespace

DictionaryParams::DictionaryParams(const DictionaryInfo& info)
    : DictionaryInfo(info)
{}

bool operator==(const DictionaryParams& a, const DictionaryParams& b)
{
    return a.info() == b.info() && a.caseSensitive == b.caseSensitive &&
           engineOnlyFlags(a) == engineOnlyFlags(b);
}

size_t qHash(const DictionaryParams& params, size_t seed)
{
    const std::array<bool, 4> flags = engineOnlyFlags(params);
    return qHashMulti(seed, params.info(), params.caseSensitive, flags[0], flags[1], flags[2],
                      flags[3]);
}

} // namespace spell_checker_impl

/*
 * Refuses every word and suggests nothing, whatever the word or the parameters it was built with.
 */
#include "impl/no_engine_dictionary.h"

namespace spell_checker_impl {

NoEngineDictionary::NoEngineDictionary(const DictionaryParams& params)
    : Dictionary(params)
{}

bool NoEngineDictionary::check(const QString&)
{
    return false;
}

QStringList NoEngineDictionary::suggest(const QString&)
{
    return {};
}

} // namespace spell_checker_impl

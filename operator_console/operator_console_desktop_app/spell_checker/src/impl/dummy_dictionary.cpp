/*
 * Accepts every word and suggests nothing, whatever the word or the parameters it was built with.
 */
#include "impl/dummy_dictionary.h"

namespace spell_checker_impl {

DummyDictionary::DummyDictionary(const DictionaryParams& params)
    : Dictionary(params)
{}

bool DummyDictionary::check(const QString&)
{
    return true;
}

QStringList DummyDictionary::suggest(const QString&)
{
    return {};
}

} // namespace spell_checker_impl

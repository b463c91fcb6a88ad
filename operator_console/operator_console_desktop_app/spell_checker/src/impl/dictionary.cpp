/*
 * Base class parts shared by the engines' dictionaries: parameters and virtual destructor.
 */
#include "impl/dictionary.h"

namespace spell_checker_impl {

Dictionary::Dictionary(const DictionaryParams& params)
    : m_params(params)
{}

Dictionary::~Dictionary() = default;

} // namespace spell_checker_impl

#pragma once

#include "impl/dictionary.h"

namespace spell_checker_impl {

// A chosen language whose engine cannot work here: it knows no word, so the
// other chosen languages alone decide, and it suggests nothing.
class NoEngineDictionary : public Dictionary
{
public:
    explicit NoEngineDictionary(const DictionaryParams& params);

    bool check(const QString& word) override;
    QStringList suggest(const QString& word) override;
};

} // namespace spell_checker_impl

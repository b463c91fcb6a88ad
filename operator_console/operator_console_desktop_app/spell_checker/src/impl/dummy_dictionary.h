#pragma once

#include "impl/dictionary.h"

namespace spell_checker_impl {

// Stands in while the real dictionary loads, and for one that cannot exist:
// nothing is underlined, nothing is suggested.
class DummyDictionary : public Dictionary
{
public:
    explicit DummyDictionary(const DictionaryParams& params);

    bool check(const QString& word) override;
    QStringList suggest(const QString& word) override;
};

} // namespace spell_checker_impl

#pragma once

#include "impl/dictionary_params.h"

#include <QStringList>

namespace spell_checker_impl {

// Checks single words of one language and proposes corrections. Built on a
// worker thread, then used and deleted on the GUI thread only.
class Dictionary
{
public:
    explicit Dictionary(const DictionaryParams& params);
    virtual ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    virtual bool check(const QString& word) = 0;
    // The corrections in the engine's order.
    virtual QStringList suggest(const QString& word) = 0;

    const DictionaryParams& params() const { return m_params; }

private:
    const DictionaryParams m_params;
};

} // namespace spell_checker_impl

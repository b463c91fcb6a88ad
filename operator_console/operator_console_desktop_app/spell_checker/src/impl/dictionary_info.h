#pragma once

#include "impl/dictionary_type.h"

#include <QString>

namespace spell_checker_impl {

// One language's dictionary as the folder scan finds it.
class DictionaryInfo
{
public:
    DictionaryInfo() = default;
    DictionaryInfo(const QString& name, const QString& dictionaryFilePath,
                   const QString& auxiliaryFilePath, DictionaryType type);

    // The language, which is the name of the dictionary's folder.
    QString name;
    // The ".dic" word list (or the closed engine's ".clx").
    QString dictionaryFilePath;
    // The ".aff" affix file (or the closed engine's ".tlx").
    QString auxiliaryFilePath;
    DictionaryType type = DictionaryType::Hunspell;

    friend bool operator==(const DictionaryInfo& a, const DictionaryInfo& b) = default;
};

size_t qHash(const DictionaryInfo& info, size_t seed = 0);

} // namespace spell_checker_impl

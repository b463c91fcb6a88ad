/*
 * Fills a dictionary's description and hashes it, so that it can be a key in Qt's hash containers.
 */
#include "impl/dictionary_info.h"

#include <QHashFunctions>

namespace spell_checker_impl {

DictionaryInfo::DictionaryInfo(const QString& name, const QString& dictionaryFilePath,
                               const QString& auxiliaryFilePath, DictionaryType type)
    : name(name)
    , dictionaryFilePath(dictionaryFilePath)
    , auxiliaryFilePath(auxiliaryFilePath)
    , type(type)
{}

size_t qHash(const DictionaryInfo& info, size_t seed)
{
    // Equal keys must hash equally, so infos that compare equal have to agree in all four fields.
    return qHashMulti(seed, info.name, info.dictionaryFilePath, info.auxiliaryFilePath,
                      int(info.type));
}

} // namespace spell_checker_impl

#pragma once

#include "impl/dictionary_info.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

// The dictionary folder: "lex" beside the program, one folder per language.
QString dictionariesDirPath();

// One entry per language folder, sorted by name with letter case ignored:
// its ".dic" or ".clx" file, its ".aff" or ".tlx" file (the last by name of
// each kind) and the engine they belong to. Read anew at every call.
QList<DictionaryInfo> findDictionaries(const QString& directory = dictionariesDirPath());

} // namespace spell_checker_impl

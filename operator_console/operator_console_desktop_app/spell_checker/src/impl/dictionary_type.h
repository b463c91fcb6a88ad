#pragma once

namespace spell_checker_impl {

// The engine behind a dictionary. The values are those the dictionary folder
// scan and the settings hand around, so they never change.
enum class DictionaryType : int
{
    // A closed engine's ".clx"/".tlx" lexicons: the engine does not exist on
    // this platform, so such a dictionary checks nothing.
    ClosedEngine = 0,
    Hunspell = 1,
};

} // namespace spell_checker_impl

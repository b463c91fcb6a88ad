#pragma once

#include "config_section.h"

#include <QStringList>

namespace spell_checker_impl {

// Per profile: whether and how words are checked. Registered by the spell
// checker itself (registerSpellCheckerConfig) the first time it is used.
class SpellCheckerConfig : public ProfileConfigSection<SpellCheckerConfig>
{
public:
    // "spell_checker_impl::SpellCheckerConfig".
    static const QString& staticConfigSectionClassName();

    SpellCheckerConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const SpellCheckerConfig&) const = default;

    bool m_bDisableSpellChecker;
    bool m_bCaseSensitive;
    bool m_bSplitHyphenatedWords;
    bool m_bStripPossessives;
    // Stored and edited; no check reads it.
    bool m_bCheckRepeatedWords;
    bool m_bIgnoreAllCapsWord;
    bool m_bIgnoreCappedWord;
    bool m_bIgnoreMixedCase;
    bool m_bIgnoreMixedDigits;
    // The closed engine's four; Hunspell dictionaries ignore them.
    bool m_bSuggestPhonetic;
    bool m_bSuggestSplitWords;
    bool m_bSplitContractedWords;
    bool m_bSplitWords;
    int m_maxSuggestCount;
    // The chosen languages (dictionary folder names); stored as one CSV line,
    // "NOTSELECTED" when empty.
    QStringList m_dictionaries;
};

// Makes the section part of every profile; later calls change nothing.
void registerSpellCheckerConfig();

} // namespace spell_checker_impl

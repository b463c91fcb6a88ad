/*
 * Loads and saves a profile's spelling settings. One visitor lists each flag with its key and
 * default, and both directions run through it, so a flag added there is read and written alike.
 * The suggestion count and the language list are handled separately beside it.
 */
#include "impl/spell_checker_config.h"

#include "application_config.h"
#include "prime/string_util.h"

#include <type_traits>

namespace spell_checker_impl {

namespace {

// Stored in place of an empty list, so that a choice of no language can be told from a missing
// entry, which loads as the default language.
const QString kNotSelected = QStringLiteral("NOTSELECTED");
const QString kDictionariesKey = QStringLiteral("m_dictionaries");
const QString kMaxSuggestCountKey = QStringLiteral("m_maxSuggestCount");

// The flags in store order, each with its default.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, SpellCheckerConfig>
void visitSpellCheckerFlags(Config& config, Visitor&& visit)
{
    // The string is the key in stored profiles: after renaming one, load() no longer finds the old
    // value and falls back to the default.
    visit("m_bDisableSpellChecker", config.m_bDisableSpellChecker, false);
    visit("m_bCaseSensitive", config.m_bCaseSensitive, true);
    visit("m_bSplitHyphenatedWords", config.m_bSplitHyphenatedWords, true);
    visit("m_bStripPossessives", config.m_bStripPossessives, false);
    visit("m_bCheckRepeatedWords", config.m_bCheckRepeatedWords, true);
    visit("m_bIgnoreAllCapsWord", config.m_bIgnoreAllCapsWord, false);
    visit("m_bIgnoreCappedWord", config.m_bIgnoreCappedWord, false);
    visit("m_bIgnoreMixedCase", config.m_bIgnoreMixedCase, false);
    visit("m_bIgnoreMixedDigits", config.m_bIgnoreMixedDigits, false);
    visit("m_bSuggestPhonetic", config.m_bSuggestPhonetic, false);
    visit("m_bSuggestSplitWords", config.m_bSuggestSplitWords, true);
    visit("m_bSplitContractedWords", config.m_bSplitContractedWords, false);
    visit("m_bSplitWords", config.m_bSplitWords, false);
}

} // namespace

const QString& SpellCheckerConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("spell_checker_impl::SpellCheckerConfig");
    return name;
}

SpellCheckerConfig::SpellCheckerConfig()
    : ProfileConfigSection(QStringLiteral("spellchecker"))
{
    // The flags and the count have no initialisers of their own; loading from empty data is what
    // gives them their defaults.
    load(ConfigSectionData());
}

ConfigSectionData SpellCheckerConfig::save() const
{
    ConfigSectionData data;
    // The default is ignored here: a flag is written even when it equals its default, so a later
    // change of that default does not alter saved profiles.
    visitSpellCheckerFlags(*this, [&data](const char* key, bool value, bool) {
        data.setBool(QString::fromLatin1(key), value);
    });
    data.setInt(kMaxSuggestCountKey, m_maxSuggestCount);
    data.setString(kDictionariesKey,
                   m_dictionaries.isEmpty() ? kNotSelected : StringUtil::toCsvLine(m_dictionaries));
    return data;
}

void SpellCheckerConfig::load(const ConfigSectionData& data)
{
    visitSpellCheckerFlags(*this, [&data](const char* key, bool& member, bool defaultValue) {
        member = data.getBool(QString::fromLatin1(key), defaultValue);
    });
    m_maxSuggestCount = data.getInt(kMaxSuggestCountKey, 6);
    const QString line = data.getString(kDictionariesKey, QString());
    // Cleared before the early return, so loading the "NOTSELECTED" marker also drops languages
    // held from an earlier load.
    m_dictionaries.clear();
    if (line == kNotSelected)
        return;
    // Malformed quoting leaves the list empty, which gives the default.
    StringUtil::parseCsvLine(line, m_dictionaries);
    if (m_dictionaries.isEmpty())
        m_dictionaries = QStringList{QStringLiteral("English (USA)")};
}

void registerSpellCheckerConfig()
{
    const SpellCheckerConfig section;
    ApplicationConfig::instance()->registerProfileConfigSection(&section);
}

} // namespace spell_checker_impl

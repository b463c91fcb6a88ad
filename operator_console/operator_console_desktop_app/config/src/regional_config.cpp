/*
 * Stores the layout direction of a profile and lists the display languages on offer. The list is
 * independent of the stored data: neither save() nor load() touches a language.
 */
#include "regional_config.h"

const QString& RegionalConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("RegionalConfig");
    return name;
}

RegionalConfig::RegionalConfig()
    : ProfileConfigSection(QStringLiteral("regional"))
{
    load(ConfigSectionData());
}

const QList<Tr::LanguageId>& RegionalConfig::supportedDisplayLanguages()
{
    // The order is visible to callers, so a new language's position matters.
    static const QList<Tr::LanguageId> languages{Tr::German, Tr::English, Tr::French, Tr::Russian,
                                                 Tr::Chinese};
    return languages;
}

ConfigSectionData RegionalConfig::save() const
{
    ConfigSectionData data;
    data.setBool(QStringLiteral("m_bUseRTL"), m_bUseRTL);
    return data;
}

void RegionalConfig::load(const ConfigSectionData& data)
{
    // The key must match the one in save() exactly, or the stored choice would be read as false.
    m_bUseRTL = data.getBool(QStringLiteral("m_bUseRTL"), false);
}

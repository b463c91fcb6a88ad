#pragma once

#include "config_section.h"
#include "internationalization/tr.h"

#include <QList>

// Per profile: the text layout direction.
class RegionalConfig : public ProfileConfigSection<RegionalConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    RegionalConfig();

    // The display languages the program offers, in the order it offers them.
    static const QList<Tr::LanguageId>& supportedDisplayLanguages();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const RegionalConfig&) const = default;

    // Right to left instead of left to right.
    bool m_bUseRTL;
};

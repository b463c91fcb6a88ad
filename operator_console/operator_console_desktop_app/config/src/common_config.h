#pragma once

#include "config_section.h"
#include "internationalization/tr.h"

// Application-wide: the display language and whether the program starts with the user's session.
class CommonConfig : public ApplicationWideConfigSection<CommonConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    CommonConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const CommonConfig&) const = default;

    Tr::LanguageId m_displayLanguage;
    bool m_isLaunchWhenOsStartsEnabled;
};

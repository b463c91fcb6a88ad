#include "common_config.h"

#include "misc/distribution_channel.h"

namespace {

const QLatin1String displayLanguageKey("m_displayLanguage");
const QLatin1String launchWhenOsStartsKey("m_isLaunchWhenOsStartsEnabled");

} // namespace

const QString& CommonConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("CommonConfig");
    return name;
}

CommonConfig::CommonConfig()
    : ApplicationWideConfigSection(QStringLiteral("common"))
{
    load(ConfigSectionData());
}

ConfigSectionData CommonConfig::save() const
{
    ConfigSectionData data;
    data.setString(displayLanguageKey, Tr::toLanguageCode(m_displayLanguage));
    data.setBool(launchWhenOsStartsKey, m_isLaunchWhenOsStartsEnabled);
    return data;
}

void CommonConfig::load(const ConfigSectionData& data)
{
    const QString code = data.getString(displayLanguageKey, QString());
    // Nothing stored yet (a first start, a fresh demo): English, without the
    // look-up's complaint, which is meant for codes that name no language.
    m_displayLanguage = code.isEmpty() ? Tr::English : Tr::toLanguageId(code);
    m_isLaunchWhenOsStartsEnabled =
        data.getBool(launchWhenOsStartsKey, DistributionChannel::isWeb());
}

/*
 * Loads and saves the general settings through a single key table, visitKeys(), which pairs each
 * stored key with its member and default. The constructor runs the same table over an empty tree,
 * so a new object and a profile with no stored values get the same settings.
 */
#include "general_config.h"

#include "impl/section_keys.h"

#include <type_traits>

namespace {

// Constrained to this file's class: a batch of sources compiled as one unit
// holds the other sections' visitKeys too.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, GeneralConfig>
void visitKeys(Config& config, Visitor&& visit)
{
    // The third argument matters only to KeyReader; KeyWriter ignores it and writes every member,
    // including those still at their default. A changed default therefore reaches only profiles in
    // which the key isn't stored yet.
    visit("m_bAutostart", config.m_bAutostart, true);
    visit("m_bAutologin", config.m_bAutologin, true);
    visit("m_bHideInSysTray", config.m_bHideInSysTray, false);
    visit("m_bShowAwayWhenInactive", config.m_bShowAwayWhenInactive, true);
    visit("m_iShowAwayWhenInactiveMin", config.m_iShowAwayWhenInactiveMin, 15);
    visit("m_bShowAwayWhenLogin", config.m_bShowAwayWhenLogin, false);
    visit("m_showAwayWhenScreenSaverIsActive", config.m_showAwayWhenScreenSaverIsActive, false);
    visit("m_showAwayWhenSystemIsLocked", config.m_showAwayWhenSystemIsLocked, false);
    visit("m_showNumberOfVisitorsInSystemTrayIcon", config.m_showNumberOfVisitorsInSystemTrayIcon,
          true);
    visit("m_bHideWhenMinimized", config.m_bHideWhenMinimized, false);
    visit("m_bHideWhenClose", config.m_bHideWhenClose, true);
    visit("m_sendFileDirPath", config.m_sendFileDirPath, QString());
}

} // namespace

const QString& GeneralConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("GeneralConfig");
    return name;
}

GeneralConfig::GeneralConfig()
    : ProfileConfigSection(QStringLiteral("general"))
{
    // None of the bool and int members has an initialiser, so this call is what gives them defined
    // values.
    load(ConfigSectionData());
}

ConfigSectionData GeneralConfig::save() const
{
    ConfigSectionData data;
    visitKeys(*this, config_impl::KeyWriter(data));
    return data;
}

void GeneralConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, config_impl::KeyReader(data));
}

#include "view_config.h"

#include "impl/section_keys.h"

#include <type_traits>

namespace {

// Constrained to this file's class: a batch of sources compiled as one unit
// holds the other sections' visitKeys too.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, ViewConfig>
void visitKeys(Config& config, Visitor&& visit)
{
    visit("m_isMenuBarVisible", config.m_isMenuBarVisible, true);
    visit("m_isStatusBarVisible", config.m_isStatusBarVisible, true);
    visit("m_isSideBarVisible", config.m_isSideBarVisible, true);
    visit("m_isSplitModeEnabled", config.m_isSplitModeEnabled, false);
}

} // namespace

const QString& ViewConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("ViewConfig");
    return name;
}

ViewConfig::ViewConfig()
    : ProfileConfigSection(QStringLiteral("view"))
{
    load(ConfigSectionData());
}

bool ViewConfig::isMenuBarAlwaysVisible()
{
    // Linux desktops show menu bars in the window, where they can be hidden.
    return false;
}

ConfigSectionData ViewConfig::save() const
{
    ConfigSectionData data;
    visitKeys(*this, config_impl::KeyWriter(data));
    return data;
}

void ViewConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, config_impl::KeyReader(data));
    m_isMenuBarVisible = m_isMenuBarVisible || isMenuBarAlwaysVisible();
}

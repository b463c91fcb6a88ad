/*
 * Keeps the visitor list's display switches as one list of key, field and default. save walks the
 * list with a writer, load walks it with a reader, and the constructor loads empty data, so the
 * three cannot disagree on a key or a default. A new switch needs a field in the header and one
 * line in the list.
 */
#include "visitor_table_config.h"

#include "impl/section_keys.h"

#include <type_traits>

namespace {

// Constrained to this file's class: a batch of sources compiled as one unit
// holds the other sections' visitKeys too.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, VisitorTableConfig>
void visitKeys(Config& config, Visitor&& visit)
{
    // The key text is what the store holds: renaming one makes a stored choice unreadable and
    // brings its default back. The order here is also the order of the saved pairs.
    visit("m_showToolBar", config.m_showToolBar, true);
    visit("m_showOnlyVisitorsInChat", config.m_showOnlyVisitorsInChat, false);
    visit("m_showGeneralInfoTooltip", config.m_showGeneralInfoTooltip, true);
    visit("m_showLocationColumn", config.m_showLocationColumn, true);
    visit("m_showCountryFlag", config.m_showCountryFlag, true);
    visit("m_showCountryName", config.m_showCountryName, true);
    visit("m_showRegion", config.m_showRegion, true);
    visit("m_showCity", config.m_showCity, true);
    visit("m_showZipCode", config.m_showZipCode, true);
    visit("m_showLocalTimeColumn", config.m_showLocalTimeColumn, true);
    visit("m_showIpAddressColumn", config.m_showIpAddressColumn, true);
    visit("m_showHostColumn", config.m_showHostColumn, true);
    visit("m_showIspColumn", config.m_showIspColumn, true);
    visit("m_showChatStatusColumn", config.m_showChatStatusColumn, true);
    visit("m_showChatStatusIcon", config.m_showChatStatusIcon, true);
    visit("m_showChatStatusText", config.m_showChatStatusText, true);
    visit("m_showHitsColumn", config.m_showHitsColumn, true);
    visit("m_showDurationColumn", config.m_showDurationColumn, true);
    visit("m_showCurrentPageColumn", config.m_showCurrentPageColumn, true);
    // The field is an int, so the enum default is cast to match, giving 0. A stored number such as
    // 9 is loaded and saved again unchanged.
    visit("m_currentPageUrlShowMode", config.m_currentPageUrlShowMode,
          int(VisitorTableConfig::FullUrl));
    visit("m_showCustomFieldsColumn", config.m_showCustomFieldsColumn, true);
    visit("m_showReferrerColumn", config.m_showReferrerColumn, true);
    visit("m_showReferrerIcon", config.m_showReferrerIcon, true);
    visit("m_extractSearchPhrase", config.m_extractSearchPhrase, true);
    visit("m_showBrowserColumn", config.m_showBrowserColumn, true);
    visit("m_showBrowserIcon", config.m_showBrowserIcon, true);
    visit("m_showBrowserName", config.m_showBrowserName, true);
    visit("m_showOsColumn", config.m_showOsColumn, true);
    visit("m_showOsIcon", config.m_showOsIcon, true);
    visit("m_showOsName", config.m_showOsName, true);
    visit("m_showUserAgentColumn", config.m_showUserAgentColumn, true);
}

} // namespace

const QString& VisitorTableConfig::staticConfigSectionClassName()
{
    // A function-local static, so the returned reference stays valid after the call.
    static const QString name = QStringLiteral("VisitorTableConfig");
    return name;
}

VisitorTableConfig::VisitorTableConfig()
    : ProfileConfigSection(QStringLiteral("visitorTable"))
{
    // The switches have no initialisers; without this call they would hold indeterminate values,
    // which save and operator== would read.
    load(ConfigSectionData());
}

ConfigSectionData VisitorTableConfig::save() const
{
    ConfigSectionData data;
    visitKeys(*this, config_impl::KeyWriter(data));
    return data;
}

void VisitorTableConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, config_impl::KeyReader(data));
}

#pragma once

#include "config_section.h"

// Per profile: the tool bar, filter, tooltip and columns of the visitor list.
class VisitorTableConfig : public ProfileConfigSection<VisitorTableConfig>
{
public:
    // How the current page's URL is shown. Stored numbers are kept as read;
    // the options page shows one outside this range as FullUrl.
    enum CurrentPageUrlShowMode
    {
        FullUrl = 0,
        UrlWithoutProtocol = 1,
        UrlWithoutProtocolAndHost = 2,
    };

    static const QString& staticConfigSectionClassName();

    VisitorTableConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const VisitorTableConfig&) const = default;

    bool m_showToolBar;
    bool m_showOnlyVisitorsInChat;
    bool m_showGeneralInfoTooltip;
    bool m_showLocationColumn;
    bool m_showCountryFlag;
    bool m_showCountryName;
    bool m_showRegion;
    bool m_showCity;
    bool m_showZipCode;
    bool m_showLocalTimeColumn;
    bool m_showIpAddressColumn;
    bool m_showHostColumn;
    bool m_showIspColumn;
    bool m_showChatStatusColumn;
    bool m_showChatStatusIcon;
    bool m_showChatStatusText;
    bool m_showHitsColumn;
    bool m_showDurationColumn;
    bool m_showCurrentPageColumn;
    int m_currentPageUrlShowMode;
    bool m_showCustomFieldsColumn;
    bool m_showReferrerColumn;
    bool m_showReferrerIcon;
    bool m_extractSearchPhrase;
    bool m_showBrowserColumn;
    bool m_showBrowserIcon;
    bool m_showBrowserName;
    bool m_showOsColumn;
    bool m_showOsIcon;
    bool m_showOsName;
    bool m_showUserAgentColumn;
};

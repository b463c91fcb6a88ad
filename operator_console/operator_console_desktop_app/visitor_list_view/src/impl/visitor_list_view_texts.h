/*
 * Supplies the visitor list's user-visible wording through static accessors, so code that builds
 * cells and tool tips can ask for a text without holding an object. Each accessor returns a
 * reference to a const QString, so the call itself copies nothing; the cell functions then return
 * their own QString by value. The texts are handled as plain strings, which is why
 * pagesToolTipHtml() escapes the headings it takes from here before putting them into HTML.
 */
#pragma once

#include <QString>

namespace visitor_list_view_impl {

// The visitor list's texts, in the current display language. "%1" in column()
// is a column name.
class VisitorListViewTexts
{
public:
    static const QString& ascendingOrder();
    static const QString& browser();
    static const QString& cancel();
    static const QString& caseSensitive();
    static const QString& chat();
    static const QString& column();
    static const QString& copyLinkLocation();
    static const QString& copyText();
    static const QString& currentPage();
    // Heading above the current page in pagesToolTipHtml(), which adds a line break after it but
    // no punctuation of its own.
    static const QString& currentPageColon();
    static const QString& customFields();
    static const QString& descendingOrder();
    static const QString& duration();
    static const QString& extractSearchPhrase();
    static const QString& find();
    static const QString& findEllipsis();
    static const QString& findWhat();
    static const QString& freezeTheList();
    static const QString& general();
    static const QString& generalInfo();
    static const QString& goToChat();
    static const QString& hideColumn();
    static const QString& hits();
    // Stands in for a page address in pageUrlText() when the chosen display mode leaves nothing to
    // show, such as a bare host with protocol and host removed.
    static const QString& homePage();
    static const QString& host();
    static const QString& ipAddress();
    static const QString& isp();
    static const QString& localTime();
    // Cell text for chat status 1; see chatStatusText().
    static const QString& myRoom();
    static const QString& navigations();
    static const QString& openLinkInDefaultBrowser();
    static const QString& os();
    // Cell text for chat status 2; other status values leave the cell text empty.
    static const QString& otherOperators();
    static const QString& proactiveChat();
    static const QString& proactiveChatInvitation();
    // Heading of the second tool tip section, which pagesToolTipHtml() adds when the visitor has
    // at least two pages.
    static const QString& recentPagesColon();
    static const QString& referrer();
    static const QString& removeProtocolAndHostFromPageUrl();
    static const QString& removeProtocolFromPageUrl();
    static const QString& resizeColumnToContents();
    static const QString& showBrowserColumn();
    static const QString& showBrowserIcon();
    static const QString& showBrowserName();
    static const QString& showChatStatusColumn();
    static const QString& showChatStatusIcon();
    static const QString& showChatStatusText();
    static const QString& showCity();
    static const QString& showCountryFlag();
    static const QString& showCountryName();
    static const QString& showCurrentPageColumn();
    static const QString& showCustomFieldsColumn();
    static const QString& showDurationColumn();
    static const QString& showFullPageUrl();
    static const QString& showHitsColumn();
    static const QString& showHostColumn();
    static const QString& showIpAddressColumn();
    static const QString& showIspColumn();
    static const QString& showLocalTimeColumn();
    static const QString& showLocationColumn();
    static const QString& showOnlyVisitorsWhoAreCurrentlyInChat();
    static const QString& showOsColumn();
    static const QString& showOsIcon();
    static const QString& showOsName();
    static const QString& showReferrerColumn();
    static const QString& showReferrerIcon();
    static const QString& showRegion();
    static const QString& showToolBar();
    static const QString& showUserAgentColumn();
    static const QString& showVisitorsGeneralInfoInTooltip();
    static const QString& showZipCode();
    static const QString& toolBar();
    static const QString& unfreezeTheList();
    static const QString& userAgent();
    static const QString& visitorGeneralInfo();
    static const QString& visitorListColumnsOptionsAndVisibility();
    static const QString& visitors();
};

} // namespace visitor_list_view_impl

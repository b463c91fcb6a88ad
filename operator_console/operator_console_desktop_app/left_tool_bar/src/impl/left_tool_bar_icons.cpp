/*
 * Loads the bar's SVG drawings from the Qt resources on the first call of instance() and hands out
 * the same constant set from then on. The resource file is registered before any drawing is
 * loaded, since the paths would not resolve otherwise.
 */
#include "impl/left_tool_bar_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initLeftToolBarResources()
{
    // In a static library the linker may drop a resource's own registration; this call forces it.
    // The argument has to match the base name of the .qrc file.
    Q_INIT_RESOURCE(left_tool_bar);
}

namespace left_tool_bar_impl {

const Icons& Icons::instance()
{
    // Initialising a local static runs once even when several threads arrive together, so
    // registration and loading are not repeated.
    static const Icons icons = [] {
        initLeftToolBarResources();
        return Icons();
    }();
    return icons;
}

Icons::Icons()
{
    // Fills the member in place; the first call below reads ":/left_tool_bar/chats-icon.svg".
    const auto load = [](SvgIcon& icon, const char* fileName) {
        icon.load(QStringLiteral(":/left_tool_bar/") + QLatin1String(fileName));
    };
    load(chats, "chats-icon.svg");
    load(team, "team-icon.svg");
    load(visitors, "visitors-icon.svg");
    load(geoLocationMap, "geo-location-map-icon.svg");
    load(events, "events-icon.svg");
    load(profileManager, "profile-manager-icon.svg");
    load(options, "options-icon.svg");
    load(cannedResponses, "canned-responses-icon.svg");
    load(checkForNewVersion, "check-for-new-version-icon.svg");
    load(billing, "billing-icon.svg");
    load(feedback, "feedback-icon.svg");
    load(help, "help-icon.svg");
    load(changeDisplayLanguage, "change-display-language-icon.svg");
    load(showLogViewer, "show-log-viewer-icon.svg");
    load(networkDiagnostics, "network-diagnostics-icon.svg");
    load(login, "login-icon.svg");
    load(cancelLogin, "cancel-login-icon.svg");
    load(logout, "logout-icon.svg");
    load(online, "online-icon.svg");
    load(offline, "offline-icon.svg");
    load(away, "away-icon.svg");
    load(connecting1, "connecting1-icon.svg");
    load(connecting2, "connecting2-icon.svg");
}

QList<SvgIcon> Icons::all() const
{
    // Kept by hand: a new icon has to be added here as well as to the members and the constructor.
    return {chats,
            team,
            visitors,
            geoLocationMap,
            events,
            profileManager,
            options,
            cannedResponses,
            checkForNewVersion,
            billing,
            feedback,
            help,
            changeDisplayLanguage,
            showLogViewer,
            networkDiagnostics,
            login,
            cancelLogin,
            logout,
            online,
            offline,
            away,
            connecting1,
            connecting2};
}

} // namespace left_tool_bar_impl

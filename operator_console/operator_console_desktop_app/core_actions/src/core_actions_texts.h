#pragma once

#include <QString>

namespace core_actions_impl {

// The texts of the core actions, the obsolete-version message and the login
// dialog, in the current display language (English where it has none).
class CoreActionsTexts
{
public:
    static const QString& online();
    static const QString& away();
    static const QString& sendErrorReport();
    static const QString& checkForNewVersion();
    static const QString& darkMode();
    static const QString& logoutOnAllDevices();

    // The obsolete-version message, in its order.
    static const QString& versionIsObsolete();
    static const QString& downloadLatestVersion();
    static const QString& useHelpMenu();
    static const QString& useMainToolBarButton();
    static const QString& visitChatAppsPage();

    // The login dialog.
    static const QString& loginToChatServer();
    static const QString& accountName();
    static const QString& operatorLogin();
    static const QString& operatorPassword();
    static const QString& showPassword();
    static const QString& rememberPassword();
    static const QString& noAccountYet();
    static const QString& forgotPassword();
};

} // namespace core_actions_impl

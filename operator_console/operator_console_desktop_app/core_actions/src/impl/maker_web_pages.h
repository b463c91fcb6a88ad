#pragma once

#include <QUrl>

namespace core_actions_impl {

// The maker's pages that the core actions and the login dialog open in the
// desktop's browser, all on the built-in hosts.
class MakerWebPages
{
public:
    static QUrl homePage();
    // The browser-based console's page for a forgotten password.
    static QUrl passwordRecoveryPage();
    static QUrl chatAppsPage();
    // The support chat, without a query.
    static QUrl supportChatPage();
};

} // namespace core_actions_impl

#pragma once

#include <QString>

namespace intro_page_impl {

// The intro page's texts in the current display language (English where it
// has none). Several hold links: to the maker's pages on the built-in hosts,
// or to the page's own "http://cmd/" commands.
class IntroPageTexts
{
public:
    static QString liveChatDescription();
    static QString alreadyRegistered();
    static QString noAccountYet();
    static QString noAccountYetWithLink();
    static QString cannotConnectToChatServer();
    static QString toResolveConnectionProblem();
    static QString ensureInternetConnectionIsWorking();
    static QString checkForOperatorConsoleUpdates();
    static QString checkProxySettings();
    static QString tryBrowserBasedConsole();
    static QString firewallOrAntivirus();
    static QString submitErrorReport();

    static QString homePageAddress();
    static QString signUpAddress();
    static QString browserBasedConsoleAddress();
};

} // namespace intro_page_impl

#pragma once

#include <QString>

namespace main_window_impl {

// The main window module's texts: window actions, the send-image panel, the
// file-transfer refusals, the About box and the login-related boxes, in the
// current display language.
class MainWindowTexts
{
public:
    static const QString& aboutLiveChatOperatorConsole();
    static const QString& aboutLiveSupportChatOperatorConsole();
    static const QString& blockedIps();
    static const QString& build();
    static const QString& cannedResponses();
    static const QString& cannotTransferFile();
    static const QString& cannotTransferFileInviteVisitorFirst();
    static const QString& close();
    static const QString& copyToClipboard();
    static const QString& distributionChannel();
    static const QString& fax();
    static const QString& filesTransferManager();
    // The show/hide action reads hideTo(), a blank, systemTray().
    static const QString& hideTo();
    static const QString& ifYouContinueHavingProblemsWithLogin();
    static const QString& liveSupportChatOperatorConsoleVersion();
    static const QString& mainMenu();
    static const QString& menuBar();
    static const QString& moreInfo();
    static const QString& nationwideTollFree();
    // %1: the account name.
    static const QString& noSuchAccount();
    static const QString& ok();
    static const QString& operatorLoginError();
    static const QString& platform();
    static const QString& pleaseMakeSureAccountNameSpelledCorrectly();
    // %1: the account name.
    static const QString& accountNotFound();
    static const QString& send();
    static const QString& sendScreenshotToCurrentChatRoom();
    static const QString& showOperatorConsole();
    static const QString& sidebar();
    static const QString& splitMode();
    static const QString& statusBar();
    static const QString& systemTray();
    static const QString& termsOfService();
    static const QString& optionDisabledByAccountAdmin();
    // The About box's credit of the emoticon artwork; %1 is the licence's link.
    static const QString& emoticonArtworkCredit();

    // The About box's maker block.
    static const QString& makerCompanyName();
    static const QString& makerRightsNotice();
    static const QString& makerAddressLine1();
    static const QString& makerAddressLine2();
    static const QString& makerCity();
    // Names the site and ends where the termsOfService() link follows.
    static QString makerSiteLeadIn();
    // Not translated: shown after nationwideTollFree() and fax().
    static QString makerTollFreeNumber();
    static QString makerFaxNumber();
};

} // namespace main_window_impl

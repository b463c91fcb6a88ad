/*
 * Declares static functions that return the wording of the options pages as QString values, so
 * pages and group boxes take their texts from one place. The pages ask for a text while they build
 * or update a widget and keep no reference to this class. Some texts are only parts of what the
 * user sees, because the caller fills in a placeholder or appends to them, so a change of wording
 * has to be checked against the caller.
 */
#pragma once

#include <QString>

namespace options_dialog_impl {

// The texts of the options pages, in the current display language (English
// where a language has none). "%1" is filled by the caller; leading and
// trailing blanks belong to the text where a caller joins it to a neighbour.
class OptionsDialogTexts
{
public:
    static QString acceptVisitorCallsAutomatically();
    // Label of the first field on the login page, above operatorLogin() and operatorPassword().
    static QString accountName();
    static QString applyTestCaseConfig();
    static QString askBeforeClosingRoom();
    static QString audioOutputDevice();
    static QString autoLoginWhenMainWindowOpens();
    static QString bottomLeft();
    static QString bottomRight();
    // Title of the page that edits RoomTabPaneConfig; its groups are named by general() and
    // roomTabNotifications().
    static QString chatRooms();
    static QString chooseSoundFile();
    static QString commonOptions();
    // On the regional page this is a line of its own above the groups, not a group title.
    static QString commonSettingsForAllProfiles();
    static QString consoleLanguage();
    // Goes through OptionGroup::title(), which adds a blank on either side, so the text needs none
    // of its own.
    static QString customProxyServerSettings();
    static QString customSound();
    static QString defaultChoice();
    static QString diagnostics();
    // Holds markup.
    static QString diagnosticToolsEnabledByCommandLineArg();
    // Names the radio button that is saved as DirectConnection.
    static QString directConnectionToInternet();
    static QString displayNotificationInSystemTray();
    static QString during();
    static QString enableDiagnosticTools();
    static QString error();
    static QString exceptIfMainWindowIsActive();
    static QString fileNotFound();
    static QString flashInTaskBar();
    static QString general();
    static QString hideImagePreviewsByDefault();
    // %1: systemTrayInSentence().
    static QString hideMainWindowIntoOnStart();
    static QString hideConsoleToOnMinimize();
    static QString hideConsoleToOnClose();
    static QString imagePreviews();
    static QString imagePreviewsPerChatRoomHint();
    static QString inputArea();
    // %1: the operating system's name.
    static QString launchConsoleWhenOsStarts();
    static QString leftToRightLayout();
    // Title of the login page; loginFields() names the group inside it.
    static QString login();
    static QString loginFields();
    static QString menuBarInSentence();
    static QString menuBar();
    static QString messagePane();
    static QString minutes();
    static QString myStatus();
    static QString noAudioDevices();
    static QString noProxy();
    static QString notifications();
    static QString notificationsCorner();
    // %1: the event's title.
    static QString onEvent();
    // %1: the profile's name.
    static QString openProfileWhenConsoleStarts();
    // Label of the login field, not of the page, which is login().
    static QString operatorLogin();
    static QString operatorPassword();
    static QString outputDevices();
    static QString perEventOptions();
    static QString playSoundAlert();
    static QString proxyAddress();
    static QString proxyPassword();
    // The proxy group box puts five blanks in front of this text to set it off from the address
    // field on the same row.
    static QString proxyPort();
    // Title of the proxy page; the group of radio buttons on it uses
    // proxySettingsCommonToAllProfiles().
    static QString proxySettings();
    static QString proxyUsername();
    static QString raiseMainWindow();
    static QString regional();
    static QString rememberOperatorPassword();
    static QString rightToLeftLayout();
    static QString roomTabNotifications();
    static QString sameForHttpAndHttps();
    static QString seconds();
    // Two lines.
    static QString selectedAudioDeviceNotAvailable();
    static QString settingsCommonToAllProfiles();
    static QString showRoomsWithNewMessagesAtTop();
    static QString showHasNewMessageIcon();
    static QString showImagePreviewsByDefault();
    static QString showAwayWhenLogin();
    static QString showAwayWhenInactiveFor();
    static QString showAwayWhenComputerLocked();
    static QString showAwayWhenScreensaverActive();
    static QString showMenuBar();
    // %1: systemTrayInSentence().
    static QString showNumberOfVisitorsInIcon();
    static QString showPartyIsTypingIcon();
    // Used on both the login page and the proxy group box, so the wording has to fit either
    // password.
    static QString showPassword();
    static QString showSideBar();
    static QString showStatusBar();
    static QString splitMode();
    static QString startup();
    // The form that fills %1 in hideMainWindowIntoOnStart() and showNumberOfVisitorsInIcon(), so
    // it has to read well inside those sentences.
    static QString systemTrayInSentence();
    static QString systemTray();
    static QString test();
    static QString testCaseSettings();
    // Title of the group that holds the leftToRightLayout() and rightToLeftLayout() radio buttons.
    static QString textLayout();
    static QString enterKeyBehavior();
    static QString proxySettingsCommonToAllProfiles();
    static QString deviceNotAvailableDefaultUsed();
    // Given to the information button that stands beside acceptVisitorCallsAutomatically() while
    // that option is not permitted.
    static QString optionDisabledByAccountAdmin();
    static QString topLeft();
    static QString topRight();
    // Names the radio button that enables the custom proxy's fields.
    static QString useCustomProxyForPlainConnections();
    // The proxy page appends " - " and the system's current proxy, so this is the first half of a
    // longer label.
    static QString useSystemProxySettings();
    static QString view();
    static QString volume();
    static QString volumePlaceholder();
    // The doubled ampersand shows as one in a label.
    static QString zoomAndFont();
};

} // namespace options_dialog_impl

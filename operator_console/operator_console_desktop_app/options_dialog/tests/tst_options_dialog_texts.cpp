/*
 * Checks the wording of the options dialog texts in the languages Tr offers. The kTexts table
 * pairs each text function with its English wording, and the tests walk it after switching the
 * current language, which is global state in Tr that the text functions follow at each call. Five
 * languages must give the English wording exactly, while the four in kTranslated must give a
 * non-empty text that keeps the program name and the placeholder. Selected texts are also compared
 * word for word in those four languages. Because the language is shared, cleanup() puts it back to
 * English after every test.
 */
#include "impl/options_dialog_texts.h"

#include "internationalization/tr.h"

#include <QTest>

#include <iterator>

using options_dialog_impl::OptionsDialogTexts;

namespace {

// One text function with the wording expected from it. The English string is also the reference
// from which the last test works out whether a text names the program or holds a placeholder.
struct TextRow
{
    // Shown as the message when a check on this row fails, since the loops run over many rows
    // inside one test function.
    const char* name;
    // Holds the function and not its result, so the text is fetched anew after each language
    // switch. A stored QString would keep the language it was made in.
    QString (*text)();
    const char* english;
};

// clang-format off
const TextRow kTexts[] = {
    {"acceptVisitorCallsAutomatically", &OptionsDialogTexts::acceptVisitorCallsAutomatically,
     "Accept visitor calls automatically"},
    {"accountName", &OptionsDialogTexts::accountName,
     "Account name:"},
    {"applyTestCaseConfig", &OptionsDialogTexts::applyTestCaseConfig,
     "Apply test case config"},
    {"askBeforeClosingRoom", &OptionsDialogTexts::askBeforeClosingRoom,
     "Ask before closing a room"},
    {"audioOutputDevice", &OptionsDialogTexts::audioOutputDevice,
     "Audio output device:"},
    {"autoLoginWhenMainWindowOpens", &OptionsDialogTexts::autoLoginWhenMainWindowOpens,
     "Automatically login when Main Window is opening"},
    {"bottomLeft", &OptionsDialogTexts::bottomLeft,
     "Bottom left"},
    {"bottomRight", &OptionsDialogTexts::bottomRight,
     "Bottom right"},
    {"chatRooms", &OptionsDialogTexts::chatRooms,
     "Chat Rooms"},
    {"chooseSoundFile", &OptionsDialogTexts::chooseSoundFile,
     "Choose sound file"},
    {"commonOptions", &OptionsDialogTexts::commonOptions,
     "Common options"},
    {"commonSettingsForAllProfiles", &OptionsDialogTexts::commonSettingsForAllProfiles,
     "Common Settings for All Profiles"},
    {"consoleLanguage", &OptionsDialogTexts::consoleLanguage,
     "Console Language"},
    {"customProxyServerSettings", &OptionsDialogTexts::customProxyServerSettings,
     "Custom Proxy Server Settings"},
    {"customSound", &OptionsDialogTexts::customSound,
     "Custom sound"},
    {"defaultChoice", &OptionsDialogTexts::defaultChoice,
     "Default"},
    {"diagnostics", &OptionsDialogTexts::diagnostics,
     "Diagnostics"},
    {"diagnosticToolsEnabledByCommandLineArg", &OptionsDialogTexts::diagnosticToolsEnabledByCommandLineArg,
     "Diagnostic tools enabled by the <code>--diagnostics</code> command line arg"},
    {"directConnectionToInternet", &OptionsDialogTexts::directConnectionToInternet,
     "Direct connection to Internet"},
    {"displayNotificationInSystemTray", &OptionsDialogTexts::displayNotificationInSystemTray,
     "Display a notification in the system tray"},
    {"during", &OptionsDialogTexts::during,
     "during"},
    {"enableDiagnosticTools", &OptionsDialogTexts::enableDiagnosticTools,
     "Enable diagnostic tools (in main menu and toolbar)"},
    {"error", &OptionsDialogTexts::error,
     "Error"},
    {"exceptIfMainWindowIsActive", &OptionsDialogTexts::exceptIfMainWindowIsActive,
     "except if main window is active"},
    {"fileNotFound", &OptionsDialogTexts::fileNotFound,
     "File not found"},
    {"flashInTaskBar", &OptionsDialogTexts::flashInTaskBar,
     "Flash in the task bar"},
    {"general", &OptionsDialogTexts::general,
     "General"},
    {"hideImagePreviewsByDefault", &OptionsDialogTexts::hideImagePreviewsByDefault,
     "Hide image previews by default"},
    {"hideMainWindowIntoOnStart", &OptionsDialogTexts::hideMainWindowIntoOnStart,
     "Hide Main Window into %1 when Quillmere Console starts"},
    {"hideConsoleToOnMinimize", &OptionsDialogTexts::hideConsoleToOnMinimize,
     "Hide Quillmere Console to %1 when I minimize it"},
    {"hideConsoleToOnClose", &OptionsDialogTexts::hideConsoleToOnClose,
     "Hide Quillmere Console to %1 when I try to close it"},
    {"imagePreviews", &OptionsDialogTexts::imagePreviews,
     "Image Previews"},
    {"imagePreviewsPerChatRoomHint", &OptionsDialogTexts::imagePreviewsPerChatRoomHint,
     "You will be able to hide/show image previews per chat room"},
    {"inputArea", &OptionsDialogTexts::inputArea,
     "Input Area"},
    {"launchConsoleWhenOsStarts", &OptionsDialogTexts::launchConsoleWhenOsStarts,
     "Launch Quillmere Console when %1 starts"},
    {"leftToRightLayout", &OptionsDialogTexts::leftToRightLayout,
     "Left-to-Right layout (European languages)"},
    {"login", &OptionsDialogTexts::login,
     "Login"},
    {"loginFields", &OptionsDialogTexts::loginFields,
     "Login Fields"},
    {"menuBarInSentence", &OptionsDialogTexts::menuBarInSentence,
     "Menu Bar"},
    {"menuBar", &OptionsDialogTexts::menuBar,
     "Menu Bar"},
    {"messagePane", &OptionsDialogTexts::messagePane,
     "Message Pane"},
    {"minutes", &OptionsDialogTexts::minutes,
     " minutes"},
    {"myStatus", &OptionsDialogTexts::myStatus,
     "My Status"},
    {"noAudioDevices", &OptionsDialogTexts::noAudioDevices,
     "No audio devices"},
    {"noProxy", &OptionsDialogTexts::noProxy,
     "No Proxy"},
    {"notifications", &OptionsDialogTexts::notifications,
     "Notifications"},
    {"notificationsCorner", &OptionsDialogTexts::notificationsCorner,
     "Notifications corner:"},
    {"onEvent", &OptionsDialogTexts::onEvent,
     "On %1"},
    {"openProfileWhenConsoleStarts", &OptionsDialogTexts::openProfileWhenConsoleStarts,
     "Open profile \"%1\" when Quillmere Console starts"},
    {"operatorLogin", &OptionsDialogTexts::operatorLogin,
     "Operator login:"},
    {"operatorPassword", &OptionsDialogTexts::operatorPassword,
     "Operator password:"},
    {"outputDevices", &OptionsDialogTexts::outputDevices,
     "Output devices"},
    {"perEventOptions", &OptionsDialogTexts::perEventOptions,
     "Per event options"},
    {"playSoundAlert", &OptionsDialogTexts::playSoundAlert,
     "Play a sound alert"},
    {"proxyAddress", &OptionsDialogTexts::proxyAddress,
     "Proxy address:"},
    {"proxyPassword", &OptionsDialogTexts::proxyPassword,
     "Proxy password:"},
    {"proxyPort", &OptionsDialogTexts::proxyPort,
     "Proxy port:"},
    {"proxySettings", &OptionsDialogTexts::proxySettings,
     "Proxy Settings"},
    {"proxyUsername", &OptionsDialogTexts::proxyUsername,
     "Proxy username:"},
    {"raiseMainWindow", &OptionsDialogTexts::raiseMainWindow,
     "Raise Quillmere Console's main window"},
    {"regional", &OptionsDialogTexts::regional,
     "Regional"},
    {"rememberOperatorPassword", &OptionsDialogTexts::rememberOperatorPassword,
     "Remember my operator password on this computer"},
    {"rightToLeftLayout", &OptionsDialogTexts::rightToLeftLayout,
     "Right-to-Left layout (Middle Eastern languages)"},
    {"roomTabNotifications", &OptionsDialogTexts::roomTabNotifications,
     "Room Tab Notifications"},
    {"sameForHttpAndHttps", &OptionsDialogTexts::sameForHttpAndHttps,
     "same for HTTP and HTTPS"},
    {"seconds", &OptionsDialogTexts::seconds,
     "seconds"},
    {"selectedAudioDeviceNotAvailable", &OptionsDialogTexts::selectedAudioDeviceNotAvailable,
     "Selected audio output device is not available.\nPlease chose another device and try again."},
    {"settingsCommonToAllProfiles", &OptionsDialogTexts::settingsCommonToAllProfiles,
     "The settings on this options page are common to all profiles."},
    {"showRoomsWithNewMessagesAtTop", &OptionsDialogTexts::showRoomsWithNewMessagesAtTop,
     "Show chat rooms with new incoming messages at the top"},
    {"showHasNewMessageIcon", &OptionsDialogTexts::showHasNewMessageIcon,
     "Show \"Has New Message\" icon"},
    {"showImagePreviewsByDefault", &OptionsDialogTexts::showImagePreviewsByDefault,
     "Show image previews by default"},
    {"showAwayWhenLogin", &OptionsDialogTexts::showAwayWhenLogin,
     "Show me as Away when I login"},
    {"showAwayWhenInactiveFor", &OptionsDialogTexts::showAwayWhenInactiveFor,
     "Show me as Away when I'm inactive for"},
    {"showAwayWhenComputerLocked", &OptionsDialogTexts::showAwayWhenComputerLocked,
     "Show me as Away when my computer is locked"},
    {"showAwayWhenScreensaverActive", &OptionsDialogTexts::showAwayWhenScreensaverActive,
     "Show me as Away when screensaver is active"},
    {"showMenuBar", &OptionsDialogTexts::showMenuBar,
     "Show menu bar"},
    {"showNumberOfVisitorsInIcon", &OptionsDialogTexts::showNumberOfVisitorsInIcon,
     "Show number of visitors in %1 Icon when the visitor monitoring is enabled"},
    {"showPartyIsTypingIcon", &OptionsDialogTexts::showPartyIsTypingIcon,
     "Show \"Party is Typing\" icon"},
    {"showPassword", &OptionsDialogTexts::showPassword,
     "Show password"},
    {"showSideBar", &OptionsDialogTexts::showSideBar,
     "Show side bar"},
    {"showStatusBar", &OptionsDialogTexts::showStatusBar,
     "Show status bar"},
    {"splitMode", &OptionsDialogTexts::splitMode,
     "Split mode"},
    {"startup", &OptionsDialogTexts::startup,
     "Startup"},
    {"systemTrayInSentence", &OptionsDialogTexts::systemTrayInSentence,
     "System Tray"},
    {"systemTray", &OptionsDialogTexts::systemTray,
     "System Tray"},
    {"test", &OptionsDialogTexts::test,
     "Test"},
    {"testCaseSettings", &OptionsDialogTexts::testCaseSettings,
     " Test case settings (for internal use only) "},
    {"textLayout", &OptionsDialogTexts::textLayout,
     "Text Layout"},
    {"enterKeyBehavior", &OptionsDialogTexts::enterKeyBehavior,
     "The Enter Key Behavior"},
    {"proxySettingsCommonToAllProfiles", &OptionsDialogTexts::proxySettingsCommonToAllProfiles,
     "These network proxy settings are common to all profiles"},
    {"deviceNotAvailableDefaultUsed", &OptionsDialogTexts::deviceNotAvailableDefaultUsed,
     "This device is not available. Default device is used for audio playback currently."},
    {"optionDisabledByAccountAdmin", &OptionsDialogTexts::optionDisabledByAccountAdmin,
     "This option is currently disabled for you and can be enabled by the account admin"},
    {"topLeft", &OptionsDialogTexts::topLeft,
     "Top left"},
    {"topRight", &OptionsDialogTexts::topRight,
     "Top right"},
    {"useCustomProxyForPlainConnections", &OptionsDialogTexts::useCustomProxyForPlainConnections,
     "Use custom proxy server for plain connections"},
    {"useSystemProxySettings", &OptionsDialogTexts::useSystemProxySettings,
     "Use system proxy settings"},
    {"view", &OptionsDialogTexts::view,
     "View"},
    {"volume", &OptionsDialogTexts::volume,
     "Volume"},
    {"volumePlaceholder", &OptionsDialogTexts::volumePlaceholder,
     "Volume 00% "},
    {"zoomAndFont", &OptionsDialogTexts::zoomAndFont,
     "Zoom && Font"},
};
// clang-format on

using TextFunction = QString (*)();

// The order matters: tellingRows() pairs these by index with its Russian, Chinese, German and
// French columns. Adding a language here also puts it under the loops of the other tests, but
// tellingRows() stops after four.
const Tr::LanguageId kTranslated[] = {Tr::Russian, Tr::Chinese, Tr::German, Tr::French};

} // namespace

// Lets QtTest carry a function pointer in a data column. The macro specialises a Qt template, so
// it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(TextFunction)

class TestOptionsDialogTexts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and after each data row, also when a check has
    // failed. A failing QCOMPARE or QVERIFY2 returns at once from the test function, so a reset at
    // the end of the test itself would be skipped and the language would leak into the next test.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void everyTextHasItsEnglishWording_data()
    {
        // The language travels as an int, a type QtTest can store without registration, and is
        // cast back to Tr::LanguageId in the test.
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(Tr::English);
        // Spanish and the three languages after it are expected to show the English wording for
        // every text. Once one of them gets a translation, its row has to go from here and the
        // language belongs in kTranslated.
        QTest::newRow("Spanish") << int(Tr::Spanish);
        QTest::newRow("Hungarian") << int(Tr::Hungarian);
        QTest::newRow("Turkish") << int(Tr::Turkish);
        QTest::newRow("Ukrainian") << int(Tr::Ukrainian);
    }

    void everyTextHasItsEnglishWording()
    {
        QFETCH(int, language);
        // Pins the table size, so a row that is dropped or added by accident fails the test.
        // Whoever adds a text must raise the number as well. The cast gives both sides of QCOMPARE
        // the same type.
        QCOMPARE(int(std::size(kTexts)), 100);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        // The comparison is exact, including the blanks at the ends of texts such as " minutes"
        // and "Volume 00% ".
        for (const TextRow& row : kTexts)
            QCOMPARE(row.text(), QString::fromUtf8(row.english));
    }

    void everyTranslatedTextIsNonEmpty()
    {
        for (Tr::LanguageId language : kTranslated) {
            Tr::setCurrentLanguageId(language);
            // A text of blanks alone counts as empty because of trimmed(). The check asks only
            // that something is there: a text left in English would pass.
            for (const TextRow& row : kTexts)
                QVERIFY2(!row.text().trimmed().isEmpty(), row.name);
        }
    }

    void aChangedLanguageShowsInTheNextCall()
    {
        // No language is set before this check, so it relies on cleanup() of the preceding test
        // having restored English. If this function is run alone, it rests on the language Tr
        // starts with.
        QCOMPARE(OptionsDialogTexts::login(), QStringLiteral("Login"));
        Tr::setCurrentLanguageId(Tr::German);
        QCOMPARE(OptionsDialogTexts::login(), QStringLiteral("Anmeldung"));
        // Going to Ukrainian straight from German shows that an untranslated language falls back
        // to English and does not keep the last translation: the result must be "Login" again, not
        // "Anmeldung".
        Tr::setCurrentLanguageId(Tr::Ukrainian);
        QCOMPARE(OptionsDialogTexts::login(), QStringLiteral("Login"));
        Tr::setCurrentLanguageId(Tr::Chinese);
        QCOMPARE(OptionsDialogTexts::login(), QStringLiteral("登录"));
    }

    void tellingRows_data()
    {
        // The four string columns follow the order of kTranslated. QtTest turns the plain literals
        // of the rows below into QString by reading them as UTF-8, so this source has to stay in
        // that encoding.
        QTest::addColumn<TextFunction>("text");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("french");
        QTest::newRow("error") << &OptionsDialogTexts::error << "Ошибка"
                               << "错误"
                               << "Fehler"
                               << "Erreur";
        // In Russian, German and French the text is the bare placeholder, without a word for "On";
        // Chinese puts words on both sides of it.
        QTest::newRow("onEvent") << &OptionsDialogTexts::onEvent << "%1"
                                 << "在 %1 上"
                                 << "%1"
                                 << "%1";
        // This text and menuBar read alike in English, Chinese and German, but Russian needs
        // another case and French an article inside a sentence. Merging the two functions would
        // break those two languages.
        QTest::newRow("menuBarInSentence")
            << &OptionsDialogTexts::menuBarInSentence << "строке меню"
            << "菜单栏"
            << "Menüleiste"
            << "la barre de menu";
        QTest::newRow("menuBar") << &OptionsDialogTexts::menuBar << "Строка меню"
                                 << "菜单栏"
                                 << "Menüleiste"
                                 << "Barre de menu";
        // The same split as for the menu bar: Russian changes the case ending and French adds
        // "la", while Chinese and German use one form for both.
        QTest::newRow("systemTrayInSentence")
            << &OptionsDialogTexts::systemTrayInSentence << "Области уведомлений"
            << "系统托盘"
            << "Systemfach"
            << "la barre d'état système";
        QTest::newRow("systemTray") << &OptionsDialogTexts::systemTray << "Область уведомлений"
                                    << "系统托盘"
                                    << "Systemfach"
                                    << "Barre d'état système";
        QTest::newRow("defaultChoice") << &OptionsDialogTexts::defaultChoice << "По умолчанию"
                                       << "默认"
                                       << "Voreinstellung"
                                       << "Défaut";
        // The blank at the end is part of the text in Russian, German and French, and Chinese has
        // none, so trimming the strings would fail here.
        QTest::newRow("volumePlaceholder")
            << &OptionsDialogTexts::volumePlaceholder << "Громкость 00% "
            << "音量 00%"
            << "Lautstärke 00% "
            << "Volume 00% ";
        // The leading blank separates the word from a number put before it; Chinese does without
        // it. The Russian text says more than the English one, as it adds the word for inactivity.
        QTest::newRow("minutes") << &OptionsDialogTexts::minutes << " минут неактивности"
                                 << "分钟"
                                 << " Minuten"
                                 << " minutes";
        // In Qt control texts where an ampersand marks a shortcut, a doubled one shows as a single
        // "&". English and German use that form, while the other three spell out the word "and"
        // and need no doubling.
        QTest::newRow("zoomAndFont") << &OptionsDialogTexts::zoomAndFont << "Масштаб и Шрифт"
                                     << "缩放和字体"
                                     << "Zoom && Schriftart"
                                     << "Zoom et Police";
    }

    void tellingRows()
    {
        QFETCH(TextFunction, text);
        QFETCH(QString, russian);
        QFETCH(QString, chinese);
        QFETCH(QString, german);
        QFETCH(QString, french);
        // Built in the order of kTranslated, so index 0 is Russian and index 3 is French. If
        // either array is reordered alone, right texts get compared with the wrong language.
        const QString expected[] = {russian, chinese, german, french};
        for (int i = 0; i < 4; ++i) {
            // Has to come before text() is called, as the function answers in the language that is
            // current at that moment.
            Tr::setCurrentLanguageId(kTranslated[i]);
            QCOMPARE(text(), expected[i]);
        }
    }

    // No language names a third-party program's proxy settings.
    void systemProxySettingsInEveryLanguage()
    {
        for (Tr::LanguageId language : kTranslated) {
            Tr::setCurrentLanguageId(language);
            const QString text = OptionsDialogTexts::useSystemProxySettings();
            // The search is case-sensitive. The text itself serves as the failure message, which
            // shows the offending wording. English is not visited here because its wording is
            // already pinned by kTexts.
            QVERIFY2(!text.contains(QLatin1String("Explorer")), qPrintable(text));
        }
    }

    // A text that names the program names it the same in every language, and
    // with its placeholders intact.
    void programNameAndPlaceholdersInEveryLanguage()
    {
        const QString programName = QStringLiteral("Quillmere Console");
        int namingTexts = 0;
        for (const TextRow& row : kTexts) {
            // Taken from the table and not from a call, so the reference stays English whatever
            // language the inner loop left set for the previous row.
            const QString english = QString::fromUtf8(row.english);
            const bool names = english.contains(programName);
            // Counts rows, not translations, which is why it stands outside the language loop.
            namingTexts += names ? 1 : 0;
            const bool hasPlaceholder = english.contains(QLatin1String("%1"));
            for (Tr::LanguageId language : kTranslated) {
                Tr::setCurrentLanguageId(language);
                const QString text = row.text();
                // Works in both directions: a translation may neither drop the program name nor
                // add it where English has none. For raiseMainWindow the English "Quillmere
                // Console's" contains the name, so each translation must contain it unchanged,
                // without inflecting or translating it.
                QVERIFY2(text.contains(programName) == names, row.name);
                // Also two-way. A lost %1 would leave arg() nothing to replace, and an extra one
                // would show up raw in a text that is used as it stands. For example,
                // openProfileWhenConsoleStarts must have both the name and %1,
                // showNumberOfVisitorsInIcon only %1, and login neither.
                QVERIFY2(text.contains(QLatin1String("%1")) == hasPlaceholder, row.name);
                // No English wording in the table has a second placeholder, so a %2 in a
                // translation would remain visible after a single value is filled in.
                QVERIFY2(!text.contains(QLatin1String("%2")), row.name);
            }
        }
        // Guards the loop against passing emptily: if the program name in the table and the
        // constant above drifted apart, names would be false for every row. The six are the three
        // "Hide" texts with %1, launchConsoleWhenOsStarts, openProfileWhenConsoleStarts and
        // raiseMainWindow. A new text with the name raises the number.
        QCOMPARE(namingTexts, 6);
    }
};

// The tests handle only strings, so a core application without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestOptionsDialogTexts)
#include "tst_options_dialog_texts.moc"

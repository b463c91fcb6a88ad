/*
 * Tests each configuration section by itself, without a Config or a profile around it. Sections
 * are saved to ConfigSectionData, passed through QSettings where the store matters, and loaded
 * again. One table-driven test takes all thirteen sections through defaults, changed values and
 * cloning, comparing them as flat lists of "key=value" lines; the other tests deal mainly with
 * values that loading or saving alters, such as passwords, ports and language codes. Language and
 * application font are process-wide, so tests that change them depend on their being put back.
 */
#include "application_logger_config.h"
#include "common_config.h"
#include "config_texts.h"
#include "diagnostics_config.h"
#include "events_config.h"
#include "general_config.h"
#include "login_config.h"
#include "misc/password_scrambler.h"
#include "network_proxy_config.h"
#include "palette_settings/palette_config.h"
#include "regional_config.h"
#include "room_tab_pane_config.h"
#include "text_message_editor_config.h"
#include "text_message_pane_config.h"
#include "view_config.h"
#include "visitor_table_config.h"
#include "xml_util/xml_content.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// Has no blanks at either end, because LoginConfig trims a password when loading and the round
// trip would then not match.
const QString secret = QStringLiteral("Secret pw");

template <typename Section>
ConfigSection* make()
{
    return new Section;
}

// The name must be one of the table's keys, since value() gives a null function pointer for
// another. The caller owns the result.
std::unique_ptr<ConfigSection> makeSection(const QString& className)
{
    static const QMap<QString, ConfigSection* (*)()> factories{
        {"CommonConfig", &make<CommonConfig>},
        {"NetworkProxyConfig", &make<NetworkProxyConfig>},
        {"DiagnosticsConfig", &make<DiagnosticsConfig>},
        {"GeneralConfig", &make<GeneralConfig>},
        {"LoginConfig", &make<LoginConfig>},
        {"RegionalConfig", &make<RegionalConfig>},
        {"RoomTabPaneConfig", &make<RoomTabPaneConfig>},
        {"TextMessagePaneConfig", &make<TextMessagePaneConfig>},
        {"TextMessageEditorConfig", &make<TextMessageEditorConfig>},
        {"ViewConfig", &make<ViewConfig>},
        {"VisitorTableConfig", &make<VisitorTableConfig>},
        {"EventsConfig", &make<EventsConfig>},
        {"PaletteConfig", &make<PaletteConfig>},
    };
    return std::unique_ptr<ConfigSection>(factories.value(className)());
}

// "key=value" lines, the section's own keys first, then each child's with its path.
QStringList flatten(const ConfigSectionData& data, const QString& prefix = QString())
{
    QStringList lines;
    for (const auto& [key, value] : data.pairs())
        lines.append(prefix + key + QLatin1Char('=') + value);
    // An event's keys come out as "visitorCall/playSound=TRUE", because the prefix grows by one
    // name at each level.
    for (const QString& name : data.childNames())
        lines +=
            flatten(data.getChild(name, ConfigSectionData()), prefix + name + QLatin1Char('/'));
    return lines;
}

// The reverse of flatten: setString takes the whole path, so "newVisitor/playSound" lands in the
// child newVisitor. Each line must contain an equals sign.
ConfigSectionData unflatten(const QStringList& lines)
{
    ConfigSectionData data;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        data.setString(line.left(equals), line.mid(equals + 1));
    }
    return data;
}

// A value other than the default for every key, chosen so that it survives a
// load; keys whose loading changes values have their own.
QString otherValue(const QString& key, const QString& value)
{
    // Only the last part of the path counts: "visitorCall/playSound" is looked up as playSound,
    // and so all eight events share one rule.
    const QString name = key.section(QLatin1Char('/'), -1);
    // An unknown language code would load as English, an unknown access type as the system proxy,
    // and login names are saved in lower case, so these need values that come back as written.
    // m_bRememberPassword keeps its default TRUE because with FALSE the password would be saved
    // empty; m_useSystemMode also stays at its default.
    static const QMap<QString, QString> special{
        {"m_displayLanguage", "de"},    {"m_accessType", "2"},
        {"m_proxyServerPort", "8080"},  {"m_szCompanyLogin", "acme"},
        {"m_szOperatorLogin", "john"},  {"m_bRememberPassword", "TRUE"},
        {"m_useSystemMode", "FALSE"},   {"m_tintColorLight", "#f4419e"},
        {"m_tintColorDark", "#66be46"},
    };
    if (special.contains(name))
        return special.value(name);
    // The section unscrambles the value on loading and scrambles it again on saving, so the row
    // passes only if scramble gives the same text each time for the same password and seed.
    if (name == QLatin1String("m_szOperatorPassword") || name == QLatin1String("m_proxyUserPasswd"))
        return PasswordScrambler::scramble(secret);
    if (value == QLatin1String("TRUE"))
        return QStringLiteral("FALSE");
    if (value == QLatin1String("FALSE"))
        return QStringLiteral("TRUE");
    bool isNumber = false;
    // Moves a number off its default by a fixed step: 100 becomes 107 and -85 becomes -78. An
    // empty value is not a number and goes on to the text below.
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return QString::number(number + 7);
    return QLatin1String("changed ") + name;
}

// Ten lines for one event, in the order in which its record is saved. The last three parameters
// are the only settings whose defaults differ between events.
QStringList eventDefaults(const QString& name, bool playSound, bool showNotification, int duration)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    QStringList lines{
        "playSound=" + flag(playSound),
        "soundVolume=100",
        "useCustomSound=FALSE",
        "customSoundFilePathName=",
        "raiseConsole=FALSE",
        "flashInTaskBar=TRUE",
        "doNotFlashInTaskBarIfActive=TRUE",
        "showNotification=" + flag(showNotification),
        "notificationDurationInSeconds=" + QString::number(duration),
        "doNotShowNotificationIfActive=TRUE",
    };
    for (QString& line : lines)
        line.prepend(name + QLatin1Char('/'));
    return lines;
}

} // namespace

class TestConsoleConfigSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("console_config_sections"));
        // Fixes the default family for the rows below, independent of the machine's own font;
        // family() returns the name asked for even where no such font is installed.
        QGuiApplication::setFont(QFont(QStringLiteral("Test Sans")));
    }

    // Runs after each test function, also a failed one, so a language set by a test does not reach
    // the next.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void defaultsAndStoreRoundTrip_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("sectionName");
        // The lines must stand in the order in which the section saves its keys, since the lists
        // are compared position by position.
        QTest::addColumn<QStringList>("defaults");

        const QString font = QStringLiteral("Test Sans");
        QTest::newRow("common") << "CommonConfig"
                                << "common"
                                << QStringList{"m_displayLanguage=en",
                                               "m_isLaunchWhenOsStartsEnabled=TRUE"};
        QTest::newRow("connection")
            << "NetworkProxyConfig"
            << "connection"
            << QStringList{"m_accessType=0", "m_proxyServerAddress=", "m_proxyServerPort=0",
                           "m_proxyUserName=", "m_proxyUserPasswd="};
        QTest::newRow("diagnostics")
            << "DiagnosticsConfig"
            << "diagnostics"
            << QStringList{"m_isDiagnosticToolsEnabled=FALSE",
                           "m_applicationLoggerConfig=", "m_applyTestCaseConfig=FALSE",
                           "m_testCaseConfigData="};
        QTest::newRow("general") << "GeneralConfig"
                                 << "general"
                                 << QStringList{"m_bAutostart=TRUE",
                                                "m_bAutologin=TRUE",
                                                "m_bHideInSysTray=FALSE",
                                                "m_bShowAwayWhenInactive=TRUE",
                                                "m_iShowAwayWhenInactiveMin=15",
                                                "m_bShowAwayWhenLogin=FALSE",
                                                "m_showAwayWhenScreenSaverIsActive=FALSE",
                                                "m_showAwayWhenSystemIsLocked=FALSE",
                                                "m_showNumberOfVisitorsInSystemTrayIcon=TRUE",
                                                "m_bHideWhenMinimized=FALSE",
                                                "m_bHideWhenClose=TRUE",
                                                "m_sendFileDirPath="};
        QTest::newRow("login") << "LoginConfig"
                               << "login"
                               << QStringList{"m_szCompanyLogin=", "m_szOperatorLogin=",
                                              "m_bRememberPassword=TRUE", "m_szOperatorPassword="};
        QTest::newRow("regional") << "RegionalConfig"
                                  << "regional" << QStringList{"m_bUseRTL=FALSE"};
        QTest::newRow("roomTabPane")
            << "RoomTabPaneConfig"
            << "roomTabPane"
            << QStringList{"m_acceptVisitorCallsAutomatically=FALSE",
                           "m_acceptVisitorCallsAutomaticallyEnabled=FALSE",
                           "m_askBeforeClosingRoom=TRUE",
                           "m_showChatRoomsWithNewIncomingMessagesAtTheTop=FALSE",
                           "m_showHasNewMessageIcon=TRUE",
                           "m_showPartyTypingIcon=TRUE"};
        QTest::newRow("text-message-pane")
            << "TextMessagePaneConfig"
            << "text-message-pane"
            << QStringList{"m_zoomPercent=100", "m_fontFamily=" + font,
                           "m_showImagePreviewsByDefault=TRUE"};
        QTest::newRow("text-message-editor")
            << "TextMessageEditorConfig"
            << "text-message-editor"
            << QStringList{"m_enterKeyBehavior=0", "m_zoomPercent=100", "m_fontFamily=" + font};
        QTest::newRow("view") << "ViewConfig"
                              << "view"
                              << QStringList{"m_isMenuBarVisible=TRUE", "m_isStatusBarVisible=TRUE",
                                             "m_isSideBarVisible=TRUE",
                                             "m_isSplitModeEnabled=FALSE"};
        // Thirty-one keys, of which only m_showOnlyVisitorsInChat is off and only
        // m_currentPageUrlShowMode is not a switch.
        const QStringList visitorTable{
            "m_showToolBar=TRUE",
            "m_showOnlyVisitorsInChat=FALSE",
            "m_showGeneralInfoTooltip=TRUE",
            "m_showLocationColumn=TRUE",
            "m_showCountryFlag=TRUE",
            "m_showCountryName=TRUE",
            "m_showRegion=TRUE",
            "m_showCity=TRUE",
            "m_showZipCode=TRUE",
            "m_showLocalTimeColumn=TRUE",
            "m_showIpAddressColumn=TRUE",
            "m_showHostColumn=TRUE",
            "m_showIspColumn=TRUE",
            "m_showChatStatusColumn=TRUE",
            "m_showChatStatusIcon=TRUE",
            "m_showChatStatusText=TRUE",
            "m_showHitsColumn=TRUE",
            "m_showDurationColumn=TRUE",
            "m_showCurrentPageColumn=TRUE",
            "m_currentPageUrlShowMode=0",
            "m_showCustomFieldsColumn=TRUE",
            "m_showReferrerColumn=TRUE",
            "m_showReferrerIcon=TRUE",
            "m_extractSearchPhrase=TRUE",
            "m_showBrowserColumn=TRUE",
            "m_showBrowserIcon=TRUE",
            "m_showBrowserName=TRUE",
            "m_showOsColumn=TRUE",
            "m_showOsIcon=TRUE",
            "m_showOsName=TRUE",
            "m_showUserAgentColumn=TRUE",
        };
        QTest::newRow("visitorTable") << "VisitorTableConfig"
                                      << "visitorTable" << visitorTable;
        // Two keys of the section itself and then ten for each of eight events, 82 lines in all.
        // These are the defaults after loading; a section that was only constructed has corner 0
        // and no sounds.
        QTest::newRow("events") << "EventsConfig"
                                << "events"
                                << QStringList{"m_notificationsCorner=4",
                                               "m_audioOutputDeviceName="} +
                                       eventDefaults("visitorCall", true, true, 60) +
                                       eventDefaults("opToOpCall", true, true, 60) +
                                       eventDefaults("userMessage", true, true, 15) +
                                       eventDefaults("systemMessage", true, true, 15) +
                                       eventDefaults("newVisitor", false, false, 10) +
                                       eventDefaults("operatorOnline", false, false, 15) +
                                       eventDefaults("operatorOffline", false, false, 15) +
                                       eventDefaults("operatorAway", false, false, 15);
        QTest::newRow("palette") << "PaletteConfig"
                                 << "palette"
                                 << QStringList{
                                        "m_useSystemMode=FALSE",    "m_isDarkMode=TRUE",
                                        "m_tintColorLight=#0a73ff", "m_tintColorDark=#0a73ff",
                                        "m_saturationDark=-85",     "m_saturationLight=-95",
                                        "m_lightnessDark=0",        "m_lightnessLight=0"};
    }

    // Runs once for each row. The section has to reproduce its defaults from an empty store, then
    // take over a changed value for nearly every key from a filled one and save it unaltered.
    void defaultsAndStoreRoundTrip()
    {
        QFETCH(QString, className);
        QFETCH(QString, sectionName);
        QFETCH(QStringList, defaults);

        const std::unique_ptr<ConfigSection> section = makeSection(className);
        QCOMPARE(section->configSectionClassName(), className);
        QCOMPARE(section->sectionName(), sectionName);

        // An empty store.
        QSettings settings;
        // All rows and tests here use the same store, so what the row before wrote has to go
        // first.
        settings.clear();
        section->load(ConfigSectionData::readFromSettings(sectionName, settings));
        QCOMPARE(flatten(section->save()), defaults);

        QStringList changed;
        for (const QString& line : defaults) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            // For example "m_iShowAwayWhenInactiveMin=15" becomes "m_iShowAwayWhenInactiveMin=22".
            // section('=', 1) returns everything after the first equals sign, further ones
            // included.
            changed.append(key + QLatin1Char('=') + otherValue(key, line.section('=', 1)));
        }
        unflatten(changed).writeToSettings(sectionName, settings);
        // Loading into a clone leaves the original at its defaults, which the inequality check
        // below needs.
        std::unique_ptr<ConfigSection> loaded(section->clone());
        loaded->load(ConfigSectionData::readFromSettings(sectionName, settings));
        QCOMPARE(flatten(loaded->save()), changed);
        QVERIFY(!loaded->equals(*section));
        const std::unique_ptr<ConfigSection> copy(loaded->clone());
        QVERIFY(copy->equals(*loaded));
    }

    // Codes are matched with their case, so "DE" counts as unknown. Whatever cannot be matched
    // becomes English and is saved as "en".
    void displayLanguageCode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("written");
        QTest::newRow("de") << "de" << int(Tr::German) << "de";
        QTest::newRow("zh") << "zh" << int(Tr::Chinese) << "zh";
        QTest::newRow("DE is no code") << "DE" << int(Tr::English) << "en";
        QTest::newRow("unknown") << "xx" << int(Tr::English) << "en";
        QTest::newRow("nothing stored") << "" << int(Tr::English) << "en";
    }

    void displayLanguageCode()
    {
        QFETCH(QString, stored);
        QFETCH(int, language);
        QFETCH(QString, written);
        CommonConfig config;
        // Only a code that is present but unknown is expected to be logged; an empty one falls
        // back to English as well, but no message is awaited for it.
        if (!stored.isEmpty() && written != stored)
            QTest::ignoreMessage(
                QtCriticalMsg,
                qPrintable("LanguageId not found by languageCode: \"" + stored + "\""));
        ConfigSectionData data;
        data.setString(QStringLiteral("m_displayLanguage"), stored);
        config.load(data);
        QCOMPARE(int(config.m_displayLanguage), language);
        QCOMPARE(config.save().getString(QStringLiteral("m_displayLanguage"), QString()), written);
    }

    // 70000 is 65536 + 4464, so 4464 remains, and -1 has all sixteen low bits set, which gives
    // 65535.
    void proxyPortKeepsItsLow16Bits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("port");
        QTest::newRow("65535") << "65535" << 65535;
        QTest::newRow("65536") << "65536" << 0;
        QTest::newRow("70000") << "70000" << 4464;
        QTest::newRow("-1") << "-1" << 65535;
    }

    void proxyPortKeepsItsLow16Bits()
    {
        QFETCH(QString, stored);
        QFETCH(int, port);
        ConfigSectionData data;
        data.setString(QStringLiteral("m_proxyServerPort"), stored);
        NetworkProxyConfig config;
        config.load(data);
        QCOMPARE(int(config.m_proxyServerPort), port);
        QCOMPARE(config.save().getString(QStringLiteral("m_proxyServerPort"), QString()),
                 QString::number(port));
    }

    void proxyAccessType()
    {
        QCOMPARE(int(NetworkProxySettingsSource::fromInt(2)),
                 int(NetworkProxySettingsSource::UseCustomProxy));
        // An unknown number is logged and does not reach the section, which falls back to the
        // system proxy settings.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected intValue: 3");
        ConfigSectionData data;
        data.setInt(QStringLiteral("m_accessType"), 3);
        NetworkProxyConfig config;
        config.load(data);
        QVERIFY(config.m_accessType == NetworkProxySettingsSource::UseSystemProxySettings);
    }

    // The password takes two forms on its way out: save writes it scrambled, so that load can
    // recover it, while writeXml puts a mask in its place.
    void passwordsAreScrambledAndMasked()
    {
        NetworkProxyConfig proxy;
        proxy.m_proxyUserPasswd = secret;
        LoginConfig login;
        login.m_szOperatorPassword = secret;
        for (const ConfigSection* section :
             {static_cast<ConfigSection*>(&proxy), static_cast<ConfigSection*>(&login)}) {
            const ConfigSectionData data = section->save();
            QVERIFY(!flatten(data).join('\n').contains(secret));
            XmlContent xml;
            section->writeXml(xml);
            QVERIFY(!xml.text().contains(secret));
            QVERIFY(xml.text().contains(QLatin1String("******")));
            // The clone already contains the password, so comparing it at once would prove
            // nothing. It therefore loads empty data before the saved data.
            std::unique_ptr<ConfigSection> loaded(section->clone());
            loaded->load(ConfigSectionData());
            loaded->load(data);
            QVERIFY(loaded->equals(*section));
        }
    }

    // The setters trim but keep the case the operator typed; lower case comes in with save and
    // also with load.
    void loginNamesAreStoredLowerCase()
    {
        LoginConfig config;
        config.setCompanyLogin(QStringLiteral("  Acme "));
        config.setOperatorLogin(QStringLiteral("\tJohn  "));
        QCOMPARE(config.m_szCompanyLogin, QStringLiteral("Acme"));
        QCOMPARE(config.m_szOperatorLogin, QStringLiteral("John"));
        const ConfigSectionData data = config.save();
        QCOMPARE(data.getString(QStringLiteral("m_szCompanyLogin"), QString()), "acme");
        QCOMPARE(data.getString(QStringLiteral("m_szOperatorLogin"), QString()), "john");

        ConfigSectionData stored;
        stored.setString(QStringLiteral("m_szCompanyLogin"), QStringLiteral(" ACME "));
        // A blank stands before the scrambled text and others around the password itself; the
        // result "pw" shows that neither kind survives loading.
        stored.setString(QStringLiteral("m_szOperatorPassword"),
                         QLatin1Char(' ') + PasswordScrambler::scramble(QStringLiteral(" pw ")));
        LoginConfig loaded;
        loaded.load(stored);
        QCOMPARE(loaded.m_szCompanyLogin, QStringLiteral("acme"));
        QCOMPARE(loaded.m_szOperatorPassword, QStringLiteral("pw"));
    }

    void passwordNotToBeRememberedStaysInMemory()
    {
        LoginConfig config;
        config.setOperatorPassword(QStringLiteral("for this run"));
        config.m_bRememberPassword = false;
        const ConfigSectionData data = config.save();
        // The fallback "x" tells an empty entry from a missing one: the key must be there with an
        // empty value, which can then replace a password stored earlier.
        QCOMPARE(data.getString(QStringLiteral("m_szOperatorPassword"), QStringLiteral("x")),
                 QString());
        // An empty password together with m_bRememberPassword=FALSE means that none was stored, so
        // load leaves the one in memory alone.
        config.load(data);
        QCOMPARE(config.m_szOperatorPassword, QStringLiteral("for this run"));
        QVERIFY(!config.m_bRememberPassword);
    }

    // The rows mark out the rule: 1 to 32 characters, with ASCII letters, digits, underscore and
    // hyphen among those accepted, and blank, dot and accented letter refused.
    void validLoginNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("32 allowed") << QString(32, 'a') << true;
        QTest::newRow("33") << QString(33, 'a') << false;
        QTest::newRow("mixed set") << "Op_3-x" << true;
        QTest::newRow("space") << "op 3" << false;
        QTest::newRow("dot") << "op.3" << false;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("opé") << false;
    }

    void validLoginNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(LoginConfig::isValidLoginName(name), valid);
        LoginConfig config;
        config.m_szCompanyLogin = QStringLiteral("acme");
        config.m_szOperatorLogin = name;
        // With a good company name and a password in place, the row's operator name alone decides
        // the result.
        config.m_szOperatorPassword = QStringLiteral("pw");
        QCOMPARE(config.isValid(), valid);
        config.m_szOperatorPassword.clear();
        QVERIFY(!config.isValid());
    }

    // The logger settings are kept as one hex string; saving and loading must leave it as it was
    // for the two sections to be equal.
    void loggerConfigKeepsItsHexForm()
    {
        DiagnosticsConfig config;
        config.m_applicationLoggerConfig = ApplicationLoggerConfig::defaultConfig().toHexEncoded();
        DiagnosticsConfig loaded;
        loaded.load(config.save());
        QVERIFY(loaded.equals(config));
        DiagnosticsConfig other = config;
        other.m_testCaseConfigData = QStringLiteral("dispatchers=x");
        QVERIFY(!other.equals(config));
    }

    // A newly constructed section does not yet hold the per-event defaults: sounds and
    // notifications are off and the duration is 0. Only load fills them in.
    void eventsConstructedAndLoaded()
    {
        EventsConfig constructed;
        QCOMPARE(constructed.m_notificationsCorner, 0);
        for (const EventsConfig::EventConfig* record : constructed.eventConfigs()) {
            QVERIFY(!record->playSound);
            QVERIFY(!record->showNotification);
            QCOMPARE(record->notificationDurationInSeconds, 0);
            QCOMPARE(record->soundVolume, 100);
        }
        QStringList names;
        QList<int> soundIds;
        // Fixes the order of eventConfigs and the sound number of each event; the numbers do not
        // follow the order, as visitorCall has 5 and newVisitor 2.
        for (const EventsConfig::EventConfig* record : constructed.eventConfigs()) {
            names.append(record->name);
            soundIds.append(record->soundId);
        }
        QCOMPARE(names,
                 (QStringList{"visitorCall", "opToOpCall", "userMessage", "systemMessage",
                              "newVisitor", "operatorOnline", "operatorOffline", "operatorAway"}));
        QCOMPARE(soundIds, (QList<int>{5, 3, 1, 4, 2, 6, 7, 8}));

        ConfigSectionData stored;
        // Only one key is stored, so every other value must come from the defaults of its own
        // event, such as 10 seconds for newVisitor.
        stored.setString(QStringLiteral("newVisitor/playSound"), QStringLiteral("TRUE"));
        EventsConfig loaded;
        loaded.load(stored);
        QVERIFY(loaded.m_newVisitor.playSound);
        QVERIFY(!loaded.m_newVisitor.showNotification);
        QCOMPARE(loaded.m_newVisitor.notificationDurationInSeconds, 10);
        QVERIFY(loaded.m_visitorCall.playSound);
        QCOMPARE(loaded.m_notificationsCorner, 4);

        EventsConfig other = loaded;
        QVERIFY(other.equals(loaded));
        other.m_operatorAway.customSoundFilePathName = QStringLiteral("/tmp/away.wav");
        QVERIFY(!other.equals(loaded));
    }

    void eventRecordsAreChildNodesInTheStore()
    {
        EventsConfig config;
        config.load(ConfigSectionData());
        QSettings settings;
        settings.clear();
        config.save().writeToSettings(QStringLiteral("events"), settings);
        QCOMPARE(settings.value("events/visitorCall/playSound").toString(), "TRUE");
        QCOMPARE(settings.value("events/newVisitor/notificationDurationInSeconds").toString(),
                 "10");
        QCOMPARE(settings.value("events/m_notificationsCorner").toString(), "4");
        settings.beginGroup(QStringLiteral("events"));
        // One group for each event. The section's two own keys are expected in alphabetical order
        // here, not in the order of saving.
        QCOMPARE(settings.childGroups().size(), 8);
        QCOMPARE(settings.childKeys(),
                 (QStringList{"m_audioOutputDeviceName", "m_notificationsCorner"}));
    }

    // A record's displayName is set when the section is constructed and does not follow a later
    // change of language.
    void displayNamesInTheLanguageOfConstruction()
    {
        Tr::setCurrentLanguageId(Tr::German);
        QCOMPARE(ConfigTexts::visitorCall(), QStringLiteral("Besucheranruf"));
        EventsConfig german;
        Tr::setCurrentLanguageId(Tr::Spanish);
        // visitorCall comes back in English while Spanish is set, so a text kept from the
        // construction in German can be told apart.
        QCOMPARE(ConfigTexts::visitorCall(), QStringLiteral("Visitor call"));
        QCOMPARE(german.m_visitorCall.displayName, QStringLiteral("Besucheranruf"));
        // Cloned while Spanish is current: the German name shows that the clone copies the texts
        // and does not look them up again.
        const std::unique_ptr<ConfigSection> clone(german.clone());
        QCOMPARE(static_cast<EventsConfig&>(*clone).m_operatorAway.displayName,
                 QStringLiteral("Der Operator geht weg"));
    }

    // The list is compared by position, so moving an entry fails the test. Spanish is a LanguageId
    // as well but is not offered here.
    void supportedDisplayLanguagesInMenuOrder()
    {
        QCOMPARE(
            RegionalConfig::supportedDisplayLanguages(),
            (QList<Tr::LanguageId>{Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese}));
    }

    void fontFamilyFollowsTheApplicationFontWhenLoaded()
    {
        TextMessageEditorConfig before;
        QGuiApplication::setFont(QFont(QStringLiteral("Other Serif")));
        TextMessageEditorConfig after;
        // Put back before the first check, because a failing one returns from the function at once
        // and would leave the other font to the tests that follow.
        QGuiApplication::setFont(QFont(QStringLiteral("Test Sans")));
        QCOMPARE(after.m_fontFamily, QStringLiteral("Other Serif"));
        QVERIFY(!after.equals(before));
        TextMessagePaneConfig pane;
        // The family differs only in case here, and that must be enough to make the sections
        // unequal.
        pane.m_fontFamily = pane.m_fontFamily.toLower();
        QVERIFY(!pane.equals(TextMessagePaneConfig()));
    }

    void viewSectionsDifferingInOneKeyAreNotEqual()
    {
        VisitorTableConfig table;
        table.m_currentPageUrlShowMode = VisitorTableConfig::UrlWithoutProtocolAndHost;
        QVERIFY(!table.equals(VisitorTableConfig()));
        ConfigSectionData stored;
        // ViewConfig::load turns the menu bar back on where the platform always shows one; here
        // isMenuBarAlwaysVisible returns false, so the stored value stands.
        stored.setBool(QStringLiteral("m_isMenuBarVisible"), false);
        ViewConfig view;
        view.load(stored);
        QVERIFY(!view.m_isMenuBarVisible);
    }
};

QTEST_MAIN(TestConsoleConfigSections)
#include "tst_console_config_sections.moc"

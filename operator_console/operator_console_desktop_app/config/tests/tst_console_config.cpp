/*
 * Tests how a Config is built from the store and what it writes back, including the desktop's
 * autostart entry. A test puts its values into QSettings first and then constructs its own Config,
 * since the constructor does the reading; the results are checked through the sections, the raw
 * store and the files. init gives each test an empty store, no autostart entry and the default
 * scrambler seed. The process-wide instance is touched only in cleanupTestCase.
 */
#include "common_config.h"
#include "config.h"
#include "login_config.h"
#include "misc/password_scrambler.h"
#include "profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Built on each call because the application name is set only in initTestCase; with that name the
// path ends in /autostart/console_config.desktop.
QString autostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QCoreApplication::applicationName() +
           QStringLiteral(".desktop");
}

QStringList classNames(const ConfigSections& sections)
{
    QStringList names;
    for (const ConfigSection* section : sections.sections())
        names.append(section->configSectionClassName());
    return names;
}

// allKeys also returns the keys of nested groups, so a group that holds nothing but subgroups
// counts as present.
bool storeHasGroup(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    return !settings.allKeys().isEmpty();
}

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names choose the file behind a default-constructed QSettings, so they must be set
        // before init first asks for its name.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("console_config"));
    }

    void init()
    {
        QFile::remove(QSettings().fileName());
        QFile::remove(autostartFile());
        // The seed belongs to the process, not to a Config, so one taken from the store by an
        // earlier data row would otherwise carry over.
        PasswordScrambler::setFirstSeed(PasswordScrambler::defaultFirstSeed);
    }

    // Every test builds its own; the process-wide instance is made at the end.
    void emptyStoreGivesOneDefaultProfileAndTheSectionsInOrder()
    {
        const auto config = std::make_unique<Config>(nullptr);
        QCOMPARE(classNames(config->commonConfigSections()),
                 (QStringList{"CommonConfig", "DiagnosticsConfig", "NetworkProxyConfig"}));
        QCOMPARE(config->profiles().size(), 1);
        const Profile* profile = config->profiles().constFirst();
        QCOMPARE(profile->profileName(), QStringLiteral("default"));
        QCOMPARE(classNames(profile->configSections()),
                 (QStringList{"EventsConfig", "GeneralConfig", "LoginConfig", "PaletteConfig",
                              "RegionalConfig", "RoomTabPaneConfig", "TextMessageEditorConfig",
                              "TextMessagePaneConfig", "ViewConfig", "VisitorTableConfig"}));
        // A new profile is written to the store at once, while the common sections are not written
        // just because they were created.
        QVERIFY(storeHasGroup(QStringLiteral("profile/default/events/visitorCall")));
        QVERIFY(!storeHasGroup(QStringLiteral("common_configs")));

        // The per-event defaults, not the constructed values, since the profile loaded them.
        QCOMPARE(QSettings().value("profile/default/events/visitorCall/playSound").toString(),
                 QStringLiteral("TRUE"));

        QVERIFY(CommonConfig::getFrom(config.get()).m_isLaunchWhenOsStartsEnabled);
        QFile entry(autostartFile());
        QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(autostartFile()));
        QVERIFY(entry.readAll().contains("--autostart"));
    }

    void autostartFollowsTheStoredSetting()
    {
        QSettings().setValue("common_configs/common/m_isLaunchWhenOsStartsEnabled", "FALSE");
        QSettings().setValue("common_configs/common/m_displayLanguage", "de");
        // An empty entry is put there first, so that its absence afterwards shows that Config
        // removed it and not merely that it wrote none.
        QDir().mkpath(QFileInfo(autostartFile()).absolutePath());
        QFile stale(autostartFile());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        const auto config = std::make_unique<Config>(nullptr);
        QCOMPARE(CommonConfig::getFrom(config.get()).m_displayLanguage, Tr::German);
        QVERIFY(!QFile::exists(autostartFile()));
    }

    void passwordScramblerSeedComesFromTheStore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint32>("seed");
        // A null string means that no seed is stored; the test then skips writing the key.
        QTest::newRow("none") << QString() << PasswordScrambler::defaultFirstSeed;
        QTest::newRow("own seed") << "12345" << 12345;
        QTest::newRow("unreadable") << "twelve" << PasswordScrambler::defaultFirstSeed;
    }

    void passwordScramblerSeedComesFromTheStore()
    {
        QFETCH(QString, stored);
        QFETCH(qint32, seed);
        if (!stored.isNull())
            QSettings().setValue(Config::passwordScramblerFirstSeedKey(), stored);
        // The password is scrambled with the row's seed, so reading it back as "pw" needs Config
        // to take over the seed before it loads profile p.
        QSettings().setValue("profile/p/login/m_szOperatorPassword",
                             PasswordScrambler::scramble(QStringLiteral("pw"), seed));
        if (stored == QLatin1String("twelve")) {
            // Must be registered before Config is built; the test also fails if the message does
            // not come.
            QTest::ignoreMessage(QtCriticalMsg,
                                 "Unreadable \"password_scrambler/m_iFirstSeed\" ; the built-in "
                                 "seed is used");
        }
        const auto config = std::make_unique<Config>(nullptr);
        QCOMPARE(PasswordScrambler::firstSeed(), seed);
        QCOMPARE(LoginConfig::getFrom(config->findProfile("p")).m_szOperatorPassword,
                 QStringLiteral("pw"));
        // Even an unreadable seed stays in the store as it was, and a missing one is not filled
        // in.
        QCOMPARE(QSettings().value(Config::passwordScramblerFirstSeedKey()).toString(), stored);
    }

    void passwordNotToBeRememberedNeverReachesTheStore()
    {
        const auto config = std::make_unique<Config>(nullptr);
        Profile* profile = config->findProfile(QStringLiteral("default"));
        LoginConfig login = LoginConfig::getFrom(profile);
        login.setOperatorPassword(QStringLiteral("only this run"));
        login.m_bRememberPassword = false;
        login.saveTo(profile);
        QCOMPARE(QSettings().value("profile/default/login/m_szOperatorPassword").toString(),
                 QString());
        const ConfigSections prototypes = profile->configSections();
        profile->reload(prototypes);
        QCOMPARE(LoginConfig::getFrom(profile).m_szOperatorPassword,
                 QStringLiteral("only this run"));
        // The check above covers one key; this one searches the whole file for the plain text.
        QFile store(QSettings().fileName());
        QVERIFY(store.open(QIODevice::ReadOnly));
        QVERIFY(!store.readAll().contains("only this run"));
    }

    // Only one instance may ever exist, so this runs after every test function,
    // in whatever order they ran.
    void cleanupTestCase()
    {
        // The framework runs init before test functions but not before cleanupTestCase.
        init();
        Config* config = Config::instance();
        QCOMPARE(Config::instance(), config);
        QCOMPARE(ApplicationConfig::instance(), config);
        // As a child of the application object the instance is deleted together with it.
        QCOMPARE(config->parent(), QCoreApplication::instance());
        QCOMPARE(config->applicationVersion().toString(), QStringLiteral("7.2.3.25040414"));
        QCOMPARE(config->applicationVersion().toShortString(), QStringLiteral("7.2.3"));
        QCOMPARE(config->applicationTargetPlatformId(), QStringLiteral("linux-x64"));
        QCOMPARE(config->profiles().size(), 1);
        QCOMPARE(config->profiles().constFirst()->profileName(), QStringLiteral("default"));
        QCOMPARE(config->profiles().constFirst()->configSections().size(), 10);
        QVERIFY(QFile::exists(autostartFile()));
    }
};

QTEST_MAIN(TestConfig)
#include "tst_console_config.moc"

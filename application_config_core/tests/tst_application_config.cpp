/*
 * Drives ApplicationConfig and its profiles against a real settings file and checks memory, store
 * and signals together. init() deletes that file and makes a new configuration before each test;
 * cleanup() destroys it and drains the event loop. Several tests write keys straight into the
 * store and then register a section class, because a new class makes the profiles be read again.
 * Misuses that end the process run in a child: a test starts its own executable, and main() hands
 * over to runMisuse().
 */
#include "application_config.h"
#include "config_test_sections.h"
#include "generous_wait.h"
#include "profile.h"
#include "xml_util/xml_content.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// QSettings derives its file from these names, so the tests work on a store of their own.
void setUpNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    QCoreApplication::setApplicationName(QStringLiteral("application_config"));
}

// A missing key gives an empty string as well; checks that must tell the two apart use contains()
// or storeHasGroup().
QString stored(const QString& path)
{
    return QSettings().value(path).toString();
}

void store(const QString& path, const QString& value)
{
    // The temporary flushes when it is destroyed, at the end of this statement.
    QSettings().setValue(path, value);
}

bool storeHasGroup(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    // A group exists only through its keys, and allKeys() includes those of nested groups.
    return !settings.allKeys().isEmpty();
}

ConfigSections prototypes()
{
    // The set takes ownership, so every call has to make new sections.
    return ConfigSections({new AlphaConfig, new LoginTestConfig});
}

QStringList namesOf(const QList<Profile*>& profiles)
{
    QStringList names;
    for (const Profile* profile : profiles)
        names.append(profile->profileName());
    return names;
}

void saveText(Profile* profile, const QString& text)
{
    // getFrom() hands out a copy: the profile changes at saveTo(), not at the assignment to
    // m_text.
    AlphaConfig alpha = AlphaConfig::getFrom(profile);
    alpha.m_text = text;
    alpha.saveTo(profile);
}

} // namespace

class TestApplicationConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpNames(); }

    void init()
    {
        // Must come before the configuration is made, so that nothing from an earlier test is
        // loaded.
        QFile::remove(QSettings().fileName());
        m_config = std::make_unique<ApplicationConfig>();
    }

    void cleanup()
    {
        // The configuration goes first; then profiles waiting for deleteLater() are freed and
        // queued emitters run, so that neither reaches into the next test.
        m_config.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void anEmptyStoreGetsAnActiveDefaultProfile()
    {
        // In place before the registrations, because the default profile is created during them.
        QSignalSpy created(m_config.get(), &ApplicationConfig::profileCreated);
        m_config->registerCommonConfigSections(ConfigSections({new ProxyTestConfig}));
        m_config->registerProfileConfigSections(prototypes());

        QCOMPARE(namesOf(m_config->profiles()), QStringList{"default"});
        Profile* profile = m_config->profiles().first();
        QVERIFY(profile->isActive());
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.first().first().value<Profile*>(), profile);
        QCOMPARE(stored("profile/default/isActive"), QStringLiteral("true"));
        QCOMPARE(stored("profile/default/alpha/m_count"), QStringLiteral("3"));
        QCOMPARE(stored("profile/default/login/m_szOperatorLogin"), QString(""));
        // Registering application-wide sections stores nothing; only saving one does.
        QVERIFY(!storeHasGroup("common_configs"));
        QCOMPARE(ApplicationConfig::instance(), m_config.get());
    }

    void loadsStoredProfilesInStoreOrder()
    {
        // Blanks and capitals show that the flag is trimmed and lower-cased before it is compared
        // with "true".
        store("profile/A/isActive", " FALSE ");
        // B has no isActive key and no login section: the flag falls back to active and the
        // section to its defaults.
        store("profile/B/alpha/m_count", "5");
        QSignalSpy created(m_config.get(), &ApplicationConfig::profileCreated);
        m_config->registerProfileConfigSections(prototypes());

        QCOMPARE(created.count(), 0);
        QCOMPARE(namesOf(m_config->profiles()), (QStringList{"A", "B"}));
        QCOMPARE(namesOf(m_config->activeProfiles()), QStringList{"B"});
        QCOMPARE(AlphaConfig::getFrom(m_config->findProfile("B")).m_count, 5);
        // Names are matched with regard to case.
        QCOMPARE(m_config->findProfile("b"), nullptr);
        // Loading writes nothing.
        QVERIFY(!QSettings().contains("profile/B/isActive"));

        XmlContent xml;
        m_config->findProfile("A")->writeXml(xml);
        QVERIFY(
            xml.text().startsWith("<profile>\r\n\t<config-sections>\r\n\t\t<subsystem-config>"));
        QVERIFY(xml.text().endsWith("\t</config-sections>\r\n</profile>\r\n"));
    }

    void twoSavesInOneTurnGiveTwoSignalsInOrder()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* profile = m_config->findProfile("default");
        // Keys that no section knows serve as markers: rewriting a section's group drops its
        // marker, while an untouched group keeps it.
        store("profile/default/alpha/stray", "x");
        store("profile/default/login/stray", "y");
        QSignalSpy updated(profile, &Profile::profileUpdated);
        QSignalSpy relayed(m_config.get(), &ApplicationConfig::profileUpdated);

        AlphaConfig alpha = AlphaConfig::getFrom(profile);
        alpha.m_count = 10;
        alpha.saveTo(profile);
        alpha.m_count = 20;
        alpha.saveTo(profile);
        // Both emitters are still queued, as the event loop has not run since the saves.
        QCOMPARE(updated.count(), 0);
        // Written at once; the changed section's group whole, the others untouched.
        QCOMPARE(stored("profile/default/alpha/m_count"), QStringLiteral("20"));
        QVERIFY(!QSettings().contains("profile/default/alpha/stray"));
        QCOMPARE(stored("profile/default/login/stray"), QStringLiteral("y"));

        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 2);
        QCOMPARE(relayed.count(), 2);
        // The first save replaced the default 3 and the second replaced 10. Both events report 20
        // as new, since newConfigSections() reads the profile at the call and not at the save.
        const QList<int> oldCounts{3, 10};
        for (int i = 0; i < 2; ++i) {
            const auto event = updated.at(i).first().value<ProfileUpdatedEvent>();
            QCOMPARE(event.profile(), profile);
            QCOMPARE(AlphaConfig::getFrom(event.oldConfigSections()).m_count, oldCounts.at(i));
            QCOMPARE(AlphaConfig::getFrom(event.newConfigSections()).m_count, 20);
            QCOMPARE(event.oldConfigSections().size(), event.newConfigSections().size());
        }
    }

    void anEqualSetWritesAndSignalsNothing()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* profile = m_config->findProfile("default");
        // Would vanish if the alpha section were written again.
        store("profile/default/alpha/stray", "x");
        QSignalSpy updated(profile, &Profile::profileUpdated);
        AlphaConfig(AlphaConfig::getFrom(profile)).saveTo(profile);
        // An equal copy of the whole set must return as early as the single equal section above.
        profile->setConfigSections(ConfigSections(profile->configSections()));
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 0);
        QCOMPARE(stored("profile/default/alpha/stray"), QStringLiteral("x"));
    }

    void registeringANewClassReloadsProfiles()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* profile = m_config->findProfile("default");
        QSignalSpy updated(profile, &Profile::profileUpdated);
        // Changed behind the profile's back, so the value in memory stays 3 until something
        // reloads it.
        store("profile/default/alpha/m_count", "42");
        // This class is registered already, so no reload follows and 42 goes unnoticed.
        m_config->registerProfileConfigSections(ConfigSections({new AlphaConfig}));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(AlphaConfig::getFrom(profile).m_count, 3);

        store("profile/default/beta/m_level", "5");
        const BetaConfig beta;
        // A class not seen before triggers the reload, which re-reads the alpha section along with
        // the new one.
        m_config->registerProfileConfigSection(&beta);
        // No processEvents() is needed: reload() emits directly.
        QCOMPARE(updated.count(), 1);
        const auto event = updated.first().first().value<ProfileUpdatedEvent>();
        // Beta joined at its prototype value before the old set was copied, so 1 is its old level
        // and the stored 5 its new one.
        QCOMPARE(BetaConfig::getFrom(event.oldConfigSections()).m_level, 1);
        QCOMPARE(AlphaConfig::getFrom(event.oldConfigSections()).m_count, 3);
        QCOMPARE(BetaConfig::getFrom(profile).m_level, 5);
        QCOMPARE(AlphaConfig::getFrom(profile).m_count, 42);
        QCOMPARE(m_config->profiles().size(), 1);
    }

    void renamesAProfile()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* a = m_config->getOrCreateProfile("A");
        m_config->getOrCreateProfile("B");
        saveText(a, "of A");
        a->setActive(false);
        // C exists in the store alone, not among the loaded profiles; renaming to it must be
        // refused all the same.
        store("profile/C/isActive", "true");
        QSignalSpy renamed(a, &Profile::profileNameChanged);
        QSignalSpy relayed(m_config.get(), &ApplicationConfig::profileNameChanged);

        // Three attempts that must change nothing: a name in use, a name found just in the store,
        // and a profile that does not exist.
        m_config->renameProfile("A", "B");
        m_config->renameProfile("A", "C");
        m_config->renameProfile("missing", "E");
        QCOMPARE(renamed.count(), 0);
        QCOMPARE(namesOf(m_config->profiles()), (QStringList{"default", "A", "B"}));
        QVERIFY(!storeHasGroup("profile/E"));

        m_config->renameProfile("A", "D");
        QCOMPARE(a->profileName(), QStringLiteral("D"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(relayed.count(), 1);
        const auto event = renamed.first().first().value<ProfileNameChangedEvent>();
        QCOMPARE(event.profile(), a);
        QCOMPARE(event.oldProfileName(), QStringLiteral("A"));
        QVERIFY(!storeHasGroup("profile/A"));
        QCOMPARE(stored("profile/D/alpha/m_text"), QStringLiteral("of A"));
        QCOMPARE(stored("profile/D/login/m_szOperatorLogin"), QString(""));
        // The inactive flag moves along with the sections; a lost flag would read as active.
        QCOMPARE(stored("profile/D/isActive"), QStringLiteral("false"));
    }

    void deletesAProfileAfterAnnouncingIt()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* a = m_config->getOrCreateProfile("A");
        // Turns null once the profile is really destroyed, which a plain pointer could not show.
        QPointer<Profile> guard(a);
        QStringList heard;
        auto listener = [&](const char* who) {
            // `who` is copied because it is a parameter of the outer lambda and is gone when the
            // inner one runs.
            return [&, who](Profile* profile) {
                QCOMPARE(profile, a);
                QVERIFY(guard);
                // The announcement precedes the removal, so a listener can still read the profile
                // and its stored group.
                QVERIFY(storeHasGroup("profile/A"));
                heard.append(QLatin1String(who) + QLatin1Char(' ') + profile->profileName());
            };
        };
        connect(a, &Profile::profileDeleted, this, listener("profile"));
        connect(m_config.get(), &ApplicationConfig::profileDeleted, this, listener("config"));

        m_config->deleteProfile("A");
        // The profile's own signal arrives before the one relayed by the configuration.
        QCOMPARE(heard, (QStringList{"profile A", "config A"}));
        QVERIFY(!storeHasGroup("profile/A"));
        QCOMPARE(m_config->findProfile("A"), nullptr);
        QVERIFY(guard);
        // Carries out the pending deleteLater() without a running event loop; up to here the
        // profile was still usable.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);

        // Stored after the profiles were loaded, so the configuration holds no object for Z, yet
        // its group must go.
        store("profile/Z/isActive", "true");
        m_config->deleteProfile("Z");
        QVERIFY(!storeHasGroup("profile/Z"));
        QVERIFY(storeHasGroup("profile/default"));
    }

    // A window closing after its profile was deleted still saves its settings:
    // that must not bring the deleted profile back at the next reload.
    void aDeletedProfileNoLongerWritesTheStore()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* a = m_config->getOrCreateProfile("A");
        m_config->getOrCreateProfile("B");
        m_config->deleteProfile("A");

        // Tries the three ways to the store in turn: setConfigSections(), setActive() and save().
        // Each has to notice that the profile is detached.
        saveText(a, "late change");
        a->setActive(false);
        a->save();
        QVERIFY(!storeHasGroup("profile/A"));
        const BetaConfig beta; // a new class reloads every profile from the store
        m_config->registerProfileConfigSection(&beta);
        QVERIFY(!namesOf(m_config->profiles()).contains("A"));
        QVERIFY(namesOf(m_config->profiles()).contains("B"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aReloadDropsProfilesGoneFromTheStore()
    {
        m_config->registerProfileConfigSections(prototypes());
        m_config->getOrCreateProfile("B");
        // Taken from the store directly, so the configuration learns of it at the next reload. B
        // stays, and C is new there.
        QSettings().remove("profile/default");
        store("profile/C/alpha/m_count", "7");
        QStringList heard;
        connect(m_config.get(), &ApplicationConfig::profileDeleted, this,
                [&](Profile* profile) { heard.append("deleted " + profile->profileName()); });
        connect(m_config.get(), &ApplicationConfig::profileCreated, this,
                [&](Profile* profile) { heard.append("created " + profile->profileName()); });

        m_config->registerProfileConfigSections(ConfigSections({new BetaConfig}));
        // C is loaded without profileCreated; only a profile that the configuration makes itself
        // is announced that way.
        QCOMPARE(heard, QStringList{"deleted default"});
        QCOMPARE(namesOf(m_config->profiles()), (QStringList{"B", "C"}));
        QCOMPARE(AlphaConfig::getFrom(m_config->findProfile("C")).m_count, 7);

        // When the last one goes, "default" comes first.
        heard.clear();
        QSettings().remove("profile");
        // Any class not yet registered for profiles would do; it is needed just to cause another
        // reload.
        m_config->registerProfileConfigSections(ConfigSections({new ProxyTestConfig}));
        QCOMPARE(heard, (QStringList{"created default", "deleted B", "deleted C"}));
        QCOMPARE(namesOf(m_config->profiles()), QStringList{"default"});
    }

    void anUnreadableStoreDoesNotMakeProfilesVanish()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* a = m_config->getOrCreateProfile("A");
        saveText(a, "kept");
        const QString file = QSettings().fileName();
        QVERIFY(QFile::remove(file));
        // A folder in place of the file makes the store unreadable even for root, whom permission
        // bits would not stop.
        QVERIFY(QDir().mkpath(file));
        QSignalSpy deleted(m_config.get(), &ApplicationConfig::profileDeleted);
        QSignalSpy updated(m_config.get(), &ApplicationConfig::profileUpdated);

        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("^Cannot read the settings store \".*\" status 1$"));
        m_config->registerProfileConfigSections(ConfigSections({new BetaConfig}));
        // Has to go again, since QFile::remove() in init() does not delete a folder.
        QVERIFY(QDir().rmdir(file));
        QCOMPARE(deleted.count(), 0);
        QCOMPARE(namesOf(m_config->profiles()), (QStringList{"default", "A"}));
        QCOMPARE(AlphaConfig::getFrom(a).m_text, QStringLiteral("kept"));
        // The new class still joined, but with its prototype value, because nothing could be read.
        QCOMPARE(BetaConfig::getFrom(a).m_level, 1);
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 1); // the earlier save only
    }

    void namesWithGroupSeparatorsStaySeparate()
    {
        // Chosen to collide if encoding were incomplete: "a/b" would lie inside the group of "a",
        // and "a%2Fb" is the encoded form of "a/b".
        const QStringList names{"a/b", "/", "a\\b", "a", "a%2Fb", "b/"};
        m_config->registerProfileConfigSections(prototypes());
        for (const QString& name : names)
            saveText(m_config->getOrCreateProfile(name), "text of " + name);
        m_config->deleteProfile("default");
        // Unencoded, this name would give a path without a component of its own; deleting it must
        // leave the other names alone.
        m_config->deleteProfile("/");

        // A fresh configuration reads them back from the store.
        m_config.reset();
        // The old one had to be reset first: assigning directly would construct the second
        // instance while the first is still alive.
        m_config = std::make_unique<ApplicationConfig>();
        m_config->registerProfileConfigSections(prototypes());
        QStringList expected = names;
        expected.removeOne("/");
        QStringList loaded = namesOf(m_config->profiles());
        // Both lists are sorted because the store need not return the names in the order they were
        // created.
        loaded.sort();
        expected.sort();
        QCOMPARE(loaded, expected);
        for (const QString& name : std::as_const(expected))
            QCOMPARE(AlphaConfig::getFrom(m_config->findProfile(name)).m_text, "text of " + name);
    }

    void activeFlagAndOptionsRequestsAreRelayed()
    {
        m_config->registerProfileConfigSections(prototypes());
        Profile* profile = m_config->findProfile("default");
        QSignalSpy changed(profile, &Profile::activeChanged);
        QSignalSpy relayed(m_config.get(), &ApplicationConfig::profileActiveChanged);
        QSignalSpy options(m_config.get(), &ApplicationConfig::showOptionsWidgetRequested);

        profile->setActive(false);
        // Repeats the current state, so neither signal is sent a second time.
        profile->setActive(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first().first().value<Profile*>(), profile);
        QCOMPARE(stored("profile/default/isActive"), QStringLiteral("false"));

        profile->showOptionsWidget("AlphaConfig");
        profile->showOptionsWidget();
        QCOMPARE(options.count(), 2);
        // Argument 0 is the profile and argument 1 the class name, which is empty for the call
        // without one.
        QCOMPARE(options.at(0).at(1).toString(), QStringLiteral("AlphaConfig"));
        QCOMPARE(options.at(1).at(1).toString(), QString());
    }

    void savesApplicationWideSections()
    {
        m_config->registerCommonConfigSections(ConfigSections({new ProxyTestConfig}));
        QSignalSpy updated(m_config.get(), &ApplicationConfig::configUpdated);
        ProxyTestConfig proxy = ProxyTestConfig::getFrom(m_config.get());
        proxy.m_host = "proxy.quillmere.example";
        proxy.saveTo(m_config.get());
        QCOMPARE(stored("common_configs/connection/m_proxyHost"), proxy.m_host);
        // The value is already stored, but the signal waits for the event loop, as it does for
        // profiles.
        QCOMPARE(updated.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 1);
        const auto event = updated.first().first().value<ConfigUpdatedEvent>();
        QCOMPARE(event.applicationConfig(), m_config.get());
        QCOMPARE(ProxyTestConfig::getFrom(event.oldConfigSections()).m_host, QString());
        QCOMPARE(ProxyTestConfig::getFrom(event.newConfigSections()).m_host, proxy.m_host);

        // A per-profile class is not among the application-wide sections.
        QTest::ignoreMessage(QtCriticalMsg,
                             "\"ConfigSection type is not registered: AlphaConfig. Use "
                             "ApplicationConfig::register* methods to register this ConfigSection "
                             "type.\"");
        // The refused save logs the line above and sends no signal, so the count stays at 1.
        AlphaConfig().saveTo(m_config.get());
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 1);
    }

    void deferredSignalsOfDeletedTargetsAreDropped()
    {
        m_config->registerCommonConfigSections(ConfigSections({new ProxyTestConfig}));
        m_config->registerProfileConfigSections(prototypes());
        // Leaves two emitters queued, one for the profile and one for the configuration, whose
        // targets are destroyed before the event loop runs.
        saveText(m_config->findProfile("default"), "changed");
        ProxyTestConfig proxy;
        proxy.m_host = "changed";
        proxy.saveTo(m_config.get());
        m_config.reset();
        // Nothing may touch the deleted profile or configuration, nor reach the
        // configuration that takes its place.
        m_config = std::make_unique<ApplicationConfig>();
        m_config->registerCommonConfigSections(ConfigSections({new ProxyTestConfig}));
        QSignalSpy configUpdated(m_config.get(), &ApplicationConfig::configUpdated);
        QSignalSpy profileUpdated(m_config.get(), &ApplicationConfig::profileUpdated);
        // The emitters run now, find their guarded pointers null, and delete themselves without
        // emitting.
        QCoreApplication::processEvents();
        QCOMPARE(configUpdated.count(), 0);
        QCOMPARE(profileUpdated.count(), 0);
        // Only the signal was lost; the value was written at the save and is loaded by the new
        // configuration.
        QCOMPARE(ProxyTestConfig::getFrom(m_config.get()).m_host, QStringLiteral("changed"));
    }

    void fatalMisuseEndsTheProcess_data()
    {
        QTest::addColumn<QString>("misuse");
        QTest::addColumn<QString>("message");
        // Each row holds the switch given to the child and a text that must appear in its error
        // output.
        QTest::newRow("second instance") << "--second-instance"
                                         << "Only one instance of ApplicationConfig is allowed.";
        QTest::newRow("no instance") << "--no-instance"
                                     << "s_globalInstance == nullptr";
        QTest::newRow("no organisation") << "--no-organisation"
                                         << "QCoreApplication::organizationName() is required.";
    }

    void fatalMisuseEndsTheProcess()
    {
        QFETCH(QString, misuse);
        QFETCH(QString, message);
        QProcess child;
        // Starts this same executable; main() sees the switch and performs the misuse instead of
        // the tests.
        child.start(QCoreApplication::applicationFilePath(), {misuse});
        QVERIFY(child.waitForFinished(generousWaitMs));
        // Either a crash or a non-zero exit code will do, since how a fatal message ends a process
        // depends on the platform.
        QVERIFY(child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0);
        QVERIFY2(QString::fromUtf8(child.readAllStandardError()).contains(message),
                 qPrintable(message));
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

// The misuses that end the process run in a child.
int runMisuse(const QString& misuse)
{
    // That case needs the organisation name to be missing; the others must not fail for lack of
    // it.
    if (misuse != QLatin1String("--no-organisation"))
        setUpNames();
    // Asked for before any instance exists, so the process should end here.
    if (misuse == QLatin1String("--no-instance"))
        ApplicationConfig::instance();
    // Without an organisation name this construction is the misuse; for the second-instance case
    // it is the valid first one.
    ApplicationConfig first;
    if (misuse == QLatin1String("--second-instance"))
        ApplicationConfig second;
    // Reached only when the misuse did not end the process; the parent then sees a normal exit
    // with 0 and fails.
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A lone argument with two dashes names a misuse. Test names, options with one dash and
    // "--help" go on to QTest.
    if (argc == 2 && QByteArray(argv[1]).startsWith("--") && QByteArray(argv[1]) != "--help")
        return runMisuse(QString::fromLocal8Bit(argv[1]));
    TestApplicationConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application_config.moc"

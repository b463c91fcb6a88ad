/*
 * Checks that the configurators carry stored settings into the process-wide objects they govern:
 * the application logger and test case data, Qt's application proxy, and live update. A test
 * typically stores settings, builds a configurator, which applies them on construction, and looks
 * at the global object; some then store a change and run the event loop to see it followed.
 * Because those objects outlive each test, several tests first plant a state that differs from the
 * expected one. RegistryFixture supplies the profiles and the windows with fake connections.
 */
#include "registry_fixture.h"

#include "impl/diagnostics_configurator.h"
#include "impl/live_update_configurator.h"
#include "impl/network_proxy_configurator.h"

#include "application_logger.h"
#include "diagnostics_config.h"
#include "impl/live_update_impl.h"
#include "live_update.h"
#include "live_update_config.h"
#include "login_config.h"
#include "message_recorder.h"
#include "network_proxy_config.h"

#include "mstyle/m_style.h"
#include "test_case/test_case_config.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTimer>

using operator_console_app_impl::DiagnosticsConfigurator;
using operator_console_app_impl::LiveUpdateConfigurator;
using operator_console_app_impl::NetworkProxyConfigurator;

namespace configurators_test {

// Delivers the change before returning, so that a spy or configurator made afterwards sees only
// later changes. storeProxy() leaves that pass to its caller.
void storeDiagnostics(const QString& loggerText, bool applyTestCase, const QString& testCase)
{
    DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::instance());
    config.m_applicationLoggerConfig = loggerText;
    config.m_applyTestCaseConfig = applyTestCase;
    config.m_testCaseConfigData = testCase;
    config.saveTo(Config::instance());
    QCoreApplication::processEvents();
}

// The access type is 0 for the system's settings, 1 for a direct connection and 2 for the custom
// proxy. Address, port and user are stored with each of them, so a test also sees whether they are
// left unused where they do not apply.
void storeProxy(int accessType, const QString& password = QString())
{
    NetworkProxyConfig config = NetworkProxyConfig::getFrom(Config::instance());
    config.m_accessType = NetworkProxySettingsSource::fromInt(accessType);
    config.m_proxyServerAddress = QStringLiteral("127.0.0.1");
    config.m_proxyServerPort = 3128;
    config.m_proxyUserName = QStringLiteral("ann");
    config.m_proxyUserPasswd = password;
    config.saveTo(Config::instance());
}

// No event pass here: accountsText() reads the profiles directly, but a test that expects a
// configurator to notice the change has to run one itself.
void setLogins(Profile* profile, const QString& company, const QString& operatorLogin)
{
    LoginConfig login = LoginConfig::getFrom(profile);
    login.m_szCompanyLogin = company;
    login.m_szOperatorLogin = operatorLogin;
    login.saveTo(profile);
}

} // namespace configurators_test

using namespace configurators_test;

// Runs under a plain QApplication and not the console's own Application, so the configurator under
// test is the one that the test builds on its stack.
class ApplicationConfiguratorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        // A QSettings without arguments takes its location from the organisation name, so the name
        // is set before Config is first asked for.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        Config::instance();
        // Whatever the configurator asks, no request leaves the machine.
        TestCaseConfig::instance()->setData(
            QStringLiteral("[live_update]\nliveUpdateServerPath = http://127.0.0.1:9/none\n"));
    }

    void unreadableLoggerSettingsGiveTheDefaultsOnce_data()
    {
        QTest::addColumn<QString>("stored");
        // Needed for the "cut off" row, which keeps the first half: a text that starts like a
        // proper one and fails only because its end is missing.
        const QString valid = ApplicationLoggerConfig(true, true, LogSeverity::Warning,
                                                      ApplicationLoggerConfig::MinLogFileSize * 2,
                                                      3, true, QStringLiteral("net*"), QString())
                                  .toHexEncoded();
        QTest::newRow("empty") << QString();
        QTest::newRow("not hex") << QStringLiteral("zz-not-hex");
        QTest::newRow("cut off") << valid.left(valid.size() / 2);
        // Proper hex, so it passes the decoding and has to be refused at the XML, whose tags are
        // never closed.
        QTest::newRow("garbage XML")
            << QString::fromLatin1(QByteArray("<config><severity>loud").toHex());
    }
    void unreadableLoggerSettingsGiveTheDefaultsOnce()
    {
        QFETCH(QString, stored);
        storeDiagnostics(stored, false, QString());
        // Made after storeDiagnostics() has delivered its own change, so the count starts with the
        // save made by the configurator.
        QSignalSpy updated(Config::instance(), &ApplicationConfig::configUpdated);
        DiagnosticsConfigurator configurator(nullptr);
        const ApplicationLoggerConfig expected(false, false, LogSeverity::Debug, 1048576, 10, false,
                                               QString(), QString());
        QCOMPARE(ApplicationLogger::instance()->config(), expected);
        QCOMPARE(ApplicationLogger::instance()->config().m_logsDirPath, QString());
        // The defaults are also written back in encoded form, replacing the unreadable text in the
        // store.
        QCOMPARE(DiagnosticsConfig::getFrom(Config::instance()).m_applicationLoggerConfig,
                 expected.toHexEncoded());
        // Its own save comes back as a change; that one saves nothing more.
        QCoreApplication::processEvents();
        // The first pass delivers the configurator's save; this one would deliver another save
        // made in answer to it. A configurator that kept saving would bring the count to 2.
        QCoreApplication::processEvents();
        QCOMPARE(updated.size(), 1);
    }

    void storedLoggerSettingsApply()
    {
        // Warning, 4 and "net*" differ from the defaults Debug, 10 and an empty text, so a
        // fallback to the defaults cannot pass for the stored settings.
        const ApplicationLoggerConfig stored(false, true, LogSeverity::Warning,
                                             ApplicationLoggerConfig::MinLogFileSize * 3, 4, true,
                                             QStringLiteral("net*"), QString());
        storeDiagnostics(stored.toHexEncoded(), false, QString());
        DiagnosticsConfigurator configurator(nullptr);
        QCOMPARE(ApplicationLogger::instance()->config(), stored);
    }

    // Without "--diagnostics" on the command line nothing overrides.
    void testCaseDataNeedsTheCommandLineOption_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("asked to apply") << true;
        QTest::newRow("not asked") << false;
    }
    void testCaseDataNeedsTheCommandLineOption()
    {
        QFETCH(bool, apply);
        storeDiagnostics(QString(), apply, QStringLiteral("[dispatchers]\nhost.example\n"));
        // Planted so that the empty result proves something: a configurator that left the data
        // alone would still show this section. Both rows expect it to be cleared.
        TestCaseConfig::instance()->setData(QStringLiteral("[stale]\nkey = 1\n"));
        DiagnosticsConfigurator configurator(nullptr);
        QVERIFY(TestCaseConfig::instance()->data().sections.isEmpty());
        // The configurator has just wiped the loopback address set in initTestCase(), so it is put
        // back for the tests that follow.
        TestCaseConfig::instance()->setData(
            QStringLiteral("[live_update]\nliveUpdateServerPath = http://127.0.0.1:9/none\n"));
    }

    void proxyFollowsTheAccessType_data()
    {
        QTest::addColumn<int>("accessType");
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<bool>("system");
        // The default proxy reads back as none.
        QTest::newRow("system") << 0 << int(QNetworkProxy::NoProxy) << true;
        QTest::newRow("direct") << 1 << int(QNetworkProxy::NoProxy) << false;
        QTest::newRow("custom") << 2 << int(QNetworkProxy::HttpProxy) << false;
    }
    void proxyFollowsTheAccessType()
    {
        QFETCH(int, accessType);
        QFETCH(int, proxyType);
        QFETCH(bool, system);
        // No profiles and no windows: the configurator needs a registry, but here only Qt's global
        // proxy is of interest.
        RegistryFixture f(0);
        // The opposite first, so that a configurator doing nothing fails.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, "x", 1));
        // The system row starts with the system's settings off and the other two with them on, so
        // the flag has to be turned over in each row.
        QNetworkProxyFactory::setUseSystemConfiguration(!system);
        storeProxy(accessType, QStringLiteral("s3cret"));
        // The change is delivered before the configurator exists, so the proxy found below was set
        // by its constructor and not by a later announcement.
        QCoreApplication::processEvents();
        NetworkProxyConfigurator configurator(f.registry, nullptr);
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(int(proxy.type()), proxyType);
        if (proxyType == QNetworkProxy::HttpProxy) {
            QCOMPARE(proxy.hostName(), QStringLiteral("127.0.0.1"));
            QCOMPARE(proxy.port(), 3128);
            QCOMPARE(proxy.user(), QStringLiteral("ann"));
            QCOMPARE(proxy.password(), QStringLiteral("s3cret"));
        }
        QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), system);
    }

    void aStoredSevenIsTheSystemsSettings()
    {
        RegistryFixture f(0);
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        // The custom proxy is stored first, so that the system's settings found at the end can
        // only come from the section saved below.
        storeProxy(2);
        QCoreApplication::processEvents();
        // A 7 read from the store.
        NetworkProxyConfig reread;
        ConfigSectionData data;
        // Put in as raw section data, so the number goes through load() like a stored one and not
        // through the fromInt() call in storeProxy().
        data.setInt(QStringLiteral("m_accessType"), 7);
        {
            // The section's own complaint about the value.
            MessageRecorder quiet(MessageRecorder::PassOn::No);
            reread.load(data);
        }
        reread.saveTo(Config::instance());
        QCoreApplication::processEvents();
        NetworkProxyConfigurator configurator(f.registry, nullptr);
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void aChangeReconnectsOnlyTheAutoLoginWindows()
    {
        // Starts from the system's settings and delivers them, so that the custom proxy stored
        // later is a real change and the only one.
        storeProxy(0);
        QCoreApplication::processEvents();
        RegistryFixture f(2);
        GeneralConfig general = GeneralConfig::getFrom(f.profiles[1]);
        // The fixture creates its profiles without auto-login. It is switched on for the second
        // one alone, before its window opens.
        general.m_bAutologin = true;
        general.saveTo(f.profiles[1]);
        f.registry->openMainWindow(f.profiles[0]);
        f.registry->openMainWindow(f.profiles[1]);
        NetworkProxyConfigurator configurator(f.registry, nullptr);
        auto* manual = qobject_cast<FakeNetwork*>(
            f.registry->mainWindowOf(f.profiles[0])->viewContext()->network());
        auto* automatic = qobject_cast<FakeNetwork*>(
            f.registry->mainWindowOf(f.profiles[1])->viewContext()->network());
        // The window's own login a second after it opened, fired here: on a slow
        // run it would otherwise come during the change and count as a second.
        QPointer<QTimer> autoLogin =
            automatic->findChild<QTimer*>(QStringLiteral("AutoLoginTimer"));
        QVERIFY(autoLogin);
        QVERIFY(QMetaObject::invokeMethod(autoLogin, "timeout"));
        // Once fired, the timer is due for deletion. Flushing that here and checking that it is
        // gone ensures that it cannot log in a second time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!autoLogin);
        // Exactly the login just fired: building the configurator with both windows open has
        // reconnected nothing.
        QCOMPARE(automatic->connectCount(), 1);

        // Set up after the login, so that it records only what is logged during the change. The
        // stored password is a distinctive word that can be searched for in those messages.
        MessageRecorder log;
        storeProxy(2, QStringLiteral("s3cret"));
        QCoreApplication::processEvents();
        QCOMPARE(manual->disconnectCount(), 0);
        QCOMPARE(manual->connectCount(), 0);
        // One disconnect followed by one new connect takes the count from 1 to 2, while the manual
        // window stays at 0 for both.
        QCOMPARE(automatic->disconnectCount(), 1);
        QCOMPARE(automatic->connectCount(), 2);
        for (const QString& text : log.texts())
            QVERIFY2(!text.contains(QLatin1String("s3cret")), qPrintable(text));
        storeProxy(0);
        QCoreApplication::processEvents();
    }

    void accountsText_data()
    {
        QTest::addColumn<QList<QStringList>>("logins");
        QTest::addColumn<QString>("text");
        // The repeated c2 with o1 counts once, c1 without an operator appears as the bare company,
        // and o3 is dropped because it has no company. Sorted, that leaves "c1;c2:o1".
        QTest::newRow("pairs") << QList<QStringList>{{"c2", "o1"},
                                                     {"c1", ""},
                                                     {"c2", "o1"},
                                                     {"", "o3"}}
                               << QStringLiteral("c1;c2:o1");
        // Spaces are cut before entries are compared, so the first and third pairs both become
        // north with ann. Adding bob gives "north:ann,bob", and south follows after a semicolon.
        QTest::newRow("trimmed and sorted") << QList<QStringList>{{" north ", "ann"},
                                                                  {"north", "bob"},
                                                                  {"north", " ann"},
                                                                  {"south", ""}}
                                            << QStringLiteral("north:ann,bob;south");
        QTest::newRow("none") << QList<QStringList>{{"", ""}} << QString();
    }
    void accountsText()
    {
        QFETCH(QList<QStringList>, logins);
        QFETCH(QString, text);
        RegistryFixture f(int(logins.size()));
        // One profile for each pair, in row order, so the sorted result cannot come from the order
        // of the profiles.
        for (int i = 0; i < logins.size(); ++i)
            setLogins(f.profiles[i], logins[i][0], logins[i][1]);
        QCOMPARE(LiveUpdateConfigurator::accountsText(f.profiles), text);
    }

    void liveUpdateFollowsEveryProfileChange()
    {
        RegistryFixture f(1);
        // This company name is meant to sort last, so endsWith() still works when Config holds
        // other profiles with logins.
        setLogins(f.profiles[0], QStringLiteral("zz-last"), QStringLiteral("op"));
        LiveUpdateConfigurator configurator(nullptr);
        // Fetches the configuration anew on each call; a copy kept from the start would not show
        // the later changes.
        const auto current = [] { return LiveUpdate::instance()->impl()->liveUpdateConfig(); };
        QCOMPARE(current().applicationName, QStringLiteral("Quillmere Console"));
        QCOMPARE(current().applicationTargetPlatformId, QStringLiteral("linux-x64"));
        QCOMPARE(current().checkUpdateIntervalInSeconds, 3600);
        QCOMPARE(current().showUpdateAvailableIntervalInSeconds, 86400);
        QVERIFY(current()
                    .extraQueryItems.value(QStringLiteral("accounts"))
                    .endsWith(QLatin1String("zz-last:op")));

        setLogins(f.profiles[0], QStringLiteral("zz-last"), QStringLiteral("other"));
        QCoreApplication::processEvents();
        QVERIFY(current()
                    .extraQueryItems.value(QStringLiteral("accounts"))
                    .endsWith(QLatin1String("zz-last:other")));

        // The fixture's destructor deletes the same name again, so deleteProfile() has to accept a
        // profile that is already gone.
        Config::instance()->deleteProfile(f.profileNames[0]);
        QCoreApplication::processEvents();
        QVERIFY(!current()
                     .extraQueryItems.value(QStringLiteral("accounts"))
                     .contains(QLatin1String("zz-last")));
    }
};

QTEST_MAIN(ApplicationConfiguratorsTest)
#include "tst_application_configurators.moc"

/*
 * Tests how the desktop's dark or light choice reaches SystemThemeWatcher. A fake backend drives
 * the watcher directly, while PortalSystemThemeBackend is checked over D-Bus against a portal that
 * the test plays itself. That portal needs a bus of its own, so the test starts its own executable
 * again under dbus-run-session and judges the child by exit code and output. In the child,
 * FakePortal answers reads and sends SettingChanged from a second thread while the watcher lives
 * on the main one.
 */
#include "fake_system_theme_backend.h"
#include "generous_wait.h"
#include "impl/portal_system_theme_backend.h"
#include "system_theme/system_theme_watcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <memory>

using widget_kit_impl::PortalSystemThemeBackend;

namespace {

// Tells the two runs apart: the parent run puts it in the child's environment, and its presence
// means that the session bus is the private one.
const char privateBusVariable[] = "QM_TEST_ON_PRIVATE_SESSION_BUS";
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// Wraps the number once, the form in which both a ReadOne answer and a SettingChanged argument
// carry it. Further layers are added by the callers that need them.
QVariant colorScheme(uint value)
{
    return QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
}

} // namespace

// The settings part of the desktop portal, version 2 (ReadOne) or older (Read
// only, whose value comes wrapped in a second variant).
class FakePortalSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortalSettings(uint colorScheme)
        : m_colorScheme(colorScheme)
    {}

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        Q_UNUSED(nameSpace);
        Q_UNUSED(key);
        // colorScheme() already holds one D-Bus variant and the return type adds the second, so a
        // scheme of 1 goes out as variant(variant(1)).
        return QDBusVariant(colorScheme(m_colorScheme));
    }

private:
    // Fixed at construction: sendSettingChanged() announces a value without storing it, so a later
    // read still answers with this one.
    uint m_colorScheme;
};

// Adds ReadOne and keeps the inherited Read, both under the same interface name, so a client can
// choose between them as on a newer portal.
class FakePortalSettingsV2 : public FakePortalSettings
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    using FakePortalSettings::FakePortalSettings;

public slots:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key)
    {
        // Takes off the outer layer that Read adds: variant(variant(2)) becomes variant(2).
        return qvariant_cast<QDBusVariant>(Read(nameSpace, key).variant());
    }
};

// Serves a fake portal on its own connection and thread, as a separate
// process would: the watcher's blocking read must not wait for our own event loop.
class FakePortal
{
public:
    // Connecting under a name gives a connection separate from the shared sessionBus(), so portal
    // and watcher meet as two peers on the bus. The thread has to run before sendSettingChanged()
    // is used, which waits for work done there.
    FakePortal()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("fake-portal")))
    {
        m_thread.start();
    }

    ~FakePortal()
    {
        // The settings object must be handed to deleteLater() while its thread can still deal with
        // it; quitting and waiting come after that, and the named connection is dropped last.
        stop();
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    // Takes ownership of settings, which must have no parent and belong to the calling thread, or
    // Qt refuses to move it. Call stop() before starting again with another object.
    bool start(FakePortalSettings* settings)
    {
        m_settings.reset(settings);
        m_settings->moveToThread(&m_thread);
        // The object is registered before the name, so whoever sees the service appear finds the
        // object already there. If the first step fails, the name is not claimed.
        return m_bus.registerObject(portalPath, m_settings.get(),
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(portalService);
    }

    void stop()
    {
        m_bus.unregisterService(portalService);
        m_bus.unregisterObject(portalPath);
        // Deleted on its own thread, at the latest when that ends.
        if (m_settings)
            m_settings.release()->deleteLater();
    }

    // Needs a started portal, since the settings object is what carries the call over to the
    // portal's thread.
    void sendSettingChanged(const QString& nameSpace, const QString& key, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface,
                                                         QStringLiteral("SettingChanged"));
        signal << nameSpace << key << colorScheme(value);
        // Sent from the portal's own thread and one at a time, as a portal process
        // would: sends from another thread are not kept in order.
        bool sent = false;
        // The blocking connection makes the captured references valid for the whole call and has
        // sent filled in before it is checked. It would deadlock if called from the portal's own
        // thread.
        QMetaObject::invokeMethod(
            m_settings.get(), [&] { sent = m_bus.send(signal); }, Qt::BlockingQueuedConnection);
        QVERIFY(sent);
    }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    std::unique_ptr<FakePortalSettings> m_settings;
};

class TestSystemThemeWatcher : public QObject
{
    Q_OBJECT

private slots:
    void emitsOncePerRealChange()
    {
        // The watcher owns the backend through the unique_ptr; the raw pointer is kept to drive it
        // and is valid as long as the watcher lives.
        auto* backend = new FakeSystemThemeBackend(true, false);
        SystemThemeWatcher watcher{std::unique_ptr<FakeSystemThemeBackend>(backend)};
        QCOMPARE(SystemThemeWatcher::instance(), &watcher);
        QVERIFY(SystemThemeWatcher::isSupported());
        QSignalSpy changes(&watcher, &SystemThemeWatcher::darkThemeChanged);

        // The backend starts out light, so reporting light again is no change. Of the two dark
        // reports that follow, the first counts and the second doesn't.
        backend->report(false);
        QCOMPARE(changes.count(), 0);
        backend->report(true);
        backend->report(true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QVERIFY(watcher.property("darkTheme").toBool());
        backend->report(false);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
        QVERIFY(!watcher.darkTheme());
    }

    void emitDarkThemeChangedIsQueued()
    {
        SystemThemeWatcher watcher{std::make_unique<FakeSystemThemeBackend>(true, false)};
        QSignalSpy changes(&watcher, &SystemThemeWatcher::darkThemeChanged);
        watcher.emitDarkThemeChanged(true);
        // Nothing may arrive within the call itself; the signal comes once wait() runs the event
        // loop.
        QCOMPARE(changes.count(), 0);
        QVERIFY(changes.wait(generousWaitMs));
        QCOMPARE(changes.at(0).at(0).toBool(), true);
    }

    void colorSchemeInOneOrTwoVariants_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<uint>("expected");
        QTest::newRow("ReadOne: one variant") << colorScheme(1) << true << 1u;
        QTest::newRow("Read: two variants")
            << QVariant::fromValue(QDBusVariant(colorScheme(2))) << true << 2u;
        // One layer from colorScheme() and two around it make three, one more than either portal
        // method produces, so the value must be rejected.
        QTest::newRow("three variants")
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme(1)))))
            << false << 0u;
        QTest::newRow("not a number")
            << QVariant::fromValue(QDBusVariant(QStringLiteral("dark"))) << false << 0u;
    }

    void colorSchemeInOneOrTwoVariants()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(uint, expected);
        // Starts at the value the failing rows expect, so those rows also show that a rejected
        // value leaves no number behind.
        uint scheme = 0;
        QCOMPARE(PortalSystemThemeBackend::colorSchemeFromVariant(value, &scheme), ok);
        QCOMPARE(scheme, expected);
    }

    void noSessionBusIsUnsupportedAtOnce()
    {
        if (qEnvironmentVariableIsSet(privateBusVariable))
            QSKIP("runs without a session bus");
        QElapsedTimer elapsed;
        elapsed.start();
        // A budget no busy machine uses up: only a wait for it could.
        const PortalSystemThemeBackend backend(generousWaitMs);
        QVERIFY(!backend.isSupported());
        QVERIFY(!backend.isDarkTheme());
        // Without a bus nothing waits for the read budget.
        QVERIFY2(elapsed.elapsed() < generousWaitMs,
                 qPrintable(QString::number(elapsed.elapsed())));
        // No watcher is created in this test, so the static functions have to cope alone:
        // unsupported, yet instance() still gives an object that answers light.
        QVERIFY(!SystemThemeWatcher::isSupported());
        QVERIFY(!SystemThemeWatcher::instance()->darkTheme());
    }

    // Runs itself again under a private session bus, where it plays the portal.
    void portalOnPrivateSessionBus()
    {
        if (!qEnvironmentVariableIsSet(privateBusVariable)) {
            const QString runner =
                QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
            QVERIFY2(!runner.isEmpty(), "dbus-run-session (Debian's dbus) is missing");
            QProcess child;
            // Starts from the full environment because setting one on the process replaces what it
            // would have inherited.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(privateBusVariable), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            // Both output channels end up in one text, which serves as the failure message below.
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(runner, {QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                                 QStringLiteral("portalOnPrivateSessionBus")});
            QVERIFY(child.waitForFinished(childRunWaitMs));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     output.constData());
            // Qt Test also exits with 0 when a test is skipped, so the exit code isn't enough: the
            // child must report this very test as passed.
            QVERIFY2(output.contains("PASS   : TestSystemThemeWatcher::portalOnPrivateSessionBus"),
                     output.constData());
            // The parent run ends here; everything below needs the private bus.
            return;
        }

        QVERIFY(QDBusConnection::sessionBus().isConnected());
        FakePortal portal;

        // No portal yet: unsupported, and at once, since the bus knows no such service.
        // Budgets no busy machine uses up: only a wait for them could, and a
        // portal on a loaded machine still answers within them.
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!PortalSystemThemeBackend(generousWaitMs).isSupported());
        QVERIFY(elapsed.elapsed() < generousWaitMs);

        // An older portal: Read only, the value wrapped twice.
        QVERIFY(portal.start(new FakePortalSettings(1)));
        {
            // Scheme 1 means dark. The inner scope ends the backend before its portal is stopped.
            const PortalSystemThemeBackend backend(generousWaitMs);
            QVERIFY(backend.isSupported());
            QVERIFY(backend.isDarkTheme());
        }
        portal.stop();

        QVERIFY(portal.start(new FakePortalSettingsV2(2)));
        // Declared after portal and so destroyed before it: the watcher never outlives the service
        // it listens to.
        SystemThemeWatcher watcher{std::make_unique<PortalSystemThemeBackend>(generousWaitMs)};
        QVERIFY(SystemThemeWatcher::isSupported());
        QVERIFY(!watcher.darkTheme());
        QSignalSpy changes(&watcher, &SystemThemeWatcher::darkThemeChanged);

        portal.sendSettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("contrast"), 1);
        portal.sendSettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("color-scheme"), 2);
        // A round trip to the portal: what it sent before has arrived by its answer.
        QDBusMessage ping =
            QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "ReadOne");
        ping << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
        QCOMPARE(QDBusConnection::sessionBus().call(ping).type(), QDBusMessage::ReplyMessage);
        // The signals have arrived but are handed to their receivers by the event loop, so it has
        // to run before a count of 0 proves anything.
        QCoreApplication::processEvents();
        QCOMPARE(changes.count(), 0); // neither another key nor the same scheme is a change
        portal.sendSettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("color-scheme"), 1);
        QVERIFY(changes.wait(generousWaitMs));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QVERIFY(watcher.darkTheme());

        // Scheme 0 states no preference and counts as light, so going from 1 to 0 is a change to
        // false.
        portal.sendSettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("color-scheme"), 0);
        QVERIFY(changes.wait(generousWaitMs));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
    }
};

QTEST_MAIN(TestSystemThemeWatcher)
#include "tst_system_theme_watcher.moc"

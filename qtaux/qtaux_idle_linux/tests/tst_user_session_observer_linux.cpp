/*
 * Checks how the Linux observer combines its two lock sources and that linking the layer installs
 * the platform. The first test calls the slots directly and watches the public observer wrapped
 * around them; the second goes through the installed platform and the shared instance.
 */
#include "impl/idle_platform.h"
#include "impl/user_session_observer_linux_impl.h"
#include "misc/user_session_observer.h"

#include <QSignalSpy>
#include <QTest>

class UserSessionObserverLinuxTest : public QObject
{
    Q_OBJECT

private slots:
    void sessionLockFollowsSaverServiceAndLogind()
    {
        // False keeps this object off the buses, so the real desktop's lock state cannot disturb
        // the signal counts.
        auto* impl = new qtaux_idle_linux_impl::UserSessionObserverLinuxImpl(false);
        UserSessionObserver observer(impl);
        // The heap object now belongs to the observer on the stack and is deleted with it.
        impl->setParent(&observer);
        QSignalSpy locked(&observer, &UserSessionObserver::sessionLocked);
        QSignalSpy unlocked(&observer, &UserSessionObserver::sessionUnlocked);
        const QString session = QStringLiteral("org.freedesktop.login1.Session");
        // The slots are private, so they are invoked by name through the meta-object; the names
        // and argument types must match the declarations, or invokeMethod returns false.
        auto hint = [&](const QString& interfaceName, bool value) {
            const QVariantMap changed{{QStringLiteral("LockedHint"), value}};
            QVERIFY(QMetaObject::invokeMethod(
                impl, "onSessionPropertiesChanged", Q_ARG(QString, interfaceName),
                Q_ARG(QVariantMap, changed), Q_ARG(QStringList, QStringList())));
        };

        QVERIFY(!observer.isLocked());
        hint(QStringLiteral("org.freedesktop.login1.User"), true); // not the session's
        QVERIFY(!observer.isLocked());
        hint(session, true);
        QVERIFY(observer.isLocked());
        QVERIFY(QMetaObject::invokeMethod(impl, "onScreenSaverActiveChanged", Q_ARG(bool, true)));
        hint(session, false); // the saver service still says locked
        QVERIFY(observer.isLocked());
        QVERIFY(QMetaObject::invokeMethod(impl, "onScreenSaverActiveChanged", Q_ARG(bool, false)));
        QVERIFY(!observer.isLocked());

        // Of the five slot calls, two flip the combined state: the session's hint turning true
        // locks, and the saver turning off unlocks. The other three must emit nothing.
        QCOMPARE(locked.count(), 1);
        QCOMPARE(unlocked.count(), 1);
    }

    // Linking the layer installs it for the process-wide observers.
    void linkingTheLayerInstallsIt()
    {
        // Checked first because the lines below dereference the pointer.
        QVERIFY(qtaux_core_impl::idlePlatform());
        QCOMPARE(qtaux_core_impl::idlePlatform()->userSessionObserver(),
                 qtaux_idle_linux_impl::UserSessionObserverLinuxImpl::instance());
        // No X display in this test: the system's idle time is unknown.
        QCOMPARE(qtaux_core_impl::idlePlatform()->systemIdleMilliseconds(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(UserSessionObserverLinuxTest)
#include "tst_user_session_observer_linux.moc"

/*
 * Drives the window registry through RegistryFixture and checks that a profile's active flag and
 * its main window stay in step, whichever of the two changes first. The fixture supplies the
 * evidence: the windows created so far, a fake network for them, and a spy that counts when the
 * last window has gone. Closing may take time, because of a question to the operator or a logout,
 * so several tests check the state both before and after the old window disappears. A window that
 * is replaced must not count as the last one destroyed.
 */
#include "impl/profile_item_widget.h"
#include "impl/profile_manager_needs_impl.h"
#include "registry_fixture.h"

#include "config.h"
#include "fake_network.h"
#include "general_config.h"
#include "global_actions.h"
#include "main_window.h"
#include "modal_box_answerer.h"
#include "network_needs.h"
#include "profile.h"
#include "profile_manager_widget.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_texts.h"
#include "waiting_texts.h"

#include "mcheck_box/m_check_box.h"
#include "mstyle/m_style.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using operator_console_app_impl::MainWindowRegistry;
using operator_console_app_impl::ProfileManagerNeedsImpl;
using profile_manager_impl::ProfileItemWidget;

namespace {

// Searches the rows by the profile name they show and returns null when none matches, so the
// caller has to check the result before clicking.
MCheckBox* activeSwitchOf(QWidget* manager, const QString& profileName)
{
    for (ProfileItemWidget* row : manager->findChildren<ProfileItemWidget*>()) {
        if (row->profileName() == profileName)
            return row->activeSwitch();
    }
    return nullptr;
}

} // namespace

class MainWindowRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        // Where the store lies.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    }

    void openingTwiceGivesOneWindow()
    {
        RegistryFixture f(1);
        Profile* profile = f.profiles[0];
        MainWindow* window = f.registry->openMainWindow(profile);
        QVERIFY(window);
        // A second request for the same profile hands back the existing window, and the created
        // list still holds one entry.
        QCOMPARE(f.registry->openMainWindow(profile), window);
        QCOMPARE(f.created.size(), 1);
        QCOMPARE(f.created, QList<MainWindow*>{window});
        QVERIFY(profile->isActive());
        QCOMPARE(window->viewContext()->profile(), profile);
        QCOMPARE(window->viewContext()->parent(), window);
        QCOMPARE(window->viewContext()->globalActions(),
                 f.application->findChild<GlobalActions*>());
        QCOMPARE(f.registry->mainWindowOf(profile), window);
    }

    void activeFlagOpensAndClosesTheWindow()
    {
        RegistryFixture f(1);
        Profile* profile = f.profiles[0];
        // Nobody calls openMainWindow here: the registry reacts to the flag itself, and the window
        // is there as soon as setActive returns.
        profile->setActive(true);
        // The QPointer turns null when the window is deleted, so it can still be examined after
        // the window has closed.
        QPointer<MainWindow> window = f.registry->mainWindowOf(profile);
        QVERIFY(window);
        QCOMPARE(f.created.size(), 1);

        profile->setActive(false);
        QVERIFY(RegistryFixture::goesAway(window));
        QCOMPARE(f.registry->mainWindows(), QList<MainWindow*>());
        QVERIFY(!profile->isActive());
        QCOMPARE(f.lastDestroyed->size(), 1);
    }

    // Switched off in the profile manager while a text still waits for the
    // chat server: the window stays until the operator agrees.
    void switchingOffWithWaitingTextsAsksFirst_data()
    {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("kept open") << false;
        QTest::newRow("closed anyway") << true;
    }
    void switchingOffWithWaitingTextsAsksFirst()
    {
        QFETCH(bool, closeAnyway);
        RegistryFixture f(1);
        Profile* profile = f.profiles[0];
        profile->setActive(true);
        QPointer<MainWindow> window = f.registry->mainWindowOf(profile);
        QVERIFY(window);
        // An undelivered text is what makes closing ask; in the test above, without one, the same
        // setActive(false) closes the window with no question.
        window->viewContext()->waitingTexts()->add(7, QStringLiteral("Are you there?"));

        profile->setActive(false);
        // The call returns with the flag on again and the question still unanswered. That leaves
        // room to set up the answerer, and QTRY_COMPARE then runs the event loop until the box has
        // been answered.
        QVERIFY(profile->isActive());
        QStringList asked;
        answerNextModalBox(closeAnyway ? QMessageBox::Yes : QMessageBox::No, &asked);
        QTRY_COMPARE(asked, QStringList{ViewContextTexts::closeWithUndeliveredTexts()});
        // Only the answer Yes turns the flag off; No leaves both the flag and the window as they
        // were.
        QCOMPARE(profile->isActive(), !closeAnyway);
        if (closeAnyway) {
            QVERIFY(RegistryFixture::goesAway(window));
        } else {
            QVERIFY(window);
            QCOMPARE(f.registry->mainWindowOf(profile), window.data());
            // An unset property shows that the refused close did not leave a deletion under way on
            // the window that stays.
            QVERIFY(!window->property("IsGentleDeletionInProgress").isValid());
        }
    }

    void aProfileCreatedActiveGetsAWindow()
    {
        RegistryFixture f(0);
        const QString name = newProfileName();
        f.profileNames.append(name);
        Profile* profile = Config::instance()->getOrCreateProfile(name);
        // A new profile starts active, so creating it through Config is enough to bring up its
        // window.
        QVERIFY(profile->isActive());
        QVERIFY(f.registry->mainWindowOf(profile));
        QCOMPARE(f.created.size(), 1);
    }

    void renameReplacesTheWindow()
    {
        RegistryFixture f(1);
        Profile* profile = f.profiles[0];
        // The Profile object survives the rename and only its window is exchanged, so the same
        // pointer finds the new window afterwards.
        QPointer<MainWindow> old = f.registry->openMainWindow(profile);
        const QString newName = newProfileName();
        f.profileNames.append(newName);
        Config::instance()->renameProfile(f.profileNames[0], newName);
        MainWindow* renewed = f.registry->mainWindowOf(profile);
        QVERIFY(renewed && renewed != old);
        // Two in all: the window opened first and its replacement.
        QCOMPARE(f.created.size(), 2);
        // The old window's network is disconnected exactly once, so the old session does not run
        // on beside the new one.
        QCOMPARE(f.networks[0]->disconnectCount(), 1);
        QVERIFY(!old->isVisible());
        QVERIFY(RegistryFixture::goesAway(old));
        QVERIFY(profile->isActive());
        // The replacement already exists when the old window goes, so the registry never runs out
        // of windows and must not report the last one destroyed.
        QCOMPARE(f.lastDestroyed->size(), 0);
        QCOMPARE(f.registry->mainWindows(), QList<MainWindow*>{renewed});
    }

    void reopeningAllGivesNewWindows()
    {
        RegistryFixture f(2);
        QPointer<MainWindow> first = f.registry->openMainWindow(f.profiles[0]);
        QPointer<MainWindow> second = f.registry->openMainWindow(f.profiles[1]);
        f.registry->reopenAllMainWindows();
        const QList<MainWindow*> windows = f.registry->mainWindows();
        QCOMPARE(windows.size(), 2);
        QVERIFY(!windows.contains(first.data()) && !windows.contains(second.data()));
        // Two windows opened by the test plus one replacement for each make four.
        QCOMPARE(f.created.size(), 4);
        QVERIFY(RegistryFixture::goesAway(first));
        QVERIFY(RegistryFixture::goesAway(second));
        QCOMPARE(f.lastDestroyed->size(), 0);
        QVERIFY(f.profiles[0]->isActive() && f.profiles[1]->isActive());
    }

    void destroyingTheOnlyWindowEndsTheRun()
    {
        RegistryFixture f(1);
        Profile* profile = f.profiles[0];
        // Deletes the window directly, without going through the flag. The registry has to notice
        // the destruction, switch the profile off and report that no window is left.
        delete f.registry->openMainWindow(profile);
        QVERIFY(!profile->isActive());
        QCOMPARE(f.lastDestroyed->size(), 1);
        QCOMPARE(f.registry->mainWindows(), QList<MainWindow*>());
    }

    // The operator turns a logged-in profile off in the profile manager and on
    // again while its window still waits for the logout to go out.
    void switchedOnAgainWhileLoggingOutEndsOpen()
    {
        RegistryFixture f(2);
        // The last open profile's switch is locked.
        f.registry->openMainWindow(f.profiles[1]);
        Profile* profile = f.profiles[0];
        QPointer<MainWindow> closing = f.registry->openMainWindow(profile);
        auto* network = qobject_cast<FakeNetwork*>(closing->viewContext()->network());
        // Being logged in makes the close wait for a logout, which keeps the old window alive long
        // enough for the second click.
        network->setState(NetworkState::LoggedIn);
        std::unique_ptr<ProfileManagerWidget> manager(ProfileManagerWidget::create(
            new ProfileManagerNeedsImpl(f.registry, nullptr), nullptr));
        manager->show();
        MCheckBox* active = activeSwitchOf(manager.get(), f.profileNames[0]);
        QVERIFY(active && active->isChecked() && active->isEnabled());

        QTest::mouseClick(active, Qt::LeftButton);
        QVERIFY(!active->isChecked());
        // The first click only begins the deletion: the switch is already off, but the window
        // still exists and has asked for one logout.
        QVERIFY(closing->isGentleDeletionInProgress());
        QCOMPARE(network->logoutCount(), 1);
        QTest::mouseClick(active, Qt::LeftButton);
        QVERIFY(active->isChecked());
        // The registry must already answer with a fresh window while the old one is still closing;
        // handing back the closing one would leave the profile without a window soon after.
        MainWindow* reopened = f.registry->mainWindowOf(profile);
        QVERIFY(reopened && reopened != closing);
        QVERIFY(!reopened->isGentleDeletionInProgress());
        // Three in all: the other profile's window, the closing one and the reopened one.
        QCOMPARE(f.created.size(), 3);

        // The old window goes once its logout wait is over; the new one stays.
        QSignalSpy destroyed(closing.data(), &QObject::destroyed);
        QVERIFY(destroyed.wait(generousWaitMs));
        QCOMPARE(f.registry->mainWindowOf(profile), reopened);
        // The other profile's window and the reopened one remain.
        QCOMPARE(f.registry->mainWindows().size(), 2);
        QVERIFY(active->isChecked());
        QVERIFY(profile->isActive());
        // The stored flag is checked as well as the one in memory: the late end of the old window
        // must not record the profile as inactive, or it would be off at the next reading of the
        // settings.
        QCOMPARE(QSettings().value(QStringLiteral("profile/%1/isActive").arg(f.profileNames[0])),
                 QVariant(QStringLiteral("true")));
        QCOMPARE(f.lastDestroyed->size(), 0);
    }

    void anUnknownWindowIsOnlyLogged()
    {
        RegistryFixture f(1);
        f.registry->openMainWindow(f.profiles[0]);
        QObject stranger;
        // QTest fails the test if this message does not arrive, so the line demands the log entry
        // as well as hiding it.
        QTest::ignoreMessage(QtCriticalMsg,
                             "The m_mainWindowList does not contain destroyed MainWindow");
        // The slot is called by name with an object the registry never held; the real window, the
        // flag and the last-window count must stay untouched.
        QVERIFY(QMetaObject::invokeMethod(f.registry, "onMainWindowDestroyed",
                                          Q_ARG(QObject*, &stranger)));
        QCOMPARE(f.registry->mainWindows().size(), 1);
        QVERIFY(f.profiles[0]->isActive());
        QCOMPARE(f.lastDestroyed->size(), 0);
    }
};

QTEST_MAIN(MainWindowRegistryTest)
#include "tst_main_window_registry.moc"

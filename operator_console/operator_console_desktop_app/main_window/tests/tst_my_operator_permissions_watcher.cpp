/*
 * Checks that MyOperatorPermissionsWatcher keeps a profile setting, automatic acceptance of
 * visitor calls, equal to the operator's auto-accept permission in the model. The tests change the
 * permission, then read the setting back through the profile and count the profile's update
 * signals to see whether anything was saved. The setting is compared straight after a change, but
 * the signals are counted after the event loop has run.
 */
#include "config_sections.h"
#include "impl/my_operator_permissions_watcher.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "profile.h"
#include "room_tab_pane_config.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using main_window_impl::MyOperatorPermissionsWatcher;

class MyOperatorPermissionsWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<ViewContextFixture>();
        // Loads the section under test into the fixture's profile before stored() or setStored()
        // uses it.
        m_fixture->profile()->reload(ConfigSections({new RoomTabPaneConfig}));
    }
    void cleanup() { m_fixture.reset(); }

    void constructionMirrorsThePermission_data()
    {
        QTest::addColumn<bool>("storedBefore");
        QTest::addColumn<bool>("permitted");
        QTest::newRow("stored on, not permitted") << true << false;
        QTest::newRow("stored off, permitted") << false << true;
        QTest::newRow("both on") << true << true;
        QTest::newRow("both off") << false << false;
    }
    void constructionMirrorsThePermission()
    {
        QFETCH(bool, storedBefore);
        QFETCH(bool, permitted);
        setStored(storedBefore);
        m_fixture->context()->model()->myOperatorPermissions()->setAutoAcceptChats(permitted);
        // Lets notices of the preparing save go out before the spy exists, so that it counts the
        // watcher's saves alone.
        QCoreApplication::processEvents();
        QSignalSpy updates(m_fixture->profile(), &Profile::profileUpdated);

        new MyOperatorPermissionsWatcher(m_fixture->context(), m_fixture->window());
        QCOMPARE(stored(), permitted);
        QCoreApplication::processEvents();
        // A save is expected only where the two values differ: stored on and not permitted gives
        // one update, both on gives none.
        QCOMPARE(updates.count(), storedBefore == permitted ? 0 : 1);
    }

    void followsEachPermissionsEvent()
    {
        MyOperatorPermissions* permissions = m_fixture->context()->model()->myOperatorPermissions();
        new MyOperatorPermissionsWatcher(m_fixture->context(), m_fixture->window());
        QSignalSpy updates(m_fixture->profile(), &Profile::profileUpdated);

        permissions->setAutoAcceptChats(true);
        QVERIFY(stored());
        permissions->setAutoAcceptChats(false);
        QVERIFY(!stored());
        permissions->setAutoAcceptChats(true);
        QVERIFY(stored());
        QCoreApplication::processEvents();
        // Taken as a baseline, not a fixed number, so the test does not depend on whether the
        // three saves are announced singly or together.
        const qsizetype saves = updates.count();
        QVERIFY(saves >= 1);

        // Another permission changes: nothing to store.
        permissions->setBlockVisitors(true);
        permissions->setEditMessages(true);
        QCoreApplication::processEvents();
        QCOMPARE(updates.count(), saves);
        QVERIFY(stored());

        // Logging out clears every permission.
        permissions->clear();
        // The permission was on just before, so the stored value has to go back to off here.
        QVERIFY(!stored());
    }

    void storedInTheProfilesStore()
    {
        new MyOperatorPermissionsWatcher(m_fixture->context(), m_fixture->window());
        m_fixture->context()->model()->myOperatorPermissions()->setAutoAcceptChats(true);
        // A second profile of the same name reads the setting for itself, which shows that it was
        // written out and not just changed in the first profile's memory.
        Profile reread(m_fixture->profile()->profileName(),
                       ConfigSections({new RoomTabPaneConfig}));
        QVERIFY(RoomTabPaneConfig::getFrom(&reread).m_acceptVisitorCallsAutomaticallyEnabled);
    }

private:
    bool stored() const
    {
        return RoomTabPaneConfig::getFrom(m_fixture->profile())
            .m_acceptVisitorCallsAutomaticallyEnabled;
    }
    // Changes the one field in a copy of the stored section, so its other settings survive the
    // save.
    void setStored(bool on)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(m_fixture->profile());
        config.m_acceptVisitorCallsAutomaticallyEnabled = on;
        config.saveTo(m_fixture->profile());
    }

    std::unique_ptr<ViewContextFixture> m_fixture;
};

QTEST_MAIN(MyOperatorPermissionsWatcherTest)
#include "tst_my_operator_permissions_watcher.moc"

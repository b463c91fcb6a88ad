/*
 * Checks when the "VISMON" command is sent for the monitoring switch in the visitor pool. While
 * logged in a change goes out at once; after a login just the state "on" is sent. If monitoring is
 * on and no visitor update has come for more than a minute, the manager's onService() step sends
 * "VISMON 1" again, at most once a minute. The tests move a manual clock and then run that step
 * themselves, and they filter the sent commands by name, so that other commands do not disturb the
 * comparison.
 */
#include "impl/controller_impl.h"
#include "impl/visitor_monitoring_on_off_manager.h"
#include "model.h"
#include "visitor_pool.h"

#include "controller_test_case.h"
#include "manual_clock.h"
#include "model_fixtures.h"

#include <QTest>
#include <QTimer>

using controller_impl::VisitorMonitoringOnOffManager;

class VisitorMonitoringOnOffTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    void changesGoOutWhileLoggedIn()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_model->visitorPool()->setVisitorMonitoringOn();
        m_model->visitorPool()->setVisitorMonitoringOff();
        QCOMPARE(m_network->sent("VISMON"), (QStringList{"VISMON 1", "VISMON 0"}));
    }

    void onWhileLoggedOutGoesOutAtTheNextLogin()
    {
        m_network->setState(NetworkState::Connecting);
        m_model->visitorPool()->setVisitorMonitoringOn();
        QVERIFY(m_network->sent("VISMON").isEmpty());
        // The states on the way to a login must not send it either; LoggedIn alone does, and once.
        m_network->setState(NetworkState::Authenticating);
        QVERIFY(m_network->sent("VISMON").isEmpty());
        m_network->setState(NetworkState::LoggedIn);
        QCOMPARE(m_network->sent("VISMON"), QStringList{"VISMON 1"});
    }

    void offWhileLoggedOutIsNeverSent()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_model->visitorPool()->setVisitorMonitoringOn();
        m_network->setState(NetworkState::Reconnecting);
        // Drops the "VISMON 1" sent above, so that anything found at the end comes from switching
        // off or from the second login.
        m_network->clearCommands();
        m_model->visitorPool()->setVisitorMonitoringOff();
        m_network->setState(NetworkState::LoggedIn);
        QVERIFY(m_network->sent("VISMON").isEmpty());
    }

    void silenceResendsOnceAMinute()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_model->visitorPool()->setVisitorMonitoringOn();
        // The visitor update starts the silence that the clock steps below measure.
        m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(1));
        m_network->clearCommands();

        // Within the first minute of the manager and of the last update: nothing.
        m_clock->advance(60000);
        service();
        QVERIFY(m_network->sent("VISMON").isEmpty());

        // The silence must exceed 60000 ms: nothing happens at exactly 60000, and the re-send
        // comes at 60001.
        m_clock->advance(1);
        service();
        QCOMPARE(m_network->sent("VISMON"), QStringList{"VISMON 1"});

        // A login in between does not restart the minute.
        m_network->setState(NetworkState::LoggedIn);
        // The login itself sends the second command, as monitoring is on.
        QCOMPARE(m_network->sent("VISMON").size(), 2);
        // Eleven steps make 55 seconds since the re-send, too few for another. The twelfth makes
        // 60000 ms, which is enough here: the gap between re-sends has to be reached, not
        // exceeded.
        for (int step = 0; step < 11; ++step) {
            m_clock->advance(5000);
            service();
        }
        QCOMPARE(m_network->sent("VISMON").size(), 2);
        m_clock->advance(5000);
        service();
        QCOMPARE(m_network->sent("VISMON"), QStringList(3, "VISMON 1"));
    }

    // The system clock set back past the last update must not hold the re-send for that long.
    void systemClockSetBackStillResends()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_model->visitorPool()->setVisitorMonitoringOn();
        m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(1));
        m_network->clearCommands();
        m_clock->setUtc(m_clock->currentDateTimeUtc().addSecs(-3600));
        // The monotonic time alone passes the minute, while the system clock now stands an hour
        // before the last update.
        m_clock->setMonotonic(m_clock->monotonicMillis() + 60001);
        service();
        QCOMPARE(m_network->sent("VISMON"), QStringList{"VISMON 1"});
        // Still at most once a minute.
        m_clock->setMonotonic(m_clock->monotonicMillis() + 5000);
        service();
        QCOMPARE(m_network->sent("VISMON").size(), 1);
    }

    void noResendWhileUpdatesArriveOrWhenOff()
    {
        m_network->setState(NetworkState::LoggedIn);
        // Two minutes are well past the limit, so it is the switch being off that holds the
        // command back.
        m_clock->advance(120000);
        service();
        QVERIFY(m_network->sent("VISMON").isEmpty()); // off

        m_model->visitorPool()->setVisitorMonitoringOn();
        m_network->clearCommands();
        m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(1));
        // The last update is 30 seconds old, half of the silence needed.
        m_clock->advance(30000);
        service();
        QVERIFY(m_network->sent("VISMON").isEmpty());
    }

    void serviceTimerRunsEveryFiveSeconds()
    {
        auto* manager = m_controller->findChild<VisitorMonitoringOnOffManager*>();
        QVERIFY(manager);
        const QTimer* timer = manager->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        // The step looks every five seconds, so a re-send can come up to that much later than the
        // minute.
        QCOMPARE(timer->interval(), 5000);
    }

private:
    // The manager is looked up under the controller, so this works only while the controller
    // exists.
    void service() { tick(m_controller->findChild<VisitorMonitoringOnOffManager*>(), "onService"); }
};

QTEST_GUILESS_MAIN(VisitorMonitoringOnOffTest)
#include "tst_visitor_monitoring_on_off.moc"

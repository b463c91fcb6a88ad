/*
 * Checks the login command and the presence status the console reports, 1 for online and 3 for
 * away, through changes of connection, settings and idleness. Tests set the network's state, the
 * idle time in m_idleMillis and the options in m_needs, then fire the detector or the timer
 * through tick(), so none has to wait. The order of these steps is what is tested: the status
 * chosen by the operator is kept or forgotten depending on the states passed through.
 */
#include "impl/controller_impl.h"
#include "impl/operator_presence_manager.h"

#include "controller_test_case.h"
#include "manual_clock.h"

#include "misc/idle_detector.h"

#include <QTest>
#include <QTimer>

#include <limits>

namespace {

// Globals, because a Qt message handler is a plain function and can't carry state of its own.
QStringList g_capturedLines;
QtMessageHandler g_previousHandler = nullptr;

// Keeps a copy of the line and passes it on, so that the test's normal output goes on as before.
void captureLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_capturedLines.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

class OperatorPresenceTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    void loginCarriesTheAccountAndTheStatus_data()
    {
        QTest::addColumn<bool>("awayWhenLogin");
        QTest::addColumn<QString>("command");
        // The password contains a space and is therefore written with its length in front: "s3cret
        // pass" has 11 characters.
        QTest::newRow("online") << false << "OPLOGIN acme ann .11.s3cret pass 1";
        QTest::newRow("away when logging in") << true << "OPLOGIN acme ann .11.s3cret pass 3";
    }
    void loginCarriesTheAccountAndTheStatus()
    {
        QFETCH(bool, awayWhenLogin);
        QFETCH(QString, command);
        m_needs->m_showAwayWhenLogin = awayWhenLogin;
        m_network->setState(NetworkState::Authenticating);
        m_network->requestAuthentication();
        QCOMPARE(m_network->sent(), QStringList{command});
    }

    // The state is right for a login, but these events are not the request for it, so no OPLOGIN
    // may follow.
    void onlyTheAuthenticationRequestAnswers()
    {
        m_network->setState(NetworkState::Authenticating);
        emit m_network->networkEvent(ControllerErrorNetworkEvent());
        emit m_network->networkEvent(NoValidAuthenticationInfoNetworkEvent());
        QVERIFY(m_network->sent("OPLOGIN").isEmpty());
    }

    void presenceGoesOutOnlyWhenLoggedIn_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("sent");
        QTest::newRow("GettingChatWebConfig") << 2 << false;
        QTest::newRow("Connecting") << 3 << false;
        QTest::newRow("Authenticating") << 4 << false;
        QTest::newRow("LoggedIn") << 5 << true;
        QTest::newRow("Reconnecting") << 6 << false;
    }
    void presenceGoesOutOnlyWhenLoggedIn()
    {
        QFETCH(int, state);
        QFETCH(bool, sent);
        m_network->setState(NetworkState::fromInt(state));
        // Entering a state can itself send a presence; only the operator's change is to be
        // counted.
        m_network->clearCommands();
        m_controller->changeMyPresenceStatus(true);
        QCOMPARE(m_network->sent(), sent ? QStringList{"PRESENCE 3"} : QStringList());
    }

    void firstLoginFollowsTheSetting()
    {
        m_needs->m_showAwayWhenLogin = true;
        loginAndClear();
        m_network->setState(NetworkState::LoggedIn);
        // The setting decides both the status in OPLOGIN and the first presence after it. From
        // then on the operator's own choice counts, as the next call shows.
        QCOMPARE(m_network->sent(),
                 (QStringList{"OPLOGIN acme ann .11.s3cret pass 3", "PRESENCE 3"}));
        m_controller->changeMyPresenceStatus(false);
        QCOMPARE(m_network->sent().constLast(), QStringLiteral("PRESENCE 1"));
    }

    // The setting for logging in is left off here, so the 3 in the new login can only come from
    // the choice made before the connection was lost.
    void awayChoiceSurvivesAReconnection()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_controller->changeMyPresenceStatus(true);
        m_network->setState(NetworkState::TemporaryFailureOffline);
        m_network->setState(NetworkState::Reconnecting);
        loginAndClear();
        QCOMPARE(m_network->sent(), QStringList{"OPLOGIN acme ann .11.s3cret pass 3"});
        m_network->clearCommands();
        m_network->setState(NetworkState::LoggedIn);
        QCOMPARE(m_network->sent(), QStringList{"PRESENCE 3"});
    }

    void steadyOfflineResetsTheChoice()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_controller->changeMyPresenceStatus(true);
        // Unlike a temporary failure, this state forgets the choice, and the next login follows
        // the setting again, here online.
        m_network->setState(NetworkState::SteadyOffline);
        loginAndClear();
        QCOMPARE(m_network->sent(), QStringList{"OPLOGIN acme ann .11.s3cret pass 1"});
        m_network->clearCommands();
        m_network->setState(NetworkState::LoggedIn);
        QCOMPARE(m_network->sent(), QStringList{"PRESENCE 1"});
    }

    void idleness()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
        // One millisecond over 15 minutes, 900001 in all.
        m_idleMillis = 15 * 60 * 1000 + 1;
        tick(idleDetector(), "service");
        QCOMPARE(m_network->sent(), QStringList{"PRESENCE 3"});
        m_idleMillis = 0;
        tick(idleDetector(), "service");
        QCOMPARE(m_network->sent().constLast(), QStringLiteral("PRESENCE 1"));

        m_controller->changeMyPresenceStatus(true);
        m_idleMillis = 15 * 60 * 1000 + 1;
        tick(idleDetector(), "service");
        m_idleMillis = 0;
        tick(idleDetector(), "service");
        // After the first two commands come three: the choice of away, then one for turning idle
        // and one for becoming active again. Activity must not undo an away status the operator
        // chose, so all three are 3.
        QCOMPARE(m_network->sent().mid(2), QStringList(3, "PRESENCE 3"));
    }

    void awayOptionsAreAppliedThenSent()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
        m_idleMillis = 6 * 60 * 1000;
        tick(idleDetector(), "service");
        QVERIFY(m_network->sent().isEmpty()); // under the 15 minutes

        m_needs->m_showAwayWhenInactiveMinutes = 5;
        emit m_needs->awayOptionsChanged();
        // The change of options sends the status still in force, online. Only the next tick
        // compares the 6 idle minutes with the new 5 and turns to away.
        QCOMPARE(m_network->sent(), QStringList{"PRESENCE 1"});
        tick(idleDetector(), "service");
        QCOMPARE(m_network->sent().constLast(), QStringLiteral("PRESENCE 3"));

        // With the option off, the operator is online again although the idle time hasn't changed.
        m_needs->m_showAwayWhenInactive = false;
        emit m_needs->awayOptionsChanged();
        tick(idleDetector(), "service");
        QCOMPARE(m_network->sent().constLast(), QStringLiteral("PRESENCE 1"));
    }

    // A period too long for seconds in an int (a damaged settings file) means never.
    void hugeInactivityPeriodNeverTurnsAway()
    {
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
        // Multiplied by 60, this doesn't fit into an int. A wrapped result could be a short
        // period, and a day of idleness would then turn the status to away.
        m_needs->m_showAwayWhenInactiveMinutes = std::numeric_limits<int>::max();
        emit m_needs->awayOptionsChanged();
        m_idleMillis = qint64(24) * 3600 * 1000;
        tick(idleDetector(), "service");
        // This single command comes from the change of options; the tick adds none.
        QCOMPARE(m_network->sent(), QStringList{"PRESENCE 1"});
    }

    void presenceIsResentAndItsTimerRestartsOnEveryUpdate()
    {
        QTimer* timer = presenceTimer();
        QVERIFY(timer && timer->isActive());
        m_network->setState(NetworkState::LoggedIn);
        m_network->clearCommands();
        // Stopped by hand, so that an active timer afterwards proves the update started it.
        timer->stop();
        m_controller->changeMyPresenceStatus(false);
        QVERIFY(timer->isActive());
        tick(timer, "timeout");
        // One command for the change and one for the timeout.
        QCOMPARE(m_network->sent(), QStringList(2, "PRESENCE 1"));

        // Also while not logged in the timer starts anew, though nothing is sent.
        m_network->setState(NetworkState::Connecting);
        timer->stop();
        m_controller->changeMyPresenceStatus(true);
        QVERIFY(timer->isActive());
        QCOMPARE(m_network->sent().size(), 2);
    }

    void loginSettingsReconnectUnlessSteadyOffline()
    {
        // No state has been set yet, and the changed login must not start a connection by itself.
        emit m_needs->loginOptionsChanged();
        QCOMPARE(m_network->reconnectCount(), 0);
        m_network->setState(NetworkState::LoggedIn);
        emit m_needs->loginOptionsChanged();
        QCOMPARE(m_network->reconnectCount(), 1);
        m_network->setState(NetworkState::TemporaryFailureOffline);
        emit m_needs->loginOptionsChanged();
        QCOMPARE(m_network->reconnectCount(), 2);
    }

    // The password is in the command's argument list: no line of any level may show it,
    // also when the connection refuses the command.
    void loginNeverReachesALog()
    {
        g_capturedLines.clear();
        g_previousHandler = qInstallMessageHandler(captureLine);
        m_network->setState(NetworkState::SteadyOffline);
        m_network->requestAuthentication(); // refused: offline
        m_network->setState(NetworkState::Authenticating);
        m_network->requestAuthentication();
        // Restored before the checks, so that their own output isn't added to the captured lines.
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(m_network->sent("OPLOGIN").size(), 1);
        // Without a captured line the loop below would pass without checking anything.
        QVERIFY(!g_capturedLines.isEmpty()); // the refusal was logged
        for (const QString& line : std::as_const(g_capturedLines))
            QVERIFY2(!line.contains("s3cret"), qPrintable(line));
    }

private:
    // Clears before the request, not after it, so OPLOGIN stays in the list and callers can check
    // it.
    void loginAndClear()
    {
        m_network->setState(NetworkState::Authenticating);
        m_network->clearCommands();
        m_network->requestAuthentication();
    }
    IdleDetector* idleDetector() { return m_controller->findChild<IdleDetector*>(); }
    QTimer* presenceTimer()
    {
        auto* manager = m_controller->findChild<controller_impl::OperatorPresenceManager*>();
        // The manager's timer is recognised by its interval of 300000 ms, five minutes. If that
        // period changes, this must change too; otherwise the result is null and the caller's
        // first check fails.
        for (QTimer* timer : manager->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (timer->interval() == 300000)
                return timer;
        }
        return nullptr;
    }
};

QTEST_GUILESS_MAIN(OperatorPresenceTest)
#include "tst_operator_presence.moc"

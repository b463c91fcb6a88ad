#include "console_road_fixture.h"

#include <QPointer>

using namespace console_road;

namespace service_restart_test {

constexpr quint64 daySeed = 166;

// The chat that runs when the console logs in, a tab of its own.
QString runningChatName()
{
    return chat_service_sim::SimulatedSiteDay(daySeed, 0).visitors().constFirst().nickName;
}

} // namespace service_restart_test

using namespace service_restart_test;

// The service's process ends under a console that stays open, and starts
// again on the same folder (same ports, certificates and password): the
// console logs in again by itself and shows the rooms the new process holds.
class ConsoleServiceRestartTest : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleServiceRestartTest(ConsoleRoad& road)
        : m_road(road)
    {}

private slots:
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow(), generousWaitMs);
        m_window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window, generousWaitMs));
        QVERIFY(m_road.choosePalette(m_window));
        QVERIFY(ConsoleRoad::waitForLogin(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(roomTab(m_window, runningChatName()), generousWaitMs);
    }

    void init()
    {
        if (m_earlierStepFailed)
            QSKIP("an earlier step failed");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_earlierStepFailed = true;
    }

    void serviceProcessEnds()
    {
        m_road.service()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!widgetShowing(m_window, QStringLiteral("Status: Online")),
                                 generousWaitMs);
        QCOMPARE(ConsoleRoad::saveWindowPicture(
                     m_window, m_road.pictureName(QStringLiteral("console_service_restart"),
                                                  QStringLiteral("1_service_gone"))),
                 QString());
    }

    void serviceStartsAgainAndTheConsoleLogsIn()
    {
        QString failure;
        QVERIFY2(m_road.service()->startAgain(&failure), qPrintable(failure));
        // The new process's log: the login it answered.
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_road.service()->receivedCommands(QStringLiteral("OPLOGIN")).isEmpty(),
            2 * generousWaitMs);
        QVERIFY(ConsoleRoad::waitForLogin(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(roomTab(m_window, runningChatName()), generousWaitMs);
        QCOMPARE(ConsoleRoad::saveWindowPicture(
                     m_window, m_road.pictureName(QStringLiteral("console_service_restart"),
                                                  QStringLiteral("2_logged_in_again"))),
                 QString());
    }

    void cleanupTestCase() { QVERIFY(exitThroughFileMenu(m_window)); }

private:
    ConsoleRoad& m_road;
    QPointer<MainWindow> m_window;
    bool m_earlierStepFailed = false;
};

int main(int argc, char** argv)
{
    return runConsoleRoadTest<ConsoleServiceRestartTest>(
        argc, argv, {QStringLiteral("--seed"), QString::number(service_restart_test::daySeed)});
}
#include "xtst_console_service_restart.moc"

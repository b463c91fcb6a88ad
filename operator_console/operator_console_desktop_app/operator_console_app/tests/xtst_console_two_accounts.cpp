#include "console_real_day_fixture.h"
#include "generous_wait.h"

#include "impl/room_tab.h"
#include "impl/room_tab_labels.h"
#include "network_state.h"

#include <QPointer>

using namespace console_road;

namespace two_accounts_test {

// A day whose first visitor calls seconds after the login; both accounts
// play it, so the same call reaches both windows.
constexpr quint64 daySeed = 32;
const QString secondAccount = QStringLiteral("second");

const QString firstProfile = QStringLiteral("Demo");
const QString secondProfile = QStringLiteral("Demo second");

} // namespace two_accounts_test

using namespace two_accounts_test;

// Two accounts at once, each served by its own chat servers on ports of its
// own: each profile's window logs in to its own account, a chat stays in the
// account it was typed in, and closing one window leaves the other online.
class ConsoleTwoAccountsTest : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleTwoAccountsTest(ConsoleRoad& road)
        : m_road(road)
    {}

private slots:
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowOf(firstProfile) && mainWindowOf(secondProfile),
                                 generousWaitMs);
        m_first = mainWindowOf(firstProfile);
        m_second = mainWindowOf(secondProfile);
        for (MainWindow* window : {m_first.data(), m_second.data()}) {
            QVERIFY(QTest::qWaitForWindowExposed(window, generousWaitMs));
            QVERIFY(m_road.choosePalette(window));
        }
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

    // Each window logs in to its own account, at its own chat servers.
    void bothWindowsLogIn()
    {
        for (MainWindow* window : {m_first.data(), m_second.data()})
            QVERIFY2(ConsoleRoad::waitForLogin(window), qPrintable(shownTexts(window)));
        QCOMPARE(m_road.service()->receivedCommands(QStringLiteral("OPLOGIN")).size(), 1);
        QCOMPARE(
            m_road.service()->receivedCommandsOf(secondAccount, QStringLiteral("OPLOGIN")).size(),
            1);
    }

    // The day's call rings in both accounts; each operator takes it.
    void bothAcceptTheCall()
    {
        // Taken at once in both, before a colleague would take it.
        QTRY_VERIFY_WITH_TIMEOUT(acceptCallButton(m_first) && acceptCallButton(m_second),
                                 2 * generousWaitMs);
        for (MainWindow* window : {m_first.data(), m_second.data()})
            click(acceptCallButton(window));
        for (MainWindow* window : {m_first.data(), m_second.data()}) {
            QTRY_VERIFY_WITH_TIMEOUT(!acceptCallButton(window), generousWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(shownMessages(window).size() == 1, generousWaitMs);
        }
        QCOMPARE(m_road.service()->receivedCommands(QStringLiteral("ACCEPTVISCALL")).size(), 1);
        QCOMPARE(m_road.service()
                     ->receivedCommandsOf(secondAccount, QStringLiteral("ACCEPTVISCALL"))
                     .size(),
                 1);
    }

    // A message goes to the account of the window it was typed in and shows
    // there only; the other window's chat stays as it was, even after the
    // visitor of the first has answered.
    void messageStaysInItsAccount_data()
    {
        QTest::addColumn<bool>("typedInFirst");
        QTest::addColumn<QString>("text");
        QTest::newRow("typed in the first account") << true << QStringLiteral("Only for demo");
        QTest::newRow("typed in the second account") << false << QStringLiteral("Only for second");
    }
    void messageStaysInItsAccount()
    {
        QFETCH(bool, typedInFirst);
        QFETCH(QString, text);
        MainWindow* typedIn = typedInFirst ? m_first : m_second;
        MainWindow* other = typedInFirst ? m_second : m_first;
        const QString typedAccount = typedInFirst ? QString() : secondAccount;
        const QString otherAccount = typedInFirst ? secondAccount : QString();
        const qsizetype otherBubbles = shownMessages(other).size();

        QVERIFY(typeMessage(typedIn, text));
        QTRY_VERIFY_WITH_TIMEOUT(
            receivedMessageTexts(*m_road.service(), typedAccount).contains(text), generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessagePlainTexts(typedIn).contains(text), generousWaitMs);
        // The visitor's answer comes seconds later: whatever the service would
        // have sent to the other account has come by then.
        const qsizetype typedBubbles = shownMessages(typedIn).size();
        QTRY_VERIFY_WITH_TIMEOUT(shownMessages(typedIn).size() == typedBubbles + 1, generousWaitMs);

        QVERIFY(!receivedMessageTexts(*m_road.service(), otherAccount).contains(text));
        QVERIFY2(!shownMessagePlainTexts(other).contains(text),
                 qPrintable(shownMessagePlainTexts(other).join(QLatin1String(" | "))));
        QCOMPARE(shownMessages(other).size(), otherBubbles);
        QCOMPARE(shownMessagePlainTexts(typedIn).count(text), 1);
    }

    void picturesOfBothWindows()
    {
        for (MainWindow* window : {m_first.data(), m_second.data()}) {
            const QString name =
                window == m_first ? QStringLiteral("first") : QStringLiteral("second");
            QCOMPARE(ConsoleRoad::saveWindowPicture(
                         window, m_road.pictureName(QStringLiteral("console_two_accounts"), name)),
                     QString());
        }
    }

    // File > Close ends the second profile's window and its login; the first
    // stays online and its chat goes on.
    void closingOneWindowLeavesTheOtherOnline()
    {
        QVERIFY(triggerMenuEntry(m_second, QStringLiteral("File"), QStringLiteral("Close")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_second, generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_road.service()
                 ->receivedCommandsOf(secondAccount, QStringLiteral("OPLOGOUT"))
                 .isEmpty(),
            generousWaitMs);
        QVERIFY(m_first);
        QVERIFY(m_first->isVisible());
        QVERIFY(m_road.service()->receivedCommands(QStringLiteral("OPLOGOUT")).isEmpty());
        QCOMPARE(m_first->viewContext()->network()->networkState(),
                 NetworkState(NetworkState::LoggedIn));
        QVERIFY(widgetShowing(m_first, QStringLiteral("Status: Online")));

        const QString text = QStringLiteral("Still here");
        QVERIFY(typeMessage(m_first, text));
        QTRY_VERIFY_WITH_TIMEOUT(receivedMessageTexts(*m_road.service()).contains(text),
                                 generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessagePlainTexts(m_first).contains(text), generousWaitMs);
        QCOMPARE(ConsoleRoad::saveWindowPicture(
                     m_first, m_road.pictureName(QStringLiteral("console_two_accounts"),
                                                 QStringLiteral("first_after_close"))),
                 QString());
    }

    void cleanupTestCase()
    {
        QWidget* window = m_first ? static_cast<QWidget*>(m_first) : m_second.data();
        if (!window)
            return;
        QVERIFY(triggerMenuEntry(window, QStringLiteral("File"), QStringLiteral("Exit")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_first && !m_second, generousWaitMs);
    }

private:
    ConsoleRoad& m_road;
    QPointer<MainWindow> m_first;
    QPointer<MainWindow> m_second;
    bool m_earlierStepFailed = false;
};

int main(int argc, char** argv)
{
    return runConsoleRoadTest<ConsoleTwoAccountsTest>(
        argc, argv,
        {QStringLiteral("--seed"), QString::number(two_accounts_test::daySeed),
         QStringLiteral("--account"), QStringLiteral("demo"), QStringLiteral("--account"),
         two_accounts_test::secondAccount});
}
#include "xtst_console_two_accounts.moc"

#include "console_real_day_fixture.h"
#include "generous_wait.h"

#include "http_channel_state.h"
#include "impl/http_channel.h"
#include "network_state.h"

#include <QImage>
#include <QPointer>
#include <QSet>

using namespace console_road;

namespace outage_test {

// A day whose first visitor calls seconds after the login.
constexpr quint64 daySeed = 32;

const QString greeting = QStringLiteral("Hello");
const QString replyInOutage = QStringLiteral("Sorry, my line dropped");

} // namespace outage_test

using namespace outage_test;

// The chat server breaks off in the middle of a frame while a chat is open
// and stays down: the console's status bar shows the reconnect, it moves to
// the account's other chat server, and the chat comes back whole: no bubble
// lost or doubled, and the reply typed while the server was gone arrives once.
class ConsoleOutageTest : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleOutageTest(ConsoleRoad& road)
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

    void acceptTheCall()
    {
        QTRY_VERIFY_WITH_TIMEOUT(acceptCallButton(m_window), 2 * generousWaitMs);
        click(acceptCallButton(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(!acceptCallButton(m_window), generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessages(m_window).size() == 1, generousWaitMs);
        m_visitorsFirst = shownMessagePlainTexts(m_window).constFirst();
    }

    // The stream breaks in the service's next frame (its answer to the
    // greeting, or an event of the day just before it); the chat server is
    // gone from then on and the console reads by polls, in vain.
    void streamBreaksInTheMiddleOfAFrame()
    {
        QVERIFY(m_road.service()->tell("outage"));
        QTRY_VERIFY_WITH_TIMEOUT(m_road.service()->log().contains(QLatin1String("outage: armed")),
                                 generousWaitMs);
        QVERIFY(typeMessage(m_window, greeting));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_road.service()->log().contains(QLatin1String("outage: the stream broke")),
            generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(network()->httpChannelState().isPolling(), generousWaitMs);
    }

    // Typed while the server is down: it cannot go out yet.
    void replyTypedDuringTheOutage()
    {
        QVERIFY(typeMessage(m_window, replyInOutage));
        QTRY_VERIFY(messageEditor(m_window)->toPlainText().isEmpty());
        QVERIFY(!receivedMessageTexts(*m_road.service()).contains(replyInOutage));
    }

    // The channel gives up on the server (its failure timer, run at once):
    // the status bar says so, then the console logs in at the other server.
    void statusBarShowsTheReconnect()
    {
        auto* channel = network()->findChild<network_core_impl::HttpChannel*>();
        QVERIFY(channel);
        QVERIFY(QMetaObject::invokeMethod(channel, "onFailureTimerTimeout"));
        // No event has been handled since: this is what the operator sees first.
        QCOMPARE(network()->networkState(), NetworkState(NetworkState::Reconnecting));
        QVERIFY2(widgetShowing(m_window, QStringLiteral("Status: Reconnecting")),
                 qPrintable(shownTexts(m_window)));
        // Grabbed before the loop turns, the console being already on its way
        // back; only the status bar's new layout goes first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString picture =
            m_road.pictureName(QStringLiteral("console_outage"), QStringLiteral("1_reconnecting"));
        QVERIFY2(m_window->grab().toImage().save(picture), qPrintable(picture));

        // The channel at the new server works at once; its login follows.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_road.service()->receivedCommands(QStringLiteral("OPLOGIN")).size(), 2,
            generousWaitMs);
        QVERIFY(ConsoleRoad::waitForLogin(m_window));
    }

    // The service received each message once, whatever was sent again after
    // the move; the chat on screen shows each once.
    void noMessageLostOrDoubled()
    {
        QTRY_VERIFY_WITH_TIMEOUT(receivedMessageTexts(*m_road.service()).contains(replyInOutage),
                                 generousWaitMs);
        QCOMPARE(receivedMessageFrameIds(*m_road.service(), greeting).size(), 1);
        QCOMPARE(receivedMessageFrameIds(*m_road.service(), replyInOutage).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessagePlainTexts(m_window).contains(replyInOutage),
                                 generousWaitMs);
        // The visitor answers after the operator's messages.
        QTRY_VERIFY_WITH_TIMEOUT(shownMessages(m_window).size() >= 4, generousWaitMs);
        const QStringList shown = shownMessagePlainTexts(m_window);
        QCOMPARE(shown.mid(0, 3), (QStringList{m_visitorsFirst, greeting, replyInOutage}));
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
        // Taken once the new login's state has brought the chat back.
        QCOMPARE(ConsoleRoad::saveWindowPicture(
                     m_window, m_road.pictureName(QStringLiteral("console_outage"),
                                                  QStringLiteral("2_after_the_move"))),
                 QString());
    }

    void cleanupTestCase()
    {
        m_road.service()->tell("restore");
        QVERIFY(exitThroughFileMenu(m_window));
    }

private:
    Network* network() const { return m_window->viewContext()->network(); }

    ConsoleRoad& m_road;
    QPointer<MainWindow> m_window;
    QString m_visitorsFirst;
    bool m_earlierStepFailed = false;
};

int main(int argc, char** argv)
{
    return runConsoleRoadTest<ConsoleOutageTest>(
        argc, argv, {QStringLiteral("--seed"), QString::number(outage_test::daySeed)});
}
#include "xtst_console_outage.moc"

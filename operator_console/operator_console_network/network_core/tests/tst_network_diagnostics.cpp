/*
 * Checks the one-line report and the single figures that the network diagnostics give about a
 * connection. The report's wording is tested with scripted figures: ScriptedDiagnostics overrides
 * the operations the text is built from and leaves reportText() itself real. The remaining tests
 * read the diagnostics of a LoopbackNetwork, which init() builds anew for every test. Two tests
 * that watch the changed signal stop the one-second timer first, so that a tick is not mistaken
 * for a reaction to what they do.
 */
#include "chat_web_config.h"
#include "fake_http_server.h"
#include "generous_wait.h"
#include "impl/network_diagnostics_impl.h"
#include "logged_network_access_manager.h"
#include "loopback_network.h"
#include "manual_clock.h"
#include "network_diagnostics.h"
#include "network_profile.h"
#include "test_case/test_case_config.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using network_core_impl::NetworkDiagnosticsImpl;

namespace {

// What the report is built from, as the diagnostics' own operations give it.
struct Figures
{
    NetworkState networkState;
    // -1 stands for no timeout running and 0 for less than a second left; the report shows neither
    // after a state's name.
    int networkSeconds;
    HttpChannelState channelState;
    int channelSeconds;
    QString selected;
    int good;
    int bad;
    // Unlike the two state timeouts, this figure is printed even when it is -1 or 0.
    int pollSeconds;
    int replies;
};

// The report of scripted figures: the report text reads only the operations.
class ScriptedDiagnostics : public NetworkDiagnosticsImpl
{
public:
    // Both histories get an older entry in front of the scripted state. A report that read the
    // first entry instead of the last would say SteadyOffline and Idle in the "logged in" row.
    ScriptedDiagnostics(network_core_impl::NetworkImpl* network, const Figures& figures)
        : NetworkDiagnosticsImpl(network)
        , m_figures(figures)
        , m_networkStates{NetworkState::SteadyOffline, figures.networkState}
        , m_channelStates{HttpChannelState::Idle, figures.channelState}
    {}

    const QList<NetworkState>& networkStateHistory() const override { return m_networkStates; }
    const QList<HttpChannelState>& httpChannelStateHistory() const override
    {
        return m_channelStates;
    }
    int networkStateTimeoutRemainingSeconds() const override { return m_figures.networkSeconds; }
    int httpChannelStateTimeoutRemainingSeconds() const override
    {
        return m_figures.channelSeconds;
    }
    QString selectedChatWebConfig() const override { return m_figures.selected; }
    // The report shows how many ids there are, not which, so equal strings will do: good = 3 gives
    // a list of three, seen as the 3 in [3:1].
    QList<QString> chatWebIds() const override { return QList<QString>(m_figures.good, "g"); }
    QList<QString> badChatWebIds() const override { return QList<QString>(m_figures.bad, "b"); }
    int dispatchPollRemainingSeconds() const override { return m_figures.pollSeconds; }
    QList<QString> networkReplies() const override
    {
        return QList<QString>(m_figures.replies, "r");
    }

private:
    Figures m_figures;
    // The histories are members because the overriding methods return them by reference; a list
    // built inside such a method would be gone before the caller reads it.
    QList<NetworkState> m_networkStates;
    QList<HttpChannelState> m_channelStates;
};

} // namespace

// Lets the test table carry Figures as a column type. The macro has to stand outside any
// namespace, so it follows the unnamed one.
Q_DECLARE_METATYPE(Figures)

class NetworkDiagnosticsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackNetwork> m_network;
    NetworkDiagnostics* diagnostics() const { return m_network->networkDiagnostics(); }
    // Counting tests do without the once-a-second signal.
    void stopSecondTimer() const { diagnostics()->findChild<QTimer*>()->stop(); }

private slots:
    void init()
    {
        // No dispatcher is asked should a test start the profile.
        TestCaseConfig::instance()->setData("[dispatchers]\n");
        // Built after the configuration text is set, so the network finds that text from the
        // start.
        m_network = std::make_unique<LoopbackNetwork>();
        // Requests to the local fake server go straight to it, whatever proxy the machine has set
        // up.
        m_network->networkAccessManager()->setProxy(QNetworkProxy::NoProxy);
    }
    void cleanup()
    {
        // The network goes first, so it does not outlive the configuration it was built under.
        m_network.reset();
        TestCaseConfig::instance()->setData(QString());
    }

    void reportText_data()
    {
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QString>("report");
        // An empty selection is reported as Null, and the poll's -1 is printed as it is.
        QTest::newRow("nothing running")
            << Figures{NetworkState::SteadyOffline, -1, HttpChannelState::Idle, -1, {}, 0, 0, -1, 0}
            << "SteadyOffline, Idle, Null[0:0]:-1, 0";
        QTest::newRow("logged in") << Figures{NetworkState::LoggedIn,
                                              -1,
                                              HttpChannelState::Stream,
                                              280,
                                              "S1",
                                              3,
                                              1,
                                              170,
                                              1}
                                   << "LoggedIn, Stream:280, S1[3:1]:170, 1";
        // Zero seconds are left out after both state names, while the poll's 9 is still shown.
        QTest::newRow("less than a second left") << Figures{NetworkState::Connecting,
                                                            0,
                                                            HttpChannelState::StreamStart,
                                                            0,
                                                            "S2",
                                                            1,
                                                            0,
                                                            9,
                                                            2}
                                                 << "Connecting, StreamStart, S2[1:0]:9, 2";
        // The other side of that boundary: 1 is printed after a state's name, and the poll's 0 is
        // printed as well.
        QTest::newRow("one second left") << Figures{NetworkState::Connecting,
                                                    1,
                                                    HttpChannelState::StreamStart,
                                                    1,
                                                    "S2",
                                                    1,
                                                    0,
                                                    0,
                                                    0}
                                         << "Connecting:1, StreamStart:1, S2[1:0]:0, 0";
    }
    void reportText()
    {
        QFETCH(Figures, figures);
        QFETCH(QString, report);
        const ScriptedDiagnostics scripted(m_network.get(), figures);
        QCOMPARE(scripted.reportText(), report);
    }

    void remainingSecondsAreTruncated()
    {
        // -1 has to pass through unchanged. Plain integer division would turn -1 / 1000 into 0,
        // which reads as a timeout about to end instead of none at all.
        QCOMPARE(NetworkDiagnosticsImpl::toRemainingSeconds(-1), -1);
        QCOMPARE(NetworkDiagnosticsImpl::toRemainingSeconds(0), 0);
        // Rounding goes down, not to the nearest second: 999 gives 0, and 280999 gives 280.
        QCOMPARE(NetworkDiagnosticsImpl::toRemainingSeconds(999), 0);
        QCOMPARE(NetworkDiagnosticsImpl::toRemainingSeconds(1000), 1);
        QCOMPARE(NetworkDiagnosticsImpl::toRemainingSeconds(280999), 280);
    }

    void newConnection()
    {
        QVERIFY(diagnostics());
        // Repeated calls give the same object. Other tests rely on this when they attach a spy
        // through one call and change a state through the next.
        QCOMPARE(diagnostics(), m_network->networkDiagnostics());
        QCOMPARE(diagnostics()->reportText(), "SteadyOffline, Idle, Null[0:0]:-1, 0");
        QCOMPARE(diagnostics()->networkStateTimeoutRemainingSeconds(), -1);
        QCOMPARE(diagnostics()->chatWebIds(), QList<QString>());
        QCOMPARE(diagnostics()->badChatWebIds(), QList<QString>());
        QCOMPARE(diagnostics()->checkBadChatWebsRemainingSeconds(), -1);
        QCOMPARE(diagnostics()->selectChatWebRemainingSeconds(), -1);
    }

    void selectionAndProfileFigures()
    {
        // Time stands still, so the remaining seconds cannot tick down between the reads.
        const ManualClock clock;
        // The selection is put in place directly, before the profile starts, so no dispatcher has
        // to supply one. The lists of good and bad ids stay empty, hence cw-7[0:0] in the report.
        m_network->m_chatWebConfig = ChatWebConfig("cw-7", 10, 1, {}, {}, {}, {});
        m_network->networkProfile()->start();
        QCOMPARE(diagnostics()->selectedChatWebConfig(), "cw-7");
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), 10);
        QCOMPARE(diagnostics()->reportText(), "SteadyOffline, Idle, cw-7[0:0]:10, 0");
    }

    void forcingAStateIsATransition()
    {
        stopSecondTimer();
        QSignalSpy changed(diagnostics(), &NetworkDiagnostics::changed);
        const qsizetype before = diagnostics()->networkStateHistory().size();
        // A new network is in SteadyOffline already. Setting the same state again still adds a
        // history entry and tells the listeners.
        diagnostics()->setNetworkState(NetworkState::SteadyOffline);
        QCOMPARE(diagnostics()->networkStateHistory().size(), before + 1);
        QCOMPARE(diagnostics()->networkStateHistory().last(), NetworkState::SteadyOffline);
        QVERIFY(changed.size() >= 1);

        changed.clear();
        // The channel was Idle beforehand too, so it is the signal, counted afresh after clear(),
        // that shows the call had an effect.
        diagnostics()->setHttpChannelState(HttpChannelState::Idle);
        QCOMPARE(diagnostics()->httpChannelStateHistory().last(), HttpChannelState::Idle);
        QVERIFY(changed.size() >= 1);
    }

    void changedEverySecond()
    {
        auto* timer = diagnostics()->findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QSignalSpy changed(diagnostics(), &NetworkDiagnostics::changed);
        // The slot is called by name instead of waiting a second. Everything lives in one thread,
        // so the call has finished when the signal is counted. If the slot is renamed,
        // invokeMethod returns false and the check fails.
        QVERIFY(QMetaObject::invokeMethod(diagnostics(), "onChangedTimerTimeout"));
        QCOMPARE(changed.size(), 1);
    }

    void requestsInFlightWithSecretsMasked()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        // No answer comes, so the request is still in flight while the list and the report are
        // read.
        server.addReply("/command", FakeHttpReply().withSilence());
        stopSecondTimer();
        QSignalSpy changed(diagnostics(), &NetworkDiagnostics::changed);
        QNetworkRequest request(
            server.url("/command?connection-id=c1&commands=login%20ann%20pw&x=%C3%BC"));
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QPointer<QNetworkReply> reply = m_network->networkAccessManager()->get(request);
        // The new request is announced within get() itself, as no event loop has run yet.
        QCOMPARE(changed.size(), 1);
        // The value "login ann pw" is replaced by six asterisks, while connection-id and x stay
        // readable. %C3%BC, the UTF-8 escape of one letter, appears decoded.
        QCOMPARE(diagnostics()->networkReplies(),
                 QList<QString>{server.url("/command").toString() +
                                "?connection-id=c1&commands=******&x=\u00fc"});
        QCOMPARE(diagnostics()->reportText(), "SteadyOffline, Idle, Null[0:0]:-1, 1");

        // The server stays silent, so deleting the reply is what ends the request.
        delete reply;
        // Told in a later turn of the event loop, when the reply is gone for good.
        QCOMPARE(changed.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, generousWaitMs);
        QCOMPARE(diagnostics()->networkReplies(), QList<QString>());
    }
};

// Runs the slots under a QCoreApplication, which provides an event loop without needing a display.
QTEST_GUILESS_MAIN(NetworkDiagnosticsTest)

#include "tst_network_diagnostics.moc"

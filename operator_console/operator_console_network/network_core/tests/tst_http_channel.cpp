/*
 * Runs an HttpChannel against a chat server on the loopback interface and checks the states it
 * passes through, its timers, its streams and the requests that arrive. Each test gets a newly
 * opened network and borrows its channel. State timeouts are fired by name through the meta-object
 * system, so a test steps from StreamStart to StreamAndPoll to Poll without waiting them out. What
 * crosses a socket is awaited with a generous limit instead. Tests that need another server, or
 * none, replace the network's chat configuration before they start the channel.
 */
#include "impl/http_channel.h"
#include "impl/http_channel_state_machine.h"
#include "impl/http_poller.h"
#include "impl/js_stream.h"
#include "loopback_network.h"

#include "fake_http_server.h"
#include "generous_wait.h"
#include "test_certificates.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using chat_service_sim::FakeChatServer;
using network_core_impl::HttpChannel;
using network_core_impl::HttpChannelStateMachine;
using network_core_impl::HttpPoller;
using network_core_impl::JsStream;

class TestHttpChannel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // If opening fails, QVERIFY leaves init() here, before the channel is fetched from a
        // network that may not exist.
        QVERIFY(m_loopback.open());
        m_channel = m_loopback.network->httpChannel();
    }

    void cleanup() { m_loopback.close(); }

    // The server pings with id 1 as soon as the stream opens. That ping alone takes the channel
    // from StreamStart to Stream, where neither the poll timer nor the failure timer may run.
    void pingOnTheFreshStreamGivesStream()
    {
        m_channel->start();
        QCOMPARE(state(), HttpChannelState::StreamStart);
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        QVERIFY(!pollTimer()->isActive());
        QVERIFY(!failureTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->pingAcknowledgements(), QList<qint64>{1},
                                  generousWaitMs);
        // A second ping changes nothing.
        const qsizetype historySize = machine()->history().size();
        // The history length is compared rather than the state, so a move out of Stream and back
        // again would be noticed too.
        m_loopback.server->sendPing(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->pingAcknowledgements(), (QList<qint64>{1, 2}),
                                  generousWaitMs);
        QCOMPARE(machine()->history().size(), historySize);
    }

    void withoutPingsTheChannelPollsThenPollsOnly()
    {
        // With no ping on opening, nothing proves the stream alive, so the channel stays in
        // StreamStart until the test fires the timeout.
        m_loopback.server->setPingOnStreamOpen(false);
        m_channel->start();
        // The stream must be open at the server first; otherwise the later wait for zero open
        // streams could pass without one ever having been closed.
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->openStreamCount(), 1, generousWaitMs);

        timeOutState();
        QCOMPARE(state(), HttpChannelState::StreamAndPoll);
        QVERIFY(pollTimer()->isActive());
        QVERIFY(failureTimer()->isActive());
        // Polling starts beside the stream here and does not replace it: the one stream is kept in
        // case a ping still comes.
        QCOMPARE(streams().size(), 1);

        // The second timeout gives the stream up. Poll keeps the poll timer running, and the
        // server sees the stream close.
        timeOutState();
        QCOMPARE(state(), HttpChannelState::Poll);
        QVERIFY(pollTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->openStreamCount(), 0, generousWaitMs);

        // A poll with nothing to say still counts as a sign of life.
        QSignalSpy commands(m_channel, &HttpChannel::jsCommands);
        QElapsedTimer sincePoll;
        sincePoll.start();
        // One millisecond more than the channel's own constant serves as a marker. If the answer
        // to the poll put the constant back, the interval check below would fail.
        failureTimer()->setInterval(HttpChannel::failureTimeoutMillis + 1);
        QVERIFY(QMetaObject::invokeMethod(m_channel, "poll"));
        QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 1, generousWaitMs);
        // An answer without commands is still reported, as one signal with an empty list.
        QCOMPARE(commands[0][0].toStringList(), QStringList());
        QCOMPARE(failureTimer()->interval(), HttpChannel::failureTimeoutMillis + 1);
        // Started anew since the poll went out, however long its answer took;
        // a coarse timer may be set to fire up to 5% early.
        const qint64 elapsed = sincePoll.elapsed();
        QVERIFY2(failureTimer()->remainingTime() >=
                     (HttpChannel::failureTimeoutMillis + 1) * 95 / 100 - elapsed,
                 qPrintable(QStringLiteral("%1 ms left %2 ms after the poll")
                                .arg(failureTimer()->remainingTime())
                                .arg(elapsed)));

        // The server's commands come with the next poll.
        m_loopback.server->sendScript(QStringLiteral("top.connect()"));
        QVERIFY(QMetaObject::invokeMethod(m_channel, "poll"));
        QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 2, generousWaitMs);
        QCOMPARE(commands[1][0].toStringList(), QStringList{"top.connect()"});
    }

    // A late ping on the stream that is still open is enough to return to Stream and stop both
    // timers. The single jsstream request at the end shows that the old stream was used and no new
    // one opened.
    void pingWhilePollingEndsPolling()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        m_channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->openStreamCount(), 1, generousWaitMs);
        timeOutState();
        QCOMPARE(state(), HttpChannelState::StreamAndPoll);
        m_loopback.server->sendPing(4);
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        QVERIFY(!pollTimer()->isActive());
        QVERIFY(!failureTimer()->isActive());
        QCOMPARE(m_loopback.server->requestsTo("jsstream").size(), 1);
    }

    void unansweredPollsFail()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        m_loopback.server->setPollsSilent(true);
        m_channel->start();
        // Two timeouts lead from StreamStart through StreamAndPoll to Poll.
        timeOutState();
        timeOutState();
        QCOMPARE(state(), HttpChannelState::Poll);
        QVERIFY(QMetaObject::invokeMethod(m_channel, "poll"));
        // The failure has to strike while a poll is out, so the test first waits until the silent
        // server has received it.
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->requestsTo("poll").size(), 1, generousWaitMs);

        QVERIFY(QMetaObject::invokeMethod(m_channel, "onFailureTimerTimeout"));
        // The history is searched instead of comparing the current state, so the check also holds
        // if the channel has already moved on from Fail.
        QVERIFY(machine()->history().contains(HttpChannelState::Fail));
        QVERIFY(!pollTimer()->isActive());
        QVERIFY(!failureTimer()->isActive());
        QVERIFY(streams().isEmpty());
    }

    void pollTickOutsidePollingIsRefused()
    {
        m_channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        // An expected message that never arrives fails the test, so this line also checks that the
        // refusal is logged.
        QTest::ignoreMessage(QtCriticalMsg, "Wrong state: Stream");
        QVERIFY(QMetaObject::invokeMethod(m_channel, "poll"));
        // A request that must not come cannot be waited for. The short pause runs the event loop
        // so that a wrongly sent poll has time to arrive.
        QTest::qWait(50);
        QVERIFY(m_loopback.server->requestsTo("poll").isEmpty());
    }

    void streamFailureTurnsToPolling()
    {
        m_channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        // Just the start of the text is fixed, since the rest depends on the network error
        // reported. It has to be registered before the streams are aborted.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: "));
        m_loopback.server->abortStreams();
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Poll, generousWaitMs);
        QVERIFY(pollTimer()->isActive());
    }

    // Starting a channel that already streams ends the old session first: Stream goes to Idle and
    // then to StreamStart, both within the one call to start().
    void startFromStreamGoesThroughIdle()
    {
        m_channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        m_channel->start();
        const auto& history = machine()->history();
        QCOMPARE(history.mid(history.size() - 3),
                 (QList<HttpChannelState>{HttpChannelState::Stream, HttpChannelState::Idle,
                                          HttpChannelState::StreamStart}));
        // The second jsstream request belongs to the restart. Waiting for it first keeps the next
        // check from counting the old stream as the one that is open.
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->requestsTo("jsstream").size(), 2,
                                  generousWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->openStreamCount(), 1, generousWaitMs);
        QCOMPARE(streams().size(), 1);
    }

    void narrowGifReplyOpensANewStream()
    {
        m_channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        // The server is told before the command goes out, because the wish for a new stream comes
        // back with the reply to that command.
        m_loopback.server->requestStreamReconnect();
        m_channel->send(QStringLiteral("5 OK 1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->requestsTo("jsstream").size(), 2,
                                  generousWaitMs);
        // One StreamStart comes from start() and the second from the reply. The ping on the new
        // stream then brings the channel back to Stream.
        QVERIFY(machine()->history().count(HttpChannelState::StreamStart) == 2);
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->openStreamCount(), 1, generousWaitMs);
    }

    // The driver starts and stops the channel: a late reply to a command sent
    // before the stop must not open a stream while the connection is stopped.
    void narrowGifReplyLeavesAStoppedChannelAlone()
    {
        m_loopback.server->requestStreamReconnect();
        // The spy on the access manager shows when the reply is in. Without that wait the checks
        // below would pass before the reply could have done anything.
        QSignalSpy finished(m_loopback.network->networkAccessManager(),
                            &QNetworkAccessManager::finished);
        m_channel->send(QStringLiteral("5 OK 1"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, generousWaitMs);
        QCOMPARE(state(), HttpChannelState::Idle);
        // The single entry is the Idle that the history begins with, so no transition was made at
        // all.
        QCOMPARE(machine()->history().size(), 1);
        QVERIFY(m_loopback.server->requestsTo("jsstream").isEmpty());
    }

    // Covers the choice between GET and POST for a whole batch: 2047 units still fit a GET, 2048
    // need a POST, and a batch that holds a login is posted whatever its size.
    void batchCarriage_data()
    {
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<bool>("holdsLogin");
        QTest::addColumn<bool>("post");

        QTest::newRow("2047 units by GET")
            << QStringList{QString(2047, QLatin1Char('a'))} << false << false;
        QTest::newRow("2048 units by POST")
            << QStringList{QString(2048, QLatin1Char('a'))} << false << true;
        // The units are joined by one line feed, which counts as well: 1000 + 1 + 1047 = 2048,
        // just enough for a POST.
        QTest::newRow("line feeds count")
            << QStringList{QString(1000, QLatin1Char('a')), QString(1047, QLatin1Char('b'))}
            << false << true;
        QTest::newRow("encoding counts")
            << QStringList{QString(682, QLatin1Char('_'))} << false << false;
        QTest::newRow("login of any size by POST") << QStringList{"1 OPLOGIN 2"} << true << true;
    }

    void batchCarriage()
    {
        QFETCH(QStringList, units);
        QFETCH(bool, holdsLogin);
        QFETCH(bool, post);
        // All units travel in a single request, as one "commands" item with a line feed between
        // them. Splitting that item must give back as many units as were sent.
        m_channel->send(units, holdsLogin);
        QTRY_COMPARE_WITH_TIMEOUT(m_loopback.server->requestsTo("command").size(), 1,
                                  generousWaitMs);
        const auto request = m_loopback.server->requestsTo("command")[0];
        QCOMPARE(request.isPost(), post);
        QStringList decoded;
        for (const QString& unit : request.item("commands").split(QLatin1Char('\n')))
            decoded.append(unit);
        QCOMPARE(decoded.size(), units.size());
    }

    void emptySendIsRefused()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Nothing to send.");
        // An empty list is turned down with a logged error and causes no request, not even one
        // with an empty item.
        m_channel->send(QList<QString>());
        QTest::qWait(50);
        QVERIFY(m_loopback.server->requests().isEmpty());
    }

    void streamAndCommandsOverTls()
    {
        TestCertificates certificates;
        QVERIFY(certificates.generate());
        const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
        QSslConfiguration::setDefaultConfiguration(certificates.clientConfiguration());
        // A failing QVERIFY returns from the test early, so the guard puts the process-wide
        // default back on every way out. Otherwise later tests would run with these certificates.
        const auto restore =
            qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(previous); });
        FakeChatServer server(QStringLiteral("acme"));
        // The server side starts from the default just set for the client and adds its own
        // certificate and key.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificates.serverCertificate());
        tls.setPrivateKey(certificates.serverKey());
        QVERIFY(server.listen(tls));
        // Both the address and the secure flag must be in place before start(), which opens the
        // stream from them.
        m_loopback.network->m_chatWebConfig = server.chatWebConfig();
        m_loopback.network->setSslSecured(true);

        m_channel->start();
        QTRY_COMPARE_WITH_TIMEOUT(state(), HttpChannelState::Stream, generousWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(server.pingAcknowledgements(), QList<qint64>{1}, generousWaitMs);
        for (const auto& request : server.requests())
            QVERIFY(request.isSecure);
        // The plain server opened by init() must stay untouched, which shows that stream and
        // acknowledgement both went to the TLS server.
        QVERIFY(m_loopback.server->requests().isEmpty());
    }

    // A poll still out when the channel stops belongs to a session that is over:
    // its answer must not reach the next one, whose repeat check starts empty.
    void pollAnsweredAfterStopDeliversNothing_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("channel kept") << false;
        QTest::newRow("channel stopped") << true;
    }

    void pollAnsweredAfterStopDeliversNothing()
    {
        QFETCH(bool, stop);
        FakeHttpServer server;
        QVERIFY(server.listen());
        // The stream request is accepted but never answered, so no ping can take the channel out
        // of polling. The poll's answer is held back for 100 ms to leave time for the stop in
        // between.
        server.addReply("/jsstream/acme/operator", FakeHttpReply().withSilence());
        server.addReply("/poll/acme/operator", FakeHttpReply()
                                                   .withBody("<script>top.connect()</script>"
                                                             "<script>top.pollComplete()</script>")
                                                   .withDelay(100));
        const NetworkProfileUrlConfig url(QStringLiteral("127.0.0.1"), server.port(), QString(),
                                          QString(), false);
        m_loopback.network->m_chatWebConfig =
            ChatWebConfig(QStringLiteral("cw"), 1, 1, url, url, url, url);
        m_channel->start();
        timeOutState();
        timeOutState();
        QCOMPARE(state(), HttpChannelState::Poll);
        // One poll, sent by the test.
        pollTimer()->stop();
        QSignalSpy commands(m_channel, &HttpChannel::jsCommands);
        QVERIFY(QMetaObject::invokeMethod(m_channel, "poll"));
        const auto pollArrived = [&server] {
            const QList<FakeHttpRequest> requests = server.requests();
            return std::any_of(requests.cbegin(), requests.cend(), [](const auto& request) {
                return request.path == "/poll/acme/operator";
            });
        };
        // The stop must fall between the arrival of the poll and its delayed answer, so the test
        // waits until the server has the request.
        QTRY_VERIFY_WITH_TIMEOUT(pollArrived(), generousWaitMs);
        if (stop) {
            // Poll to Idle is not in the table; it is made all the same.
            QTest::ignoreMessage(QtCriticalMsg,
                                 "Invalid HTTP channel transition from Poll to Idle");
            m_channel->stop();
        }
        // A poller goes once it has handed on its answer, or at once when
        // abandoned: with none left, nothing more can come.
        QTRY_VERIFY_WITH_TIMEOUT(m_channel->findChildren<HttpPoller*>().isEmpty(), generousWaitMs);
        // The row that keeps the channel is the control: it shows that this same answer does
        // deliver commands once when nobody stops the channel.
        QCOMPARE(commands.size(), stop ? 0 : 1);
    }

    // The channel enters StreamStart before it finds the configuration empty, as the logged state
    // shows. It must then reach Fail without creating a stream or sending a request.
    void startWithoutChatServerFails()
    {
        m_loopback.network->m_chatWebConfig = ChatWebConfig();
        QTest::ignoreMessage(QtCriticalMsg,
                             "BUG: ChatWebConfig is not ready yet while m_httpChannelState is "
                             "StreamStart");
        m_channel->start();
        QVERIFY(machine()->history().contains(HttpChannelState::Fail));
        QVERIFY(streams().isEmpty());
        QVERIFY(m_loopback.server->requests().isEmpty());
    }

private:
    HttpChannelStateMachine* machine() const { return m_channel->stateMachine(); }
    HttpChannelState state() const { return machine()->state(); }

    // Runs the timeout slot at once, as if the state's time were up. QVERIFY returns from this
    // helper only, so a failed call is recorded but the calling test goes on.
    void timeOutState() { QVERIFY(QMetaObject::invokeMethod(machine(), "onStateTimeout")); }

    // The timers in the order the channel made them.
    QTimer* pollTimer() const { return channelTimers().value(0); }
    QTimer* failureTimer() const { return channelTimers().value(1); }
    // Direct children only, because timers deeper in the object tree would shift the positions the
    // two accessors rely on. With a timer missing, value() gives them a null pointer.
    QList<QTimer*> channelTimers() const
    {
        return m_channel->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Streams not yet deleted, ignoring those already scheduled for deletion.
    QList<JsStream*> streams() const
    {
        // An object passed to deleteLater() stays a child until its event is handled. Handling
        // those events here keeps a stream that was just dropped out of the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_channel->findChildren<JsStream*>(QString(), Qt::FindDirectChildrenOnly);
    }

    LoopbackConnection m_loopback;
    // Borrowed from the network and fetched again in init(); not to be used after cleanup().
    HttpChannel* m_channel = nullptr;
};

QTEST_GUILESS_MAIN(TestHttpChannel)
#include "tst_http_channel.moc"

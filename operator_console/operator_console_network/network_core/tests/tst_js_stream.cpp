/*
 * Drives JsStream, the long-lived reply that brings script commands and pings, against a loopback
 * fake chat server. Most tests switch off the fake's opening ping, wait until the stream is open,
 * attach spies, and then have the server send blocks, break the connection or end the reply.
 * Commands come out on jsCommands, while pings come out on pingFromServer and are acknowledged by
 * separate command requests. Timeouts are provoked by calling the slot or delivering a timer tick,
 * not by waiting. The helpers at the end create streams and find their reply and timer.
 */
#include "impl/js_stream.h"
#include "loopback_network.h"
#include "network_reply_handler.h"

#include "manual_clock.h"
#include "message_recorder.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using chat_service_sim::FakeChatServer;
using network_core_impl::JsStream;

class TestJsStream : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_loopback.open()); }

    void cleanup() { m_loopback.close(); }

    void pingIsAnsweredAndExtendsTheTime()
    {
        JsStream* stream = newStream();
        // The timer already runs before the request is sent, with the interval meant for the first
        // ping. The first ping switches it to pingTimeoutMillis.
        QCOMPARE(pingTimer(stream)->interval(), JsStream::firstPingTimeoutMillis);
        QVERIFY(pingTimer(stream)->isActive());
        QSignalSpy pings(stream, &JsStream::pingFromServer);
        QSignalSpy commands(stream, &JsStream::jsCommands);
        QSignalSpy acknowledged(stream, &JsStream::httpCommandSenderFinished);
        stream->sendRequest();
        QTRY_COMPARE(pings.size(), 1);
        QCOMPARE(pingTimer(stream)->interval(), JsStream::pingTimeoutMillis);
        QVERIFY(pingTimer(stream)->isActive());
        QTRY_COMPARE(m_loopback.server->pingAcknowledgements(), QList<qint64>{1});
        QTRY_COMPARE(acknowledged.size(), 1);
        // A ping is used up by the stream itself and must not show up among the commands.
        QCOMPARE(commands.size(), 0);

        const auto requests = m_loopback.server->requestsTo("jsstream");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].query, QByteArray("connection-id="));
        QCOMPARE(m_loopback.server->requestsTo("command")[0].item("commands"),
                 QStringLiteral("ack(1)"));
    }

    void twoPingsInOneReadAreBothAnswered()
    {
        // Set before the stream opens, because the fake's own ping would otherwise add to the two
        // counted here.
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QSignalSpy pings(stream, &JsStream::pingFromServer);
        QSignalSpy commands(stream, &JsStream::jsCommands);
        m_loopback.server->sendRaw("<script>top.ping(7)</script><script>top.ping(8)</script>");
        QTRY_COMPARE(pings.size(), 2);
        // The ids come back in the order of the pings, so the second neither replaces nor
        // overtakes the first.
        QTRY_COMPARE(m_loopback.server->pingAcknowledgements(), (QList<qint64>{7, 8}));
        QCOMPARE(commands.size(), 0);
    }

    void commandsSplitAcrossWritesArriveWhole()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        // With one byte per write, tags, commands and multi-byte characters can all be cut
        // anywhere: "é" has two UTF-8 bytes, "€" three and the emoji four.
        m_loopback.server->setStreamWriteSize(1);
        JsStream* stream = startedStream();
        QSignalSpy commands(stream, &JsStream::jsCommands);
        // "é", "€" and an emoji are split between reads inside their UTF-8 bytes.
        m_loopback.server->sendScript(QStringLiteral("a(\u00e9\u20ac\U0001F600)"));
        // Neither the ping nor the "<br>" between the blocks may appear in the command list, and
        // neither may disturb the block after it.
        m_loopback.server->sendRaw("<script>top.ping(1)</script><br><script>b()</script>");
        const QStringList expected = {QStringLiteral("a(\u00e9\u20ac\U0001F600)"), "b()"};
        QTRY_COMPARE(emitted(commands), expected);
    }

    // A server that floods the stream with pings cannot make the console hold a
    // request per ping: only a few acknowledgements are out at once.
    void pingFloodKeepsFewAcknowledgementsInFlight()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        // Unanswered acknowledgement requests stay open, so the limit is reached and can be
        // counted below.
        m_loopback.server->setCommandsSilent(true);
        JsStream* stream = startedStream();
        QSignalSpy pings(stream, &JsStream::pingFromServer);
        QString flood;
        for (int id = 1; id <= 50; ++id)
            flood += QStringLiteral("<script>top.ping(%1)</script>").arg(id);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Ping not acknowledged: "));
        m_loopback.server->sendRaw(flood);
        QTRY_COMPARE(pings.size(), 50);
        // The stream's own reply and the acknowledgements still out.
        QCOMPARE(m_loopback.network->networkAccessManager()->networkReplies().size(),
                 1 + JsStream::maxAcknowledgementsInFlight);
        QCOMPARE(pingTimer(stream)->interval(), JsStream::pingTimeoutMillis);
    }

    // A read takes at most maxReadBytes; what is left goes on later turns of
    // the loop, with no new bytes needed to bring it.
    void aLargeArrivalIsReadABoundedPieceAtATime()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QSignalSpy commands(stream, &JsStream::jsCommands);
        // Taken while the stream's reply is the only one out. Any acknowledgement under way would
        // make streamReply() return null, one more reason to keep the opening ping off.
        QNetworkReply* reply = streamReply();
        QVERIFY(reply);
        QStringList expected;
        const QString flood = floodOfCommands(&expected);
        // The pause lets the whole flood gather in the reply, so that the size of a single read
        // can be measured exactly.
        stream->setReadingPaused(true);
        m_loopback.server->sendRaw(flood);
        QTRY_COMPARE(reply->bytesAvailable(), flood.size());
        stream->setReadingPaused(false);
        // The slot runs directly, with no turn of the event loop before the next check, so exactly
        // one read has happened. A flood of four reads then has three left, plus the few bytes by
        // which it exceeds four.
        QVERIFY(QMetaObject::invokeMethod(stream, "onNetworkReplyReadyRead"));
        QCOMPARE(reply->bytesAvailable(), flood.size() - JsStream::maxReadBytes);
        QVERIFY(!emitted(commands).isEmpty());
        // One read is about a quarter of the bytes, but early commands have shorter numbers, so it
        // holds somewhat more than a quarter of the commands. A third leaves room for that.
        QVERIFY(emitted(commands).size() < expected.size() / 3);
        QTRY_COMPARE(emitted(commands), expected);
    }

    // A stream that breaks may still hold unread commands, here kept back by a
    // pause: they come out once reading goes on, a bounded piece at a time,
    // and only then does the stream fail.
    void whatCameBeforeABreakIsReadFirst()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QNetworkReply* reply = streamReply();
        QVERIFY(reply);
        QSignalSpy commands(stream, &JsStream::jsCommands);
        QSignalSpy failed(stream, &JsStream::failed);
        QStringList receivedAtFailure;
        // Copies what has arrived at the very moment of failure. Comparing the lists only
        // afterwards would not show that the commands came first.
        connect(stream, &JsStream::failed, this, [&] { receivedAtFailure = emitted(commands); });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: "));
        QStringList expected;
        const QString flood = floodOfCommands(&expected);
        stream->setReadingPaused(true);
        m_loopback.server->sendRaw(flood);
        // The frame after them breaks off halfway and the connection is cut.
        m_loopback.server->setBreakingNextFrame(true);
        m_loopback.server->sendFrame(QStringLiteral("VisitorMessageEvent 7 hi"));
        // The reply is over while reading is still paused, and the checks below show that neither
        // the failure nor a command gets past the pause.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(failed.size(), 0);
        QCOMPARE(commands.size(), 0);
        stream->setReadingPaused(false);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(receivedAtFailure, expected);
        // More than one emission shows that the rest was not read in one go just because the reply
        // had ended.
        QVERIFY(commands.size() > 1);
    }

    void malformedPingIsNotAnswered()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QSignalSpy pings(stream, &JsStream::pingFromServer);
        QSignalSpy commands(stream, &JsStream::jsCommands);
        QTest::ignoreMessage(QtCriticalMsg,
                             "Error happen while ChannelUtil::ExtractPingId(top.ping(), &ackId)");
        m_loopback.server->sendRaw("<script>top.ping()</script><script>c()</script>");
        // The good block behind the bad ping shows that the stream has read past it, so the
        // absences checked next mean something. The timer also keeps its first interval: a
        // malformed ping buys no time.
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands[0][0].toStringList(), QStringList{"c()"});
        QCOMPARE(pings.size(), 0);
        QCOMPARE(pingTimer(stream)->interval(), JsStream::firstPingTimeoutMillis);
        QVERIFY(m_loopback.server->requestsTo("command").isEmpty());
    }

    void pingTimeoutAbortsAndFails()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QSignalSpy failed(stream, &JsStream::failed);
        m_loopback.server->sendScript(QStringLiteral("d()"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: .*"
                                                               "OperationCanceledError"));
        // Calls the timeout slot instead of waiting for it. The abort shows as
        // OperationCanceledError in the message, and the signal names the stream that failed.
        QVERIFY(QMetaObject::invokeMethod(stream, "onPingTimeout"));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].value<JsStream*>(), stream);
    }

    // The first ping's time is the program's own: a machine too busy to run the
    // test on time must not time the stream out while the clock stands still.
    void firstPingTimeOutFollowsTheProgramsClock()
    {
        // Created before the stream, whose timer is already running when the constructor returns.
        ManualClock clock;
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QSignalSpy failed(stream, &JsStream::failed);
        // A tick of the system's timer alone must not count as a timeout while the program's clock
        // has not moved. After the advance by the full interval, the same tick does.
        deliverSystemTick(pingTimer(stream));
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 0);

        clock.advance(JsStream::firstPingTimeoutMillis);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: .*"
                                                               "OperationCanceledError"));
        deliverSystemTick(pingTimer(stream));
        QTRY_COMPARE(failed.size(), 1);
    }

    void serverErrorFails()
    {
        m_loopback.needs()->m_accountName = QStringLiteral("unknown");
        // startedStream() would not do here: it waits for an open stream, and this request is
        // answered with an error.
        JsStream* stream = newStream();
        QSignalSpy failed(stream, &JsStream::failed);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: .*"
                                                               "ContentNotFoundError"));
        stream->sendRequest();
        QTRY_COMPARE(failed.size(), 1);
    }

    void normalEndEmitsNothing()
    {
        JsStream* stream = startedStream();
        QSignalSpy failed(stream, &JsStream::failed);
        QSignalSpy commands(stream, &JsStream::jsCommands);
        MessageRecorder recorder;
        m_loopback.server->closeStreams();
        QTRY_COMPARE(m_loopback.server->openStreamCount(), 0);
        // Absence cannot be waited for, so the loop runs a little longer to let a wrong signal or
        // message show itself.
        QTest::qWait(50);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(commands.size(), 0);
        QCOMPARE(recorder.criticals(), 0);
    }

    // Ended without an error, the stream brings no more pings: it has failed when
    // the next one is due, so the channel polls instead of waiting minutes.
    void normalEndFailsWhenThePingIsDue()
    {
        m_loopback.server->setPingOnStreamOpen(false);
        JsStream* stream = startedStream();
        QSignalSpy failed(stream, &JsStream::failed);
        // Watches the client's side: the reply must have ended here, not just at the server,
        // before the timeout is tried.
        QSignalSpy finished(m_loopback.network->networkAccessManager(),
                            &QNetworkAccessManager::finished);
        m_loopback.server->closeStreams();
        QTRY_VERIFY(!finished.isEmpty());
        QCOMPARE(failed.size(), 0);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^The stream ended without its "
                                                               "next ping: .*jsstream"));
        QVERIFY(QMetaObject::invokeMethod(stream, "onPingTimeout"));
        // The reply is already over, so there is nothing to abort and the failure comes within the
        // call, with no wait needed.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].value<JsStream*>(), stream);
    }

    void withoutChatServerNoRequestAndTheTimeoutDoesNothing()
    {
        m_loopback.network->m_chatWebConfig = ChatWebConfig();
        JsStream* stream = newStream();
        QSignalSpy failed(stream, &JsStream::failed);
        QTest::ignoreMessage(QtCriticalMsg, "m_chatWebConfig.isEmpty()");
        QTest::ignoreMessage(QtCriticalMsg, "NetworkProfile is not ready.");
        stream->sendRequest();
        // Without a request there is no stream to fail, so even a due timeout stays silent.
        QVERIFY(QMetaObject::invokeMethod(stream, "onPingTimeout"));
        QCOMPARE(failed.size(), 0);
        QVERIFY(m_loopback.server->requests().isEmpty());
    }

    void secondRequestIsRefused()
    {
        JsStream* stream = startedStream();
        QTest::ignoreMessage(
            QtCriticalMsg, "You can call JsStream::sendRequest() only once per JsStream instance");
        stream->sendRequest();
        // Gives a second request time to reach the server, so the count of one is not just taken
        // too early.
        QTest::qWait(50);
        QCOMPARE(m_loopback.server->requestsTo("jsstream").size(), 1);
    }

    void deletingAnOpenStreamAbortsIt()
    {
        QPointer<JsStream> stream = startedStream();
        QTest::ignoreMessage(QtInfoMsg, "JsStream destroyed.");
        delete stream;
        // startedStream() has seen the count at one, so zero here means that the deletion closed
        // the connection.
        QTRY_COMPARE(m_loopback.server->openStreamCount(), 0);
    }

private:
    JsStream* newStream()
    {
        // The message must be announced before the constructor logs it. Since ignoreMessage also
        // demands it, a stream created without this helper would leave the line in the test's
        // output.
        QTest::ignoreMessage(QtInfoMsg, "JsStream created.");
        return new JsStream(m_loopback.network.get(), m_loopback.network.get());
    }

    // A stream whose reply the fake has opened.
    JsStream* startedStream()
    {
        JsStream* stream = newStream();
        stream->sendRequest();
        // On failure QTRY_COMPARE returns without a value, which does not compile in a function
        // that returns a pointer, so it sits in a lambda. The test is then marked as failed, but
        // the stream is still returned.
        [&] { QTRY_COMPARE(m_loopback.server->openStreamCount(), 1); }();
        return stream;
    }

    // Every command of every emission, in order: TCP may join reads.
    static QStringList emitted(const QSignalSpy& spy)
    {
        QStringList all;
        for (const QList<QVariant>& arguments : spy)
            all += arguments[0].toStringList();
        return all;
    }

    // Script blocks worth four reads; `expected` gets their commands.
    static QString floodOfCommands(QStringList* expected)
    {
        QString flood;
        // Each block is ASCII, so its length is its byte count: "<script>c(0)</script>" adds 21.
        // The loop stops at the first block that reaches four reads, so the flood exceeds them by
        // less than one block.
        for (int i = 0; flood.size() < 4 * JsStream::maxReadBytes; ++i) {
            expected->append(QStringLiteral("c(%1)").arg(i));
            flood += QStringLiteral("<script>c(%1)</script>").arg(i);
        }
        return flood;
    }

    // The stream's own reply: the only one the manager has out.
    QNetworkReply* streamReply() const
    {
        const auto replies = m_loopback.network->networkAccessManager()->networkReplies();
        // Null when no reply or several are out, so callers check the result before using it.
        return replies.size() == 1 ? replies.first() : nullptr;
    }

    static QTimer* pingTimer(JsStream* stream)
    {
        // Finds the timer by its type among the direct children, so it relies on the ping timer
        // being the first QTimer there.
        return stream->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    }

    LoopbackConnection m_loopback;
};

QTEST_GUILESS_MAIN(TestJsStream)
#include "tst_js_stream.moc"

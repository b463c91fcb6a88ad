/*
 * Runs HttpPoller against a loopback fake chat server and checks what one reply becomes: command
 * lists on jsCommands, log messages, and the request the server saw. A test first gives the server
 * raw script blocks or changes the connection's settings, then creates the poller, attaches its
 * spies and only then sends, so that no emission is missed. The poller deletes itself after the
 * send, so no test deletes it, and a test that watches it go holds it in a QPointer. The loopback
 * connection is opened anew for each test and each data row.
 */
#include "impl/http_poller.h"
#include "impl/js_stream.h"
#include "loopback_network.h"

#include "generous_wait.h"
#include "manual_clock.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using chat_service_sim::FakeChatServer;
using network_core_impl::HttpPoller;

class TestHttpPoller : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_loopback.open()); }

    void cleanup() { m_loopback.close(); }

    void reply_data()
    {
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<bool>("endMarker");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("critical");

        QTest::newRow("frame, then the end marker")
            << QStringList{"<script>top.frame(\"42-OK-49545918\");</script>"} << true
            << QStringList{"top.frame(\"42-OK-49545918\")"} << QString();
        // The blocks carry an end marker of their own between two frames, so frame 42 is handed on
        // while frame 43 is only named in the critical message.
        QTest::newRow("a block after the end marker is dropped")
            << QStringList{"<script>top.frame(\"42-OK-49545918\");</script>",
                           "<script>top.pollComplete();</script>",
                           "<script>top.frame(\"43-OK-49545949\");</script>"}
            << true << QStringList{"top.frame(\"42-OK-49545918\")"}
            << "The jsCommand encountered after \"top.pollComplete(\": "
               "top.frame(\"43-OK-49545949\").";
        // A reply without commands still gives one emission, with an empty list, since reply()
        // waits for exactly one.
        QTest::newRow("only the end marker") << QStringList{} << true << QStringList{} << QString();
        QTest::newRow("a reply ending inside a block drops it")
            << QStringList{"<script>a(1)</script>", "<script>top.frame(\"42-O"} << false
            << QStringList{"a(1)"} << QString();
    }

    void reply()
    {
        QFETCH(QStringList, blocks);
        QFETCH(bool, endMarker);
        QFETCH(QStringList, expected);
        QFETCH(QString, critical);
        for (const QString& block : blocks)
            m_loopback.server->sendRaw(block);
        m_loopback.server->setPollEndMarker(endMarker);
        // ignoreMessage also demands the message: the row fails if it never comes. Rows with no
        // critical text set up no such demand.
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, critical.toUtf8().constData());

        // The clock stands still, so the "time" item of the request can be compared exactly, even
        // though the expected value is read after the reply.
        ManualClock clock;
        auto* poller = new HttpPoller(m_loopback.network.get(), m_loopback.network.get());
        QSignalSpy commands(poller, &HttpPoller::jsCommands);
        poller->sendHttpRequestAndDeleteLater();
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands[0][0].toStringList(), expected);

        const auto requests = m_loopback.server->requestsTo("poll");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].queryItems,
                 (QList<std::pair<QString, QString>>{
                     {"connection-id", QString()},
                     {"time", QString::number(clock.currentDateTimeUtc().toMSecsSinceEpoch())}}));
    }

    // A server that kept much for the console answers one poll with all of it:
    // the reply is read piece by piece as it comes, each command handed on in
    // order, and no piece holds much more than the reply's buffer (which Qt
    // may overfill by a little).
    void largeReplyInSmallBlocksIsHandledWhole()
    {
        // Every character is ASCII, so the string's length is also its byte count. A block is 202
        // to 206 bytes long, which makes about 97,000 blocks.
        constexpr qsizetype replyBytes = 20 * 1000 * 1000;
        const QString padding(180, QLatin1Char('x'));
        QString reply;
        int blockCount = 0;
        while (reply.size() < replyBytes)
            reply += QStringLiteral("<script>c(%1,%2)</script>").arg(blockCount++).arg(padding);
        m_loopback.server->sendRaw(reply);
        reply.clear();
        // Block 0 has the shortest number, so its 202 characters give the highest count of blocks
        // a buffer can hold, and the bound below fits any piece.
        const qsizetype shortestBlock =
            QStringLiteral("<script>c(0,%1)</script>").arg(padding).size();

        auto* poller = new HttpPoller(m_loopback.network.get(), m_loopback.network.get());
        int received = 0;
        int pieces = 0;
        qsizetype largestPiece = 0;
        bool inOrder = true;
        connect(poller, &HttpPoller::jsCommands, this, [&](const QStringList& commands) {
            ++pieces;
            largestPiece = std::max(largestPiece, commands.size());
            for (const QString& command : commands) {
                // The comma ends the number, so "c(1," does not match "c(10,". One mismatch leaves
                // inOrder false for good, but counting goes on and the wait below can still end.
                inOrder = inOrder && command.startsWith(QStringLiteral("c(%1,").arg(received));
                ++received;
            }
        });
        poller->sendHttpRequestAndDeleteLater();
        QTRY_COMPARE_WITH_TIMEOUT(received, blockCount, generousWaitMs);
        QVERIFY(inOrder);
        QVERIFY2(largestPiece <= 2 * network_core_impl::JsStream::replyBufferBytes / shortestBlock,
                 qPrintable(QString::number(largestPiece)));
        QVERIFY(pieces > 1);
    }

    void failedPollEmitsNothing()
    {
        m_loopback.needs()->m_accountName = QStringLiteral("unknown");
        QPointer<HttpPoller> poller =
            new HttpPoller(m_loopback.network.get(), m_loopback.network.get());
        QSignalSpy commands(poller, &HttpPoller::jsCommands);
        QSignalSpy finished(poller, &NetworkReplyHandler::finished);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("ContentNotFoundError"));
        poller->sendHttpRequestAndDeleteLater();
        // The emissions are counted only once the poller is gone, when it can send no late one.
        QTRY_COMPARE(finished.size(), 1);
        QTRY_VERIFY(poller.isNull());
        QCOMPARE(commands.size(), 0);
    }

    void withoutChatServerNothingIsSentAndThePollerGoes()
    {
        m_loopback.network->m_chatWebConfig = ChatWebConfig();
        QPointer<HttpPoller> poller =
            new HttpPoller(m_loopback.network.get(), m_loopback.network.get());
        // Both messages must appear. With no request there is no reply to end the poller, yet it
        // still has to delete itself.
        QTest::ignoreMessage(QtCriticalMsg, "chatWebConfig.isEmpty()");
        QTest::ignoreMessage(QtCriticalMsg, "NetworkProfile is not ready");
        poller->sendHttpRequestAndDeleteLater();
        QTRY_VERIFY(poller.isNull());
        QVERIFY(m_loopback.server->requests().isEmpty());
    }

private:
    LoopbackConnection m_loopback;
};

QTEST_GUILESS_MAIN(TestHttpPoller)
#include "tst_http_poller.moc"

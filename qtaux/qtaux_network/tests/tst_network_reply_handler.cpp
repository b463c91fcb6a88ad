/*
 * Runs NetworkReplyHandler against a local HTTP server and checks that one reply leads to one
 * finished signal, whatever ends it: a complete body, silence, an HTTP error or a body over the
 * limit. Each test adds the server's answer first, fetches it through get(), attaches a signal spy
 * and then hands the reply to startAndDeleteLater. The signal carries the body and the network
 * error, in that order. Handlers and replies are mostly held in QPointers, which turn null on
 * deletion, so a test can see both that the objects outlive the signal and that they go
 * afterwards.
 */
#include "fake_http_server.h"
#include "generous_wait.h"
#include "logged_network_access_manager.h"
#include "manual_clock.h"
#include "network_reply_handler.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// Lets a FakeHttpReply travel through a QVariant, as addColumn and QFETCH need for the oversized
// body rows.
Q_DECLARE_METATYPE(FakeHttpReply)

class NetworkReplyHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so added replies and recorded requests
    // never carry over from one to the next.
    void init()
    {
        m_server = new FakeHttpServer(this);
        QVERIFY(m_server->listen());
        m_manager = new QNetworkAccessManager(this);
        // A proxy configured on the machine must not get between the test and the server on the
        // loopback address.
        m_manager->setProxy(QNetworkProxy::NoProxy);
    }
    void cleanup()
    {
        // Replies are children of their manager, so this also frees those that no handler took
        // over. The server goes last, when no client object is left.
        delete m_manager;
        delete m_server;
    }

    void tricklingReplyOutlastsTheTimeout()
    {
        // Eight parts 100 ms apart: 700 ms in all, past the 600 ms inactivity
        // time-out. The process clock moves 100 ms with each arrival, so however
        // late a busy machine delivers them, no silence is longer.
        ManualClock clock;
        m_server->addReply("/trickle", FakeHttpReply().withBodyParts(
                                           {"a", "b", "c", "d", "e", "f", "g", "h"}, 100));
        // Created without a parent: only the handler's own deferred deletion frees it, which the
        // end of the test waits for.
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        QPointer<QNetworkReply> reply = get("/trickle");
        // Connected before the handler starts, so the clock has already moved when slots connected
        // later handle the same arrival.
        connect(reply, &QNetworkReply::downloadProgress, this, [&clock] { clock.advance(100); });
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        bool aliveDuringSignal = false;
        // Evaluated while the signal is being emitted: a receiver must still be able to read
        // attributes such as the status code from the reply.
        connect(handler, &NetworkReplyHandler::finished, this, [&] {
            aliveDuringSignal = handler && reply &&
                                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == 200;
        });
        handler->startAndDeleteLater(reply, 600);

        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toByteArray(), QByteArray("abcdefgh"));
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
        QVERIFY(aliveDuringSignal);
        // Both objects must also survive until the wait returns. Their deletion is left to a later
        // pass of the event loop, which the next waiting check runs.
        QVERIFY(handler);
        QVERIFY(reply);

        QTRY_VERIFY_WITH_TIMEOUT(!handler && !reply, generousWaitMs);
        // Counted again after the deletion, since tearing down the reply must not produce another
        // result.
        QCOMPARE(finished.size(), 1);
    }

    void silentServerTimesOutOnce()
    {
        m_server->addReply("/silent", FakeHttpReply().withSilence());
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        QPointer<QNetworkReply> reply = get("/silent");
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        // The short time-out starts once the server holds the request, so a busy
        // machine cannot time it out before it was even sent.
        QTRY_COMPARE(m_server->requests().size(), 1);
        // Has to be registered before the message is logged. It is also a check: Qt Test fails the
        // function if the message never comes. The id in the pattern is the one get() assigns.
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression("^Timed out: \"QNetworkReply\\[request=QNetworkRequest"
                               "\\[id=\\d+, url=http://127.0.0.1:\\d+/silent\\]\\]\"$"));
        // No manual clock here, so these 50 ms really pass.
        handler->startAndDeleteLater(reply, 50);

        QVERIFY(finished.wait(generousWaitMs));
        // A time-out gives an empty body together with the error, not a partial answer.
        QCOMPARE(finished[0][0].toByteArray(), QByteArray());
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
        QVERIFY(handler);
        // Deleting the handler aborts the reply; that finish must not be a second result.
        QTRY_VERIFY_WITH_TIMEOUT(!handler && !reply, generousWaitMs);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_server->requests().size(), 1);
    }

    // Forces the order time-out first, finish second, by calling the slot and emitting the signal
    // by hand. The real interval of 60000 ms is far too long to interfere.
    void replyFinishingAfterTheTimeoutIsIgnored()
    {
        m_server->addReply("/silent", FakeHttpReply().withSilence());
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        QNetworkReply* reply = get("/silent");
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        handler->startAndDeleteLater(reply, 60000);

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Timed out: "));
        // The slot is found by name at run time, so renaming it breaks this check and not the
        // build. Both objects live in this thread, which makes it a direct call: the time-out is
        // fully handled before the next line.
        QVERIFY(QMetaObject::invokeMethod(handler, "onNetworkReplyTimeout"));
        // No event loop runs between the two calls, so a deferred deletion cannot have taken the
        // reply yet.
        emit reply->finished();
        QTRY_VERIFY_WITH_TIMEOUT(!handler, generousWaitMs);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
    }

    // The reverse order: the finish has been reported when the time-out slot is called. The
    // handler must still exist at that point, and the late call must add no second signal.
    void timeoutAfterTheFinishIsIgnored()
    {
        m_server->addReply("/ok", FakeHttpReply().withBody("fine"));
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        handler->startAndDeleteLater(get("/ok"), 60000);
        QVERIFY(finished.wait(generousWaitMs));
        QVERIFY(QMetaObject::invokeMethod(handler, "onNetworkReplyTimeout"));
        QTRY_VERIFY_WITH_TIMEOUT(!handler, generousWaitMs);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toByteArray(), QByteArray("fine"));
    }

    // No reply is added for this path, and the expected error is the one Qt reports for HTTP
    // status 404. The body must stay empty, so that an error page is not taken for content.
    void errorReplyGivesItsError()
    {
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(
                "^\"NETWORK_ERROR: QNetworkReply\\[request=QNetworkRequest\\[id=\\d+, "
                "url=.*/missing\\], error=ContentNotFoundError, errorString=.*\\]\"$"));
        handler->startAndDeleteLater(get("/missing"), 60000);
        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(finished[0][0].toByteArray(), QByteArray());
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(),
                 QNetworkReply::ContentNotFoundError);
        QTRY_VERIFY_WITH_TIMEOUT(!handler, generousWaitMs);
    }

    void refusedRepliesLeaveTheHandlerAlone()
    {
        m_server->addReply("/ok", FakeHttpReply().withBody("first"));
        // Owned by the test object, so it is freed even if a check fails before a start is
        // accepted.
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler(this);
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);

        QTest::ignoreMessage(QtCriticalMsg, "Invalid argument: networkReply == nullptr");
        handler->startAndDeleteLater(nullptr, 1000);
        // Gives the event loop time to carry out a deletion or a signal that the refused call
        // might have queued.
        QTest::qWait(20);
        QVERIFY(handler);
        QCOMPARE(finished.size(), 0);

        QNetworkReply* first = get("/ok");
        QPointer<QNetworkReply> second = get("/ok");
        handler->startAndDeleteLater(first, 60000);
        QTest::ignoreMessage(QtCriticalMsg, "NetworkReplyHandler::setNetworkReply already called");
        // The handler already has a reply, so this one is refused without disturbing the first,
        // whose body is the one reported.
        handler->startAndDeleteLater(second, 60000);
        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(finished[0][0].toByteArray(), QByteArray("first"));
        QTRY_VERIFY_WITH_TIMEOUT(!handler, generousWaitMs);
        // The refused reply stays with its manager.
        QVERIFY(second);
        QCOMPARE(finished.size(), 1);
    }

    // Two ways to exceed the limit of 16384 bytes. The first row has a body of 65536 bytes sent
    // whole. The second sends no length, so only arriving data can reveal the excess: 1000 bytes
    // are within the limit, 66536 after the second part are not.
    void bodyOverTheMaximumIsAborted_data()
    {
        QTest::addColumn<FakeHttpReply>("reply");
        const QByteArray big(64 * 1024, 'x');
        QTest::newRow("announced length") << FakeHttpReply().withBody(big);
        QTest::newRow("chunked, no length")
            << FakeHttpReply().withBodyParts({big.left(1000), big, big}, 10).withChunkedEncoding();
    }
    void bodyOverTheMaximumIsAborted()
    {
        QFETCH(FakeHttpReply, reply);
        m_server->addReply("/big", reply);
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        // Set before the start, so the limit holds from the first byte.
        handler->setMaximumBodySize(16 * 1024);
        QPointer<QNetworkReply> networkReply = get("/big");
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Reply body larger than 16384 bytes, aborted: "
                                                "\"QNetworkReply\\[request=.*/big\\]\\]\"$"));
        handler->startAndDeleteLater(networkReply, 60000);

        QVERIFY(finished.wait(generousWaitMs));
        // What had arrived before the abort is not passed on.
        QCOMPARE(finished[0][0].toByteArray(), QByteArray());
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(),
                 QNetworkReply::UnknownContentError);
        QTRY_VERIFY_WITH_TIMEOUT(!handler && !networkReply, generousWaitMs);
        // Aborting a reply makes it finish as well; that must not count as a second result.
        QCOMPARE(finished.size(), 1);
    }

    void bodyAtTheMaximumArrives()
    {
        // Exactly 16384 bytes with a limit of 16384: the maximum itself is still allowed.
        const QByteArray body(16 * 1024, 'y');
        m_server->addReply("/fits", FakeHttpReply().withBody(body));
        QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
        QCOMPARE(handler->maximumBodySize(), NetworkReplyHandler::DefaultMaximumBodySize);
        handler->setMaximumBodySize(body.size());
        QSignalSpy finished(handler.data(), &NetworkReplyHandler::finished);
        handler->startAndDeleteLater(get("/fits"), 60000);
        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(finished[0][0].toByteArray(), body);
        QCOMPARE(finished[0][1].value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
    }

private:
    // Starts a GET request with an id assigned, which the expected log messages look for. The
    // reply belongs to the manager until a handler takes it.
    QNetworkReply* get(const QString& pathAndQuery)
    {
        QNetworkRequest request(m_server->url(pathAndQuery));
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        return m_manager->get(request);
    }

    QPointer<FakeHttpServer> m_server;
    QPointer<QNetworkAccessManager> m_manager;
};

// No GUI is needed, but network and timers need the event loop of a core application.
QTEST_GUILESS_MAIN(NetworkReplyHandlerTest)
#include "tst_network_reply_handler.moc"

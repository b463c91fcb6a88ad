/*
 * Drives a FakeHttpServer through a real QNetworkAccessManager and checks both ends: the replies
 * the client receives and the requests the server recorded. Each test function and data row gets a
 * new server and manager from init, so nothing queued or recorded carries over. A test queues its
 * replies by path first, then calls fetch, which waits for one request to end and returns its
 * outcome by value.
 */
#include "fake_http_server.h"
#include "generous_wait.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

class FakeHttpServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_server = new FakeHttpServer(this);
        QVERIFY(m_server->listen());
        m_manager = new QNetworkAccessManager(this);
        // Requests must reach the local server directly, whatever proxy the system has set.
        m_manager->setProxy(QNetworkProxy::NoProxy);
    }
    void cleanup()
    {
        delete m_manager;
        delete m_server;
    }

    void repliesPlayInOrderAndTheLastRepeats()
    {
        m_server->addReply("/r", FakeHttpReply().withBody("one"));
        m_server->addReply("/r", FakeHttpReply().withStatus(503).withBody("two"));
        QCOMPARE(fetch("/r").body, QByteArray("one"));
        // The query plays no part in the choice: /r?x=1 takes the second reply queued for /r.
        QCOMPARE(fetch("/r?x=1").status, 503);
        QCOMPARE(fetch("/r").body, QByteArray("two"));
        QCOMPARE(fetch("/other").status, 404);
    }

    void recordsTheRequests()
    {
        QNetworkRequest request(m_server->url("/post?a=1%2B2"));
        request.setRawHeader("X-Test", "yes");
        QNetworkReply* reply = m_manager->post(request, QByteArray("k=v"));
        QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait(generousWaitMs));
        QCOMPARE(m_server->requests().size(), 1);
        const FakeHttpRequest received = m_server->requests().first();
        QCOMPARE(received.method, QByteArray("POST"));
        QCOMPARE(received.path, QByteArray("/post"));
        // The query stays as it was sent: %2B is not decoded to a plus sign.
        QCOMPARE(received.query, QByteArray("a=1%2B2"));
        QCOMPARE(received.header("x-test"), QByteArray("yes"));
        QCOMPARE(received.body, QByteArray("k=v"));
    }

    void chunkedPartsArriveOverTime()
    {
        m_server->addReply(
            "/c", FakeHttpReply().withBodyParts({"ab", "cd", "ef"}, 40).withChunkedEncoding());
        QElapsedTimer timer;
        timer.start();
        const Result result = fetch("/c");
        QCOMPARE(result.body, QByteArray("abcdef"));
        // Three parts 40 ms apart have two gaps, 80 ms in all; the bound of 70 leaves room for
        // timers that fire a little early.
        QVERIFY(timer.elapsed() >= 70);
    }

    void abruptCloseIsAnError_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("before anything") << 0;
        QTest::newRow("in the body") << 60;
    }
    void abruptCloseIsAnError()
    {
        QFETCH(int, bytes);
        m_server->addReply(
            "/a", FakeHttpReply().withBody(QByteArray(100, 'x')).withAbortAfterBytes(bytes));
        QVERIFY(fetch("/a").error != QNetworkReply::NoError);
    }

private:
    struct Result
    {
        int status = 0;
        QByteArray body;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
    };

    Result fetch(const QString& pathAndQuery)
    {
        QNetworkReply* reply = m_manager->get(QNetworkRequest(m_server->url(pathAndQuery)));
        QSignalSpy(reply, &QNetworkReply::finished).wait(generousWaitMs);
        // Without a response the status attribute is invalid and becomes 0. Everything is copied
        // out before the reply is deleted.
        Result result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->readAll(), reply->error()};
        delete reply;
        return result;
    }

    QNetworkAccessManager* m_manager = nullptr;
    FakeHttpServer* m_server = nullptr;
};

QTEST_GUILESS_MAIN(FakeHttpServerTest)
#include "tst_fake_http_server.moc"

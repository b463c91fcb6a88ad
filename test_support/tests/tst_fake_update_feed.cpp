/*
 * Checks FakeUpdateFeed with a real client and generated certificates: what it serves for an
 * offset, and how one-time changes to its replies are used up. One feed, one access manager and
 * one setup file are made in initTestCase and shared by the tests, so requests recorded by one
 * test are still there in the next. fetch sends a single command and waits for its end, and the
 * tests compare what it returns.
 */
#include "fake_update_feed.h"
#include "generous_wait.h"
#include "test_certificates.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

class FakeUpdateFeedTest : public QObject
{
    Q_OBJECT

private:
    struct Result
    {
        int status = 0;
        QByteArray body;
    };

    TestCertificates m_certificates;
    QTemporaryDir m_dir;
    FakeUpdateFeed* m_feed = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    QByteArray m_setup;

    Result fetch(const QString& command, const QString& query)
    {
        QNetworkRequest request(QUrl(m_feed->serverPath() + '/' + command + '?' + query));
        // No connection left open in the access manager's thread at exit.
        request.setRawHeader("Connection", "close");
        QNetworkReply* reply = m_manager->get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        Result result;
        // If the wait runs out, the result stays at status 0 with an empty body, which matches
        // none of the expected statuses.
        if (finished.wait(generousWaitMs)) {
            result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            result.body = reply->readAll();
        }
        reply->deleteLater();
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_certificates.generate());
        QVERIFY(m_dir.isValid());
        // The known start gives the checksum row its three bytes; with the 3000 that follow, the
        // file is 3003 bytes long.
        m_setup = "abc";
        for (int i = 0; i < 3000; ++i)
            m_setup.append(char(i * 13));
        QFile file(m_dir.filePath("setup.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_setup);
        // Closing writes out what QFile still buffers, so the feed finds the whole file.
        file.close();
        // Requests without a configuration of their own use the default one, so this comes before
        // the first fetch.
        QSslConfiguration::setDefaultConfiguration(m_certificates.clientConfiguration());
        m_feed = new FakeUpdateFeed(m_certificates, this);
        QVERIFY(m_feed->listen());
        m_feed->setSetupFile(file.fileName());
        m_manager = new QNetworkAccessManager(this);
    }

    // The access manager's network thread lets go of its TLS state only when
    // told while the event loop still runs.
    void cleanupTestCase()
    {
        delete m_manager;
        m_manager = nullptr;
        QTest::qWait(settleMs);
    }

    void servesFromTheOffset_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // A checksum covers the bytes before the offset: for "abc" it is 97 * 31 * 31 + 98 * 31 +
        // 99 = 96354.
        QTest::newRow("checksum of abc") << "get-checksum"
                                         << "3" << 200 << QByteArray("96354\n");
        QTest::newRow("checksum of nothing") << "get-checksum"
                                             << "0" << 200 << QByteArray("0\n");
        QTest::newRow("checksum past the end") << "get-checksum"
                                               << "3004" << 400 << QByteArray("Bad offset");
        // A download gives the bytes from the offset on. m_setup is already filled, since Qt Test
        // runs initTestCase before it asks for data rows.
        QTest::newRow("download from 1000") << "download"
                                            << "1000" << 200 << m_setup.mid(1000);
        QTest::newRow("download from 0") << "download"
                                         << "0" << 200 << m_setup;
        // 3003 is the file's length: an offset there is valid and leaves nothing to send, while
        // the checksum row above is refused at 3004.
        QTest::newRow("download at the end") << "download"
                                             << "3003" << 200 << QByteArray();
        QTest::newRow("negative offset") << "download"
                                         << "-1" << 400 << QByteArray("Bad offset");
        QTest::newRow("no number") << "download"
                                   << "x" << 400 << QByteArray("Bad offset");
        QTest::newRow("unknown command") << "delete"
                                         << "0" << 404 << QByteArray("Not Found");
    }
    void servesFromTheOffset()
    {
        QFETCH(QString, command);
        QFETCH(QString, offset);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const Result result = fetch(command, "target-platform=linux-x64&offset=" + offset);
        QCOMPARE(result.status, status);
        QCOMPARE(result.body, body);
    }

    void changesApplyOnceInOrder()
    {
        m_feed->setUpdateInfoBody("Version: 7.4.0\n");
        // Two changes queue up for the same command: the first checksum reply gets the body 1, the
        // second the status 500, and the third is unchanged again. The update-info fetch made
        // before them uses up neither.
        m_feed->changeNextReply(FakeUpdateFeed::GetChecksum,
                                [](FakeHttpReply reply) { return reply.withBody("1\n"); });
        m_feed->changeNextReply(FakeUpdateFeed::GetChecksum,
                                [](FakeHttpReply reply) { return reply.withStatus(500); });
        // Earlier data rows may have asked the same feed for checksums, so only the difference
        // counts.
        const qsizetype before = m_feed->requestsOf(FakeUpdateFeed::GetChecksum).size();
        QCOMPARE(fetch("get-update-info", "a=1").body, "Version: 7.4.0\n");
        QCOMPARE(fetch("get-checksum", "offset=3").body, "1\n");
        QCOMPARE(fetch("get-checksum", "offset=3").status, 500);
        QCOMPARE(fetch("get-checksum", "offset=3").body, "96354\n");
        QCOMPARE(m_feed->requestsOf(FakeUpdateFeed::GetChecksum).size(), before + 3);
        QCOMPARE(FakeUpdateFeed::queryItem(m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).last(),
                                           "a"),
                 "1");
    }
};

QTEST_GUILESS_MAIN(FakeUpdateFeedTest)
#include "tst_fake_update_feed.moc"

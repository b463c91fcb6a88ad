#include "fake_http_server.h"
#include "generous_wait.h"
#include "logged_network_access_manager.h"
#include "network_log_util.h"

#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslError>
#include <QTest>

class LoggedNetworkAccessManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_server = new FakeHttpServer(this);
        QVERIFY(m_server->listen());
    }
    void cleanup() { delete m_server; }

    // The counter is process-wide: other functions may have taken ids before.
    void requestIdsWrapAfter65535()
    {
        QNetworkRequest request;
        QVERIFY(!LoggedNetworkAccessManager::hasNetworkRequestId(request));
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QVERIFY(LoggedNetworkAccessManager::hasNetworkRequestId(request));
        int previous = LoggedNetworkAccessManager::networkRequestIdOf(request);
        while (previous != 65535) {
            LoggedNetworkAccessManager::assignNetworkRequestId(request);
            const int id = LoggedNetworkAccessManager::networkRequestIdOf(request);
            if (id != previous + 1)
                QFAIL(qPrintable(QString("id %1 after %2").arg(id).arg(previous)));
            previous = id;
        }
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QCOMPARE(LoggedNetworkAccessManager::networkRequestIdOf(request), 0);
        QVERIFY(LoggedNetworkAccessManager::hasNetworkRequestId(request));
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QCOMPARE(LoggedNetworkAccessManager::networkRequestIdOf(request), 1);
    }

    void failedReplyAddsRecords_data()
    {
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("no proxy") << false;
        QTest::newRow("HTTP proxy") << true;
    }
    void failedReplyAddsRecords()
    {
        QFETCH(bool, throughProxy);
        LoggedNetworkAccessManager manager;
        // Our server also answers absolute-form targets, so it is its own proxy.
        const QNetworkProxy proxy(QNetworkProxy::HttpProxy, "127.0.0.1", m_server->port(), "op",
                                  "proxy-secret");
        manager.setProxy(throughProxy ? proxy : QNetworkProxy(QNetworkProxy::NoProxy));

        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression("^\"reply=QNetworkReply\\[request=QNetworkRequest\\["
                               "id=\\d+, url=.*/missing\\], error=ContentNotFoundError"));
        if (throughProxy) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"proxy=QNetworkProxy\\["));
        }
        QNetworkReply* reply = get(manager, "/missing");
        QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);

        QStringList texts;
        for (const NetworkLogRecord& record : manager.networkLogRecords)
            texts.append(record.m_text);
        QStringList expected{reply->errorString(), "reply=" + NetworkLogUtil::describe(reply)};
        if (throughProxy)
            expected.append("proxy=" + NetworkLogUtil::describe(proxy));
        QCOMPARE(texts, expected);
        QVERIFY(!texts.join('\n').contains("proxy-secret"));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().target.startsWith("http://"), throughProxy);
    }

    void successfulReplyAddsNoRecord()
    {
        m_server->addReply("/ok", FakeHttpReply().withBody("fine"));
        LoggedNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkReply* reply = get(manager, "/ok");
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(manager.networkLogRecords.isEmpty());
    }

    void recordsHideTheLogin()
    {
        LoggedNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"reply="));
        QNetworkReply* reply =
            get(manager, "/missing?commands=login%20op%20opsecret&n=1", "op:urlsecret");
        QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);
        QCOMPARE(manager.networkLogRecords.size(), 2);
        for (const NetworkLogRecord& record : manager.networkLogRecords) {
            QVERIFY2(!record.m_text.contains("opsecret"), qPrintable(record.m_text));
            QVERIFY2(!record.m_text.contains("urlsecret"), qPrintable(record.m_text));
            QVERIFY2(record.m_text.contains("commands=******"), qPrintable(record.m_text));
        }
        QVERIFY(!NetworkLogUtil::toString(reply).contains("opsecret"));
    }

    void sslErrorsAddRecordsUpToTheCap()
    {
        LoggedNetworkAccessManager manager;
        for (int i = 0; i < 255; ++i)
            manager.networkLogRecords.append({QString("old %1").arg(i), 0});
        const QList<QSslError> errors{QSslError(QSslError::CertificateExpired),
                                      QSslError(QSslError::HostNameMismatch),
                                      QSslError(QSslError::SelfSignedCertificate)};
        QTest::ignoreMessage(QtCriticalMsg, "\"reply=nullptr\"");
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(QString("\"errors=%1\"").arg(NetworkLogUtil::describe(errors))));
        emit manager.sslErrors(nullptr, errors);

        const auto& records = manager.networkLogRecords;
        QCOMPARE(records.size(), 256);
        QCOMPARE(records.first().m_text, QStringLiteral("old 4"));
        QCOMPARE(records[251].m_text, errors[0].errorString());
        QCOMPARE(records[252].m_text, errors[1].errorString());
        QCOMPARE(records[253].m_text, errors[2].errorString());
        QCOMPARE(records[254].m_text, QStringLiteral("reply=nullptr"));
        QCOMPARE(records[255].m_text, "errors=" + NetworkLogUtil::describe(errors));
        QVERIFY(records[255].m_time > 0);
    }

    void countsTheRepliesAlive()
    {
        m_server->addReply("/a", FakeHttpReply().withBody("a"));
        LoggedNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QSignalSpy created(&manager, &LoggedNetworkAccessManager::networkReplyCreated);
        QSignalSpy destroyed(&manager, &LoggedNetworkAccessManager::networkReplyDestroyed);

        QNetworkReply* first = get(manager, "/a");
        QNetworkReply* second = get(manager, "/a");
        QCOMPARE(created.size(), 2);
        QCOMPARE(manager.networkReplies(), (QList<QNetworkReply*>{first, second}));
        delete first;
        QCOMPARE(destroyed.size(), 1);
        QCOMPARE(manager.networkReplies(), QList<QNetworkReply*>{second});
    }

    void requestWithoutIdIsWarnedAboutAndSent()
    {
        m_server->addReply("/a", FakeHttpReply().withBody("a"));
        LoggedNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        const QUrl url = m_server->url("/a");
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(
                QString("No networkRequestId in \"QNetworkRequest[url=%1]\"").arg(url.toString())));
        QNetworkReply* reply = manager.get(QNetworkRequest(url));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), generousWaitMs);
        QCOMPARE(reply->readAll(), QByteArray("a"));
    }

    // The console loads the network information back end after its first
    // frame, when the managers of the windows opened at start exist already.
    void aManagerMadeBeforeTheBackEndFollowsReachability()
    {
        QVERIFY2(!QNetworkInformation::instance(), "the process loaded one before the test");
        m_server->addReply("/ok", FakeHttpReply().withBody("fine"));
        LoggedNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QVERIFY(QNetworkInformation::loadBackendByName(u"glib"));
        get(manager, "/ok");
        QTest::ignoreMessage(QtDebugMsg,
                             "\"reachability=QNetworkInformation::Reachability::Disconnected\"");
        emit QNetworkInformation::instance()->reachabilityChanged(
            QNetworkInformation::Reachability::Disconnected);
    }

private:
    // Sends a GET with a request id and waits until it has finished.
    QNetworkReply* get(LoggedNetworkAccessManager& manager, const QString& pathAndQuery,
                       const QString& userInfo = {})
    {
        QUrl url = m_server->url(pathAndQuery);
        url.setUserInfo(userInfo);
        QNetworkRequest request(url);
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QNetworkReply* reply = manager.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished() && !finished.wait(generousWaitMs))
            qWarning() << "no answer for" << url;
        return reply;
    }

    QPointer<FakeHttpServer> m_server;
};

QTEST_GUILESS_MAIN(LoggedNetworkAccessManagerTest)
#include "tst_logged_network_access_manager.moc"

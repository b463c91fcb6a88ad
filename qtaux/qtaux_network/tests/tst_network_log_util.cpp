#include "network_log_util.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QNetworkRequest>
#include <QSslPreSharedKeyAuthenticator>
#include <QTest>

class NetworkLogUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void describeRequest_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("id"); // -1: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("id and password in the URL")
            << "http://operator:secret@127.0.0.1:8080/path?a=1" << 7
            << "QNetworkRequest[id=7, url=http://operator@127.0.0.1:8080/path?a=1]";
        QTest::newRow("no id") << "http://127.0.0.1/x" << -1
                               << "QNetworkRequest[url=http://127.0.0.1/x]";
        QTest::newRow("id zero") << "http://127.0.0.1/x" << 0
                                 << "QNetworkRequest[id=0, url=http://127.0.0.1/x]";
        QTest::newRow("commands item masked")
            << "http://127.0.0.1/cmd?sid=5&commands=login%20operator%20secret&n=2" << 3
            << "QNetworkRequest[id=3, url=http://127.0.0.1/cmd?sid=5&commands=******&n=2]";
        QTest::newRow("accounts item of an update check masked")
            << "https://127.0.0.1/u/get-update-info?version=7.2.3"
               "&accounts=north%3Aann%2Cbob%3Bsouth&request-serial-id=1"
            << 4
            << "QNetworkRequest[id=4, url=https://127.0.0.1/u/get-update-info?version=7.2.3"
               "&accounts=******&request-serial-id=1]";
        QTest::newRow("connection id of a file upload masked")
            << "http://127.0.0.1/file-transfer/upload/c/r?ftid=0123456789ab"
               "&connectionId=k7%2Bq&clientTimestamp=5"
            << 9
            << "QNetworkRequest[id=9, url=http://127.0.0.1/file-transfer/upload/c/r"
               "?ftid=0123456789ab&connectionId=******&clientTimestamp=5]";
        QTest::newRow("items named like a password masked")
            << "http://127.0.0.1/a?user=bob&Password=x%2By&pwd=z&newPassword=w" << -1
            << "QNetworkRequest[url=http://127.0.0.1/a?user=bob&Password=******&pwd=******"
               "&newPassword=******]";
        QTest::newRow("empty commands item left as it is")
            << "http://127.0.0.1/cmd?commands=&n=2" << -1
            << "QNetworkRequest[url=http://127.0.0.1/cmd?commands=&n=2]";
        QTest::newRow("semicolon between items")
            << "http://127.0.0.1/cmd?x=1;commands=login%20op%20secret;n=2" << -1
            << "QNetworkRequest[url=http://127.0.0.1/cmd?x=1;commands=******;n=2]";
        QTest::newRow("both separators, encoded name")
            << "http://127.0.0.1/a?a=1&b=2;comm%61nds=s&pass=p" << -1
            << "QNetworkRequest[url=http://127.0.0.1/a?a=1&b=2;commands=******&pass=******]";
        QTest::newRow("other items keep their encoding")
            << "http://127.0.0.1/a?q=a%2Bb%26c&commands=x" << -1
            << "QNetworkRequest[url=http://127.0.0.1/a?q=a%2Bb%26c&commands=******]";
    }
    void describeRequest()
    {
        QFETCH(QString, url);
        QFETCH(int, id);
        QFETCH(QString, expected);
        QNetworkRequest request{QUrl(url)};
        if (id >= 0)
            request.setAttribute(QNetworkRequest::User, id);
        QCOMPARE(NetworkLogUtil::describe(request), expected);
    }

    void describeProxy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with password")
            << "hunter2"
            << "QNetworkProxy[type=HttpProxy, hostName=127.0.0.1, port=3128, user=op, "
               "password=******]";
        QTest::newRow("without password")
            << ""
            << "QNetworkProxy[type=HttpProxy, hostName=127.0.0.1, port=3128, user=op, password=]";
    }
    void describeProxy()
    {
        QFETCH(QString, password);
        QFETCH(QString, expected);
        const QNetworkProxy proxy(QNetworkProxy::HttpProxy, "127.0.0.1", 3128, "op", password);
        QCOMPARE(NetworkLogUtil::describe(proxy), expected);
    }

    void describeSslErrors()
    {
        const QList<QSslError> errors{QSslError(QSslError::CertificateExpired),
                                      QSslError(QSslError::HostNameMismatch)};
        QCOMPARE(NetworkLogUtil::describe(errors),
                 "{QSslError[error=CertificateExpired, errorString=" + errors[0].errorString() +
                     "], QSslError[error=HostNameMismatch, errorString=" + errors[1].errorString() +
                     "]}");
        QCOMPARE(NetworkLogUtil::describe(QList<QSslError>()), QStringLiteral("{}"));
    }

    void describeAuthenticatorsHidesCredentials()
    {
        QAuthenticator authenticator;
        authenticator.setUser("operator");
        authenticator.setPassword("secret");
        QCOMPARE(NetworkLogUtil::describe(&authenticator), QStringLiteral("QAuthenticator[]"));
        QCOMPARE(NetworkLogUtil::describe(static_cast<QAuthenticator*>(nullptr)),
                 QStringLiteral("nullptr"));

        QSslPreSharedKeyAuthenticator psk;
        psk.setIdentity(QByteArray("\x01\xab\x7f", 3));
        psk.setPreSharedKey("secret");
        QCOMPARE(NetworkLogUtil::describe(&psk),
                 QStringLiteral("QSslPreSharedKeyAuthenticator[identity=01ab7f]"));
        QCOMPARE(NetworkLogUtil::describe(static_cast<QSslPreSharedKeyAuthenticator*>(nullptr)),
                 QStringLiteral("nullptr"));
        QCOMPARE(NetworkLogUtil::toString(nullptr), QStringLiteral("nullptr"));
    }

    void enumeratorNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        using R = QNetworkInformation::Reachability;
        QTest::newRow("no error") << "network" << int(QNetworkReply::NoError) << "NoError";
        QTest::newRow("access denied")
            << "network" << int(QNetworkReply::ContentAccessDenied) << "ContentAccessDenied";
        QTest::newRow("protocol failure")
            << "network" << int(QNetworkReply::ProtocolFailure) << "ProtocolFailure";
        QTest::newRow("server error")
            << "network" << int(QNetworkReply::UnknownServerError) << "UnknownServerError";
        QTest::newRow("unknown network error") << "network" << 1234 << "1234";
        QTest::newRow("no SSL error") << "ssl" << int(QSslError::NoError) << "NoError";
        QTest::newRow("OCSP, as Qt spells it")
            << "ssl" << int(QSslError::OcspSigRequred) << "OcspSigRequred";
        QTest::newRow("OCSP status")
            << "ssl" << int(QSslError::OcspStatusUnknown) << "OcspStatusUnknown";
        QTest::newRow("unspecified SSL error")
            << "ssl" << int(QSslError::UnspecifiedError) << "UnspecifiedError";
        QTest::newRow("unknown SSL error") << "ssl" << 99 << "99";
        QTest::newRow("default proxy")
            << "proxy" << int(QNetworkProxy::DefaultProxy) << "DefaultProxy";
        QTest::newRow("caching proxy")
            << "proxy" << int(QNetworkProxy::FtpCachingProxy) << "FtpCachingProxy";
        QTest::newRow("unknown proxy") << "proxy" << 17 << "17";
        QTest::newRow("online") << "reachability" << int(R::Online)
                                << "QNetworkInformation::Reachability::Online";
        QTest::newRow("disconnected") << "reachability" << int(R::Disconnected)
                                      << "QNetworkInformation::Reachability::Disconnected";
        QTest::newRow("unknown reachability") << "reachability" << 9 << "";
    }
    void enumeratorNames()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, name);
        using namespace NetworkLogUtil;
        QString actual;
        if (kind == "network")
            actual = networkErrorName(QNetworkReply::NetworkError(value));
        else if (kind == "ssl")
            actual = sslErrorName(QSslError::SslError(value));
        else if (kind == "proxy")
            actual = proxyTypeName(QNetworkProxy::ProxyType(value));
        else
            actual = reachabilityName(QNetworkInformation::Reachability(value));
        QCOMPARE(actual, name);
    }

    void timeStringIsLocalTime()
    {
        const QDateTime time(QDate(2024, 5, 6), QTime(14, 3, 7, 9), Qt::LocalTime);
        const NetworkLogRecord record{"x", time.toMSecsSinceEpoch()};
        QCOMPARE(NetworkLogUtil::toTimeString(record), QStringLiteral("14:03:07:009 - x"));
    }
};

QTEST_GUILESS_MAIN(NetworkLogUtilTest)
#include "tst_network_log_util.moc"

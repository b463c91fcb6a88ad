#include "ca_certificate_loader.h"
#include "ca_ready_network_access_manager.h"
#include "fake_https_server.h"
#include "generous_wait.h"
#include "impl/resources.h"
#include "logged_network_access_manager.h"
#include "test_case/test_case_config.h"
#include "test_certificates.h"

#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The root certificates load on a thread of their own at start; a request
// made meanwhile waits for them, and trusts what they hold.
class CaCertificateLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_shippedBundle = qtaux_network_impl::Resources::instance().caCertificatesBundle;
    }
    void cleanup()
    {
        CaCertificateLoader::setLoadingHooksForTesting({}, {});
        qtaux_network_impl::Resources::instance().caCertificatesBundle = m_shippedBundle;
    }

    void requestMadeDuringTheLoadingWaitsForIt_data()
    {
        QTest::addColumn<bool>("logged");
        QTest::newRow("the connection's manager") << true;
        QTest::newRow("a plain manager of the program") << false;
    }
    void requestMadeDuringTheLoadingWaitsForIt()
    {
        QFETCH(bool, logged);
        // A new authority for each row: nothing loaded before trusts it.
        TestCertificates certificates;
        QVERIFY(certificates.generate());
        QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(
            certificates.caCertificate()));
        FakeHttpsServer server(certificates);
        server.addReply("/hello", FakeHttpReply().withBody("hi"));
        QVERIFY(server.listen());
        qtaux_network_impl::Resources::instance().caCertificatesBundle = certificates.caPem();

        // The loading is held until a request waits for it.
        QSemaphore held;
        bool waited = false;
        CaCertificateLoader::setLoadingHooksForTesting([&held] { held.acquire(); },
                                                       [&held, &waited] {
                                                           waited = true;
                                                           held.release();
                                                       });
        CaCertificateLoader::startLoadingExtraCaCertificates();

        std::unique_ptr<QNetworkAccessManager> manager;
        if (logged)
            manager = std::make_unique<LoggedNetworkAccessManager>();
        else
            manager = std::make_unique<CaReadyNetworkAccessManager>();
        manager->setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(server.url("/hello"));
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QNetworkReply* reply = manager->get(request);
        const bool requestWaited = waited;
        if (!requestWaited)
            held.release();
        CaCertificateLoader::waitForExtraCaCertificates();
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(generousWaitMs));

        QVERIFY(requestWaited);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("hi"));
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(
            certificates.caCertificate()));
    }

    // The overrides' files are parsed beside the start as the bundle is, not
    // on the thread that starts the loading: a file that only appears once
    // the loading runs is trusted.
    void anOverrideAuthorityIsReadByTheLoading()
    {
        TestCertificates certificates;
        QVERIFY(certificates.generate());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("override-ca.crt"));
        TestCaseConfig::instance()->setData("[certificates]\n" + path);
        CaCertificateLoader::setLoadingHooksForTesting(
            [&] { QFile::copy(certificates.caFilePath(), path); }, {});

        CaCertificateLoader::startLoadingExtraCaCertificates();
        CaCertificateLoader::waitForExtraCaCertificates();
        TestCaseConfig::instance()->setData(QString());
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(
            certificates.caCertificate()));
    }

    // Once loaded, nothing waits, and with no loading started neither.
    void waitReturnsAtOnceWhenNothingRuns()
    {
        bool waited = false;
        CaCertificateLoader::setLoadingHooksForTesting({}, [&waited] { waited = true; });
        CaCertificateLoader::waitForExtraCaCertificates();
        QVERIFY(!waited);
    }

private:
    QByteArray m_shippedBundle;
};

QTEST_GUILESS_MAIN(CaCertificateLoadingTest)
#include "tst_ca_certificate_loading.moc"

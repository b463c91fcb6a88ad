#include "ca_certificate_loader.h"
#include "fake_https_server.h"
#include "generous_wait.h"
#include "impl/resources.h"
#include "message_recorder.h"
#include "test_certificates.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using qtaux_network_impl::Resources;

namespace {

const QString SystemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");

QNetworkReply::NetworkError fetch(const QUrl& url, QByteArray* body)
{
    // A new manager each time, so no connection or TLS session is reused.
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(generousWaitMs))
        return QNetworkReply::TimeoutError;
    *body = reply->readAll();
    return reply->error();
}

} // namespace

class CaCertificateLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_certificates.generate());
        QVERIFY(m_otherCertificates.generate());
        m_shippedBundle = Resources::instance().caCertificatesBundle;
    }
    void cleanup() { Resources::instance().caCertificatesBundle = m_shippedBundle; }

    void shipsTheSystemBundleUncompressed()
    {
        QFile system(SystemBundle);
        QVERIFY(system.open(QIODevice::ReadOnly));
        QCOMPARE(m_shippedBundle, system.readAll());
        const QResource resource(":/qtaux_network_impl/ca_certificates_bundle.crt");
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression("^\\d{3} created from bundle in app resources\\.$"));
        QVERIFY(CaCertificateLoader::createCaCertificatesFromApplicationBundle().size() > 100);
    }

    void emptyApplicationBundleIsReported()
    {
        Resources::instance().caCertificatesBundle.clear();
        QTest::ignoreMessage(QtCriticalMsg, "No ca-certificates created from bundle in app "
                                            "resources. SSL connections may not work properly.");
        QVERIFY(CaCertificateLoader::createCaCertificatesFromApplicationBundle().isEmpty());
    }

    void dataGivesEachCertificateOnce_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("expectedCount");
        const QByteArray ca = m_certificates.caPem();
        const QByteArray other = m_otherCertificates.caPem();
        QTest::newRow("PEM") << ca << 1;
        QTest::newRow("DER") << m_certificates.caCertificate().toDer() << 1;
        QTest::newRow("repeated certificate") << ca + ca + other + ca << 2;
        QTest::newRow("text around the blocks") << "# roots\n" + ca + "\n# more\n" + other << 2;
        QTest::newRow("nothing") << QByteArray("no certificate here") << 0;
    }
    void dataGivesEachCertificateOnce()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, expectedCount);
        const QList<QSslCertificate> certificates =
            CaCertificateLoader::createCaCertificatesFromData(data);
        QCOMPARE(certificates.size(), expectedCount);
        if (expectedCount > 0)
            QCOMPARE(certificates.first(), m_certificates.caCertificate());
        if (expectedCount > 1)
            QCOMPARE(certificates[1], m_otherCertificates.caCertificate());
    }

    void bundleFiles()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.crt");
        const QString empty = dir.filePath("empty.crt");
        const QString missing = dir.filePath("missing.crt");
        writeFile(good, m_certificates.caPem() + m_otherCertificates.caPem());
        writeFile(empty, "");

        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QString("2 ca-certificates created from bundle bundle "
                                                "file: \"%1\"")
                                            .arg(good)));
        QCOMPARE(CaCertificateLoader::createCaCertificatesFromBundleFile(good).size(), 2);

        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(QString("No ca-certificates created from bundle file: \"%1\"").arg(empty)));
        QVERIFY(CaCertificateLoader::createCaCertificatesFromBundleFile(empty).isEmpty());

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^File does not exist: "));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QString("Cannot read file: \"%1\"").arg(missing)));
        QVERIFY(CaCertificateLoader::createCaCertificatesFromBundleFile(missing).isEmpty());
    }

    // Changes Qt's default SSL configuration for the rest of the process: only the
    // next test may follow it.
    void loadedBundleLetsTlsThrough()
    {
        FakeHttpsServer server(m_certificates);
        QVERIFY(server.listen());
        server.addReply("/hello", FakeHttpReply().withBody("hi"));
        QByteArray body;
        QCOMPARE(fetch(server.url("/hello"), &body), QNetworkReply::SslHandshakeFailedError);
        QCOMPARE(server.requests().size(), 0);

        const qsizetype systemCount =
            CaCertificateLoader::createCaCertificatesFromSystemBundles().size();
        QVERIFY(systemCount > 100);
        const qsizetype before = QSslConfiguration::defaultConfiguration().caCertificates().size();

        // The application bundle now holds the test CA and one system root.
        const QByteArray firstSystemRoot = QSslCertificate::fromPath(SystemBundle).first().toPem();
        Resources::instance().caCertificatesBundle = m_certificates.caPem() + firstSystemRoot;
        QTest::ignoreMessage(QtDebugMsg, "2 created from bundle in app resources.");
        QTest::ignoreMessage(QtDebugMsg, "1 duplicated ca-certificates ignored.");
        CaCertificateLoader::loadExtraCaCertificates();
        const qsizetype loaded = QSslConfiguration::defaultConfiguration().caCertificates().size();
        QCOMPARE(loaded, before + systemCount + 1);
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(
            m_certificates.caCertificate()));

        QCOMPARE(fetch(server.url("/hello"), &body), QNetworkReply::NoError);
        QCOMPARE(body, QByteArray("hi"));

        // Again: everything is already there.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QString("%1 duplicated ca-certificates ignored.").arg(systemCount + 2)));
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QString("%1 ca-certificates are currently in the default "
                                                "SSL configuration.")
                                            .arg(loaded)));
        CaCertificateLoader::loadExtraCaCertificates();
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), loaded);
    }

    // After the one above, which leaves the system's roots in the default
    // configuration. The shipped bundle is a copy of the system's: the system
    // file is then not read as certificates again, and no root is missing.
    void systemBundleEqualToTheShippedOneIsReadOnce()
    {
        const qsizetype systemCount =
            CaCertificateLoader::createCaCertificatesFromSystemBundles().size();
        MessageRecorder recorder;
        CaCertificateLoader::loadExtraCaCertificates();
        const QStringList texts = recorder.texts(QtDebugMsg);
        QVERIFY2(texts.filter("created from bundle bundle file").isEmpty(),
                 qPrintable(texts.join('\n')));
        QVERIFY(!texts.filter("created from bundle in app resources").isEmpty());
        const QList<QSslCertificate> loaded =
            QSslConfiguration::defaultConfiguration().caCertificates();
        const QList<QSslCertificate> system =
            CaCertificateLoader::createCaCertificatesFromSystemBundles();
        QCOMPARE(system.size(), systemCount);
        for (const QSslCertificate& certificate : system)
            QVERIFY(loaded.contains(certificate));
    }

private:
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestCertificates m_certificates;
    TestCertificates m_otherCertificates;
    QByteArray m_shippedBundle;
};

QTEST_GUILESS_MAIN(CaCertificateLoaderTest)
#include "tst_ca_certificate_loader.moc"

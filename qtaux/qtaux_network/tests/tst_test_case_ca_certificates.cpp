/*
 * Checks which certificate files named in the test case configuration are accepted as additional
 * authorities. Each test writes a certificates section into the shared configuration object and
 * reads the result back through caCertificatesFromTestCaseConfig. A refused file must yield an
 * empty list and a critical message with the reason.
 */
#include "impl/test_case_ca_certificates.h"
#include "test_case/test_case_config.h"

#include "test_certificates.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

class TestTestCaseCaCertificates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Generated once for all tests, as they only read the files.
        QVERIFY(m_certificates.generate());
        QVERIFY(m_dir.isValid());
    }

    // The configuration is a process-wide instance, so one test's section would otherwise still be
    // there in the next, notably in the one that expects none.
    void cleanup() { TestCaseConfig::instance()->setData(QString()); }

    void theNamedCaIsTrusted()
    {
        TestCaseConfig::instance()->setData("[certificates]\n" + m_certificates.caFilePath());
        const QList<QSslCertificate> certificates =
            qtaux_network_impl::caCertificatesFromTestCaseConfig();
        QCOMPARE(certificates, QList<QSslCertificate>{m_certificates.caCertificate()});
    }

    void withoutTheSectionNothingIsAdded()
    {
        QVERIFY(qtaux_network_impl::caCertificatesFromTestCaseConfig().isEmpty());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        const QString link = m_dir.filePath("link.crt");
        // The link points to the valid authority, so being a link is the only reason to refuse it.
        QFile::link(m_certificates.caFilePath(), link);
        const QString server = m_dir.filePath("server.crt");
        QFile file(server);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A well-formed certificate, but not one of an authority: it passes the file checks and
        // has to fail on its content.
        file.write(m_certificates.serverCertificate().toPem());
        file.close();

        QTest::newRow("relative path") << "ca.crt"
                                       << "not a regular file";
        QTest::newRow("a folder") << m_dir.path() << "not a regular file";
        QTest::newRow("a symbolic link") << link << "not a regular file";
        QTest::newRow("missing") << m_dir.filePath("none.crt") << "not a regular file";
        QTest::newRow("a server certificate") << server << "no certificate authority";
    }

    void refusedFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        TestCaseConfig::instance()->setData("[certificates]\n" + path);
        // Registered before the call that logs it; the test fails if no message contains the
        // reason.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(reason));
        QVERIFY(qtaux_network_impl::caCertificatesFromTestCaseConfig().isEmpty());
    }

private:
    TestCertificates m_certificates;
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestTestCaseCaCertificates)
#include "tst_test_case_ca_certificates.moc"

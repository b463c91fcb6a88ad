#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

class TestQuillmereSim : public QObject
{
    Q_OBJECT

private slots:
    void servesUntilItsInputCloses()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("service"));
        QProcess sim;
        sim.start(QDir(QCoreApplication::applicationDirPath()).filePath("quillmere-sim"),
                  {"--account", "acme", "--folder", folder});
        QVERIFY(sim.waitForStarted(3000));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += sim.readAllStandardOutput()).contains("ready\n"),
                                 20000);

        const QRegularExpressionMatch proxy =
            QRegularExpression("dispatcher proxy: 127\\.0\\.0\\.1:(\\d+)\\n")
                .match(QString::fromUtf8(output));
        QVERIFY(proxy.hasMatch());
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), proxy.captured(1).toUShort());
        QVERIFY(socket.waitForConnected(2000));
        socket.close();
        QVERIFY(output.contains("[dispatchers]\ndispatcher-1.demo.quillmere.example\n"));
        const QString caFile = QDir(folder).filePath("ca.crt");
        QVERIFY(output.contains(QByteArray("[certificates]\n" + caFile.toUtf8() + "\n")));

        // The folder is private; the CA may vouch for this machine alone.
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        QCOMPARE(QFileInfo(QDir(folder).filePath("server.key")).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther),
                 0);
        const auto ca = QSslCertificate::fromPath(caFile);
        QCOMPARE(ca.size(), 1);
        bool constrained = false;
        for (const QSslCertificateExtension& extension : ca[0].extensions())
            constrained |= extension.oid() == QLatin1String("2.5.29.30") && extension.isCritical();
        QVERIFY(constrained);

        sim.closeWriteChannel();
        QVERIFY(sim.waitForFinished(3000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
    }

    void refusesALoadThatDoesNotFitInMemory()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        sim.start(QDir(QCoreApplication::applicationDirPath()).filePath("quillmere-sim"),
                  {"--load", "--rooms", "100000", "--history", "1000", "--folder",
                   dir.filePath(QStringLiteral("service"))});
        QVERIFY(sim.waitForFinished(20000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains("at most"));
    }
};

QTEST_GUILESS_MAIN(TestQuillmereSim)
#include "tst_quillmere_sim.moc"

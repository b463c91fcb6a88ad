/*
 * Checks that a crash report handed to CoreCrashReporter is logged as one critical message of the
 * category "crash" with its text unchanged, and that it ends up in a crash report file. The first
 * test reads the message back from a recorder, the second reads the file through the paths the
 * logger gives.
 */
#include "application_logger.h"
#include "core_crash_reporter.h"
#include "message_recorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class CoreCrashReporterTest : public QObject
{
    Q_OBJECT

private slots:
    void reportArrivesUnchanged_data()
    {
        QTest::addColumn<QString>("report");
        // Holds real line feeds, a tab, quotes and a backslash followed by n, so both added and
        // undone escaping would show.
        QTest::newRow("line feeds and quotes")
            << "Exception \"access violation\"\nThread: \"main\"\n\t#0 Bar::send\\n \n";
        QTest::newRow("trailing blank") << "ends with a blank ";
        // Even an empty report must give exactly one message.
        QTest::newRow("empty") << "";
    }
    void reportArrivesUnchanged()
    {
        QFETCH(QString, report);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        CoreCrashReporter::onCrashReport(report);
        QCOMPARE(recorder.count(), 1);
        const RecordedMessage& message = recorder.messages().constFirst();
        QCOMPARE(message.type, QtCriticalMsg);
        QCOMPARE(message.category, QStringLiteral("crash"));
        QVERIFY(message.function.contains("CoreCrashReporter::onCrashReport"));
        QCOMPARE(message.text, report);
    }

    void reportBecomesACrashReportFile()
    {
        // This name is looked for in the header of the file below.
        QCoreApplication::setApplicationName("crash-reporter-test");
        ApplicationLogger* logger = ApplicationLogger::instance();
        logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity::Fatal, 0, 0, false,
                                                  QString(), QString()));
        const QString report = "Crash \"here\"\r\nand there";
        CoreCrashReporter::onCrashReport(report);
        const QList<QFileInfo> reports = logger->crashReportFilePaths();
        QCOMPARE(reports.size(), 1);
        QFile file(reports[0].absoluteFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.startsWith("Please, send this crash report to application manufacturer."));
        QVERIFY(content.contains("\r\nApplication: crash-reporter-test\r\n"));
        // A blank line parts the header from the report. The report's own CR LF must come through
        // as it is, not doubled.
        QVERIFY(content.endsWith(QByteArray(QByteArray("\r\n\r\n") + report.toUtf8())));
    }
};

QTEST_GUILESS_MAIN(CoreCrashReporterTest)
#include "tst_core_crash_reporter.moc"

#include "application_logger.h"
#include "core_crash_reporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

struct Message
{
    QtMsgType type;
    QString category;
    QString function;
    QString text;
};
QList<Message> s_messages;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    s_messages.append(
        {type, QString::fromUtf8(context.category), QString::fromUtf8(context.function), text});
}

} // namespace

class CoreCrashReporterTest : public QObject
{
    Q_OBJECT

private slots:
    void reportArrivesUnchanged_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("line feeds and quotes")
            << "Exception \"access violation\"\nThread: \"main\"\n\t#0 Bar::send\\n \n";
        QTest::newRow("trailing blank") << "ends with a blank ";
        QTest::newRow("empty") << "";
    }
    void reportArrivesUnchanged()
    {
        QFETCH(QString, report);
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&recordMessage);
        CoreCrashReporter::onCrashReport(report);
        qInstallMessageHandler(previous);
        QCOMPARE(s_messages.size(), 1);
        QCOMPARE(s_messages[0].type, QtCriticalMsg);
        QCOMPARE(s_messages[0].category, QStringLiteral("crash"));
        QVERIFY(s_messages[0].function.contains("CoreCrashReporter::onCrashReport"));
        QCOMPARE(s_messages[0].text, report);
    }

    void reportBecomesACrashReportFile()
    {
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
        QVERIFY(content.endsWith(QByteArray(QByteArray("\r\n\r\n") + report.toUtf8())));
    }
};

QTEST_GUILESS_MAIN(CoreCrashReporterTest)
#include "tst_core_crash_reporter.moc"

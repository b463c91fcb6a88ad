#include "application_logger.h"
#include "child_test_run.h"
#include "log_event.h"
#include "log_viewer_widget.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

LogEvent record(const QString& text, LogSeverity severity = LogSeverity::Info)
{
    return LogEvent(severity, QStringLiteral("default"), QStringLiteral("viewer.cpp"),
                    QStringLiteral("void Viewer::test()"), 7, 2, text,
                    QDateTime::currentMSecsSinceEpoch());
}

void log(const QString& text)
{
    emit ApplicationLogger::instance()->logEvent(record(text));
}

} // namespace

class LogViewerWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void stopAndStartSwapTheActions()
    {
        LogViewerWidget viewer;
        QVERIFY(!viewer.startAction()->isEnabled());
        QVERIFY(viewer.stopAction()->isEnabled());
        viewer.stopAction()->trigger();
        QVERIFY(viewer.startAction()->isEnabled());
        QVERIFY(!viewer.stopAction()->isEnabled());
        viewer.startAction()->trigger();
        QVERIFY(!viewer.startAction()->isEnabled());
    }

    void recordsLoggedWhileStoppedNeverAppear()
    {
        LogViewerWidget viewer;
        log(QStringLiteral("first"));
        viewer.stop();
        log(QStringLiteral("while stopped"));
        viewer.start();
        viewer.start(); // never connected twice
        log(QStringLiteral("after start"));
        const QString text = viewer.browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("first")));
        QVERIFY(!text.contains(QStringLiteral("while stopped")));
        QCOMPARE(text.count(QStringLiteral("after start")), 1);
    }

    void clearEmptiesAndKeepsRunning()
    {
        LogViewerWidget viewer;
        log(QStringLiteral("old"));
        viewer.clearAction()->trigger();
        QVERIFY(viewer.browser()->toPlainText().isEmpty());
        log(QStringLiteral("new"));
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("new")));
    }

    void viewFollowsOnlyFromTheBottom()
    {
        LogViewerWidget viewer;
        viewer.resize(400, 200);
        viewer.show();
        for (int i = 0; i < 100; ++i)
            log(QStringLiteral("line %1").arg(i));
        QScrollBar* bar = viewer.browser()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        log(QStringLiteral("one more"));
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(10);
        const int maximum = bar->maximum();
        log(QStringLiteral("and another"));
        QVERIFY(bar->maximum() > maximum);
        QCOMPARE(bar->value(), 10);
    }

    void oldestRecordsLeaveBeyondTheLimit()
    {
        LogViewerWidget viewer;
        const int limit = LogViewerWidget::maximumRecordCount;
        QCOMPARE(limit, 20000);
        for (int i = 0; i <= limit; ++i)
            log(QString::number(i));
        QTextDocument* document = viewer.browser()->document();
        QCOMPARE(document->blockCount(), limit);
        QVERIFY(document->firstBlock().text().endsWith(QStringLiteral(" - 1")));
        QVERIFY(document->lastBlock().text().endsWith(QStringLiteral(" - 20000")));
    }

    void sizeHintFollowsTheDpi_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<int>("side");
        QTest::newRow("192") << QStringLiteral("192") << 960;
        QTest::newRow("480, factor stops at 3") << QStringLiteral("480") << 1440;
        QTest::newRow("72, factor at least 1") << QStringLiteral("72") << 480;
    }

    void sizeHintFollowsTheDpi()
    {
        if (isChildTestRun()) {
            LogViewerWidget viewer;
            const int side = qEnvironmentVariableIntValue("QM_EXPECTED_SIDE");
            QCOMPARE(viewer.sizeHint(), QSize(side, side));
            return;
        }
        QFETCH(QString, dpi);
        QFETCH(int, side);
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("sizeHintFollowsTheDpi"),
            {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
             {QStringLiteral("QT_FONT_DPI"), dpi},
             {QStringLiteral("QM_EXPECTED_SIDE"), QString::number(side)}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }
};

QTEST_MAIN(LogViewerWidgetTest)
#include "tst_log_viewer_widget.moc"

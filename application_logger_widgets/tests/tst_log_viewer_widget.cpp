/*
 * Tests the log viewer by sending events through the logger's own signal, the one the viewer
 * listens to. The helpers build an event, send it, and compute the contrast of two colours. The
 * cases cover running and stopping, following the bottom, the record limit and readability on the
 * page. The size hint depends on a dpi fixed at program start, so that test runs itself again in a
 * child process for each value.
 */
#include "application_logger.h"
#include "child_test_run.h"
#include "log_event.h"
#include "log_viewer_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <cmath>

namespace {

LogEvent record(const QString& text, LogSeverity severity = LogSeverity::Info)
{
    return LogEvent(severity, QStringLiteral("default"), QStringLiteral("viewer.cpp"),
                    QStringLiteral("void Viewer::test()"), 7, 2, text,
                    QDateTime::currentMSecsSinceEpoch());
}

// The contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance as WCAG defines it: the sRGB channels are made linear, then weighted,
    // with green counting most. White is 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter one goes on top, so the order of the arguments does not matter; white and black
    // give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
        // No connection exists at this point, so this record is lost to the view and start() does
        // not bring it back.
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
        // Without an overflow both values would be 0 and the comparison below would prove nothing.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        log(QStringLiteral("one more"));
        QCOMPARE(bar->value(), bar->maximum());

        // Away from the bottom the next record must lengthen the page, seen in the larger maximum,
        // and leave the position at 10.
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
        // Runs to limit inclusive, so 20001 records go in, 0 to 20000, and record 0 has to leave.
        for (int i = 0; i <= limit; ++i)
            log(QString::number(i));
        QTextDocument* document = viewer.browser()->document();
        QCOMPARE(document->blockCount(), limit);
        // The dash and blanks in front keep 1 from matching 11 or 21.
        QVERIFY(document->firstBlock().text().endsWith(QStringLiteral(" - 1")));
        QVERIFY(document->lastBlock().text().endsWith(QStringLiteral(" - 20000")));
    }

    // The fixed colours of the records (time, Info, Debug, the network error
    // prefix, the preformatted block) and the plain text stay readable on
    // the page in light and in dark.
    void recordColoursStayReadableInDark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void recordColoursStayReadableInDark()
    {
        QFETCH(bool, dark);
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x0a73ff));
        else
            palette.setLightPalette(QColor(0x0a73ff));
        QWidget panel;
        new MPaletteWatcher(&palette, &panel);
        auto* viewer = new LogViewerWidget(&panel);
        // Read from the browser itself, since the viewer sets its own page colours instead of
        // taking the panel's.
        const QPalette page = viewer->browser()->palette();
        const QColor base = page.color(QPalette::Base);
        const QList<QColor> colours{page.color(QPalette::Text),
                                    QColor(0x204080),
                                    QColor(Qt::blue),
                                    QColor(0x008000),
                                    QColor(Qt::red),
                                    QColor(0x800060),
                                    QColor(0x700000)};
        // On white, 3.0 allows a luminance of up to 0.30: pure red has 0.2126 and reaches 1.05 /
        // 0.2626, about 4.0.
        for (const QColor& colour : colours)
            QVERIFY2(contrast(colour, base) >= 3.0, qPrintable(colour.name()));
    }

    void sizeHintFollowsTheDpi_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<int>("side");
        // 192 / 96 is 2, in range; 480 / 96 is 5, cut to 3; 72 / 96 is 0.75, raised to 1. Each
        // factor times 480 is the side.
        QTest::newRow("192") << QStringLiteral("192") << 960;
        QTest::newRow("480, factor stops at 3") << QStringLiteral("480") << 1440;
        QTest::newRow("72, factor at least 1") << QStringLiteral("72") << 480;
    }

    void sizeHintFollowsTheDpi()
    {
        if (isChildTestRun()) {
            LogViewerWidget viewer;
            // The side comes from the environment, as the parent started this process for one dpi.
            const int side = qEnvironmentVariableIntValue("QM_EXPECTED_SIDE");
            QCOMPARE(viewer.sizeHint(), QSize(side, side));
            return;
        }
        QFETCH(QString, dpi);
        QFETCH(int, side);
        // High-dpi scaling is off so that the forced font dpi arrives in logicalDpiX() unchanged.
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("sizeHintFollowsTheDpi"),
            {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
             {QStringLiteral("QT_FONT_DPI"), dpi},
             {QStringLiteral("QM_EXPECTED_SIDE"), QString::number(side)}});
        // A failure in the child shows up as its exit code, with its output as the message.
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }
};

QTEST_MAIN(LogViewerWidgetTest)
#include "tst_log_viewer_widget.moc"

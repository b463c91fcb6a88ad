/*
 * Checks how a screen's DPI and pixel ratio are cut to whole numbers, and how the resulting scale
 * gets from the GUI thread to other threads. The GUI thread may read the screen; another thread
 * gets the default DpiInfo unless a scale was handed over for it to take. main() fixes the
 * screen's ratio at 2 before the application starts, and the tests that expect 2.0 depend on that.
 */
#include "generous_wait.h"
#include "graphics/dpi_info.h"
#include "graphics/icon_table_scale.h"

#include <QGuiApplication>
#include <QTest>
#include <QThread>

#include <memory>

class IconTableScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void screenValuesAreTruncated_data()
    {
        QTest::addColumn<double>("dpiX");
        QTest::addColumn<double>("dpiY");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("expectedDpiX");
        QTest::addColumn<int>("expectedDpiY");
        QTest::addColumn<double>("expectedRatio");
        QTest::newRow("plain") << 96.0 << 96.0 << 1.0 << 96 << 96 << 1.0;
        QTest::newRow("ratio 1.5 counts as 1") << 96.0 << 96.0 << 1.5 << 96 << 96 << 1.0;
        QTest::newRow("ratio 2") << 96.0 << 96.0 << 2.0 << 96 << 96 << 2.0;
        QTest::newRow("ratio 2.75 counts as 2") << 96.0 << 96.0 << 2.75 << 96 << 96 << 2.0;
        QTest::newRow("fractional DPI") << 120.9 << 143.5 << 1.0 << 120 << 143 << 1.0;
    }
    void screenValuesAreTruncated()
    {
        QFETCH(double, dpiX);
        QFETCH(double, dpiY);
        QFETCH(double, ratio);
        const DpiInfo scale = IconTableScale::fromScreenValues(dpiX, dpiY, ratio);
        QTEST(scale.logicalDpiX(), "expectedDpiX");
        QTEST(scale.logicalDpiY(), "expectedDpiY");
        QTEST(scale.devicePixelRatio(), "expectedRatio");
    }

    // The offscreen test screen runs at the scale factor set in main().
    void guiThreadReadsTheScreen()
    {
        QCOMPARE(IconTableScale::ofPrimaryScreen().devicePixelRatio(), 2.0);
    }

    void otherThreadsNeverAskTheScreen()
    {
        // Starts from values unlike the default, so the check fails if the thread never assigns a
        // result.
        DpiInfo fromPool(1, 1, 7.0);
        std::unique_ptr<QThread> thread(
            QThread::create([&] { fromPool = IconTableScale::ofPrimaryScreen(); }));
        thread->start();
        // The result may be read only after the thread has ended, as the lambda writes straight
        // into the local variable.
        QVERIFY(thread->wait(generousWaitMs));
        QVERIFY(!(fromPool != DpiInfo()));
    }

    void handedScaleReachesAnotherThread()
    {
        IconTableScale scale;
        // Without an argument the screen's own scale is handed over, which is why 2.0 is expected
        // below and not the 3.0 offered afterwards.
        scale.handOver();
        scale.handOver(DpiInfo(96, 96, 3.0)); // a later hand-over changes nothing
        DpiInfo taken;
        std::unique_ptr<QThread> thread(QThread::create([&] { taken = scale.take(); }));
        thread->start();
        QVERIFY(thread->wait(generousWaitMs));
        QCOMPARE(taken.devicePixelRatio(), 2.0);
    }

    void withoutHandOverAnotherThreadTakesTheDefault()
    {
        IconTableScale scale;
        DpiInfo taken(1, 1, 7.0);
        std::unique_ptr<QThread> thread(QThread::create([&] { taken = scale.take(); }));
        thread->start();
        QVERIFY(thread->wait(generousWaitMs));
        QVERIFY(!(taken != DpiInfo()));
    }
};

int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is being built, so setting it later
    // would leave the ratio unchanged.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    IconTableScaleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_icon_table_scale.moc"

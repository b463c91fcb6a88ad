/*
 * Feeds an AcknowledgementMeter with invented send and acknowledgement times and checks the
 * figures it hands back. Times are plain millisecond arguments, so no clock or waiting is
 * involved. A window's counts and delays start afresh with each takeWindow, while frames still
 * unacknowledged carry over to the next one.
 */
#include "acknowledgement_meter.h"

#include <QTest>

using namespace chat_service_sim;

class TestAcknowledgementMeter : public QObject
{
    Q_OBJECT

private slots:
    void countsAndDelaysPerWindow()
    {
        AcknowledgementMeter meter;
        // 100 frames sent at 0; frame i acknowledged after i ms.
        for (int i = 1; i <= 100; ++i)
            meter.onSent(i, 0);
        for (int i = 1; i <= 90; ++i)
            meter.onAcknowledged(i, i);
        const auto window = meter.takeWindow();
        QCOMPARE(window.sent, 100);
        QCOMPARE(window.acknowledged, 90);
        QCOMPARE(window.waiting, 10);
        // The 90 delays are 1 to 90 ms. With an even count the upper of the two middle values is
        // expected, 46 and not 45 or 45.5.
        QCOMPARE(window.medianMillis, 46);
        QCOMPARE(window.p99Millis, 90);
        QCOMPARE(window.maxMillis, 90);

        // The next window starts empty but still waits for the ten.
        meter.onAcknowledged(95, 1000);
        const auto next = meter.takeWindow();
        QCOMPARE(next.sent, 0);
        QCOMPARE(next.acknowledged, 1);
        QCOMPARE(next.waiting, 9);
        QCOMPARE(next.maxMillis, 1000);
    }

    void resendsAndStrayAcknowledgementsDoNotCount()
    {
        AcknowledgementMeter meter;
        meter.onSent(7, 100);
        meter.onSent(7, 10100);         // the server's re-send keeps the first time
        meter.onAcknowledged(8, 10200); // never sent
        meter.onAcknowledged(7, 10200);
        meter.onAcknowledged(7, 10300); // repeated
        const auto window = meter.takeWindow();
        QCOMPARE(window.sent, 1);
        QCOMPARE(window.acknowledged, 1);
        QCOMPARE(window.waiting, 0);
        // The delay runs from the first send: 10200 - 100 = 10100. Counting from the re-send would
        // give 100 and hide the slow acknowledgement.
        QCOMPARE(window.maxMillis, 10100);
    }

    void describesRatesPerSecond()
    {
        AcknowledgementMeter::Window window;
        window.sent = 500;
        window.acknowledged = 250;
        window.waiting = 3;
        window.medianMillis = 4;
        window.p99Millis = 20;
        window.maxMillis = 31;
        // The counts are scaled by the window's length: 500 frames in 500 ms are 1000/s. The
        // waiting frames and delays are printed unscaled.
        QCOMPARE(AcknowledgementMeter::describe(window, 500),
                 QStringLiteral("sent 1000/s, acknowledged 500/s, waiting 3, delay median 4 ms, "
                                "99% 20 ms, max 31 ms"));
    }
};

QTEST_GUILESS_MAIN(TestAcknowledgementMeter)

#include "tst_acknowledgement_meter.moc"

/*
 * Checks when a Timeout expires, using a clock moved by hand and a fixed random number so that
 * deadlines are exact to the millisecond. init() puts both in place before each test and cleanup()
 * removes them afterwards. A test sets s_random first, then builds or restarts a Timeout, which
 * draws its offset at that moment, and then advances the clock to just before and onto the
 * deadline. The last test removes the manual clock to run against real time.
 */
#include "generous_wait.h"
#include "manual_clock.h"
#include "time/timeout.h"

#include <QTest>

#include <optional>

namespace {

// Returned by each fakeRandom() call until a test changes it.
quint64 s_random = 0;
// Lets tests prove that an offset was drawn, or that none was.
int s_randomCalls = 0;

quint64 fakeRandom()
{
    ++s_randomCalls;
    return s_random;
}

} // namespace

class TimeoutTest : public QObject
{
    Q_OBJECT

    std::optional<ManualClock> m_clock;

private slots:
    void init()
    {
        // Must exist before a test creates its Timeout, so that the start time comes from this
        // clock.
        m_clock.emplace();
        s_random = 0;
        s_randomCalls = 0;
        Timeout::setRandomForTesting(&fakeRandom);
    }
    void cleanup()
    {
        m_clock.reset();
        Timeout::setRandomForTesting(nullptr);
    }

    void zeroIsExpiredAtOnce()
    {
        Timeout timeout(0);
        QVERIFY(timeout.isExpired());
    }

    // The deadline itself counts as expired: 999 ms is too early, 1000 ms is enough.
    void expiresWhenTheLengthHasPassed()
    {
        Timeout timeout(1000);
        QVERIFY(!timeout.isExpired());
        m_clock->advance(999);
        QVERIFY(!timeout.isExpired());
        m_clock->advance(1);
        QVERIFY(timeout.isExpired());
    }

    void restartMeasuresFromNow()
    {
        Timeout timeout(1000);
        m_clock->advance(5000);
        QVERIFY(timeout.isExpired());
        timeout.restart();
        QVERIFY(!timeout.isExpired());
        m_clock->advance(1000);
        QVERIFY(timeout.isExpired());
    }

    void dispersionSpreadsTheDeadline_data()
    {
        QTest::addColumn<qint64>("random");
        QTest::addColumn<float>("dispersion");
        QTest::addColumn<qint64>("expiresAfter");
        // The offset is (random % 1000) * dispersion, truncated toward zero.
        QTest::newRow("positive draw") << qint64(1999) << 0.5f << qint64(1499);
        // The draw has to be taken as signed: -1999 % 1000 is -999, half of it is cut to -499, and
        // 1000 - 499 gives 501. An unsigned remainder would be 617 and would lengthen the timeout.
        QTest::newRow("negative draw") << qint64(-1999) << 0.5f << qint64(501);
        QTest::newRow("full dispersion") << qint64(2'000'000'750) << 1.0f << qint64(1750);
        QTest::newRow("multiple of the length") << qint64(7000) << 1.0f << qint64(1000);
        QTest::newRow("no dispersion") << qint64(1999) << 0.0f << qint64(1000);
    }
    void dispersionSpreadsTheDeadline()
    {
        QFETCH(qint64, random);
        QFETCH(float, dispersion);
        QFETCH(qint64, expiresAfter);
        s_random = quint64(random);
        Timeout timeout(1000, dispersion);
        m_clock->advance(expiresAfter - 1);
        QVERIFY(!timeout.isExpired());
        m_clock->advance(1);
        QVERIFY(timeout.isExpired());
    }

    // The first draw gives an offset of 900 and the second one of 100. Expiry at 1100 instead of
    // 1900 shows that restart() does not keep the old offset.
    void restartDrawsANewOffset()
    {
        s_random = 1900;
        Timeout timeout(1000, 1.0f);
        QCOMPARE(s_randomCalls, 1);
        s_random = 100;
        timeout.restart();
        QCOMPARE(s_randomCalls, 2);
        m_clock->advance(1099);
        QVERIFY(!timeout.isExpired());
        m_clock->advance(1);
        QVERIFY(timeout.isExpired());
    }

    // The offset is a remainder by the length, which is undefined for zero, so no number may be
    // drawn.
    void zeroLengthDrawsNoOffset()
    {
        s_random = 12345;
        Timeout timeout(0, 0.5f);
        QCOMPARE(s_randomCalls, 0);
        QVERIFY(timeout.isExpired());
    }

    void invalidArgumentsAreReplacedByZero()
    {
        s_random = 999;
        // The expected message has to be announced before the call that logs it. A message that
        // never arrives fails the test.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Invalid dispersion= 1.5 ; 0 value will be used instead.");
        // With dispersion taken as 0 nothing is drawn, and the deadline is exactly 5000.
        Timeout timeout(5000, 1.5f);
        QCOMPARE(s_randomCalls, 0);
        m_clock->advance(4999);
        QVERIFY(!timeout.isExpired());
        m_clock->advance(1);
        QVERIFY(timeout.isExpired());

        QTest::ignoreMessage(QtCriticalMsg,
                             "Invalid timeoutMillis= -5 ; 0 value will be used instead.");
        timeout.setTimeoutMillis(-5, 0.5f);
        QVERIFY(timeout.isExpired());
    }

    // 3,000,000 s are 3,000,000,000 ms, above the int maximum of 2,147,483,647, so the
    // multiplication has to be done in 64 bits.
    void secondsBeyondThe32BitProductDoNotOverflow()
    {
        Timeout timeout;
        timeout.setTimeoutSeconds(3'000'000, 0);
        m_clock->advance(2'999'999'999);
        QVERIFY(!timeout.isExpired());
        m_clock->advance(1);
        QVERIFY(timeout.isExpired());
    }

    void expireAfterMillis_data()
    {
        QTest::addColumn<qint64>("millis");
        QTest::addColumn<float>("dispersion");
        QTest::newRow("zero") << qint64(0) << 0.0f;
        QTest::newRow("one") << qint64(1) << 0.0f;
        QTest::newRow("later") << qint64(300) << 0.0f;
        QTest::newRow("later, with an offset") << qint64(300) << 1.0f;
    }
    // Moves the deadline of a running timeout. For 300 it is still open at 298 and expired at 299,
    // while 0 and 1 expire at once. The offset of 4321 drawn in the last row has no influence.
    void expireAfterMillis()
    {
        QFETCH(qint64, millis);
        QFETCH(float, dispersion);
        s_random = 4321;
        Timeout timeout(10'000, dispersion);
        timeout.expireAfterMillis(millis);
        if (millis > 1) {
            m_clock->advance(millis - 2);
            QVERIFY(!timeout.isExpired());
            m_clock->advance(1);
        }
        QVERIFY(timeout.isExpired());
    }

    // The clock stands one below the largest qint64 here, so a deadline calculation that wrapped
    // to a negative number would report expiry.
    void hugeLengthNeverExpires()
    {
        Timeout timeout(std::numeric_limits<qint64>::max());
        m_clock->setMonotonic(std::numeric_limits<qint64>::max() - 1);
        QVERIFY(!timeout.isExpired());
    }

    void realClockRuns()
    {
        // Takes away the manual clock and the fake random source early. Qt Test calls cleanup()
        // once more after the test, which finds the clock already reset.
        cleanup();
        Timeout shortTimeout(20);
        Timeout longTimeout(60'000);
        QVERIFY(!longTimeout.isExpired());
        QTRY_VERIFY_WITH_TIMEOUT(shortTimeout.isExpired(), generousWaitMs);
        QVERIFY(!longTimeout.isExpired());
    }
};

QTEST_GUILESS_MAIN(TimeoutTest)
#include "tst_timeout.moc"

/*
 * Checks that a duration in milliseconds is written out by a pattern of d, h, m, s and z tokens. A
 * repeated letter pads with zeros, and characters that are not tokens are copied. Days take as
 * many digits as they need, while hours start again after each full day.
 */
#include "time/duration_formatter.h"

#include <QTest>

namespace {

// Milliseconds, in 64 bits: 30 days are 2592000000, more than a 32-bit int can hold.
constexpr qint64 second = 1000;
constexpr qint64 minute = 60 * second;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

} // namespace

class DurationFormatterTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // 90061001 ms, which puts a 1 into each field.
        const qint64 oneOfEach = day + hour + minute + second + 1;
        QTest::newRow("every field") << oneOfEach << "dd hh:mm:ss.zzz"
                                     << "01 01:01:01.001";
        QTest::newRow("short tokens") << oneOfEach << "d h m s z"
                                      << "1 1 1 1 1";
        QTest::newRow("zero") << qint64(0) << "h:mm"
                              << "0:00";
        QTest::newRow("days beyond the padding, d") << 100 * day << "d"
                                                    << "100";
        QTest::newRow("days beyond the padding, dd") << 100 * day << "dd"
                                                     << "100";
        QTest::newRow("four-digit days") << 5 * day << "dddd/ddd"
                                         << "0005/005";
        // With no d in the pattern the full day is dropped: 25 hours leave 1.
        QTest::newRow("hours of the day only") << 25 * hour << "hh:mm:ss"
                                               << "01:00:00";
        QTest::newRow("other characters stay") << 3 * minute + 7 * second << "[m' ss\"]"
                                               << "[3' 07\"]";
        // Both h become 2 and the s becomes 0 seconds, so of the word "hours" just "our" is
        // copied.
        QTest::newRow("letters are tokens anywhere") << 2 * hour << "h hours"
                                                     << "2 2our0";
        QTest::newRow("beyond 24.8 days") << 30 * day + 23 * hour + 59 * minute << "d hh:mm"
                                          << "30 23:59";
    }
    void format()
    {
        QFETCH(qint64, duration);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(DurationFormatter::format(duration, pattern), text);
    }
};

QTEST_GUILESS_MAIN(DurationFormatterTest)
#include "tst_duration_formatter.moc"

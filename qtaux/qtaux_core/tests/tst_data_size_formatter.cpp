/*
 * Checks how byte counts become short texts. Units are multiples of 1024, but a value moves to the
 * next unit from 1000 on, and decimals are cut off, not rounded. A negative size is logged and
 * shown as zero bytes.
 */
#include "misc/data_size_formatter.h"

#include <QTest>

class DataSizeFormatterTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("bytes") << qint64(999) << "999 B";
        // 1000 / 1024 = 0.976, cut to 0.97.
        QTest::newRow("1000 shows as the next unit") << qint64(1000) << "0.97 KB";
        QTest::newRow("1023 truncated") << qint64(1023) << "0.99 KB";
        QTest::newRow("one KB") << qint64(1024) << "1.00 KB";
        QTest::newRow("one and a half KB") << qint64(1536) << "1.50 KB";
        QTest::newRow("fraction under ten") << qint64(1024 + 50) << "1.04 KB";
        QTest::newRow("two digits, one decimal") << qint64(10752) << "10.5 KB";
        QTest::newRow("three digits, no decimals") << qint64(102400) << "100 KB";
        // 1023.99 KB is past 999, so it shows as 0.999 MB, cut to 0.99.
        QTest::newRow("just under one MB") << qint64(1048575) << "0.99 MB";
        QTest::newRow("one MB") << qint64(1048576) << "1.00 MB";
        QTest::newRow("only the next lower group counts")
            << qint64(1024) * 1024 * 1024 + 1023 << "1.00 GB";
        // 2^63 - 1 is one byte short of 8 EB.
        QTest::newRow("exabytes") << std::numeric_limits<qint64>::max() << "7.99 EB";
    }
    void format()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(DataSizeFormatter::format(size), text);
    }

    void negativeIsLoggedAndZero()
    {
        // Has to come before the call; the test also fails if the message does not appear.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid dataSize: -1");
        QCOMPARE(DataSizeFormatter::format(-1), QStringLiteral("0 B"));
    }
};

QTEST_GUILESS_MAIN(DataSizeFormatterTest)
#include "tst_data_size_formatter.moc"

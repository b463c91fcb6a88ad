/*
 * Checks the severity and configuration value types on their own: how numbers become severities,
 * how the size and count limits are clamped, and how a configuration survives the trip through its
 * hexadecimal text. Slots ending in _data fill tables that Qt Test feeds row by row to the slot of
 * the same name. The tests share no state. Several of them overwrite characters at fixed
 * positions, so they depend on the byte layout that the fallback record pins down.
 */
#include "application_logger_config.h"

#include "value_printers.h"

#include <QTest>

// The value types alone, without the process-wide logger, so that their
// messages reach the test's own message handler.
class ApplicationLoggerConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void severityFromInt_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("name");
        QTest::newRow("fatal") << 0 << int(LogSeverity::Fatal) << "Fatal";
        QTest::newRow("critical") << 1 << int(LogSeverity::Critical) << "Critical";
        QTest::newRow("warning") << 2 << int(LogSeverity::Warning) << "Warning";
        QTest::newRow("info") << 3 << int(LogSeverity::Info) << "Info";
        QTest::newRow("debug") << 4 << int(LogSeverity::Debug) << "Debug";
        QTest::newRow("above the range") << 5 << int(LogSeverity::Debug) << "Debug";
        QTest::newRow("negative") << -1 << int(LogSeverity::Debug) << "Debug";
    }
    void severityFromInt()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        QFETCH(QString, name);
        // The message must be announced before the call that logs it. Qt Test fails the test if an
        // announced message doesn't arrive, so this also proves that a value such as 5 is reported
        // and not just replaced by Debug.
        if (value < 0 || value > 4)
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable("Unexpected value: " + QString::number(value)));
        const LogSeverity severity = LogSeverity::fromInt(value);
        QCOMPARE(severity.intValue(), expected);
        QCOMPARE(severity.name(), name);
    }

    void severityValuesRunFromMostSevere()
    {
        const QList<LogSeverity> values = LogSeverity::values();
        QCOMPARE(values.size(), 5);
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(values[i].intValue(), i);
    }

    void recordsOfEachKind()
    {
        // The size limit of 0 marks a record that didn't pass through the full constructor, which
        // would have raised it to 1048576.
        const ApplicationLoggerConfig null;
        QVERIFY(null.m_isNull);
        QCOMPARE(null.m_severity, LogSeverity(LogSeverity::Critical));
        QCOMPARE(null.m_maxLogFileSize, 0);

        const ApplicationLoggerConfig defaults = ApplicationLoggerConfig::defaultConfig();
        QVERIFY(!defaults.m_isNull);
        QVERIFY(defaults.m_writeToSystemConsole && defaults.m_writeToLogFile);
        QCOMPARE(defaults.m_severity, LogSeverity(LogSeverity::Debug));
        QCOMPARE(defaults.m_maxLogFileSize, 1048576);
        QCOMPARE(defaults.m_maxLogFilesCount, 10);
        QVERIFY(!defaults.m_isFilterEnabled);

        // Equality ignores the null flag only.
        ApplicationLoggerConfig copy = defaults;
        copy.m_isNull = true;
        QVERIFY(copy == defaults);
        copy.m_filter = "x";
        QVERIFY(copy != defaults);
    }

    void valueConstructorClamps_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("expectedSize");
        QTest::addColumn<int>("expectedCount");
        QTest::newRow("within") << qint64(5000000) << 20 << qint64(5000000) << 20;
        QTest::newRow("below") << qint64(0) << 0 << qint64(1048576) << 1;
        QTest::newRow("negative") << qint64(-5) << -5 << qint64(1048576) << 1;
        // The shift is done on a qint64 because 1 << 40 doesn't fit an int, and in parentheses
        // because << would otherwise feed the next column.
        QTest::newRow("above") << (qint64(1) << 40) << 5000 << qint64(1073741824) << 1024;
        QTest::newRow("limits") << qint64(1073741824) << 1024 << qint64(1073741824) << 1024;
    }
    void valueConstructorClamps()
    {
        QFETCH(qint64, size);
        QFETCH(int, count);
        const ApplicationLoggerConfig config(false, false, LogSeverity::Info, size, count, false,
                                             QString(), QString());
        QFETCH(qint64, expectedSize);
        QFETCH(int, expectedCount);
        QCOMPARE(config.m_maxLogFileSize, expectedSize);
        QCOMPARE(config.m_maxLogFilesCount, expectedCount);
    }

    void hexFormOfTheFallbackRecord()
    {
        const ApplicationLoggerConfig fallback(false, false, LogSeverity::Debug, 1048576, 10, false,
                                               QString(), QString());
        // In bytes: format version 01, two flags, severity 04, the size in eight bytes, the count
        // in four, one more flag and the filter length in four. Numbers have their lowest byte
        // first: 1048576 is 0x100000, hence 0000100000000000, and 10 becomes 0a000000. That makes
        // 21 bytes, or 42 characters, before the filter text.
        const QString hex = "010000040000100000000000"
                            "0a000000"
                            "00"
                            "00000000";
        QCOMPARE(fallback.toHexEncoded(), hex);
        const ApplicationLoggerConfig read = ApplicationLoggerConfig::fromHexEncoded(hex);
        QVERIFY(!read.m_isNull);
        QVERIFY(read == fallback);
    }

    void hexFormRoundTrips()
    {
        // The Cyrillic letters make the filter's character count and UTF-8 length differ: 29
        // characters take 35 bytes, so the hexadecimal text has 42 + 70 = 112 characters.
        const ApplicationLoggerConfig config(true, false, LogSeverity::Warning, 123456789, 77, true,
                                             "Network*\r\n# comment\nЖурнал::*", QString());
        const QString hex = config.toHexEncoded();
        QCOMPARE(hex.size(), 42 + 2 * config.m_filter.toUtf8().size());
        QCOMPARE(hex, hex.toLower());
        QVERIFY(ApplicationLoggerConfig::fromHexEncoded(hex) == config);
        QVERIFY(ApplicationLoggerConfig::fromHexEncoded(hex.toUpper()) == config);
    }

    void storedValuesAreClampedOnReading()
    {
        // Setting the fields directly goes round the clamping constructor and puts out-of-range
        // numbers into the text. This record is still marked null, yet the one read back isn't:
        // the text doesn't carry that flag.
        ApplicationLoggerConfig stored;
        stored.m_maxLogFileSize = 0;
        stored.m_maxLogFilesCount = 5000;
        stored.m_severity = LogSeverity::Info;
        const ApplicationLoggerConfig read =
            ApplicationLoggerConfig::fromHexEncoded(stored.toHexEncoded());
        QVERIFY(!read.m_isNull);
        QCOMPARE(read.m_maxLogFileSize, 1048576);
        QCOMPARE(read.m_maxLogFilesCount, 1024);
        QCOMPARE(read.m_severity, LogSeverity(LogSeverity::Info));
    }

    void storedSeverityOutOfRangeBecomesDebug()
    {
        QString hex = ApplicationLoggerConfig::defaultConfig().toHexEncoded();
        // Characters 6 and 7 hold the severity byte, which is read as signed: fe gives -2.
        hex.replace(6, 2, "fe");
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected value: -2");
        QCOMPARE(ApplicationLoggerConfig::fromHexEncoded(hex).m_severity,
                 LogSeverity(LogSeverity::Debug));
    }

    // Malformed digits are reported with a message, while the empty text and well-formed bytes
    // that don't make up a record give the null record silently.
    void unreadableTextsGiveTheNullRecord_data()
    {
        const QString valid = ApplicationLoggerConfig::defaultConfig().toHexEncoded();
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("logged");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("odd length") << "abc" << true;
        QTest::newRow("not hexadecimal") << QString(valid).replace(10, 2, "zz") << true;
        // Number parsers commonly accept a leading sign, so +1 would pass for a byte unless both
        // characters are checked as digits.
        QTest::newRow("sign inside a pair") << QString(valid).replace(10, 2, "+1") << true;
        QTest::newRow("too short") << valid.left(40) << false;
        QTest::newRow("other format version") << QString(valid).replace(0, 2, "02") << false;
        QTest::newRow("filter longer than the text")
            << QString(valid).replace(34, 2, "01") << false;
        QTest::newRow("bytes after the filter") << valid + "41" << false;
        // The length field starts at character 34. This value is 2147483647, and adding the 21
        // leading bytes to it in an int would overflow.
        QTest::newRow("length near the int limit")
            << QString(valid).replace(34, 8, "ffffff7f") << false;
        // This length is -21 and cancels the 21 leading bytes, so a mere test that the sum fits
        // into the text would let it through.
        QTest::newRow("negative length") << QString(valid).replace(34, 8, "ebffffff") << false;
    }
    void unreadableTextsGiveTheNullRecord()
    {
        QFETCH(QString, hex);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtCriticalMsg, qPrintable("Wrong hexEncoded arg: \"" + hex + '"'));
        QVERIFY(ApplicationLoggerConfig::fromHexEncoded(hex).m_isNull);
    }
};

QTEST_GUILESS_MAIN(ApplicationLoggerConfigTest)
#include "tst_application_logger_config.moc"

/*
 * Pins down how a map of string pairs stores, finds and converts its values. Pairs keep the order
 * they were added in, keys match exactly, and a typed getter reports failure through its return
 * value while leaving the output argument as it was. To show the latter, the tests load each
 * output with a marker such as "untouched" or 99 before the call and compare it afterwards. The
 * two data-driven tests store one text per row and read it through several getters, so a row lists
 * what each getter should make of the same text.
 */
#include "prime/string_to_string_serial_map.h"

#include <QTest>
#include <QVariant>

#include <limits>

class StringToStringSerialMapTest : public QObject
{
    Q_OBJECT

private slots:
    // Setting "a" again changes the value where it stands: the size stays 2 and "a" is still
    // printed before "b".
    void setReplacesInPlace()
    {
        StringToStringSerialMap map;
        QCOMPARE(map.toString(), QStringLiteral("StringToStringSerialMap[]"));
        map.setString("a", "1");
        map.setString("b", "2");
        map.setString("a", "3");
        QCOMPARE(map.size(), 2);
        QCOMPARE(map.toString(), QStringLiteral("StringToStringSerialMap[a=3, b=2]"));
    }

    void keysCompareExactly()
    {
        StringToStringSerialMap map;
        map.setString("a", "1");
        QString value = "untouched";
        // Neither letter case nor a trailing blank is forgiven in a key. Both failed look-ups must
        // leave the marker in place.
        QVERIFY(!map.getString("A", value));
        QVERIFY(!map.getString("a ", value));
        QCOMPARE(value, QStringLiteral("untouched"));
        QVERIFY(map.getString("a", value));
        QCOMPARE(value, QStringLiteral("1"));
    }

    void firstPairWins()
    {
        StringToStringSerialMap map;
        // Unlike setString, append does not look for an existing key, so both pairs are stored and
        // a look-up stops at the earlier one.
        map.append("k", "first");
        map.append("k", "second");
        QString value;
        QVERIFY(map.getString("k", value));
        QCOMPARE(value, QStringLiteral("first"));
    }

    void typedGetters_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isInt");
        QTest::addColumn<bool>("isDouble");
        QTest::newRow("int") << "-12" << true << true;
        QTest::newRow("double") << "2.5" << false << true;
        // One more than the largest 32-bit int, so getInt must fail rather than wrap, while
        // getDouble still reads the number.
        QTest::newRow("beyond int") << "2147483648" << false << true;
        QTest::newRow("text") << "x" << false << false;
    }
    void typedGetters()
    {
        QFETCH(QString, stored);
        QFETCH(bool, isInt);
        QFETCH(bool, isDouble);
        StringToStringSerialMap map;
        map.setString("v", stored);
        int i = 99;
        QCOMPARE(map.getInt("v", i), isInt);
        // On failure the expected value is the marker 99, not the 0 that toInt returns for text it
        // can't read.
        QCOMPARE(i, isInt ? stored.toInt() : 99);
        double d = 99;
        QCOMPARE(map.getDouble("v", d), isDouble);
        QCOMPARE(d, isDouble ? stored.toDouble() : 99.0);
        QVERIFY(!map.getInt("missing", i));
        QVERIFY(!map.getDouble("missing", d));
    }

    // The look-ups a line-based reply is read with; a failure leaves the output alone.
    void trimmedLookups_data()
    {
        QTest::addColumn<QString>("stored");
        // A null string marks a failure, which is why the failing rows use QString() and not "".
        QTest::addColumn<QString>("nonEmpty"); // null: fails
        // An invalid QVariant marks a failure here and in the next column. QVariant(false) is
        // valid, so reading false stays distinct from reading nothing.
        QTest::addColumn<QVariant>("int64");   // invalid: fails
        QTest::addColumn<QVariant>("boolean"); // invalid: fails
        // Blanks around the text are dropped before reading, so " 42 " gives both the text "42"
        // and the number 42. A number is not accepted as a boolean.
        QTest::newRow("padded number") << " 42 "
                                       << "42" << QVariant(42LL) << QVariant();
        QTest::newRow("negative") << "-1"
                                  << "-1" << QVariant(-1LL) << QVariant();
        QTest::newRow("plus sign") << "+7"
                                   << "+7" << QVariant(7LL) << QVariant();
        QTest::newRow("largest") << "9223372036854775807"
                                 << "9223372036854775807"
                                 << QVariant(std::numeric_limits<qint64>::max()) << QVariant();
        // One past the largest qint64: the number fails, but the same text is still a good
        // non-empty string.
        QTest::newRow("beyond 64 bits") << "9223372036854775808"
                                        << "9223372036854775808" << QVariant() << QVariant();
        QTest::newRow("inner blank") << "12 345"
                                     << "12 345" << QVariant() << QVariant();
        QTest::newRow("fraction") << "12.5"
                                  << "12.5" << QVariant() << QVariant();
        // Numbers are read in base ten only, so the x makes this fail instead of giving 16.
        QTest::newRow("hexadecimal") << "0x10"
                                     << "0x10" << QVariant() << QVariant();
        QTest::newRow("TRUE") << "TRUE"
                              << "TRUE" << QVariant() << QVariant(true);
        QTest::newRow("padded False") << "\tFalse "
                                      << "False" << QVariant() << QVariant(false);
        QTest::newRow("yes") << "yes"
                             << "yes" << QVariant() << QVariant();
        // Trimming leaves nothing, so this counts as empty and all three look-ups fail.
        QTest::newRow("blanks") << "   " << QString() << QVariant() << QVariant();
        QTest::newRow("empty") << "" << QString() << QVariant() << QVariant();
    }
    void trimmedLookups()
    {
        QFETCH(QString, stored);
        QFETCH(QString, nonEmpty);
        QFETCH(QVariant, int64);
        QFETCH(QVariant, boolean);
        StringToStringSerialMap map;
        map.setString("v", stored);

        QString text = "untouched";
        QCOMPARE(map.getNonEmptyString("v", text), !nonEmpty.isNull());
        QCOMPARE(text, nonEmpty.isNull() ? QString("untouched") : nonEmpty);
        qint64 number = 99;
        QCOMPARE(map.getInt64("v", number), int64.isValid());
        QCOMPARE(number, int64.isValid() ? int64.toLongLong() : 99);
        // Both start values, so that an untouched output cannot pass for a read one.
        for (const bool start : {false, true}) {
            bool flag = start;
            QCOMPARE(map.getBool("v", flag), boolean.isValid());
            QCOMPARE(flag, boolean.isValid() ? boolean.toBool() : start);
        }
        // Trimming applies to the stored value only; the key "V" still does not find "v".
        QVERIFY(!map.getNonEmptyString("V", text));
        QVERIFY(!map.getInt64("missing", number));
        bool flag = false;
        QVERIFY(!map.getBool("missing", flag));
    }
};

QTEST_GUILESS_MAIN(StringToStringSerialMapTest)
#include "tst_string_to_string_serial_map.moc"

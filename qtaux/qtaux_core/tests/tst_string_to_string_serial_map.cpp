#include "prime/string_to_string_serial_map.h"

#include <QTest>

class StringToStringSerialMapTest : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(!map.getString("A", value));
        QVERIFY(!map.getString("a ", value));
        QCOMPARE(value, QStringLiteral("untouched"));
        QVERIFY(map.getString("a", value));
        QCOMPARE(value, QStringLiteral("1"));
    }

    void firstPairWins()
    {
        StringToStringSerialMap map;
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
        QCOMPARE(i, isInt ? stored.toInt() : 99);
        double d = 99;
        QCOMPARE(map.getDouble("v", d), isDouble);
        QCOMPARE(d, isDouble ? stored.toDouble() : 99.0);
        QVERIFY(!map.getInt("missing", i));
        QVERIFY(!map.getDouble("missing", d));
    }
};

QTEST_GUILESS_MAIN(StringToStringSerialMapTest)
#include "tst_string_to_string_serial_map.moc"

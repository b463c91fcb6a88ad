/*
 * Checks how Version is parsed from dotted text, how it is printed and how two versions compare.
 * Parsing and comparison are table driven: a function ending in _data declares columns and fills
 * rows, and Qt Test runs its namesake once for every row, where QFETCH reads a column back by the
 * same name and type. Parsing yields four int components with absent ones set to 0, or a null
 * Version plus a critical log message.
 */
#include "prime/version.h"

#include "value_printers.h"

#include <QTest>

class VersionTest : public QObject
{
    Q_OBJECT

private slots:
    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("components");
        QTest::newRow("four parts") << "7.2.3.25040414" << QList<int>{7, 2, 3, 25040414};
        QTest::newRow("two parts") << "7.2" << QList<int>{7, 2, 0, 0};
        QTest::newRow("one part") << "7" << QList<int>{7, 0, 0, 0};
        QTest::newRow("parts are trimmed") << " 7 . 2 " << QList<int>{7, 2, 0, 0};
        QTest::newRow("signed") << "-1.0" << QList<int>{-1, 0, 0, 0};
        // Both ends of the int range must parse. INT_MIN is the delicate one, because its
        // magnitude is one more than INT_MAX.
        QTest::newRow("int limits")
            << "2147483647.-2147483648" << QList<int>{INT_MAX, INT_MIN, 0, 0};
    }
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, components);
        const Version version = Version::fromString(text);
        // A null version also lists four zeros, so the components alone could not show that
        // parsing succeeded.
        QVERIFY(!version.isNull());
        QCOMPARE(version.toList(), components);
        QCOMPARE(version.major(), components.at(0));
        QCOMPARE(version.minor(), components.at(1));
        QCOMPARE(version.patch(), components.at(2));
        QCOMPARE(version.build(), components.at(3));
    }

    void malformedGivesNull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("five parts") << "1.2.3.4.5";
        QTest::newRow("empty part") << "1..2";
        QTest::newRow("not a number") << "7.x";
        QTest::newRow("beyond int") << "99999999999";
        QTest::newRow("trailing dot") << "7.";
    }
    void malformedGivesNull()
    {
        QFETCH(QString, text);
        const QByteArray message = "Invalid version format: \"" + text.toUtf8() + '"';
        // Must be set before the call that logs. The text has to match exactly, and the test fails
        // if the message never comes, so logging is part of what is checked.
        QTest::ignoreMessage(QtCriticalMsg, message.constData());
        const Version version = Version::fromString(text);
        QVERIFY(version.isNull());
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(version.toList(), (QList<int>{0, 0, 0, 0}));
    }

    void printedForms()
    {
        const Version version(7, 2, 3, 25040414);
        QCOMPARE(version.toString(), QStringLiteral("7.2.3.25040414"));
        QCOMPARE(version.toShortString(), QStringLiteral("7.2.3"));
        QCOMPARE(Version(-1, 0, 10, 0).toString(), QStringLiteral("-1.0.10.0"));
        QCOMPARE(Version().toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(Version().toShortString(), QStringLiteral("0.0.0"));
    }

    void nullFlagTakesNoPartInComparison()
    {
        QVERIFY(Version().isNull());
        QVERIFY(!Version(0, 0, 0, 0).isNull());
        QVERIFY(Version() == Version(0, 0, 0, 0));
        QVERIFY(!(Version() > Version(0, 0, 0, 0)));
    }

    void greaterThan_data()
    {
        QTest::addColumn<Version>("left");
        QTest::addColumn<Version>("right");
        QTest::addColumn<bool>("greater");
        QTest::newRow("patch decides") << Version(7, 2, 3, 0) << Version(7, 2, 2, 9) << true;
        QTest::newRow("equal") << Version(7, 2, 3, 0) << Version(7, 2, 3, 0) << false;
        // As text "10" sorts before "9"; as numbers 7.10 is greater than 7.9.
        QTest::newRow("numeric, not text order")
            << Version(7, 10, 0, 0) << Version(7, 9, 0, 0) << true;
        QTest::newRow("smaller") << Version(7, 9, 0, 0) << Version(7, 10, 0, 0) << false;
        QTest::newRow("build decides") << Version(1, 0, 0, 2) << Version(1, 0, 0, 1) << true;
        QTest::newRow("major beats the rest") << Version(2, 0, 0, 0) << Version(1, 9, 9, 9) << true;
    }
    void greaterThan()
    {
        QFETCH(Version, left);
        QFETCH(Version, right);
        QFETCH(bool, greater);
        QCOMPARE(left > right, greater);
        // Equality must agree with the operator in both directions. For 7.9 against 7.10, greater
        // is false but right > left is true, so equality is expected to be false.
        QCOMPARE(left == right, !greater && !(right > left));
    }
};

// Lets the test table store Version values in its columns.
Q_DECLARE_METATYPE(Version)

QTEST_GUILESS_MAIN(VersionTest)
#include "tst_version.moc"

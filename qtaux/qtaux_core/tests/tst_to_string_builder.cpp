/*
 * Checks the text that ToStringBuilder makes from a type name and the pairs added to it, in the
 * form Name[key=value, key=value]. The builders run inside printForm_data(), which stores their
 * finished strings as rows, so printForm() only has to compare two strings. Pairs appear in the
 * order they were added.
 */
#include "prime/to_string_builder.h"

#include <QTest>

class ToStringBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void printForm_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no pairs") << ToStringBuilder("Empty").toString() << "Empty[]";

        ToStringBuilder typed("Typed");
        // Strings are printed without quotes or escaping, so the comma inside this value looks
        // just like the one between pairs.
        typed.add("m_name", "a, b");
        typed.addInt("m_int", -7);
        typed.addInt64("m_id", 9'000'000'000);
        typed.addBool("m_on", true);
        typed.addBool("m_off", false);
        QTest::newRow("typed values") << typed.toString()
                                      << "Typed[m_name=a, b, m_int=-7, m_id=9000000000, "
                                         "m_on=true, m_off=false]";

        // A key loses a trailing ".toString()", dot included. A bare "toString()" has no dot
        // before it and stays, and other capitals do not match.
        ToStringBuilder nested("Outer");
        nested.add("m_inner.toString()", "Inner[x=1]");
        nested.add("toString()", "kept");
        nested.add("m_a.ToString()", "case matters");
        QTest::newRow("toString suffix cut")
            << nested.toString()
            << "Outer[m_inner=Inner[x=1], toString()=kept, m_a.ToString()=case matters]";

        // A true m_isNull added first replaces the whole content by Null, and pairs added later
        // are dropped.
        ToStringBuilder null("Talker");
        null.addBool("m_isNull", true);
        null.addInt64("m_sessionId", 5);
        QTest::newRow("null") << null.toString() << "Talker[Null]";

        // A false m_isNull in first place is left out, without leaving a separator behind.
        ToStringBuilder notNull("Talker");
        notNull.addBool("m_isNull", false);
        notNull.addInt64("m_sessionId", 5);
        notNull.add("m_nickName", "Ann");
        QTest::newRow("not null") << notNull.toString() << "Talker[m_sessionId=5, m_nickName=Ann]";

        ToStringBuilder onlyNullFlag("Flag");
        onlyNullFlag.addBool("m_isNull", false);
        QTest::newRow("only the null flag") << onlyNullFlag.toString() << "Flag[]";

        // The flag is special only as the first pair. Later it prints like any other bool.
        ToStringBuilder laterNullFlag("Later");
        laterNullFlag.addInt("m_x", 1);
        laterNullFlag.addBool("m_isNull", true);
        QTest::newRow("null flag not first")
            << laterNullFlag.toString() << "Later[m_x=1, m_isNull=true]";
    }
    void printForm()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }
};

QTEST_GUILESS_MAIN(ToStringBuilderTest)
#include "tst_to_string_builder.moc"

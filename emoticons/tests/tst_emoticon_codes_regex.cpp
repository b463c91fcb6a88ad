// The one pattern of every typed code, and the shortest code length beside it.

#include "emoticon.h"
#include "emoticon_codes_regex.h"
#include "emoticon_list.h"

#include <QRegularExpression>
#include <QTest>

class EmoticonCodesRegexTest : public QObject
{
    Q_OBJECT

private slots:
    // Before any test function, whatever their order: nothing has built the pattern yet.
    void initTestCase()
    {
        // The shortest length reads 1 until emoticonCodesRegex() has run and 2 afterwards, so
        // these comparisons must stay on either side of that call.
        QCOMPARE(emoticonCodesShortestLength(), 1);
        emoticonCodesRegex();
        QCOMPARE(emoticonCodesShortestLength(), 2);
        // Equal addresses show that both calls return the same object.
        QCOMPARE(&emoticonCodesRegex(), &emoticonCodesRegex());
    }

    void alternativesStandInLegacyOrder()
    {
        const QRegularExpression& regex = emoticonCodesRegex();
        QVERIFY(regex.isValid());
        QCOMPARE(regex.patternOptions(), QRegularExpression::NoPatternOption);
        QVERIFY2(regex.pattern().startsWith(R"(\:\-\)|\:\)|\:\-D|\:d|\:D|8o\||)"),
                 qPrintable(regex.pattern().left(40)));
        QStringList codes;
        for (const Emoticon* emoticon : EmoticonList::instance()->legacyEmoticons())
            codes += emoticon->legacy.codes;
        // Counts typed codes, not emoticons: one emoticon may list several.
        QCOMPARE(codes.size(), 91);
        QStringList escaped;
        for (const QString& code : codes)
            escaped.append(QRegularExpression::escape(code));
        // Joining the escaped codes in list order must give the exact pattern, so a missing or
        // reordered code fails here.
        QCOMPARE(regex.pattern(), escaped.join('|'));
    }

    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("smile") << "hello :) there" << QStringList{":)"};
        // The match of ":-(" uses up the bracket at index 2 and the search resumes at "A", so
        // "(A)" can no longer match.
        QTest::newRow("no overlap: (A) shares the bracket") << ":-(A)" << QStringList{":-("};
        QTest::newRow("case-sensitive: (SN)") << "(SN) (sn)" << QStringList{"(sn)"};
        QTest::newRow("lower-case d and upper-case D") << ":d :D" << QStringList{":d", ":D"};
        // Although ":p" is a code, the hyphen in ":-p" parts the colon from the letter.
        QTest::newRow("upper-case P only in :-P") << ":-p :-P" << QStringList{":-P"};
        QTest::newRow("regex characters stay literal")
            << "(^) (*) (~) +o( |-)" << QStringList{"(^)", "(*)", "(~)", "+o(", "|-)"};
        QTest::newRow("nothing") << "plain words" << QStringList{};
    }

    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QStringList actual;
        QRegularExpressionMatchIterator it = emoticonCodesRegex().globalMatch(text);
        // globalMatch goes from left to right, so the codes are compared in text order.
        while (it.hasNext())
            actual.append(it.next().captured(0));
        QCOMPARE(actual, found);
    }
};

// Creates no QGuiApplication; these tests paint nothing.
QTEST_GUILESS_MAIN(EmoticonCodesRegexTest)
#include "tst_emoticon_codes_regex.moc"

/*
 * Checks how WordIterator cuts a text into words, links, e-mail addresses and separators. Each row
 * of tokens_data() gives a text, a start cursor and the tokens expected from there; walk() runs
 * the iterator to its end and describe() turns each token into a string, so a whole sequence is
 * compared as one list. The remaining tests cover the exhausted iterator, the null token, a text
 * that does not fit its range, and the rule that decides for a single character whether it
 * separates.
 */
#include "impl/word_iterator.h"

#include "message_recorder.h"

#include <QTest>

using spell_checker_impl::WordIterator;
using spell_checker_impl::WordToken;

namespace {

// "W" word, "L" link, "E" e-mail, "S" separator, each with its range.
QString describe(const WordToken& token)
{
    // Asked before the kind, because a null token also reports Word and would otherwise look like
    // an empty word.
    if (token.isNull())
        return QStringLiteral("null");
    // Indexed by the numeric value of kind(), so the letters have to keep the order of the kinds
    // in WordToken.
    static const char kinds[] = {'W', 'L', 'E', 'S'};
    // The text goes in last, so a percent sign inside it cannot be taken for a place marker of a
    // later arg().
    return QStringLiteral("%1[%2,%3)%4")
        .arg(QChar(kinds[token.kind()]))
        .arg(token.range().begin)
        .arg(token.range().end)
        .arg(token.text());
}

QStringList walk(const QString& text, int cursor)
{
    QStringList tokens;
    WordIterator iterator(text, cursor);
    while (iterator.hasNext())
        tokens << describe(iterator.next());
    return tokens;
}

} // namespace

class TestWordIterator : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty") << "" << 0 << QStringList();
        // Ranges are half open: "Hello" fills positions 0 to 4 and gives [0,5). Neighbouring
        // separators are not merged, so the comma and the space are two tokens.
        QTest::newRow("words and separators")
            << "Hello, world" << 0
            << QStringList{"W[0,5)Hello", "S[5,6),", "S[6,7) ", "W[7,12)world"};
        QTest::newRow("apostrophe") << "don't" << 0 << QStringList{"W[0,5)don't"};
        QTest::newRow("right single quotation mark")
            << QString::fromUtf8("don\u2019t") << 0
            << QStringList{QString::fromUtf8("W[0,5)don\u2019t")};
        QTest::newRow("hyphen") << "a-b" << 0 << QStringList{"W[0,1)a", "S[1,2)-", "W[2,3)b"};
        // Digits make a word of their own, and the currency sign is cut off in front of them.
        QTest::newRow("currency before digits")
            << "$100" << 0 << QStringList{"S[0,1)$", "W[1,4)100"};
        QTest::newRow("math, modifier and control characters")
            << QString("a+b^c\u0001d") << 0
            << QStringList{"W[0,1)a", "S[1,2)+", "W[2,3)b",
                           "S[3,4)^", "W[4,5)c", QString("S[5,6)\u0001"),
                           "W[6,7)d"};
        QTest::newRow("no-break space and ideographic comma")
            << QString("a\u00A0b\u3001c") << 0
            << QStringList{"W[0,1)a", QString("S[1,2)\u00A0"), "W[2,3)b", QString("S[3,4)\u3001"),
                           "W[4,5)c"};
        // The question mark and equals sign do not split the link, which runs 25 characters from 4
        // to 29, while the full stop after "now" stands alone.
        QTest::newRow("link and e-mail inside a sentence")
            << "See https://example.org/a?b=1 or mail bob@example.com now." << 0
            << QStringList{"W[0,3)See",    "S[3,4) ",     "L[4,29)https://example.org/a?b=1",
                           "S[29,30) ",    "W[30,32)or",  "S[32,33) ",
                           "W[33,37)mail", "S[37,38) ",   "E[38,53)bob@example.com",
                           "S[53,54) ",    "W[54,57)now", "S[57,58)."};
        QTest::newRow("www address")
            << "go www.example.org" << 0
            << QStringList{"W[0,2)go", "S[2,3) ", "L[3,18)www.example.org"};
        // U+1F600 is of the category other symbol: it joins the letters.
        QTest::newRow("emoji between letters")
            << QString::fromUtf8("ab\U0001F600cd") << 0
            << QStringList{QString::fromUtf8("W[0,6)ab\U0001F600cd")};
        // U+FFFC has the same Unicode category as the emoji above, yet it must split the word. The
        // emoji row ends at 6 because its symbol takes two UTF-16 units.
        QTest::newRow("inline object between letters")
            << QString("ab\uFFFCcd") << 0
            << QStringList{"W[0,2)ab", QString("S[2,3)\uFFFC"), "W[3,5)cd"};
        // Position 10 lies within "three", which starts at 8: the walk goes back to the start of
        // that word and leaves out what comes before it.
        QTest::newRow("cursor inside the third word")
            << "one two three four" << 10
            << QStringList{"W[8,13)three", "S[13,14) ", "W[14,18)four"};
        QTest::newRow("cursor on a separator")
            << "one two" << 3 << QStringList{"S[3,4) ", "W[4,7)two"};
        // A cursor past the end is accepted and lands on the last token, not on nothing; only an
        // empty text gives no tokens.
        QTest::newRow("cursor beyond the end") << "one two" << 99 << QStringList{"W[4,7)two"};
        QTest::newRow("empty, cursor beyond the end") << "" << 5 << QStringList();
    }

    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QStringList, expected);
        QCOMPARE(walk(text, cursor), expected);
    }

    void exhaustedIteratorGivesTheNullToken()
    {
        WordIterator iterator(QString(), 0);
        QVERIFY(!iterator.hasNext());
        QVERIFY(iterator.next().isNull());
        WordIterator one(QStringLiteral("a"), 0);
        QCOMPARE(describe(one.next()), QStringLiteral("W[0,1)a"));
        QVERIFY(!one.hasNext());
        QVERIFY(one.next().isNull());
    }

    void nullTokenShape()
    {
        const WordToken token;
        QVERIFY(token.isNull());
        // The kind of a null token says nothing, so callers have to ask isNull() first.
        QCOMPARE(token.kind(), WordToken::Word);
        QVERIFY(token.text().isEmpty());
        QVERIFY(token.range().isNull);
    }

    void mismatchedRangeLogsAndIsNull()
    {
        // Has to exist before the token is built, since the message is logged during construction.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        // Three characters against a range of length two: the token becomes null instead of
        // keeping either value.
        const WordToken token(WordToken::Word, QStringLiteral("abc"), TextRange(0, 2));
        QVERIFY(token.isNull());
        QCOMPARE(recorder.texts(QtCriticalMsg),
                 QStringList{QStringLiteral("data.length() != charRange.length()")});
        const WordToken good(WordToken::Separator, QStringLiteral(","), TextRange(4, 5));
        QVERIFY(!good.isNull());
        // Still the one message from the bad token, so the matching one logged nothing.
        QCOMPARE(recorder.count(), 1);
    }

    void separatorRules_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("separates");
        QTest::newRow("apostrophe") << QChar(0x27) << false;
        QTest::newRow("right single quotation mark") << QChar(0x2019) << false;
        QTest::newRow("left single quotation mark") << QChar(0x2018) << true;
        QTest::newRow("letter") << QChar(u'z') << false;
        QTest::newRow("digit") << QChar(u'7') << false;
        QTest::newRow("combining mark") << QChar(0x0301) << false;
        QTest::newRow("soft hyphen (format)") << QChar(0x00AD) << false;
        // The rule sees one UTF-16 unit at a time. 0xD83D is the first half of U+1F600, and if it
        // separated, the emoji would be cut in two.
        QTest::newRow("high surrogate") << QChar(0xD83D) << false;
        QTest::newRow("other symbol") << QChar(0x2603) << false;
        QTest::newRow("tab") << QChar(u'\t') << true;
        QTest::newRow("line separator") << QChar(0x2028) << true;
        QTest::newRow("euro sign") << QChar(0x20AC) << true;
        QTest::newRow("underscore") << QChar(u'_') << true;
        QTest::newRow("em dash") << QChar(0x2014) << true;
    }

    void separatorRules()
    {
        QFETCH(QChar, c);
        QFETCH(bool, separates);
        QCOMPARE(WordIterator::isSeparator(c), separates);
    }

    void everyAsciiCharacterButLettersDigitsAndApostropheSeparates()
    {
        for (char16_t u = 0; u < 128; ++u) {
            const QChar c(u);
            const bool wordCharacter = c.isLetterOrNumber() || u == u'\'';
            // The two flags must differ for each code. The number is reported on failure because
            // control characters would not be readable.
            QVERIFY2(WordIterator::isSeparator(c) != wordCharacter, qPrintable(QString::number(u)));
        }
    }
};

QTEST_GUILESS_MAIN(TestWordIterator)
#include "tst_word_iterator.moc"

/*
 * Exercises a tokenizer that cuts a text at any of several delimiters, which are themselves passed
 * as one string with a separator character between them. Reading moves a position forward through
 * the text, piece by piece, and delimiters are either handed out as pieces or skipped. The tests
 * cover the pieces and their order, the inner ordering of the delimiter set, the unread remainder,
 * behaviour at the end of the text and with an empty set, and the cost on long input. Printed
 * forms of the delimiter set are compared literally, so a change to its toString breaks tests
 * here.
 */
#include "tokenizers/string_tokenizer.h"

#include <QTest>

namespace {

// Every piece in order; delimiters are written as "[delimiter]".
QStringList readAll(StringTokenizer& tokenizer)
{
    QStringList pieces;
    QString piece;
    bool isDelimiter = false;
    // Both outputs are rewritten by each successful call. The first failure ends the loop, so a
    // tokenizer can be read through only once.
    while (tokenizer.nextTokenOrDelimiter(piece, isDelimiter))
        pieces << (isDelimiter ? QLatin1Char('[') + piece + QLatin1Char(']') : piece);
    return pieces;
}

} // namespace

class StringTokenizerTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsIntoPieces_data()
    {
        QTest::addColumn<QString>("delims");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("returnDelims");
        QTest::addColumn<QStringList>("pieces");
        // The star only separates the delimiters, so this set holds CR and LF as two delimiters,
        // not the pair CR LF. No empty piece appears between them.
        QTest::newRow("CR and LF") << "\r*\n"
                                   << "a\r\nb" << false << QStringList{"a", "b"};
        QTest::newRow("CR and LF returned")
            << "\r*\n"
            << "a\r\nb" << true << QStringList{"a", "[\r]", "[\n]", "b"};
        QTest::newRow("script tags, longest first")
            << "<script>*</script>"
            << "x<script>y</script>z" << true
            << QStringList{"x", "[<script>]", "y", "[</script>]", "z"};
        QTest::newRow("no delimiter in the text") << ","
                                                  << "abc" << false << QStringList{"abc"};
        QTest::newRow("empty text") << ","
                                    << "" << true << QStringList{};
        QTest::newRow("consecutive delimiters") << ","
                                                << "a,,b" << false << QStringList{"a", "b"};
        QTest::newRow("consecutive delimiters returned")
            << ","
            << "a,,b" << true << QStringList{"a", "[,]", "[,]", "b"};
        QTest::newRow("delimiters at both ends")
            << " "
            << " a b " << true << QStringList{"[ ]", "a", "[ ]", "b", "[ ]"};
        // The first "<" starts a match that breaks at the second one. That second "<" must be
        // tried as a new start, or the closing tag would be missed.
        QTest::newRow("occurrence right after a partial match")
            << "<script>*</script>"
            << "x<</script>y" << true << QStringList{"x<", "[</script>]", "y"};
        // After "aa" the third "a" breaks the match for "aab", yet the last two letters read are
        // again its beginning. The match is therefore found at index 1, leaving a single "a"
        // before it.
        QTest::newRow("partial match overlapping the occurrence")
            << "aab"
            << "aaab" << true << QStringList{"a", "[aab]"};
        // Doubled separators and those at the ends would enclose empty delimiters. These are
        // dropped, which leaves just CR and LF.
        QTest::newRow("separators doubled and at the ends")
            << "**\r**\n*"
            << "a\r\nb" << false << QStringList{"a", "b"};
        // Being longer gives "ab" no right to come out first: pieces follow the order of the text,
        // so the "-" before it is still found.
        QTest::newRow("shorter delimiter inside a stretch")
            << "ab*-"
            << "1-2ab3-4" << true << QStringList{"1", "[-]", "2", "[ab]", "3", "[-]", "4"};
        // Units that look like byte-order marks are the text's own.
        QTest::newRow("pieces starting with U+FEFF and U+FFFE")
            << "\r*\n"
            << QString::fromUtf16(u"a\r\n\uFEFFbc\r\n\uFFFE\u4100\u4200\r\nz") << false
            << QStringList{"a", QString::fromUtf16(u"x\uFEFFbc").mid(1),
                           QString::fromUtf16(u"x\uFFFE\u4100\u4200").mid(1), "z"};
        // QString::fromUtf16 takes a leading U+FEFF or U+FFFE as a byte-order mark and drops it.
        // Strings starting with such a unit are therefore built behind an "x", which mid(1) then
        // cuts off.
        QTest::newRow("delimiter U+FEFF returned")
            << QString::fromUtf16(u"x\uFEFF").mid(1) << QString::fromUtf16(u"a\uFEFFb") << true
            << QStringList{"a", QString::fromUtf16(u"x[\uFEFF]").mid(1), "b"};
    }
    void splitsIntoPieces()
    {
        QFETCH(QString, delims);
        QFETCH(QString, text);
        QFETCH(bool, returnDelims);
        QFETCH(QStringList, pieces);
        StringTokenizer tokenizer(text, '*', delims, returnDelims);
        QCOMPARE(readAll(tokenizer), pieces);
    }

    void delimitersAreOrderedLongestFirst_data()
    {
        QTest::addColumn<QString>("delims");
        QTest::addColumn<QString>("printed");
        // Each delimiter is held as a start and an end index into the delimiter string, the end
        // being exclusive. Two delimiters thus give an index list of length 4.
        QTest::newRow("CR and LF") << "\r*\n"
                                   << "TokenizerDelimsT[m_delimsLen=3, m_delimsIndexes.length()=4, "
                                      "m_delimsIndexes={0..1, 2..3}, {\"\r\", \"\n\"}]";
        // "<script>" fills 0 to 7 and the separator sits at 8, so the nine units of "</script>"
        // span 9..18. Being longer, it is listed first.
        QTest::newRow("closing tag first")
            << "<script>*</script>"
            << "TokenizerDelimsT[m_delimsLen=18, m_delimsIndexes.length()=4, "
               "m_delimsIndexes={9..18, 0..8}, {\"</script>\", \"<script>\"}]";
        // "cc" moves to the front, while "b" and "a" stay as given and are not sorted by letter.
        QTest::newRow("equal lengths keep their order")
            << "b*a*cc"
            << "TokenizerDelimsT[m_delimsLen=6, m_delimsIndexes.length()=6, "
               "m_delimsIndexes={4..6, 0..1, 2..3}, {\"cc\", \"b\", \"a\"}]";
    }
    void delimitersAreOrderedLongestFirst()
    {
        QFETCH(QString, delims);
        QFETCH(QString, printed);
        QCOMPARE(TokenizerDelimsT<unsigned short>('*', delims).toString(), printed);
    }

    void remainderStartsWithTheDelimiter()
    {
        StringTokenizer tokenizer(QStringLiteral("EVENT 12 a b"), '*', QStringLiteral(" "), false);
        QString rest;
        QVERIFY(tokenizer.remainder(rest));
        QCOMPARE(rest, QStringLiteral("EVENT 12 a b"));
        QString token;
        QVERIFY(tokenizer.nextToken(token));
        QCOMPARE(token, QStringLiteral("EVENT"));
        QVERIFY(tokenizer.nextToken(token));
        QCOMPARE(token, QStringLiteral("12"));
        // Only "12" has been consumed, so the space behind it still belongs to the remainder. The
        // next nextToken skips that space and returns "a".
        QVERIFY(tokenizer.remainder(rest));
        QCOMPARE(rest, QStringLiteral(" a b"));
        QVERIFY(tokenizer.remainder(rest)); // reading the remainder does not move on
        QVERIFY(tokenizer.nextToken(token));
        QCOMPARE(token, QStringLiteral("a"));
    }

    void readingPastTheEndKeepsFailing()
    {
        StringTokenizer tokenizer(QStringLiteral("a,b"), '*', QStringLiteral(","), false);
        QString token;
        QVERIFY(tokenizer.nextToken(token));
        QVERIFY(tokenizer.nextToken(token));
        QCOMPARE(token, QStringLiteral("b"));
        for (int i = 0; i < 3; ++i) {
            QString untouched = QStringLiteral("kept");
            // Starts as true because a failed call that wrote false would otherwise go unnoticed.
            // Three rounds show that the end state is stable.
            bool isDelimiter = true;
            QVERIFY(!tokenizer.nextTokenOrDelimiter(untouched, isDelimiter));
            QCOMPARE(untouched, QStringLiteral("kept"));
            QVERIFY(isDelimiter);
            QVERIFY(!tokenizer.remainder(untouched));
        }
    }

    void emptyDelimiterSetYieldsNothing_data()
    {
        QTest::addColumn<QString>("delims");
        QTest::newRow("empty") << "";
        QTest::newRow("separators only") << "**";
    }
    void emptyDelimiterSetYieldsNothing()
    {
        QFETCH(QString, delims);
        const QString printed = TokenizerDelimsT<unsigned short>('*', delims).toString();
        // Must be registered before the constructor logs the message, and the test fails if the
        // message never comes. Its text is built from the same delimiter set.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Empty delims: ") + printed));
        StringTokenizer tokenizer(QStringLiteral("a,b"), '*', delims, true);
        QString piece;
        bool isDelimiter = false;
        // With no delimiters the text is not returned whole as one piece: all three ways of
        // reading fail at once.
        QVERIFY(!tokenizer.nextTokenOrDelimiter(piece, isDelimiter));
        QVERIFY(!tokenizer.nextToken(piece));
        QVERIFY(!tokenizer.remainder(piece));
    }

    // A long reply without line breaks, or one of almost-delimiters, stays linear.
    void longTextWithoutDelimitersIsFast_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no delimiter") << QString(1 << 20, QLatin1Char('x'));
        // These are the first seven units of "</script>", so each repeat breaks one unit before
        // the "t", at the following "<". 149796 repeats make 1048572 units.
        QTest::newRow("partial matches only") << QStringLiteral("</scrip").repeated((1 << 20) / 7);
    }
    void longTextWithoutDelimitersIsFast()
    {
        QFETCH(QString, text);
        StringTokenizer tokenizer(text, '*', QStringLiteral("<script>*</script>*\r*\n"), true);
        QString piece;
        QVERIFY(tokenizer.nextToken(piece));
        QCOMPARE(piece.size(), text.size());
        QVERIFY(!tokenizer.nextToken(piece));
        // Quadratic work on a megabyte would outlast the test's time-out; bench_string_tokenizer
        // measures the real cost.
    }
};

QTEST_GUILESS_MAIN(StringTokenizerTest)
#include "tst_string_tokenizer.moc"

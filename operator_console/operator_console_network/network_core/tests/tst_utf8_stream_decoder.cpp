/*
 * Checks that the streaming UTF-8 decoder gives the same text however its input is cut into reads.
 * The expected text comes from decoding the whole byte array with one call to Qt's own decoder, so
 * malformed input is held to Qt's replacement behaviour and not to a hand-written string.
 */
#include "impl/utf8_stream_decoder.h"

#include <QStringDecoder>
#include <QTest>

using network_core_impl::Utf8StreamDecoder;

class TestUtf8StreamDecoder : public QObject
{
    Q_OBJECT

private slots:
    // Each row ends in plain ASCII, so no unfinished sequence is still waiting when the last read
    // is done.
    void sameTextHoweverSplit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("valid") << QByteArray("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z");
        // A script block right after an invalid sequence: its "<" must survive.
        QTest::newRow("overlong before a block") << QByteArray("x\xf0\x80<script>p(1)</script>");
        QTest::newRow("cut two-byte before a block") << QByteArray("\xc3<script>p()</script>");
        QTest::newRow("cut three-byte") << QByteArray("\xe2\x82<b>\xe2<c>");
        QTest::newRow("surrogate half") << QByteArray("\xed\xa0\x80<d>");
        QTest::newRow("stray continuations") << QByteArray("\x80\x80\x80\x80\x80<e>");
        QTest::newRow("lead bytes beyond four") << QByteArray("\xf8\x88\x80\x80\x80<f>\xff<g>");
        QTest::newRow("too large") << QByteArray("\xf4\x90\x80\x80<h>");
    }
    void sameTextHoweverSplit()
    {
        QFETCH(QByteArray, bytes);
        const QString whole = QStringDecoder(QStringDecoder::Utf8).decode(bytes);
        // Every split into three reads, empty reads included.
        for (qsizetype first = 0; first <= bytes.size(); ++first) {
            // With n bytes there are (n + 1)(n + 2) / 2 pairs of cut points: the 11 bytes of the
            // "valid" row give 78.
            for (qsizetype second = first; second <= bytes.size(); ++second) {
                // The decoder carries bytes from read to read, so each split needs a fresh one.
                Utf8StreamDecoder decoder;
                QString text = decoder.decode(bytes.left(first));
                text += decoder.decode(bytes.mid(first, second - first));
                text += decoder.decode(bytes.mid(second));
                QVERIFY2(
                    text == whole,
                    qPrintable(
                        QStringLiteral("split at %1 and %2: %3").arg(first).arg(second).arg(text)));
            }
        }
    }

    void partialSequenceWaitsForTheNextRead()
    {
        Utf8StreamDecoder decoder;
        QCOMPARE(decoder.decode("a\xe2\x82"), QStringLiteral("a"));
        // The held bytes E2 82 and this AC together make U+20AC.
        QCOMPARE(decoder.decode("\xac"), QStringLiteral("\u20ac"));
    }
};

QTEST_GUILESS_MAIN(TestUtf8StreamDecoder)
#include "tst_utf8_stream_decoder.moc"

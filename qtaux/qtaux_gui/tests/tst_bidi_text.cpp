/*
 * Lays text out on one line and compares cursor x positions to show that direction controls in a
 * text cannot reverse what stands around it. The helpers turn a string into positions and check
 * that they rise across a word. A last test takes a document through the replacement and back.
 */
#include "prime/bidi_text.h"
#include "text/bidi_document.h"

#include <QFont>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Where each cursor position of a left-to-right line of the text lies.
QList<qreal> cursorXs(const QString& text)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the text does not wrap; only this first line is measured.
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i <= text.size(); ++i)
        xs.append(line.cursorToX(i));
    return xs;
}

// The characters of the word show left to right, in the order they are typed.
bool readsInOrder(const QString& text, const QString& word)
{
    // The word must occur in the text, as a start of -1 would index out of range.
    const QList<qreal> xs = cursorXs(text);
    const int start = int(text.indexOf(word));
    for (int i = start; i < start + word.size() - 1; ++i) {
        if (xs.at(i) >= xs.at(i + 1))
            return false;
    }
    return true;
}

} // namespace

class BidiTextTest : public QObject
{
    Q_OBJECT

private slots:
    void isolatedTextKeepsWhatFollowsInPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Ann";
        QTest::newRow("right-to-left override") << "Ann\u202Egnp.exe";
        QTest::newRow("right-to-left embedding, unclosed") << "\u202BAnn x";
        // U+2069 ends an isolate, so if kept it could close one put round the text too early.
        // U+2066 in the next row opens one that could use up the closing mark.
        QTest::newRow("a stray pop before an override") << "Ann\u2069\u202C\u202Exyz";
        QTest::newRow("an unclosed isolate, then an override") << "\u2066Ann\u202Exyz";
        QTest::newRow("Hebrew") << "\u05E9\u05DC\u05D5\u05DD 12";
        QTest::newRow("override after Arabic") << "\u0633\u0644\u0627\u0645\u202Eabc";
    }
    void isolatedTextKeepsWhatFollowsInPlace()
    {
        QFETCH(QString, text);
        const QString isolated = BidiText::isolated(text);
        const QString line = "[" + isolated + "] 12:30";
        const QList<qreal> xs = cursorXs(line);
        const int inside = 1;
        const int after = 1 + int(isolated.size());
        // The range takes in the position after the last isolated character, hence the + 1 on the
        // exclusive end.
        const auto [least, most] = std::minmax_element(xs.begin() + inside, xs.begin() + after + 1);
        // The text stays between the brackets, and the time after it reads
        // left to right.
        QVERIFY(xs.at(0) <= *least);
        QVERIFY(xs.at(after + 1) >= *most);
        QVERIFY(readsInOrder(line, "] 12:30"));
        QVERIFY(!BidiText::hasOverrides(isolated));
    }

    void overridesNoLongerReverseLetters()
    {
        const QString text = "[\u202Egnp.exe] ok";
        // Shows that the raw text does reverse, without which the checks below would prove little.
        QVERIFY(!readsInOrder(text, "gnp.exe"));
        const QString shown = BidiText::withoutOverrides(text);
        // One character for one: showOverridesAsIsolates compares the two strings index by index.
        QCOMPARE(shown.size(), text.size());
        QVERIFY(readsInOrder(shown, "gnp.exe"));
        QVERIFY(readsInOrder(shown, "] ok"));
    }

    void documentShowsIsolatesAndGivesTheTextBack()
    {
        const QString text = "one \u202Eowt\u202C three\n\u202Dfour";
        QTextDocument document;
        document.setPlainText(text);
        const auto shown = BidiDocument::showOverridesAsIsolates(&document);
        // U+202E, U+202C and U+202D, at positions 4, 8 and 16; the line break counts as one
        // position.
        QCOMPARE(shown.size(), 3);
        QVERIFY(!BidiText::hasOverrides(document.toPlainText()));
        QCOMPARE(document.toPlainText(), BidiText::withoutOverrides(text));
        BidiDocument::restoreOverrides(&document, shown);
        QCOMPARE(document.toPlainText(), text);
    }
};

QTEST_MAIN(BidiTextTest)
#include "tst_bidi_text.moc"

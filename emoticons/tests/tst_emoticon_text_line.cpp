// A line of text with a typed code and two emoji turned into emoticon objects,
// painted at ratio 1 and 2 into emoticon_text_line_<ratio>x.png beside the test
// program, for a person to look at; the test checks where the pictures land.

#include "emoticon.h"
#include "emoticon_test_util.h"
#include "emoticon_text_util.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using emoticon_test::ucs4;

namespace {

// The line as an operator would type it: a code, and emoji from an emoji picker.
QString typedLine()
{
    return "Hello :) " + ucs4(0x1F600) + " " + ucs4(0x2764);
}

// What the editor does: typed codes first, then the emoji.
void substituteAll(QTextDocument* document)
{
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    const QList<EmoticonOccurrence> codes = EmoticonTextUtil::searchEmoticonCodes(all);
    for (auto it = codes.crbegin(); it != codes.crend(); ++it) {
        QTextCursor cursor(document);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + int(it->text.size()), QTextCursor::KeepAnchor);
        EmoticonTextUtil::insertEmoticonObject(cursor, it->emoticon, it->text);
    }
    EmoticonTextUtil::substituteEmoticons(document);
}

} // namespace

class EmoticonTextLineTest : public QObject
{
    Q_OBJECT

private slots:
    void lineIsSubstituted()
    {
        QTextDocument document(typedLine());
        substituteAll(&document);
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        QCOMPARE(document.toPlainText(), "Hello " + QString(QChar::ObjectReplacementCharacter) +
                                             " " + QChar::ObjectReplacementCharacter + " " +
                                             QChar::ObjectReplacementCharacter);
        QCOMPARE(EmoticonTextUtil::toSymbolicText(all), typedLine());
        QCOMPARE(EmoticonTextUtil::toPlainText(all),
                 "Hello " + ucs4(0x1F642) + " " + ucs4(0x1F600) + " " + ucs4(0x2764));
    }

    void picturesSitInTheLine_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void picturesSitInTheLine()
    {
        QFETCH(qreal, ratio);
        const QSize logicalSize(260, 44);
        QImage image(logicalSize * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);

        QTextDocument document(typedLine());
        QFont font;
        font.setPixelSize(20);
        document.setDefaultFont(font);
        document.setDocumentMargin(8);
        EmoticonTextUtil::registerTextObject(&document, nullptr);
        document.documentLayout()->setPaintDevice(&image);
        substituteAll(&document);

        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        document.drawContents(&painter);

        const QTextBlock block = document.firstBlock();
        const QTextLine line = block.layout()->lineAt(0);
        const QPointF origin = block.layout()->position();
        const qreal top = origin.y() + line.y();
        const qreal baseline = top + line.ascent();
        const qreal bottom = top + line.height();

        QList<int> positions;
        for (int i = 0; i < block.text().size(); ++i) {
            if (block.text().at(i) == QChar::ObjectReplacementCharacter)
                positions.append(i);
        }
        QCOMPARE(positions.size(), 3);

        const QFontMetricsF metrics(font);
        const qreal fontHeight = metrics.ascent() + metrics.descent();
        for (int position : positions) {
            // The object's box: as wide as the font is high plus 4, from the
            // line's top to its bottom.
            const qreal left = origin.x() + line.cursorToX(position);
            const qreal right = origin.x() + line.cursorToX(position + 1);
            QCOMPARE(qRound(right - left), qRound(fontHeight + 4));
            QRect ink;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = int(left * ratio); x < int(right * ratio); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Text is black or grey; the pictures are coloured.
                    if (qAbs(c.red() - c.blue()) > 60)
                        ink |= QRect(x, y, 1, 1);
                }
            }
            QVERIFY2(!ink.isEmpty(), qPrintable(QString::number(position)));
            // Centred in the box within a device pixel, as wide as the font is
            // high (the heart is less high than wide).
            const QPointF centre = QRectF(ink).center() / ratio;
            QVERIFY2(qAbs(centre.x() - (left + right) / 2) <= 1.0,
                     qPrintable(QString::number(centre.x())));
            QVERIFY2(qAbs(centre.y() - (top + bottom) / 2) <= 1.0,
                     qPrintable(QString::number(centre.y())));
            QVERIFY2(qAbs(ink.width() - int(fontHeight * ratio)) <= 1,
                     qPrintable(QString::number(ink.width())));
        }

        // Guides in the margin for the eye: the line's top, baseline and bottom.
        painter.setPen(QPen(QColor(200, 0, 0), 0));
        for (const qreal y : {top, baseline, bottom})
            painter.drawLine(QPointF(0, y), QPointF(5, y));
        painter.end();
        const QString path = QCoreApplication::applicationDirPath() +
                             QStringLiteral("/emoticon_text_line_%1x.png").arg(int(ratio));
        QVERIFY(image.save(path));
        qInfo("Text line: %s (baseline at %.1f)", qPrintable(path), baseline);
    }
};

QTEST_MAIN(EmoticonTextLineTest)
#include "tst_emoticon_text_line.moc"

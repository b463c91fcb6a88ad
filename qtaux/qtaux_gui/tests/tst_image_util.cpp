/*
 * Checks the image helpers pixel by pixel on small images made in memory: text drawn to a given
 * height or fitted into a rectangle, trimming to the ink, logical size, rounded corners, opacity
 * and frame sides. Most tests start from a transparent image, draw into it and then look at the
 * alpha values. Several of them use contentRect() to measure what other helpers drew, so an error
 * there can make those tests fail as well. A painter that draws into an image is closed by its own
 * block before the pixels are read.
 */
#include "graphics/image_util.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
QImage transparentImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // A new QImage holds undefined pixels; without this, leftovers in memory could pass for ink.
    image.fill(0);
    return image;
}

bool hasInk(const QImage& image)
{
    // Looks at the pixels directly instead of asking contentRect(), so the test for text that must
    // not appear does not depend on that helper.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}
} // namespace

class ImageUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void textLineToImageHasTheAskedHeight()
    {
        const QImage image = ImageUtil::textLineToImage("Quill 42", QFont(), Qt::black, 20);
        QCOMPARE(image.height(), 20);
        QVERIFY(image.width() > 20);
        // Trimmed to the ink before scaling: the glyphs touch top and bottom.
        const QRect ink =
            ImageUtil::contentRect(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // QRect edges are inclusive, so 0 and 19 together mean that all 20 rows are spanned.
        QCOMPARE(ink.top(), 0);
        QCOMPARE(ink.bottom(), 19);
    }

    void textLineToImageRefusesBadHeights()
    {
        QVERIFY(ImageUtil::textLineToImage("x", QFont(), Qt::black, 0).isNull());
        // The negative height has to log this warning as well as return a null image; the test
        // fails if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, "Wrong imageHeight: -1");
        QVERIFY(ImageUtil::textLineToImage("x", QFont(), Qt::black, -1).isNull());
        QVERIFY(ImageUtil::textLineToImage("", QFont(), Qt::black, 20).isNull());
    }

    void trimmed_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QRect>("ink");
        QTest::addColumn<QRect>("expected");
        // The column holds a plain int, and trimmed() casts it back to the image format.
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        // An empty ink rectangle means that nothing is drawn. The row after it does have ink, but
        // in a format for which contentRect() gives an empty rectangle.
        QTest::newRow("fully transparent") << premultiplied << QRect() << QRect();
        QTest::newRow("not premultiplied")
            << int(QImage::Format_ARGB32) << QRect(2, 2, 3, 3) << QRect();
        QTest::newRow("one block") << premultiplied << QRect(3, 4, 5, 6) << QRect(3, 4, 5, 6);
        // The last pixel of a 20 px image, where a search that stops one short would find nothing.
        QTest::newRow("one pixel in a corner")
            << premultiplied << QRect(19, 19, 1, 1) << QRect(19, 19, 1, 1);
        QTest::newRow("whole image") << premultiplied << QRect(0, 0, 20, 20) << QRect(0, 0, 20, 20);
    }

    void trimmed()
    {
        QFETCH(int, format);
        QFETCH(QRect, ink);
        QFETCH(QRect, expected);
        QImage image = transparentImage(20, 20, QImage::Format(format));
        if (ink.isValid()) {
            QPainter painter(&image);
            // The colour is mostly transparent, with alpha 40, so ink need not be opaque to count.
            painter.fillRect(ink, QColor(10, 20, 30, 40));
        }
        QCOMPARE(ImageUtil::contentRect(image), expected);
        const QImage result = ImageUtil::trimmed(image);
        // With no ink to trim to, the result is a null image and not an unchanged copy.
        QCOMPARE(result.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(result.size(), expected.size());
    }

    void trimmedFindsInkOnEveryEdge()
    {
        // Ink left low and right high: the rectangle spans both.
        QImage image = transparentImage(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.setPixel(2, 15, qRgba(0, 0, 0, 255));
        image.setPixel(17, 3, qRgba(0, 0, 0, 255));
        // Built from two corner points, both inclusive. No single pixel gives this rectangle: left
        // and bottom come from the first one, top and right from the second.
        QCOMPARE(ImageUtil::contentRect(image), QRect(QPoint(2, 3), QPoint(17, 15)));
    }

    void logicalSize_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("ratio 1") << 1.0 << QSize(100, 50);
        // 100 / 3 = 33.3 and 50 / 3 = 16.7 become 33 and 16; rounding would give 17 for the
        // height.
        QTest::newRow("ratio 3 truncates") << 3.0 << QSize(33, 16);
        // The ratio is limited to 10 before dividing: 100 / 10 = 10 and 50 / 10 = 5.
        QTest::newRow("ratio 20 clamped to 10") << 20.0 << QSize(10, 5);
    }

    void logicalSize()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, expected);
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        QCOMPARE(ImageUtil::logicalSize(image), expected);
    }

    void drawFittedTextNeedsRoom()
    {
        QImage small = transparentImage(60, 60, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&small);
            painter.setPen(Qt::black);
            // Tall enough but only 9 px wide, so the text is left out altogether.
            ImageUtil::drawFittedText(QRect(0, 0, 9, 50), Qt::AlignCenter, "88", &painter);
        }
        QVERIFY(!hasInk(small));

        QImage large = transparentImage(60, 60, QImage::Format_ARGB32_Premultiplied);
        const QFont before = QFont();
        {
            QPainter painter(&large);
            painter.setPen(Qt::black);
            ImageUtil::drawFittedText(QRect(5, 5, 30, 20), Qt::AlignCenter, "88", &painter);
            // Fitting may need another font size, yet the caller's painter must come back with the
            // font it had.
            QCOMPARE(painter.font(), before);
        }
        const QRect ink = ImageUtil::contentRect(large);
        QVERIFY(!ink.isNull());
        QVERIFY(QRect(5, 5, 30, 20).contains(ink));
    }

    void roundedCornersCutTheCornersOnly()
    {
        // This format has no alpha channel, so the result has to change format before its corners
        // can become transparent.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.setDevicePixelRatio(2);
        const QImage rounded = ImageUtil::roundedCorners(image, 8);
        QCOMPARE(rounded.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(rounded.devicePixelRatio(), 2.0);
        QCOMPARE(qAlpha(rounded.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(rounded.pixel(39, 19)), 0);
        QCOMPARE(rounded.pixel(20, 10), image.pixel(20, 10));
        // The middle of the top edge lies outside the rounding and must keep its colour, just as
        // the centre does.
        QCOMPARE(rounded.pixel(20, 0), image.pixel(20, 0));
        QVERIFY(ImageUtil::roundedCorners(QImage(), 8).isNull());
    }

    void withOpacityScalesAlpha()
    {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        const QImage half = ImageUtil::withOpacity(image, 0.5);
        // Half of 255 is 127.5, so the tolerance of 1 allows for rounding either way.
        QVERIFY(qAbs(qAlpha(half.pixel(1, 1)) - 128) <= 1);
    }

    void drawFrameSidesDrawsOnlyTheChosenEdges()
    {
        QImage image = transparentImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            ImageUtil::drawFrameSides(Qt::black, Qt::TopEdge | Qt::RightEdge, &painter);
        }
        QCOMPARE(qAlpha(image.pixel(5, 0)), 255);
        // The right side is the last column inside the image, x = 9 of 10, not the one beyond it.
        QCOMPARE(qAlpha(image.pixel(9, 5)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 5)), 0);
        QCOMPARE(qAlpha(image.pixel(5, 9)), 0);
    }

    // The sides lie on the device pixels a pen's line along the viewport's
    // edges took, at fractional pixel ratios and for a translated painter too
    // (the painter's viewport and window set to one rectangle, as a widget
    // does for a part of itself).
    void drawFrameSidesOnTheLinesDevicePixels_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPoint>("translation");
        QTest::addColumn<QSize>("size");
        // Expected sides in device pixels. Near sides are the logical edge times the ratio,
        // rounded down; far sides are the outer edge times the ratio, less 1, rounded down. At 1.5
        // with no translation, left is 1 * 1.5 = 1.5, so 1, and bottom is 9 * 1.5 - 1 = 12.5, so
        // 12.
        QTest::addColumn<QRect>("sides");
        QTest::newRow("1") << 1.0 << QPoint(0, 0) << QSize(9, 7)
                           << QRect(QPoint(1, 2), QPoint(9, 8));
        QTest::newRow("1.5") << 1.5 << QPoint(0, 0) << QSize(9, 7)
                             << QRect(QPoint(1, 3), QPoint(14, 12));
        // The translation is added before scaling: left is (1 + 3) * 1.5 = 6 and top is (2 + 7) *
        // 1.5 = 13.5, so 13.
        QTest::newRow("1.5, translated")
            << 1.5 << QPoint(3, 7) << QSize(9, 7) << QRect(QPoint(6, 13), QPoint(18, 23));
        QTest::newRow("2") << 2.0 << QPoint(0, 0) << QSize(9, 7)
                           << QRect(QPoint(2, 4), QPoint(19, 17));
        QTest::newRow("1.25, translated")
            << 1.25 << QPoint(1, 1) << QSize(10, 8) << QRect(QPoint(2, 3), QPoint(14, 12));
        QTest::newRow("1.75, translated")
            << 1.75 << QPoint(2, 0) << QSize(13, 5) << QRect(QPoint(5, 3), QPoint(27, 11));
    }
    void drawFrameSidesOnTheLinesDevicePixels()
    {
        QFETCH(double, ratio);
        QFETCH(QPoint, translation);
        QFETCH(QSize, size);
        QFETCH(QRect, sides);
        QImage image =
            transparentImage(int(40 * ratio), int(30 * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            painter.translate(translation);
            const QRect part(QPoint(1, 2), size);
            // Viewport and window must be the same rectangle. Coordinates then map onto
            // themselves, and only the translation and the pixel ratio move the sides.
            painter.setViewport(part);
            painter.setWindow(part);
            ImageUtil::drawFrameSides(
                Qt::black, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, &painter);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool onSide =
                    sides.contains(x, y) && (x == sides.left() || x == sides.right() ||
                                             y == sides.top() || y == sides.bottom());
                // Every pixel is compared, so a gap in a side fails just like a solid pixel beside
                // it. A partly covered pixel does not count as drawn.
                QCOMPARE(qAlpha(image.pixel(x, y)) == 255, onSide);
            }
        }
    }

    // A see-through colour, with the painter antialiasing: each side exactly
    // one pixel, blended once (the corners, where two sides meet, twice).
    void drawFrameSidesBlendsEachPixelOnce()
    {
        QImage image = transparentImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            ImageUtil::drawFrameSides(QColor(0, 0, 0, 100),
                                      Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge,
                                      &painter);
        }
        // Runs from 1 to 8 to leave out the corners, which are blended twice and are checked
        // separately below.
        for (int i = 1; i < 9; ++i) {
            for (const QPoint& side : {QPoint(i, 0), QPoint(0, i), QPoint(9, i), QPoint(i, 9)})
                QCOMPARE(qAlpha(image.pixel(side)), 100);
            // The inside must stay untouched; antialiasing that spread a side over two rows would
            // show up here.
            for (int j = 1; j < 9; ++j)
                QCOMPARE(qAlpha(image.pixel(i, j)), 0);
        }
        // Alpha 100 laid over alpha 100 adds the share still uncovered: 100 * 155 / 255 rounds to
        // 61, which makes 161. Adding 127 before the division does the rounding.
        const int twice = 100 + (100 * (255 - 100) + 127) / 255;
        for (const QPoint& corner : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)})
            QVERIFY(qAbs(qAlpha(image.pixel(corner)) - twice) <= 1);
    }
};

// The text tests need the GUI application that this main() creates, since fonts are not available
// without it.
QTEST_MAIN(ImageUtilTest)
#include "tst_image_util.moc"

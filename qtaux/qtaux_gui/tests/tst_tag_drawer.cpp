#include "graphics/tag_drawer.h"

#include <QTest>

namespace {
// Alphas and colours of the middle column, where the rings are straight.
QRgb midColumn(const QImage& image, int y)
{
    return image.pixel(image.width() / 2, y);
}

bool nearly(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 &&
           qAbs(qBlue(a) - qBlue(b)) <= 8 && qAlpha(a) == qAlpha(b);
}

// The first and last rows of an area inside the background that hold pixels
// lighter than the background: the white text.
std::pair<int, int> textRows(const QImage& image, QRgb background, const QRect& area)
{
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) > qRed(background)) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}
} // namespace

class TagDrawerTest : public QObject
{
    Q_OBJECT

private slots:
    void theDefaultBadgeLayersShadowBorderAndBackground()
    {
        TagDrawer drawer;
        drawer.setText("7");
        const QImage badge = drawer.image();
        QCOMPARE(badge.size(), QSize(64, 64));
        QCOMPARE(badge.format(), QImage::Format_ARGB32_Premultiplied);

        // Shadow rings of alpha 0, 5 and 10 over each other at insets 0 to 2;
        // their outlines reach half a pixel outwards.
        QCOMPARE(qAlpha(midColumn(badge, 0)), 5 / 2);
        QCOMPARE(qRed(midColumn(badge, 0)), 0);
        QVERIFY(qAlpha(midColumn(badge, 1)) > qAlpha(midColumn(badge, 0)));
        QVERIFY(qAlpha(midColumn(badge, 2)) > qAlpha(midColumn(badge, 1)));
        QVERIFY(qAlpha(midColumn(badge, 2)) <= 25);
        // The white border from inset 3, the background from inset 5.
        // (the rasteriser leaves the outer edge a little short of opaque)
        QVERIFY(qAlpha(midColumn(badge, 3)) >= 245);
        QCOMPARE(qRed(midColumn(badge, 3)), qAlpha(midColumn(badge, 3)));
        QCOMPARE(midColumn(badge, 4), qRgba(255, 255, 255, 255));
        QVERIFY(nearly(midColumn(badge, 5), QColor(0x419FD9).rgba()));
        QCOMPARE(midColumn(badge, 6), QColor(0x419FD9).rgba());
        QCOMPARE(midColumn(badge, 57), QColor(0x419FD9).rgba());
        QVERIFY(nearly(midColumn(badge, 58), QColor(0x419FD9).rgba()));
        QCOMPARE(midColumn(badge, 59), qRgba(255, 255, 255, 255));

        // A text line 34 pixels high, centred: rows 15 to 48.
        const auto [first, last] = textRows(badge, QColor(0x419FD9).rgba(), QRect(20, 8, 24, 48));
        QCOMPARE(first, 15);
        QCOMPARE(last, 48);
    }

    void theSmallCounterOfThePanes()
    {
        TagDrawer drawer;
        drawer.setHeight(20);
        drawer.setMargin(0);
        drawer.setBorderWidth(0);
        drawer.setShadowWidth(0);
        drawer.setText("3");
        const QImage badge = drawer.image();
        QCOMPARE(badge.size(), QSize(20, 20));
        QCOMPARE(midColumn(badge, 2), QColor(0x419FD9).rgba());
        const auto [first, last] = textRows(badge, QColor(0x419FD9).rgba(), QRect(5, 2, 10, 16));
        // A text line 12 pixels high, centred.
        QCOMPARE(first, 4);
        QCOMPARE(last, 15);
    }

    void longTextsWidenTheBadgeUpToTheMaximum()
    {
        TagDrawer drawer;
        drawer.setText("12345");
        const int free = drawer.image().width();
        QVERIFY(free > 64);
        drawer.setMaximumWidth(90);
        const QImage limited = drawer.image();
        QVERIFY(limited.width() <= 90);
        QVERIFY(limited.width() >= 88);
        QCOMPARE(limited.height(), 64);
    }

    void emptyTextGivesARoundBadge()
    {
        TagDrawer drawer;
        QCOMPARE(drawer.image().size(), QSize(64, 64));
    }

    void aNegativeHeightIsRefused()
    {
        TagDrawer drawer;
        drawer.setHeight(30);
        QTest::ignoreMessage(QtWarningMsg, "Wrong height: -1");
        drawer.setHeight(-1);
        QCOMPARE(drawer.image().height(), 30);
    }

    void aTransparentBackgroundPunchesAHole()
    {
        TagDrawer drawer;
        drawer.setBackgroundColor(Qt::transparent);
        const QImage badge = drawer.image();
        QCOMPARE(midColumn(badge, 32), 0u);
        QCOMPARE(midColumn(badge, 10), 0u);
        // The border and the shadow stay.
        QVERIFY(qAlpha(midColumn(badge, 3)) > 200);
        QCOMPARE(qRed(midColumn(badge, 3)), qAlpha(midColumn(badge, 3)));
        QVERIFY(qAlpha(midColumn(badge, 1)) > 0);
    }

    void repeatedImagesAreEqual()
    {
        TagDrawer drawer;
        drawer.setText("99+");
        drawer.setTextColor(Qt::yellow);
        const QImage first = drawer.image();
        QCOMPARE(drawer.image(), first);
        drawer.setBackgroundColor(Qt::darkRed);
        QVERIFY(drawer.image() != first);
    }
};

QTEST_MAIN(TagDrawerTest)
#include "tst_tag_drawer.moc"

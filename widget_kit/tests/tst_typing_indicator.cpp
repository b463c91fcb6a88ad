/*
 * Renders TypingIndicator on a transparent image and checks single pixels of its three dots:
 * place, size, pulse and colour. Time is simulated by emitting the timer's signal by hand, so no
 * test waits for the animation.
 */
#include "render_util.h"

#include "small_widgets/typing_indicator.h"

#include "palette/m_palette.h"

#include <QTest>
#include <QTimer>

class TypingIndicatorTest : public QObject
{
    Q_OBJECT

private slots:
    void threeDots()
    {
        TypingIndicator indicator;
        indicator.resize(36, 12);
        const QImage image = renderOnTransparent(&indicator);
        const QColor accent = MPalette::forObject(&indicator)->accent();
        // At the start the radii are 4, about 3.13 and about 4.87.
        for (int x : {6, 18, 30})
            QCOMPARE(image.pixelColor(x, 6).rgba(), accent.rgba());
        QVERIFY(image.pixelColor(6 + 3, 6).alpha() > 200);
        QVERIFY(image.pixelColor(6 + 5, 6).alpha() < 60);
        QVERIFY(image.pixelColor(18 + 2, 6).alpha() > 200);
        QVERIFY(image.pixelColor(18 + 4, 6).alpha() < 60);
        QVERIFY(image.pixelColor(30 + 4, 6).alpha() > 150);
        // Between the dots: the first ends at 6 + 4 = 10 and the second begins near 18 - 3.13 =
        // 14.87, so 12 is free. Likewise 23 lies between 21.13 and 25.13, and the first dot's top
        // is at 6 - 4 = 2, below row 0.
        QCOMPARE(image.pixelColor(12, 6).alpha(), 0);
        QCOMPARE(image.pixelColor(23, 6).alpha(), 0);
        QCOMPARE(image.pixelColor(6, 0).alpha(), 0);
    }

    void dotsPulse()
    {
        TypingIndicator indicator;
        indicator.resize(36, 12);
        auto* timer = indicator.findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 20);
        // A quarter period on, the first dot is at its largest: radius 5.
        for (int i = 0; i < 16; ++i)
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        const QImage image = renderOnTransparent(&indicator);
        // Pixel 10 is at the rim of a dot of radius 4 around 6, but within one of radius 5.
        QVERIFY(image.pixelColor(6 + 4, 6).alpha() > 200);
    }

    void narrowWidgetDrawsNothing()
    {
        TypingIndicator indicator;
        indicator.resize(5, 12);
        QVERIFY(strongestPixel(renderOnTransparent(&indicator)).alpha() < 80);
    }

    void colour()
    {
        TypingIndicator indicator;
        indicator.resize(36, 12);
        indicator.setColor(Qt::red);
        QCOMPARE(renderOnTransparent(&indicator).pixelColor(6, 6), QColor(Qt::red));
        // An invalid colour takes back the one set before and returns to the palette's accent.
        indicator.setColor(QColor());
        QCOMPARE(renderOnTransparent(&indicator).pixelColor(6, 6).rgba(),
                 MPalette::forObject(&indicator)->accent().rgba());
    }
};

QTEST_MAIN(TypingIndicatorTest)
#include "tst_typing_indicator.moc"

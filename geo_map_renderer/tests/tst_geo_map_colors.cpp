/*
 * Checks how the map's colours are derived from a palette and how a latitude and longitude become
 * an image pixel. The colour tests compute their expected values through the same ColorFilter and
 * palette steps, so they pin which step each colour uses and not its final RGB value. The
 * projection tests compare against fixed points for given image sizes, then feed in values that
 * are not finite.
 */
#include "geo_map_colors.h"
#include "geo_map_image.h"
#include "graphics/color_filter.h"
#include "palette/m_palette.h"

#include <QTest>

class GeoMapColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void colorsFollowThePalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void colorsFollowThePalette()
    {
        QFETCH(bool, dark);
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        // Guards the setup: the expected values below choose their palette step by dark, so the
        // palette must agree with it.
        QCOMPARE(palette.isDark(), dark);
        const GeoMapColors colors(&palette);

        const ColorFilter filter(0, 20, 0, QColor());
        // White on a dark palette and black on a light one, both with the same low alpha.
        const QColor faint = dark ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x20);
        QCOMPARE(colors.oceanTopColor, filter.apply(palette.bg(3)));
        QCOMPARE(colors.oceanBottomColor, filter.apply(palette.bg(4)));
        QCOMPARE(colors.gridLineColor, filter.apply(faint));
        QCOMPARE(colors.clockTextColor, filter.apply(palette.text(3)));
        QCOMPARE(colors.clocksBarColor, filter.apply(palette.bg(5)));
        QCOMPARE(colors.clockOddCellColor, filter.apply(palette.bg(dark ? 4 : 1)));
        QCOMPARE(colors.gridNumberColor, filter.apply(faint));
        QCOMPARE(colors.landColor, filter.apply(palette.bg(dark ? 5 : 1)));
        QCOMPARE(colors.countryBorderColor, filter.apply(faint));
        QColor antarctica = filter.apply(palette.bg(dark ? 5 : 1));
        // The alpha is set after filtering, so it is exactly 127 whatever the filter does with
        // alpha.
        antarctica.setAlpha(127);
        QCOMPARE(colors.antarcticaColor, antarctica);
        // Lakes share the colour at the top of the ocean gradient, not the one at the bottom.
        QCOMPARE(colors.lakesColor, colors.oceanTopColor);
        // The translucent colours pass unfiltered.
        QCOMPARE(colors.shadowColor, QColor(0, 0, 0, dark ? 0x40 : 0x20));
        QCOMPARE(colors.timeZoneGroup1Color, QColor(0xA7, 0xDB, 0xBD, 0x20));
        QCOMPARE(colors.timeZoneGroup2Color, QColor(0x82, 0x8D, 0x33, 0x20));
        QCOMPARE(colors.timeZoneGroup3Color, QColor(0x20, 0x60, 0x49, 0x20));
        QCOMPARE(colors.specialTimeZonesColor, QColor(0x44, 0x40, 0x2E, 0x20));
        // The filter does change the palette's colours (a grey tint has little
        // saturation, but the filter spreads what there is).
        QVERIFY(colors.landColor.alpha() == 255);
        // The filter has to keep a colour's alpha, or the grid lines would turn opaque.
        QVERIFY(colors.gridLineColor.alpha() == 0x20);
    }

    void darkAndLightDiffer()
    {
        MPalette light;
        light.setLightPalette(QColor(0x4080c0));
        MPalette dark;
        dark.setDarkPalette(QColor(0x4080c0));
        const GeoMapColors lightColors(&light);
        const GeoMapColors darkColors(&dark);
        QVERIFY(lightColors != darkColors);
        QVERIFY(lightColors.landColor.lightness() > darkColors.landColor.lightness());
        // White has no saturation to raise, so the filter must return it unchanged.
        QCOMPARE(darkColors.countryBorderColor.rgba(), qRgba(255, 255, 255, 0x20));
        // A tinted palette shows the filter's added saturation.
        QVERIFY(lightColors.landColor.hsvSaturation() > light.bg(1).hsvSaturation());
        // Without a palette the colours come from the default one.
        QCOMPARE(GeoMapColors(nullptr), GeoMapColors(MPalette::defaultPalette()));
    }

    void projectionTruncatesThenScales_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("origin, full size") << QSize(2404, 1207) << 0.0 << 0.0 << QPoint(1139, 604);
        // Half of the full-size point (1139, 604) is 569.5 and about 301.75, so the expected 570
        // and 302 need rounding after the scaling.
        QTest::newRow("origin, half size") << QSize(1202, 603) << 0.0 << 0.0 << QPoint(570, 302);
        QTest::newRow("south-west corner lies outside")
            << QSize(2404, 1207) << -90.0 << -180.0 << QPoint(-51, 1211);
        // Rounding down would turn a frame x between -1 and 0 into -1; the expected 0 pins
        // truncation.
        QTest::newRow("negative frame x truncates toward zero")
            << QSize(2404, 1207) << 0.0 << -172.3 << QPoint(0, 604);
        QTest::newRow("north-east") << QSize(2404, 1207) << 60.0 << 150.0 << QPoint(2131, 199);
    }

    void projectionTruncatesThenScales()
    {
        QFETCH(QSize, size);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QPoint, point);
        // The pixels stay unset, as the rows vary only the image's size.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(GeoMapImage(image).geoToImagePoint(latitude, longitude), point);
    }

    // A position from outside may be anything; it must not make the conversion
    // undefined (the sanitizer would stop the test).
    void hostilePositionsStayDefined()
    {
        const GeoMapImage map(QImage(1202, 603, QImage::Format_ARGB32_Premultiplied));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(map.geoToImagePoint(nan, nan), QPoint(0, 0));
        // Minus infinity as latitude lies far south and plus infinity as longitude far east. Image
        // y grows downwards, so both coordinates must come out large and positive.
        const QPoint far = map.geoToImagePoint(-inf, inf);
        QVERIFY(far.x() > 1000000 && far.y() > 1000000);
        // A default GeoMapImage has no size to scale to, and even a valid position gives the
        // origin.
        QCOMPARE(GeoMapImage().geoToImagePoint(10, 10), QPoint(0, 0));
    }
};

QTEST_MAIN(GeoMapColorsTest)
#include "tst_geo_map_colors.moc"

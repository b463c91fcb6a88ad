/*
 * Checks the path from a moment in time to the night shadow on the map. SunPosition turns the
 * moment into the sun's declination and the longitude it stands over, terminator() gives the line
 * between day and night in degrees, and ShadowLayer::nightPolygon places that line on the frame
 * and closes it around the night side. The tests compare each stage with known numbers, then probe
 * the polygon at noon and midnight, and finally check the attributes the layer writes.
 */
#include "geo_map_rendering_parameters.h"
#include "impl/shadow_layer.h"
#include "impl/sun_position.h"
#include "impl/svg_dom_editing.h"
#include "manual_clock.h"

#include <QTest>

#include <cmath>

using namespace geo_map_renderer_impl;

namespace sun_position_test {

QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Where a position lands on the frame, wrapped into it as the shadow's points are.
QPoint wrappedFramePoint(double latitude, double longitude)
{
    // Longitude 0 lies at x = 1139 and the equator at y = 604. For 175 W, -175 x 6.614 + 1139 =
    // -18.45, which wraps to 2360.55 and is cut to 2360. A single wrap is enough for longitudes
    // from -180 to 360, the range the probes use.
    double x = longitude * 6.614 + 1139;
    if (x < 0)
        x += 2379;
    if (x >= 2379)
        x -= 2379;
    return QPoint(int(x), int(604 - latitude * 6.75));
}

// The result lies between -180 and 180, so a difference of 359.99999 becomes -0.00001 and two
// points just either side of the 180th meridian count as close.
double normalizedLongitude(double longitude)
{
    return std::remainder(longitude, 360.0);
}

} // namespace sun_position_test
using namespace sun_position_test;

class SunPositionTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows follow from the first two numbers. The first point is 90 degrees east of the sun on
    // the equator, and the northern point's latitude is 90 minus the size of the declination: 90 -
    // 23.4394 = 66.5606. The closing edge is 100 units outside the frame, below it (1207 + 100)
    // when the declination is positive and the far south is dark, above it (-100) when it is
    // negative.
    void sunAndTerminator_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<double>("declination");
        QTest::addColumn<double>("subsolarLongitude");
        QTest::addColumn<QPointF>("firstPoint");
        QTest::addColumn<QPointF>("northernPoint");
        QTest::addColumn<int>("closingY");
        QTest::newRow("June solstice, noon") << utc("2025-06-21T12:00:00Z") << 23.4394 << 0.0
                                             << QPointF(90, 0) << QPointF(180, 66.5606) << 1307;
        QTest::newRow("December solstice, noon") << utc("2025-12-21T12:00:00Z") << -23.4399 << 0.0
                                                 << QPointF(90, 0) << QPointF(0, 66.5601) << -100;
        QTest::newRow("March equinox")
            << utc("2025-03-20T09:00:00Z") << 0.0045 << 44.9999928 << QPointF(134.999995, 0)
            << QPointF(-135.034, 89.9955) << 1307;
        // 43200 x 0.004166666 falls short of 180.
        QTest::newRow("new year, midnight")
            << utc("2025-01-01T00:00:00Z") << -22.9990 << 179.9999712 << QPointF(-90.0000368, 0)
            << QPointF(180, 67.0010) << -100;
    }

    void sunAndTerminator()
    {
        QFETCH(QDateTime, moment);
        QFETCH(double, declination);
        QFETCH(double, subsolarLongitude);
        QFETCH(QPointF, firstPoint);
        QFETCH(QPointF, northernPoint);
        QFETCH(int, closingY);
        const SunPosition sun(moment);
        QVERIFY2(std::abs(sun.declinationDegrees - declination) < 0.00005,
                 qPrintable(QString::number(sun.declinationDegrees, 'f', 6)));
        QVERIFY2(std::abs(sun.subsolarLongitudeDegrees - subsolarLongitude) < 1e-9,
                 qPrintable(QString::number(sun.subsolarLongitudeDegrees, 'f', 9)));
        // The factor is pi / 180 cut to nine decimals. QCOMPARE allows doubles to differ by about
        // one part in 10^12, so a fuller constant, off by three parts in 10^8, would fail here.
        QCOMPARE(sun.declinationRadians, sun.declinationDegrees * 0.017453292);
        QCOMPARE(sun.subsolarLongitudeRadians, sun.subsolarLongitudeDegrees * 0.017453292);

        // Points are compared to the digits given, longitudes across the 180th
        // meridian.
        const QList<QPointF> terminator = sun.terminator();
        QCOMPARE(terminator.size(), 120);
        QVERIFY2(std::abs(normalizedLongitude(terminator[0].x() - firstPoint.x())) < 1e-5,
                 qPrintable(QString::number(terminator[0].x(), 'f', 9)));
        QCOMPARE(terminator[0].y(), 0.0);
        // 120 points around the circle are 3 degrees apart, so index 30 is the quarter turn.
        const QPointF northern = terminator[30]; // a = 90
        QVERIFY2(std::abs(normalizedLongitude(northern.x() - northernPoint.x())) < 0.001,
                 qPrintable(QString::number(northern.x(), 'f', 7)));
        QVERIFY2(std::abs(northern.y() - northernPoint.y()) < 0.00005,
                 qPrintable(QString::number(northern.y(), 'f', 7)));

        const QPolygon polygon = ShadowLayer::nightPolygon(sun);
        // The 120 terminator points plus four that close the shape. Points 121 and 122 are the
        // corners, 100 units beyond the right and left edges, so the closing edge stays out of
        // sight.
        QCOMPARE(polygon.size(), 124);
        QCOMPARE(polygon[121], QPoint(2504, closingY));
        QCOMPARE(polygon[122], QPoint(-100, closingY));
        // The line has to run from left to right; points in another order would make the outline
        // cross itself. Equal x values are allowed.
        for (int i = 1; i < 120; ++i)
            QVERIFY(polygon[i - 1].x() <= polygon[i].x());
    }

    void juneSolsticeFramePoints()
    {
        const QPolygon polygon =
            ShadowLayer::nightPolygon(SunPosition(utc("2025-06-21T12:00:00Z")));
        // 90 x 6.614 + 1139 = 1734.26 on the equator, and for the northern point 180 x 6.614 +
        // 1139 = 2329.52 with 604 - 66.5606 x 6.75 = 154.72. Both are cut to whole numbers, not
        // rounded.
        QVERIFY(polygon.contains(QPoint(1734, 604)));
        QVERIFY(polygon.contains(QPoint(2329, 154)));
    }

    void westOfTheFrameWrapsToItsEastEnd()
    {
        // The sun over 95 E puts the a = 0 point at 175 W.
        const SunPosition sun(utc("2025-03-20T05:40:00Z"));
        QVERIFY(std::abs(sun.terminator()[0].x() - -175.0) < 0.001);
        const QPolygon polygon = ShadowLayer::nightPolygon(sun);
        bool found = false;
        // The points are sorted by x, so the index of the wanted one is not known. The four
        // closing points are left out of the search.
        for (int i = 0; i < 120; ++i)
            found = found || polygon[i] == QPoint(2360, 604);
        QVERIFY(found);
    }

    // Noon is day and midnight is night, on the equator and at 60 degrees
    // either side, whatever the fill rule the painter uses.
    void dayAndNightProbes_data()
    {
        QTest::addColumn<QDateTime>("moment");
        for (const char* moment :
             {"2025-06-21T12:00:00Z", "2025-06-21T02:40:00Z", "2025-12-21T12:00:00Z",
              "2025-12-21T20:10:00Z", "2025-03-20T09:00:00Z", "2025-03-20T00:00:00Z",
              "2025-09-22T18:20:00Z", "2025-09-22T12:00:00Z"})
            QTest::newRow(moment) << utc(moment);
    }

    void dayAndNightProbes()
    {
        QFETCH(QDateTime, moment);
        const SunPosition sun(moment);
        const QPolygon polygon = ShadowLayer::nightPolygon(sun);
        const double noon = sun.subsolarLongitudeDegrees;
        // At 60 degrees the sun still rises and sets on each date, since the polar day and night
        // begin no lower than about 66.56 degrees. Noon and midnight therefore always differ here.
        for (double latitude : {0.0, 60.0, -60.0}) {
            for (Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
                const QString where =
                    QStringLiteral("latitude %1, rule %2").arg(latitude).arg(int(rule));
                QVERIFY2(!polygon.containsPoint(wrappedFramePoint(latitude, noon), rule),
                         qPrintable(QStringLiteral("noon in night at ") + where));
                // noon + 180 may pass 180 degrees; wrappedFramePoint brings it back: 225 gives
                // 2627.15, then 248.15.
                QVERIFY2(polygon.containsPoint(wrappedFramePoint(latitude, noon + 180), rule),
                         qPrintable(QStringLiteral("midnight in day at ") + where));
            }
        }
    }

    void layerFillsAndPlacesTheShadow()
    {
        GeoMapRenderingParameters parameters;
        parameters.time = utc("2025-06-21T12:00:00Z").toMSecsSinceEpoch();
        const QDomDocument document = ShadowLayer().toSvgDocument(parameters);
        const QDomElement shadow = findElementById(document, QStringLiteral("shadow"));
        QCOMPARE(shadow.attribute(QStringLiteral("fill")), QStringLiteral("#000000"));
        QCOMPARE(shadow.attribute(QStringLiteral("fill-opacity")), QStringLiteral("0.12549"));
        // Each point ends in a space, so a plain split would add an empty 125th part.
        const QStringList points =
            shadow.attribute(QStringLiteral("points")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(points.size(), 124);
        QCOMPARE(points.at(121), QStringLiteral("2504,1307"));

        // Time 0 is the program's clock.
        const ManualClock clock(utc("2025-12-21T12:00:00Z"));
        parameters.time = 0;
        const QDomDocument now = ShadowLayer().toSvgDocument(parameters);
        // The trailing space closes the number, so a longer one that merely starts with -100 does
        // not match. The corner above the frame shows that the December clock was used and not the
        // June time set before.
        QVERIFY(findElementById(now, QStringLiteral("shadow"))
                    .attribute(QStringLiteral("points"))
                    .contains(QStringLiteral("2504,-100 ")));

        // A hidden layer still returns a document with a bare svg root. The -1 indent makes
        // toString() add no line breaks, which allows an exact comparison.
        parameters.showDayNightShadow = false;
        QCOMPARE(ShadowLayer().toSvgDocument(parameters).toString(-1), QStringLiteral("<svg/>"));
    }
};

QTEST_MAIN(SunPositionTest)
#include "tst_sun_position.moc"

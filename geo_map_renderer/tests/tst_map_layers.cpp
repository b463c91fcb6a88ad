/*
 * Checks the composed map through its SVG text: composedDocument parses what composeSvg returns,
 * and the tests look elements up by id and compare their attributes. The two clock tests go to
 * ClocksLayer directly and set the moment either through parameters.time or, with the time left at
 * its default, through a ManualClock. The other tests take their parameters from parametersIn, so
 * colours come from a palette and the moment is fixed. The last test paints the SVG with
 * QSvgRenderer, probes a few pixels and saves PNG files for a person to look at.
 */
#include "geo_map_image.h"
#include "geo_map_rendering_parameters.h"
#include "impl/clocks_layer.h"
#include "impl/map_layers.h"
#include "impl/svg_dom_editing.h"
#include "impl/svg_map_renderer.h"
#include "manual_clock.h"
#include "palette/m_palette.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <utility>

using namespace geo_map_renderer_impl;

namespace map_layers_test {

// The text should end in Z: Qt::ISODate then reads it as UTC, while text without an offset would
// count as local time and shift with the machine's time zone.
QDateTime utcMoment(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

QDomDocument composedDocument(const GeoMapRenderingParameters& parameters)
{
    QDomDocument document;
    document.setContent(SvgMapRenderer().composeSvg(parameters));
    return document;
}

// The fixed, non-zero time keeps results repeatable, since a time of 0 stands for the program's
// clock.
GeoMapRenderingParameters parametersIn(const MPalette* palette)
{
    GeoMapRenderingParameters parameters;
    parameters.colors = GeoMapColors(palette);
    parameters.time = utcMoment("2025-06-21T15:30:00Z").toMSecsSinceEpoch();
    return parameters;
}

QImage rendered(const QByteArray& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixels uninitialised, so the fill has to come before painting. It also
    // leaves alpha 0 wherever the map paints nothing.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a target rectangle the SVG is stretched over the whole image, so the size need not
    // match the document's own.
    renderer.render(&painter);
    return image;
}

} // namespace map_layers_test
using namespace map_layers_test;

class MapLayersTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows are offsets from 23:30 UTC, half an hour before midnight, so +1 already wraps to
    // 00:30 and +12 gives 11:30 the next day, while -11 stays on the same day at 12:30.
    void clocksShowEachWholeHourOffset_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("one hour east, next day") << 1 << "UTC+1"
                                                 << "00:30";
        QTest::newRow("farthest west") << -11 << "UTC-11"
                                       << "12:30";
        QTest::newRow("farthest east") << 12 << "UTC+12"
                                       << "11:30";
        QTest::newRow("zero is plus") << 0 << "UTC+0"
                                      << "23:30";
        QTest::newRow("one hour west") << -1 << "UTC-1"
                                       << "22:30";
    }

    void clocksShowEachWholeHourOffset()
    {
        QFETCH(int, hours);
        QFETCH(QString, id);
        QFETCH(QString, text);
        QCOMPARE(ClocksLayer::clockId(hours), id);
        GeoMapRenderingParameters parameters;
        parameters.time = utcMoment("2025-01-01T23:30:00Z").toMSecsSinceEpoch();
        const QDomDocument document = ClocksLayer().toSvgDocument(parameters);
        QCOMPARE(findElementById(document, id).text(), text);
    }

    void clocksReadTheProgramClockAtTimeZero()
    {
        // The clock is not passed to the layer; constructing it is enough to change what the
        // program's clock reads, so it must stay in scope until the document is built.
        const ManualClock clock(utcMoment("2025-01-01T23:30:00Z"));
        const QDomDocument document = ClocksLayer().toSvgDocument(GeoMapRenderingParameters());
        QCOMPARE(findElementById(document, QStringLiteral("UTC+1")).text(),
                 QStringLiteral("00:30"));
        // Offset zero has the one id UTC+0; a UTC-0 element would be a second spelling of the same
        // clock.
        QVERIFY(findElementById(document, QStringLiteral("UTC-0")).isNull());
    }

    void switchedOffLeavesOceanLandLakesAndBorders()
    {
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        GeoMapRenderingParameters parameters = parametersIn(&palette);
        parameters.showGrid = false;
        parameters.showDayNightShadow = false;
        parameters.colorizeTimeZones = false;
        parameters.showClocks = false;
        const QDomDocument document = composedDocument(parameters);
        QStringList kept;
        for (const char* id : {"ocean-gradient", "Land", "Antarctica", "Lakes", "Countries"})
            QVERIFY2(!findElementById(document, QLatin1String(id)).isNull(), id);
        // Looking up a missing id gives a null element, which is how a switched-off layer shows
        // itself here.
        for (const char* id : {"grid", "numbers", "timeZoneGroup1", "timeZoneGroup4",
                               "IndiaTimeZone", "shadow", "clocksBar", "UTC+0"})
            QVERIFY2(findElementById(document, QLatin1String(id)).isNull(), id);
        // Exactly the ocean's defs and rectangle, the land, the lakes and the borders.
        QCOMPARE(document.documentElement().childNodes().size(), 2 + 2 + 1 + 1);

        // The stops must sit at the two ends with the top colour first, because the gradient runs
        // downwards. name() gives only #rrggbb, so the opacity is checked in an attribute of its
        // own.
        const QDomElement gradient = findElementById(document, QStringLiteral("ocean-gradient"));
        const QDomNodeList stops = gradient.childNodes();
        QCOMPARE(stops.size(), 2);
        QCOMPARE(stops.at(0).toElement().attribute(QStringLiteral("offset")), QStringLiteral("0%"));
        QCOMPARE(stops.at(0).toElement().attribute(QStringLiteral("stop-color")),
                 parameters.colors.oceanTopColor.name());
        QCOMPARE(stops.at(1).toElement().attribute(QStringLiteral("offset")),
                 QStringLiteral("100%"));
        QCOMPARE(stops.at(1).toElement().attribute(QStringLiteral("stop-color")),
                 parameters.colors.oceanBottomColor.name());
        QCOMPARE(stops.at(1).toElement().attribute(QStringLiteral("stop-opacity")),
                 QStringLiteral("1"));
    }

    // SVG paints in document order, so this list is the stacking of the map: land covers the grid
    // and its numbers, zone tints lie over land and lakes, borders stay visible over the tints,
    // and the clocks bar ends up above the shadow.
    void everythingOnInDrawingOrder()
    {
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        const QDomDocument document = composedDocument(parametersIn(&palette));
        QStringList order;
        for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            order.append(child.attribute(QStringLiteral("id")));
        // The empty first entry is the ocean's defs element, which carries no id, so attribute()
        // returns an empty string for it.
        const QStringList expected = {"",
                                      "ocean",
                                      "grid",
                                      "numbers",
                                      "Land",
                                      "Antarctica",
                                      "Lakes",
                                      "timeZoneGroup1",
                                      "timeZoneGroup2",
                                      "timeZoneGroup3",
                                      "timeZoneGroup4",
                                      "Countries",
                                      "shadow",
                                      "clocksBar",
                                      "clocksOddCells",
                                      "clocksNumbers"};
        QCOMPARE(order, expected);
        // 0.12549 is alpha 0x20 as a fraction, 32 / 255. Group 4 is left out because its zones are
        // coloured one by one, as the next loop checks.
        for (int group = 1; group <= 3; ++group) {
            QCOMPARE(findElementById(document, QStringLiteral("timeZoneGroup%1").arg(group))
                         .attribute(QStringLiteral("fill-opacity")),
                     QStringLiteral("0.12549"));
        }
        for (const QString& id : TimeZonesLayer::specialZoneIds())
            QCOMPARE(findElementById(document, id).attribute(QStringLiteral("fill")),
                     QStringLiteral("#44402e"));
    }

    void darkPaletteColoursTheLayers()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        const GeoMapRenderingParameters parameters = parametersIn(&dark);
        const QDomDocument document = composedDocument(parameters);
        const auto attribute = [&](const char* id, const char* name) {
            return findElementById(document, QLatin1String(id)).attribute(QLatin1String(name));
        };
        QCOMPARE(attribute("Land", "fill"), parameters.colors.landColor.name());
        QCOMPARE(parameters.colors.landColor, GeoMapColors(&dark).landColor);
        QCOMPARE(attribute("clocksOddCells", "fill"), parameters.colors.clockOddCellColor.name());
        // Lines and digits must be light on a dark map: lightness runs from 0 to 255, so above 230
        // is close to white. Text carries its colour in fill and lines carry it in stroke, and the
        // opacity attribute is picked to match.
        for (const auto& [id, name] : {std::pair{"grid", "stroke"}, std::pair{"numbers", "fill"},
                                       std::pair{"Countries", "stroke"}}) {
            const QColor color(attribute(id, name));
            QVERIFY2(color.lightness() > 230, id);
            QCOMPARE(attribute(id, qstrcmp(name, "fill") == 0 ? "fill-opacity" : "stroke-opacity"),
                     QStringLiteral("0.12549"));
        }
        QCOMPARE(attribute("Countries", "stroke-width"), QStringLiteral("0.5px"));
        QCOMPARE(attribute("grid", "stroke-width"), QStringLiteral("1px"));
        // 64 / 255, twice the alpha of the lines and digits above.
        QCOMPARE(attribute("shadow", "fill-opacity"), QStringLiteral("0.25098"));
    }

    // Pictures to look at: the whole map in both palettes at the frame's size
    // and at half of it.
    void picturesOfTheComposedMap()
    {
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        const QString folder = QCoreApplication::applicationDirPath();
        // Half of 1207 is 603.5, cut to 603. The probes below go through a GeoMapImage made from
        // the picture itself, so the same coordinates serve both sizes.
        for (const QSize& size : {QSize(2404, 1207), QSize(1202, 603)}) {
            for (const auto& [name, palette] :
                 {std::pair{"light", &light}, std::pair{"dark", &dark}}) {
                const QImage image =
                    rendered(SvgMapRenderer().composeSvg(parametersIn(palette)), size);
                // Water at the top left, land in the middle of Africa, the clocks bar.
                const GeoMapImage map(image);
                // The arguments are latitude, then longitude: 8 N 22 E here and 140 W on the
                // equator below.
                const QColor africa = image.pixelColor(map.geoToImagePoint(8, 22));
                const QColor pacific = image.pixelColor(map.geoToImagePoint(0, -140));
                QVERIFY(africa != pacific);
                // The image began transparent, so full alpha proves this spot was painted. At
                // height 603 the probe is y = 601, about 1203 in the frame, inside the bar that
                // starts at 1165.
                QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() - 2)), 255);
                // This form of arg() replaces its markers in one pass, so a percent sign in the
                // folder's path is not taken for a marker. The result is a name such as
                // geo_map_dark_1202x603.png, and a later run overwrites it.
                const QString path =
                    QStringLiteral("%1/geo_map_%2_%3x%4.png")
                        .arg(folder, QLatin1String(name), QString::number(size.width()),
                             QString::number(size.height()));
                QVERIFY(image.save(path));
                qInfo("Map picture: %s", qPrintable(path));
            }
        }
    }
};

// QTEST_MAIN creates the application object, which Qt needs before it can paint text with fonts.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MapLayersTest)
#include "tst_map_layers.moc"

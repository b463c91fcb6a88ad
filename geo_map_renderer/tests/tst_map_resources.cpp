/*
 * Checks the source SVG documents that svgDocuments() hands out, before a layer has edited them.
 * Two data-driven tests cover the basics: each document has the common frame and loads in Qt SVG
 * without a warning, and the ids that layers look up exist with the expected tag. The other tests
 * pin the geometry and structure of single documents, such as zone grouping, grid lines and clock
 * order. Expected zone and clock ids are built with ClocksLayer::clockId and
 * TimeZonesLayer::specialZoneIds, so the documents and the layer code must change together.
 */
#include "impl/clocks_layer.h"
#include "impl/map_layers.h"
#include "impl/svg_documents.h"
#include "impl/svg_dom_editing.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

using namespace geo_map_renderer_impl;

namespace map_resources_test {

// Walks child elements only, so text and comments between them do not count. A child without an id
// adds an empty string, which makes a comparison with a list of real ids fail.
QStringList childIds(const QDomElement& element)
{
    QStringList ids;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ids.append(child.attribute(QStringLiteral("id")));
    return ids;
}

QStringList wholeHourZoneIds(int group)
{
    QStringList ids;
    for (int hours = -11; hours <= 12; ++hours) {
        // Adding 11 keeps the left operand of % from going negative, which would give negative
        // remainders in C++. Group 1 gets -11, -8, up to 10, group 2 gets -10 up to 11, and group
        // 3 gets -9 up to 12. Neighbouring hours therefore never share a group, nor its colour.
        if ((hours + 11) % 3 == group - 1)
            ids.append(QStringLiteral("TimeZone") + ClocksLayer::clockId(hours));
    }
    return ids;
}

} // namespace map_resources_test
using namespace map_resources_test;

class MapResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDocumentHasTheFrameAndRenders_data()
    {
        QTest::addColumn<int>("kind");
        // The names only label the rows, but the loop reads names[i] for each index below
        // svgDocumentCount, so a new document kind needs an entry here, at the position of its
        // enum value.
        const char* names[] = {"ocean",  "land", "lakes",  "countries", "timezones",
                               "shadow", "grid", "clocks", "wrapper"};
        for (int i = 0; i < svgDocumentCount; ++i)
            QTest::newRow(names[i]) << i;
    }

    void everyDocumentHasTheFrameAndRenders()
    {
        QFETCH(int, kind);
        const QDomDocument document = svgDocuments().document(SvgDocumentKind(kind));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("svg"));
        QCOMPARE(root.attribute(QStringLiteral("width")), QStringLiteral("2404px"));
        QCOMPARE(root.attribute(QStringLiteral("height")), QStringLiteral("1207px"));
        // Without a viewBox one user unit is one pixel of the 2404 x 1207 frame, so coordinates in
        // the different documents can be compared and combined without scaling.
        QVERIFY(!root.hasAttribute(QStringLiteral("viewBox")));
        // Qt SVG draws only presentation attributes.
        const QByteArray& bytes = svgDocuments().bytes(SvgDocumentKind(kind));
        QVERIFY(!bytes.contains("<style"));
        QVERIFY(!bytes.contains("clipPath"));
        QVERIFY(!bytes.contains("<mask"));
        // The limit is one mebibyte, counted on the raw bytes and not on the parsed document.
        QVERIFY(bytes.size() < 1024 * 1024);
        // A path Qt SVG cannot read whole (too many elements) only warns.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(2404, 1207));
    }

    void elementsTheLayersEditAreThere_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tag");
        // The casts give the exact column types declared above, int and QString; QTest stops with
        // an error when a row's types differ from its columns. The id also serves as the row's
        // name.
        const auto row = [](SvgDocumentKind kind, const char* id, const char* tag) {
            QTest::newRow(id) << int(kind) << QString::fromLatin1(id) << QString::fromLatin1(tag);
        };
        row(SvgDocumentKind::Ocean, "ocean-gradient", "linearGradient");
        row(SvgDocumentKind::Land, "Land", "path");
        row(SvgDocumentKind::Land, "Antarctica", "path");
        row(SvgDocumentKind::Lakes, "Lakes", "path");
        row(SvgDocumentKind::Countries, "Countries", "g");
        row(SvgDocumentKind::TimeZones, "timeZoneGroup1", "g");
        row(SvgDocumentKind::TimeZones, "timeZoneGroup2", "g");
        row(SvgDocumentKind::TimeZones, "timeZoneGroup3", "g");
        row(SvgDocumentKind::TimeZones, "timeZoneGroup4", "g");
        for (const QString& id : TimeZonesLayer::specialZoneIds())
            QTest::newRow(qPrintable(id)) << int(SvgDocumentKind::TimeZones) << id << "path";
        row(SvgDocumentKind::Shadow, "shadow", "polygon");
        row(SvgDocumentKind::Grid, "grid", "g");
        row(SvgDocumentKind::Grid, "numbers", "g");
        row(SvgDocumentKind::Clocks, "clocksBar", "rect");
        row(SvgDocumentKind::Clocks, "clocksOddCells", "g");
        row(SvgDocumentKind::Clocks, "clocksNumbers", "g");
    }

    void elementsTheLayersEditAreThere()
    {
        QFETCH(int, kind);
        QFETCH(QString, id);
        QFETCH(QString, tag);
        const QDomDocument document = svgDocuments().document(SvgDocumentKind(kind));
        const QDomElement element = findElementById(document, id);
        // A missing id yields a null element whose tag name is empty, so this comparison covers
        // both existence and kind.
        QCOMPARE(element.tagName(), tag);
        // A path can exist and still draw nothing; the length of its data guards against an
        // emptied outline.
        if (tag == QLatin1String("path"))
            QVERIFY(element.attribute(QStringLiteral("d")).size() > 50);
    }

    void oceanGradientIsVerticalAndFillsTheFrame()
    {
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::Ocean);
        const QDomElement gradient = findElementById(document, QStringLiteral("ocean-gradient"));
        QCOMPARE(gradient.parentNode().toElement().tagName(), QStringLiteral("defs"));
        // Both x values must be written out: SVG's default for x2 is 100%, which would turn the
        // gradient sideways.
        QCOMPARE(gradient.attribute(QStringLiteral("x1")), QStringLiteral("0"));
        QCOMPARE(gradient.attribute(QStringLiteral("x2")), QStringLiteral("0"));
        QCOMPARE(gradient.attribute(QStringLiteral("y1")), QStringLiteral("0"));
        QCOMPARE(gradient.attribute(QStringLiteral("y2")), QStringLiteral("100%"));
        const QDomElement rect =
            document.documentElement().firstChildElement(QStringLiteral("rect"));
        // The rectangle refers to the gradient by id, so new stops set on ocean-gradient recolour
        // it without touching the rectangle. Renaming either side breaks the link.
        QCOMPARE(rect.attribute(QStringLiteral("fill")), QStringLiteral("url(#ocean-gradient)"));
        QCOMPARE(QRectF(rect.attribute(QStringLiteral("x")).toDouble(),
                        rect.attribute(QStringLiteral("y")).toDouble(),
                        rect.attribute(QStringLiteral("width")).toDouble(),
                        rect.attribute(QStringLiteral("height")).toDouble()),
                 QRectF(0, 0, 2404, 1207));
    }

    void zoneGroupsHoldEveryThirdZoneWithoutFillsOfTheirOwn()
    {
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::TimeZones);
        for (int group = 1; group <= 3; ++group) {
            const QDomElement element =
                findElementById(document, QStringLiteral("timeZoneGroup%1").arg(group));
            // The lists are compared in order, west to east, so a zone in the right group but at
            // the wrong place fails too.
            QCOMPARE(childIds(element), wholeHourZoneIds(group));
        }
        QCOMPARE(childIds(findElementById(document, QStringLiteral("timeZoneGroup4"))),
                 TimeZonesLayer::specialZoneIds());
        // The group's colour is the only one: a zone of its own would hide it.
        const QDomNodeList paths = document.elementsByTagName(QStringLiteral("path"));
        // 24 whole-hour zones and 11 special ones. With the group lists above this leaves no room
        // for a stray path outside the groups.
        QCOMPARE(paths.size(), 24 + 11);
        for (int i = 0; i < paths.size(); ++i)
            QVERIFY(!paths.at(i).toElement().hasAttribute(QStringLiteral("fill")));
    }

    void shadowIsAnEmptyPolygonWithoutStroke()
    {
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::Shadow);
        const QDomElement shadow = findElementById(document, QStringLiteral("shadow"));
        QCOMPARE(shadow.attribute(QStringLiteral("stroke")), QStringLiteral("none"));
        QCOMPARE(shadow.attribute(QStringLiteral("stroke-linejoin")), QStringLiteral("round"));
        // attribute() returns an empty string for an empty attribute and for an absent one, so
        // either form passes.
        QCOMPARE(shadow.attribute(QStringLiteral("points")), QString());
    }

    void gridHasMeridiansEveryThirtyDegreesAndFiveParallels()
    {
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::Grid);
        const QDomElement grid = findElementById(document, QStringLiteral("grid"));
        QStringList vertical;
        QStringList horizontal;
        for (QDomElement line = grid.firstChildElement(); !line.isNull();
             line = line.nextSiblingElement()) {
            const QString d = line.attribute(QStringLiteral("d"));
            (d.contains(QLatin1Char('V')) ? vertical : horizontal).append(d);
        }
        // 360 / 30 = 12 meridians. The one at x = 1138.5 is longitude 0, within half a unit of the
        // 1139 used in the sun position tests.
        QCOMPARE(vertical.size(), 12);
        QVERIFY(vertical.contains(QStringLiteral("M1138.5 0V1207")));
        // The parallels are 202 units apart, and the middle one, y = 604, is the equator in those
        // same tests.
        QCOMPARE(horizontal, QStringList({"M0 200H2404", "M0 402H2404", "M0 604H2404",
                                          "M0 806H2404", "M0 1008H2404"}));
        const QDomElement numbers = findElementById(document, QStringLiteral("numbers"));
        // One label for each of the 12 meridians and 5 parallels.
        QCOMPARE(numbers.elementsByTagName(QStringLiteral("text")).size(), 12 + 5);
    }

    void clocksBarHoldsTwentyFourClocksLeftToRight()
    {
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::Clocks);
        const QDomElement bar = findElementById(document, QStringLiteral("clocksBar"));
        // 1165 + 42 = 1207, so the bar ends exactly at the bottom of the frame.
        QCOMPARE(bar.attribute(QStringLiteral("y")), QStringLiteral("1165"));
        QCOMPARE(bar.attribute(QStringLiteral("height")), QStringLiteral("42"));
        QCOMPARE(findElementById(document, QStringLiteral("clocksOddCells"))
                     .elementsByTagName(QStringLiteral("rect"))
                     .size(),
                 12);
        const QDomElement numbers = findElementById(document, QStringLiteral("clocksNumbers"));
        QStringList expected;
        for (int hours = -11; hours <= 12; ++hours)
            expected.append(ClocksLayer::clockId(hours));
        QCOMPARE(childIds(numbers), expected);
        // Starting at -1 lets the first clock stand at x = 0. After that x must strictly grow, so
        // two clocks at one place fail, and so does a later clock without an x, which reads as 0.
        double previousX = -1;
        for (QDomElement text = numbers.firstChildElement(); !text.isNull();
             text = text.nextSiblingElement()) {
            QCOMPARE(text.tagName(), QStringLiteral("text"));
            const double x = text.attribute(QStringLiteral("x")).toDouble();
            QVERIFY(x > previousX && x < 2404);
            previousX = x;
        }
    }

    // Stroked at the document's 0.5 units the borders take Qt's general
    // stroker, which costs most of a rendering; as hairlines they do not.
    void bordersAreHairlines()
    {
        // The attribute is looked for on the group itself, the same element on which the composed
        // map carries the border's stroke colour and width.
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::Countries);
        QCOMPARE(findElementById(document, QStringLiteral("Countries"))
                     .attribute(QStringLiteral("vector-effect")),
                 QStringLiteral("non-scaling-stroke"));
    }

    void wrapperIsOnlyTheRoot()
    {
        const QDomDocument document = svgDocuments().document(SvgDocumentKind::Wrapper);
        // The null check is needed as well: a document that failed to parse has a null root, and a
        // null element has no children either.
        QVERIFY(!document.documentElement().isNull());
        QVERIFY(!document.documentElement().hasChildNodes());
    }
};

QTEST_MAIN(MapResourcesTest)
#include "tst_map_resources.moc"

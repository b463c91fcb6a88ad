/*
 * Checks the helpers that layers use to edit an SVG document in place. Each test parses a small
 * fixture, calls one or more setters with an element id, and reads the result back through
 * findElementById, so that lookup is tested first. The tests fix the exact attribute text,
 * including number format and trailing spaces, because other tests compare the same strings. The
 * last pair checks that an edit which does not suit its target leaves the whole document as it
 * was.
 */
#include "impl/svg_dom_editing.h"

#include <QPolygon>
#include <QTest>

using namespace geo_map_renderer_impl;

namespace dom_editing_test {

// A fixture that does not parse aborts the whole run, so it cannot pass for a document in which an
// edit found nothing.
QDomDocument parsed(const char* text)
{
    QDomDocument document;
    if (!document.setContent(QByteArray(text)))
        qFatal("fixture does not parse");
    return document;
}

// The ids Rect and rect differ only in case and sit on different tags, which shows which one a
// lookup found. The label mixes text with a nested tspan, the gradient starts with one stop at
// 50%, and the polygon's points are empty, so each setter has old content to replace.
const char* const fixture = R"(<svg width="2404px" height="1207px">
 <defs><linearGradient id="gradient"><stop offset="50%"/></linearGradient></defs>
 <g id="group"><rect id="Rect"/><text id="label">old<tspan>older</tspan></text></g>
 <polygon id="shape" points=""/>
 <path id="rect"/>
</svg>)";

} // namespace dom_editing_test
using namespace dom_editing_test;

class SvgDomEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void findsByExactIdInDocumentOrder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tag");
        QTest::newRow("nested") << "label"
                                << "text";
        QTest::newRow("case matters") << "Rect"
                                      << "rect";
        QTest::newRow("other case") << "rect"
                                    << "path";
        QTest::newRow("inside defs") << "gradient"
                                     << "linearGradient";
        // A leading part of the id label, so a lookup that accepted partial matches would fail
        // here. The expected empty tag is that of a null element.
        QTest::newRow("missing") << "labe"
                                 << "";
        // Elements without an id, the root among them, read back an empty one. A plain string
        // comparison would therefore return the root.
        QTest::newRow("empty id matches nothing") << ""
                                                  << "";
    }

    void findsByExactIdInDocumentOrder()
    {
        QFETCH(QString, id);
        QFETCH(QString, tag);
        const QDomDocument document = parsed(fixture);
        QCOMPARE(findElementById(document, id).tagName(), tag);
    }

    // Document order means depth first: the nested element comes before the shallower one that
    // follows its parent. A level-by-level search would return n = 2.
    void firstOfTwoEqualIdsWins()
    {
        const QDomDocument document =
            parsed("<svg><g><a id='x' n='1'/></g><b id='x' n='2'/></svg>");
        QCOMPARE(findElementById(document, QStringLiteral("x")).attribute(QStringLiteral("n")),
                 QStringLiteral("1"));
    }

    void fillAndStrokeWriteNameAndOpacity_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opacity");
        // Opacity is alpha / 255 without trailing zeros: 0x20 gives 32 / 255 = 0.12549 and 0x40
        // gives 64 / 255 = 0.25098. The end values are written as plain 1 and 0, and the colour's
        // name never includes the alpha.
        QTest::newRow("zone tint") << QColor(0xA7, 0xDB, 0xBD, 0x20) << "#a7dbbd"
                                   << "0.12549";
        QTest::newRow("opaque") << QColor(0x12, 0x34, 0x56) << "#123456"
                                << "1";
        QTest::newRow("dark shadow") << QColor(0, 0, 0, 0x40) << "#000000"
                                     << "0.25098";
        QTest::newRow("transparent") << QColor(255, 255, 255, 0) << "#ffffff"
                                     << "0";
    }

    void fillAndStrokeWriteNameAndOpacity()
    {
        QFETCH(QColor, color);
        QFETCH(QString, name);
        QFETCH(QString, opacity);
        QDomDocument document = parsed(fixture);
        setElementFill(document, QStringLiteral("group"), color);
        // This targets the path with the lower-case id, not the rect element whose id is Rect.
        setElementStroke(document, QStringLiteral("rect"), color, 0.5);
        const QDomElement group = findElementById(document, QStringLiteral("group"));
        QCOMPARE(group.attribute(QStringLiteral("fill")), name);
        QCOMPARE(group.attribute(QStringLiteral("fill-opacity")), opacity);
        const QDomElement path = findElementById(document, QStringLiteral("rect"));
        QCOMPARE(path.attribute(QStringLiteral("stroke")), name);
        QCOMPARE(path.attribute(QStringLiteral("stroke-opacity")), opacity);
        QCOMPARE(path.attribute(QStringLiteral("stroke-width")), QStringLiteral("0.5px"));
        // A second call must overwrite the first width. Whole numbers are written without a
        // decimal point.
        setElementStroke(document, QStringLiteral("rect"), color, 1);
        QCOMPARE(findElementById(document, QStringLiteral("rect"))
                     .attribute(QStringLiteral("stroke-width")),
                 QStringLiteral("1px"));
    }

    void polygonPointsEndEachWithASpace()
    {
        QDomDocument document = parsed(fixture);
        setPolygonPoints(document, QStringLiteral("shape"),
                         QPolygon({QPoint(10, 20), QPoint(30, 40)}));
        QCOMPARE(
            findElementById(document, QStringLiteral("shape")).attribute(QStringLiteral("points")),
            QStringLiteral("10,20 30,40 "));
        // The second call replaces the two earlier points instead of adding to them. Negative
        // values matter because the night shadow's corners lie outside the frame.
        setPolygonPoints(document, QStringLiteral("shape"), QPolygon({QPoint(-100, 1307)}));
        QCOMPARE(
            findElementById(document, QStringLiteral("shape")).attribute(QStringLiteral("points")),
            QStringLiteral("-100,1307 "));
    }

    void textReplacesEveryChild()
    {
        QDomDocument document = parsed(fixture);
        setElementText(document, QStringLiteral("label"), QStringLiteral("00:30"));
        const QDomElement label = findElementById(document, QStringLiteral("label"));
        // The label began with a text node and a tspan. Counting the nodes matters because text()
        // joins the text of all descendants and would hide an empty leftover element.
        QCOMPARE(label.childNodes().size(), 1);
        QVERIFY(label.firstChild().isText());
        QCOMPARE(label.text(), QStringLiteral("00:30"));
    }

    // With n stops, stop i sits at i / (n - 1) of the way, so three stops give 0%, 50% and 100%.
    // The fixture's single old stop must be gone, or the count would be four.
    void gradientStopsAreSpreadEvenly()
    {
        QDomDocument document = parsed(fixture);
        // A QColor made from a plain RGB number is opaque whatever its top byte, so only the
        // middle stop has an opacity below 1.
        setGradientStops(document, QStringLiteral("gradient"),
                         {QColor(0x101010), QColor(0, 0, 0, 0x20), QColor(0xfefefe)});
        const QDomElement gradient = findElementById(document, QStringLiteral("gradient"));
        const QDomNodeList stops = gradient.childNodes();
        QCOMPARE(stops.size(), 3);
        const QStringList offsets = {"0%", "50%", "100%"};
        const QStringList colors = {"#101010", "#000000", "#fefefe"};
        const QStringList opacities = {"1", "0.12549", "1"};
        for (int i = 0; i < 3; ++i) {
            const QDomElement stop = stops.at(i).toElement();
            QCOMPARE(stop.tagName(), QStringLiteral("stop"));
            QCOMPARE(stop.attribute(QStringLiteral("offset")), offsets[i]);
            QCOMPARE(stop.attribute(QStringLiteral("stop-color")), colors[i]);
            QCOMPARE(stop.attribute(QStringLiteral("stop-opacity")), opacities[i]);
        }
    }

    // Edits that do not fit the element change nothing.
    void unfitEditsLeaveTheDocumentAlone_data()
    {
        // The number selects the case with the same value in the test below, so rows and cases
        // must be changed together.
        QTest::addColumn<int>("edit");
        QTest::newRow("fill of a missing id") << 0;
        QTest::newRow("stroke of a missing id") << 1;
        QTest::newRow("points of a path") << 2;
        QTest::newRow("text of a group") << 3;
        QTest::newRow("stops of a missing id") << 4;
        QTest::newRow("one stop only") << 5;
    }

    void unfitEditsLeaveTheDocumentAlone()
    {
        QFETCH(int, edit);
        QDomDocument document = parsed(fixture);
        // The whole document is compared as text, so a change to any element is noticed, not just
        // one to the target.
        const QString before = document.toString();
        switch (edit) {
        case 0:
            setElementFill(document, QStringLiteral("nothing"), Qt::red);
            break;
        case 1:
            setElementStroke(document, QStringLiteral("nothing"), Qt::red, 1);
            break;
        // The id exists but belongs to a path, on which points has no meaning.
        case 2:
            setPolygonPoints(document, QStringLiteral("rect"), QPolygon({QPoint(1, 2)}));
            break;
        // Setting text replaces all children, so on a group it would delete the shapes and the
        // label inside.
        case 3:
            setElementText(document, QStringLiteral("group"), QStringLiteral("x"));
            break;
        case 4:
            setGradientStops(document, QStringLiteral("nothing"), {Qt::red, Qt::blue});
            break;
        // One stop cannot be spread from 0% to 100%: the step 100 / (n - 1) has no value for n =
        // 1. The gradient keeps its old stop.
        case 5:
            setGradientStops(document, QStringLiteral("gradient"), {Qt::red});
            break;
        }
        QCOMPARE(document.toString(), before);
    }
};

QTEST_MAIN(SvgDomEditingTest)
#include "tst_svg_dom_editing.moc"

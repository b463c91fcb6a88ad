/*
 * Checks what VisitorsLayer and AnimationsLayer paint from one shared SceneModel, with no thread
 * or timer. A composition copies the map image, draws the visitors layer and then the animations
 * layer, and drawing the animations also moves them on by a frame, so the tests count time in
 * compositions. Their maps are transparent, so a pixel with alpha is a painted one, and expected
 * colours are read at points projected by the map image itself. The picture at the end uses a
 * rendered map instead.
 */
#include "generous_wait.h"
#include "impl/animations_layer.h"
#include "impl/scene_model.h"
#include "impl/scene_theme_builder.h"
#include "impl/visitors_layer.h"

#include "geo_map_renderer.h"
#include "geo_map_rendering_parameters.h"
#include "map_test_places.h"
#include "palette/m_palette.h"
#include "picture_sheet.h"
#include "scene_test_theme.h"

#include <QDateTime>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using geo_location_map_view_impl::AnimationsLayer;
using geo_location_map_view_impl::SceneModel;
using geo_location_map_view_impl::SceneTheme;
using geo_location_map_view_impl::SceneThemeBuilder;
using geo_location_map_view_impl::VisitorsLayer;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

QImage transparentMap(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

VisitorItem layersVisitor(qint64 id, double latitude, double longitude, int chatStatus,
                          bool isPresent,
                          const QString& label = QStringLiteral("https://a.example/"))
{
    return VisitorItem(id, latitude, longitude, label, VisitorChatStatus::fromInt(chatStatus),
                       isPresent);
}

// The bounding box of what was drawn.
QRect paintedArea(const QImage& image)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    // A null rectangle united with a pixel gives just that pixel. If nothing was painted the
    // result stays QRect(), which the tests compare against.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        // The 32-bit format asserted above is what allows a row to be read as one QRgb per pixel.
        // Alpha is enough to tell painted pixels, however faint.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// A model with a map of `size` and a theme, and both layers over it.
struct LayersFixture
{
    explicit LayersFixture(const QSize& size, bool dark = true)
    {
        model.setGeoMapImage(GeoMapImage(transparentMap(size)));
        model.setTheme(sceneTestTheme(dark));
    }

    // Runs one tick's worth of drawing and so uses up a frame of each running animation. Calling
    // it just to look at the image changes what the next call shows.
    QImage composed()
    {
        // QImage shares its data until it is written to, so painting on this copy leaves the
        // model's map clean for the next composition.
        QImage image = model.geoMapImage().image;
        visitors.draw(&image);
        animations.draw(&image);
        return image;
    }

    // The layers hold a pointer to the model, so it is declared before them: built first,
    // destroyed last.
    SceneModel model;
    VisitorsLayer visitors{&model, nullptr};
    AnimationsLayer animations{&model, nullptr};
};

// Fifty visitors in every state over the rendered map, with discs and pins
// part way through their frames.
QImage sceneOverTheMap(MPalette* palette)
{
    GeoMapRenderer renderer(nullptr);
    GeoMapRenderingParameters parameters;
    parameters.colors = GeoMapColors(palette);
    // A fixed moment rather than the current time, so the parameters are the same on every run.
    parameters.time = QDateTime(QDate(2026, 3, 20), QTime(15, 0), Qt::UTC).toMSecsSinceEpoch();
    renderer.setParameters(parameters);
    QSignalSpy rendered(&renderer, &GeoMapRenderer::geoMapImageUpdated);
    // The first call only asks for this size. The image is fetched by a second call once the
    // signal has come, and the spy has to exist before the request so as not to miss it.
    renderer.geoMapImage(QSize(1202, 603));
    if (!rendered.wait(2 * generousWaitMs))
        return QImage();

    SceneModel model;
    VisitorsLayer visitors(&model, nullptr);
    AnimationsLayer animations(&model, nullptr);
    model.setGeoMapImage(renderer.geoMapImage(QSize(1202, 603)));
    model.setTheme(SceneThemeBuilder(palette).build());
    const QList<QPointF>& places = mapTestPlaces();
    QList<VisitorItem> items;
    // The two remainders run through all twelve pairs of chat status 0 to 3 and presence. For
    // example, i = 5 gives status 1 and not present, i = 8 gives status 0 and not present, which
    // draws nothing.
    for (int i = 0; i < places.size(); ++i)
        items.append(layersVisitor(i, places.at(i).x(), places.at(i).y(), i % 4, i % 3 != 2,
                                   QStringLiteral("a")));
    model.setVisitorItems(items);
    // Every seventh visitor goes from page "a" to "b", which starts a disc. The other values are
    // repeated because an update replaces the whole item.
    for (int i = 0; i < places.size(); i += 7)
        model.updateVisitorItems({layersVisitor(i, places.at(i).x(), places.at(i).y(), i % 4,
                                                i % 3 != 2, QStringLiteral("b"))});
    // Ids from 100 up keep clear of the place indices used as ids above.
    model.addVisitorItems({layersVisitor(100, 45.0, 7.7, 0, true),
                           layersVisitor(101, -15.8, -47.9, 0, true),
                           layersVisitor(102, 9.0, 38.7, 0, true)},
                          30);
    QImage image;
    // Each pass starts from the clean map and only the last image is kept; the earlier ones serve
    // to move the animations on. The fifteenth shows frame 14, half way through the 30 frames of a
    // pin.
    for (int tick = 0; tick < 15; ++tick) {
        image = model.geoMapImage().image;
        visitors.draw(&image);
        animations.draw(&image);
    }
    return image;
}

} // namespace

class SceneLayersTest : public QObject
{
    Q_OBJECT

private slots:
    void marksAreCentredOnTheProjectedPoint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<bool>("drawn");
        const QSize base(2404, 1207);
        const QSize half(1202, 603);
        QTest::newRow("origin") << base << 0.0 << 0.0 << QPoint(1139, 604) << true;
        QTest::newRow("city") << base << 51.5 << -0.13 << QPoint(1138, 256) << true;
        // Half the size halves the coordinates, rounded: 1139 and 604 become 570 and 302.
        QTest::newRow("origin, half size") << half << 0.0 << 0.0 << QPoint(570, 302) << true;
        QTest::newRow("city, half size") << half << 51.5 << -0.13 << QPoint(569, 128) << true;
        // Longitude 0 is not in the middle of the map. At this width -180 falls at x = -51, off
        // the left edge, while 180 falls at 2329, still inside, so the same meridian is drawn at
        // one end only.
        QTest::newRow("west end") << base << 0.0 << -180.0 << QPoint(-51, 604) << false;
        QTest::newRow("east end") << base << 0.0 << 180.0 << QPoint(2329, 604) << true;
        // The dot would cover rows -9 to 2, which leaves three rows at most inside the image.
        QTest::newRow("north pole") << base << 90.0 << 0.0 << QPoint(1139, -3) << false;
    }
    void marksAreCentredOnTheProjectedPoint()
    {
        QFETCH(QSize, size);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QPoint, centre);
        QFETCH(bool, drawn);
        LayersFixture f(size);
        // In a full list even a visitor at (0, 0) is placed.
        f.model.setVisitorItems({layersVisitor(1, latitude, longitude, 0, true)});
        // The projection is checked on its own first, so a failure here is told apart from a mark
        // drawn off its point.
        QCOMPARE(f.model.geoMapImage().geoToImagePoint(latitude, longitude), centre);
        const QRect area = paintedArea(f.composed());
        if (!drawn) {
            // Centred just outside the image: at most a sliver shows.
            QVERIFY(area.width() < 12 || area.height() < 12);
            return;
        }
        // Status 0 adds no chat mark, so the painted box is the presence dot alone. For the origin
        // it starts at (1133, 598), and 6 more each way is the centre.
        QCOMPARE(area.size(), QSize(12, 12));
        QCOMPARE(area.topLeft() + QPoint(6, 6), centre);
    }

    void chatMarksLieAboveEveryDot()
    {
        LayersFixture f(QSize(1202, 603));
        // The chat mark comes first in the list, the dot of another visitor
        // at the same place second: the mark's ring still wins.
        f.model.setVisitorItems(
            {layersVisitor(1, 10, 10, 2, false), layersVisitor(2, 10, 10, 0, true),
             layersVisitor(3, -30, 60, 2, false), layersVisitor(4, 40, -100, 0, false)});
        const QImage image = f.composed();
        const QPoint mark = f.model.geoMapImage().geoToImagePoint(10, 10);
        // Six pixels above the centre is on the ring and also within the 12-pixel dot, so the
        // colour tells which of the two lies on top.
        QCOMPARE(image.pixelColor(mark + QPoint(0, -6)), QColor("#406060"));
        // The ring is open in the middle, so the other visitor's dot shows through.
        QCOMPARE(image.pixelColor(mark), QColor("#00ff00"));
        // Not present, no chat: nothing at all.
        const QPoint hidden = f.model.geoMapImage().geoToImagePoint(40, -100);
        // The box has the size of a whole chat mark, so a dot or a mark at this place would show
        // up in it.
        QCOMPARE(paintedArea(image.copy(QRect(hidden - QPoint(20, 20), QSize(40, 40)))), QRect());
        // Only the teal mark, open at its centre.
        const QPoint alone = f.model.geoMapImage().geoToImagePoint(-30, 60);
        QCOMPARE(image.pixelColor(alone).alpha(), 0);
        QCOMPARE(image.pixelColor(alone + QPoint(0, -6)), QColor("#406060"));
    }

    void cacheOutlivesAPaletteChangeOnly_data()
    {
        QTest::addColumn<bool>("newList");
        QTest::addColumn<bool>("newSize");
        QTest::addColumn<bool>("newMap");
        // A new theme alone does not drop the cache, so the dot keeps its old green.
        QTest::newRow("palette only") << false << false << false;
        QTest::newRow("then the list") << true << false << false;
        QTest::newRow("then the size") << false << true << false;
        // The map drawn anew in the new palette, at the same size.
        QTest::newRow("then a new map") << false << false << true;
    }
    void cacheOutlivesAPaletteChangeOnly()
    {
        QFETCH(bool, newList);
        QFETCH(bool, newSize);
        QFETCH(bool, newMap);
        LayersFixture f(QSize(400, 200), true);
        const QList<VisitorItem> visitors{layersVisitor(1, 20, 20, 0, true)};
        f.model.setVisitorItems(visitors);
        // Setting the list does not fill the cache; the first draw does.
        QVERIFY(f.visitors.isCacheNull());
        const QPoint point = f.model.geoMapImage().geoToImagePoint(20, 20);
        QCOMPARE(f.composed().pixelColor(point), QColor("#00ff00"));
        QVERIFY(!f.visitors.isCacheNull());

        f.model.setTheme(sceneTestTheme(false));
        QVERIFY(!f.visitors.isCacheNull());
        // Even an identical list drops the cache, so the next draw takes the dot from the light
        // theme, where it is red.
        if (newList)
            f.model.setVisitorItems(visitors);
        if (newSize)
            f.model.setGeoMapImage(GeoMapImage(transparentMap(QSize(402, 200))));
        if (newMap)
            f.model.setGeoMapImage(GeoMapImage(transparentMap(QSize(400, 200))));
        const QColor expected =
            newList || newSize || newMap ? QColor("#ff0000") : QColor("#00ff00");
        // Projected again, because the wider map of the size case has its own coordinates.
        QCOMPARE(f.composed().pixelColor(f.model.geoMapImage().geoToImagePoint(20, 20)), expected);
    }

    void animationsEndOnTheTickAfterTheirLastFrame()
    {
        LayersFixture f(QSize(1202, 603));
        // Neither present nor chatting, so nothing but the animations is painted.
        f.model.setVisitorItems({layersVisitor(1, 30, 30, 0, false, QStringLiteral("a"))});
        // Three pages within two seconds: three discs, each where its update put it.
        f.model.updateVisitorItems({layersVisitor(1, 30, 30, 0, false, QStringLiteral("b"))});
        QImage image = f.composed();
        int compositions = 1;
        f.model.updateVisitorItems({layersVisitor(1, 31, 35, 0, false, QStringLiteral("c"))});
        f.model.updateVisitorItems({layersVisitor(1, 32, 40, 0, false, QStringLiteral("d"))});
        f.model.addVisitorItems({layersVisitor(2, -10, 0, 0, false)}, 3);
        // The pin has 3 frames, drawn in compositions 2 to 4, and is gone from the model by the
        // sixth.
        QCOMPARE(f.model.navigationItems().size(), 3);
        for (; compositions < 6; ++compositions)
            image = f.composed();
        // The first disc has been drawn in all six compositions, the two later ones in five.
        QCOMPARE(f.model.navigationItems().first().frameIndex(), 6);
        QVERIFY(f.model.newMarkItems().isEmpty());
        const GeoMapImage& map = f.model.geoMapImage();
        // Visitor 1 has moved twice by now, yet each disc stays where it began.
        for (const QPoint& point : {map.geoToImagePoint(30, 30), map.geoToImagePoint(31, 35),
                                    map.geoToImagePoint(32, 40)})
            QCOMPARE(image.pixelColor(point), QColor("#ff0000"));

        for (; f.animations.hasAnimations(); ++compositions)
            image = f.composed();
        // The later discs started a tick after the first: their 40 frames end
        // with the 41st composition, and the 42nd draws nothing.
        QCOMPARE(compositions, 42);
        QCOMPARE(paintedArea(image), QRect());
    }

    void pinsLieAboveDiscs()
    {
        LayersFixture f(QSize(1202, 603));
        f.model.setVisitorItems({layersVisitor(1, 0, 40, 0, false, QStringLiteral("a"))});
        // The pin is added before the disc starts, so it is not the later start that puts one
        // above the other.
        f.model.addVisitorItems({layersVisitor(2, 0, 40, 0, false)}, 600);
        f.model.updateVisitorItems({layersVisitor(1, 0, 40, 0, false, QStringLiteral("b"))});
        for (int frame = 0; frame < 30; ++frame)
            f.composed();
        // The 31st composition shows disc frame 30, with a radius of 31 pixels. It therefore
        // reaches both points tested below, 29 above the place and 20 below it.
        const QImage image = f.composed();
        const QPoint point = f.model.geoMapImage().geoToImagePoint(0, 40);
        // The white of the pin's head where it overlaps the red disc.
        QCOMPARE(image.pixelColor(point - QPoint(0, 29)), QColor(Qt::white));
        // The pin's tip ends at the place, so below it only the disc is painted. Fading lowers its
        // alpha, while the red channel reads as 255 still.
        QCOMPARE(image.pixelColor(point + QPoint(0, 20)).red(), 255);
    }

    void nullDestinationIsLeftAlone()
    {
        LayersFixture f(QSize(100, 50));
        f.model.addVisitorItems({layersVisitor(1, 5, 5, 1, true)}, 20);
        QImage null;
        // The test also fails if an announced message does not come, so each layer has to report
        // the null image itself.
        QTest::ignoreMessage(QtCriticalMsg, "dest->isNull()");
        f.visitors.draw(&null);
        QTest::ignoreMessage(QtCriticalMsg, "dest->isNull()");
        f.animations.draw(&null);
        QVERIFY(null.isNull());
        // The refused draw has used up no frame of the pin.
        QCOMPARE(f.model.newMarkItems().first().frameIndex(), 0);
    }

    void noThemeDrawsNothing()
    {
        SceneModel model;
        VisitorsLayer visitors(&model, nullptr);
        AnimationsLayer animations(&model, nullptr);
        model.setGeoMapImage(GeoMapImage(transparentMap(QSize(200, 100))));
        model.setVisitorItems({layersVisitor(1, 5, 5, 1, true, QStringLiteral("a"))});
        // The map image is set, so this starts a disc even though there is no theme to draw it
        // with.
        model.updateVisitorItems({layersVisitor(1, 5, 5, 1, true, QStringLiteral("b"))});
        QImage image = model.geoMapImage().image;
        visitors.draw(&image);
        // Checked before the draw, to show that the disc did start and that drawing is what ends
        // it.
        QVERIFY(animations.hasAnimations());
        animations.draw(&image);
        // A disc without frames ends at once.
        QVERIFY(!animations.hasAnimations());
        QCOMPARE(paintedArea(image), QRect());
    }

    // Present, chatting 1 to 3, new and navigating visitors on the map.
    void pictures()
    {
        // No pixel is checked here, only that the sheet was made and saved, under a relative name
        // and so in the working directory. Its looks are for a person to judge.
        const QImage sheet = lightAndDarkSheet(&sceneOverTheMap);
        QVERIFY(!sheet.isNull());
        QVERIFY(sheet.save(QStringLiteral("geo_location_map_scene.png")));
    }
};

QTEST_MAIN(SceneLayersTest)
#include "tst_scene_layers.moc"

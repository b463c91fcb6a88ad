/*
 * Runs a Scene on a worker thread and checks when it composes a new viewport image, what the image
 * shows and when composing stops. Most tests use SceneOnThread, which leaves the scene's own timer
 * off: the test calls the setters from its own thread, then runs onService on the scene thread
 * with a blocking call, so composition counts are exact. The last test starts the scene instead,
 * hears of new images through a queued signal and polls for the expected pixels.
 */
#include "impl/scene.h"
#include "impl/scene_theme_builder.h"

#include "geo_map_image.h"
#include "monitored_thread.h"
#include "palette/m_palette.h"
#include "scene_test_theme.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <utility>

using geo_location_map_view_impl::Scene;
using geo_location_map_view_impl::SceneTheme;
using geo_location_map_view_impl::SceneThemeBuilder;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

GeoMapImage blueMap(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#1a3a6a"));
    return GeoMapImage(image);
}

VisitorItem sceneVisitor(qint64 id, double latitude, double longitude, const QString& label,
                         int chatStatus = 0, bool isPresent = false)
{
    return VisitorItem(id, latitude, longitude, label, VisitorChatStatus::fromInt(chatStatus),
                       isPresent);
}

// The scene as the map view runs it: moved to a monitored thread, deleted
// there when the thread finishes. Without start() the test drives the ticks.
struct SceneOnThread
{
    SceneOnThread()
    {
        scene->moveToThread(&thread);
        // The scene belongs to this connection once the thread runs, so the destructor must not
        // delete it as well.
        QObject::connect(&thread, &QThread::finished, scene, &QObject::deleteLater);
        // Counted on the scene thread, read on this one.
        QObject::connect(
            scene, &Scene::updated, scene, [this] { ++compositions; }, Qt::DirectConnection);
        thread.start();
    }
    // The wait is needed before the members go: the counting lambda writes to compositions through
    // this, and a QThread must not be destroyed while it still runs.
    ~SceneOnThread()
    {
        thread.quit();
        thread.wait();
    }

    // Blocks until onService has returned on the scene thread, so its results can be read straight
    // after. Calling it from the scene thread would deadlock. A failing QVERIFY leaves only this
    // function, not the test that called it.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(QMetaObject::invokeMethod(scene, "onService", Qt::BlockingQueuedConnection));
    }

    MonitoredThread thread;
    Scene* scene = new Scene;
    std::atomic<int> compositions = 0;
};

// Hears the scene on the GUI thread, the way the map view does.
class UpdateRelay : public QObject
{
    Q_OBJECT

signals:
    void updated();
};

} // namespace

class SceneTest : public QObject
{
    Q_OBJECT

private slots:
    // Before the view is first shown there is no map image: nothing to compose,
    // and the page views meanwhile leave no animation to play at the first show.
    void composesNothingAndKeepsNoAnimationUntilTheFirstMapImage()
    {
        SceneOnThread s;
        s.scene->setTheme(sceneTestTheme(true));
        s.scene->setVisitors({sceneVisitor(1, 10, 10, QStringLiteral("a"), 1, true)});
        s.tick(3);
        QCOMPARE(s.compositions.load(), 0);
        QVERIFY(s.scene->viewportImage().isNull());

        QList<VisitorItem> arrivals;
        // Ten visitors, ids 2 to 11, placed from (2, -2) to (11, -11).
        for (int id = 2; id < 12; ++id)
            arrivals.append(sceneVisitor(id, id, -id, QStringLiteral("p0")));
        s.scene->updateVisitors(arrivals, {}, {}, 600);
        // The labels go from p0 to p5, a new page for each of the ten visitors in each round. With
        // a map image that would start 50 discs.
        for (int view = 1; view <= 5; ++view) {
            QList<VisitorItem> pageViews;
            for (const VisitorItem& item : std::as_const(arrivals))
                pageViews.append(sceneVisitor(item.visitorId(), item.latitude(), item.longitude(),
                                              QStringLiteral("p%1").arg(view)));
            s.scene->updateVisitors({}, pageViews, {}, 600);
            s.tick();
        }
        QCOMPARE(s.compositions.load(), 0);

        // With a map image at last, one tick composes once. The three ticks after it must add
        // nothing, which they would if a pin of 600 frames or a disc had been kept.
        s.scene->setGeoMapImage(blueMap(QSize(600, 301)));
        s.tick();
        QCOMPARE(s.compositions.load(), 1);
        const QImage first = s.scene->viewportImage();
        QCOMPARE(first.size(), QSize(600, 301));
        s.tick(3);
        QCOMPARE(s.compositions.load(), 1);
        QCOMPARE(s.scene->viewportImage(), first);
    }

    void composingStopsOneTickAfterTheLastAnimation_data()
    {
        QTest::addColumn<QString>("newLabel");
        QTest::addColumn<int>("newMarkFrames");
        QTest::addColumn<int>("compositions");
        // The label changes from "a" to "b", so a disc of 40 frames runs, and one more composition
        // clears it: 41. Zero mark frames mean no pin.
        QTest::newRow("navigation disc") << "b" << 0 << 41;
        // The label stays "a", so no disc starts. The pin's 20 frames and the clearing composition
        // make 21.
        QTest::newRow("new visitor pin, one second") << "a" << 20 << 21;
    }
    void composingStopsOneTickAfterTheLastAnimation()
    {
        QFETCH(QString, newLabel);
        QFETCH(int, newMarkFrames);
        QFETCH(int, compositions);
        SceneOnThread s;
        s.scene->setTheme(sceneTestTheme(true));
        s.scene->setVisitors({sceneVisitor(1, 10, 10, QStringLiteral("a"), 0, true)});
        s.scene->setGeoMapImage(blueMap(QSize(600, 301)));
        s.tick();
        const QImage still = s.scene->viewportImage();
        QVERIFY(!still.isNull());
        const int before = s.compositions;

        // Visitor 2 is neither present nor chatting and so leaves no mark of its own. That is why
        // the image can end up equal to the still one.
        s.scene->updateVisitors({sceneVisitor(2, -20, 40, QStringLiteral("x"))},
                                {sceneVisitor(1, 10, 10, newLabel, 0, true)}, {}, newMarkFrames);
        s.tick();
        QVERIFY(s.scene->viewportImage() != still);
        // Ticks beyond the expected end show that composing really stops: for the disc 1 + 46
        // ticks run, but only 41 of them compose.
        s.tick(compositions + 5);
        QCOMPARE(s.compositions - before, compositions);
        QCOMPARE(s.scene->viewportImage(), still);
    }

    // The scene's own timer, the view's queued connection and a real thread.
    void servicesItselfAndPublishesTheMarks()
    {
        UpdateRelay relay;
        // The spy watches the relay, not the scene, so it records on this thread after the queued
        // hop.
        QSignalSpy updated(&relay, &UpdateRelay::updated);
        auto* thread = new MonitoredThread;
        auto* scene = new Scene;
        scene->setTheme(sceneTestTheme(true));
        scene->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, scene, &QObject::deleteLater);
        QObject::connect(scene, &Scene::updated, &relay, &UpdateRelay::updated,
                         Qt::QueuedConnection);
        thread->start();
        // The scene lives on the other thread by now, so this call is queued and start runs there.
        QVERIFY(QMetaObject::invokeMethod(scene, "start"));
        scene->setVisitors({sceneVisitor(1, 51.5, -0.13, QStringLiteral("a"), 1, true)});
        const GeoMapImage map = blueMap(QSize(1202, 603));
        scene->setGeoMapImage(map);

        // Projected with the local copy of the map, without reaching into the scene while its
        // thread is at work.
        const QPoint point = map.geoToImagePoint(51.5, -0.13);
        const auto greenAtPoint = [&] {
            const QImage image = scene->viewportImage();
            return !image.isNull() && image.pixelColor(point) == QColor("#00ff00");
        };
        QTRY_VERIFY(greenAtPoint());
        // Published first, then announced.
        QTRY_VERIFY(updated.count() > 0);
        const QImage image = scene->viewportImage();
        // The green dot shows through the open centre of the green mark, whose
        // ring and corners lie above it.
        QCOMPARE(image.pixelColor(point + QPoint(0, -6)), QColor("#00ff00"));
        QCOMPARE(image.pixelColor(point + QPoint(-18, -18)), QColor("#00ff00"));
        // The mark is 40 pixels wide and reaches 20 from its centre, so 30 to the left the bare
        // map shows.
        QCOMPARE(image.pixelColor(point + QPoint(-30, 0)), QColor("#1a3a6a"));

        // Finishing the thread also deletes the scene. The thread object may go only once wait has
        // returned.
        thread->quit();
        QVERIFY(thread->wait());
        delete thread;
    }
};

// The Q_OBJECT classes are defined in this source, so moc's output has to be included after them.
QTEST_MAIN(SceneTest)
#include "tst_scene.moc"

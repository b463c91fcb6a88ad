/*
 * Tests the map widget as a whole against a fake visitor model and a clock moved by hand. Visitor
 * events go from the fake's signal through the view to its scene, which composes the viewport
 * image on a thread of its own, while the renderer delivers the map image asynchronously. Tests
 * therefore either run one scene tick with a blocking call or wait for a signal or a changed
 * image. They share one profile, whose map section init() returns to its defaults, along with a
 * new clock, before each test.
 */
#include "impl/configurator.h"
#include "impl/context_menu.h"
#include "impl/geo_location_map_config.h"
#include "impl/geo_location_map_view_impl.h"
#include "impl/scene.h"
#include "impl/scene_model.h"

#include "application_config.h"
#include "config_section_data.h"
#include "generous_wait.h"
#include "geo_location_map_view_model.h"
#include "geo_map_renderer.h"
#include "geo_map_rendering_parameters.h"
#include "manual_clock.h"
#include "map_test_places.h"
#include "monitored_thread.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "picture_sheet.h"
#include "process_threads.h"
#include "profile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

using geo_location_map_view_impl::Configurator;
using geo_location_map_view_impl::ContextMenu;
using geo_location_map_view_impl::GeoLocationMapConfig;
using geo_location_map_view_impl::GeoLocationMapViewImpl;
using geo_location_map_view_model::GeoLocationMapViewModel;
using geo_location_map_view_model::ViewModelUpdatedEvent;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;
using geo_location_map_view_model::VisitorUpdate;

namespace {

// What the visitor views would hand the map.
class FakeViewModel : public GeoLocationMapViewModel
{
public:
    FakeViewModel()
        : GeoLocationMapViewModel(nullptr)
    {}

    QList<VisitorItem> visitorItems() const override { return items; }
    bool isLoading() const override { return loading; }

    // Sends arrivals, updates and removed ids as one event and leaves items as it is, so a view
    // learns of these changes from the signal alone. In an update the new state comes first and
    // the old one second.
    void arrive(const QList<VisitorItem>& newItems, const QList<VisitorUpdate>& updates = {},
                const QList<qint64>& removed = {})
    {
        emit viewModelUpdatedEvent(ViewModelUpdatedEvent(newItems, updates, removed));
    }

    // The visitors a view finds when it asks the model, as opposed to those announced by arrive().
    // Tests fill it before creating the view.
    QList<VisitorItem> items;
    // Set before the view is created. Visitors arriving while it is true get no new visitor pin.
    bool loading = false;
};

// A section of another component, to change beside the map's.
class MapTestOtherConfig : public ProfileConfigSection<MapTestOtherConfig>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        // Static because the function returns a reference, which must stay valid after the call.
        static const QString name = QStringLiteral("MapTestOtherConfig");
        return name;
    }
    MapTestOtherConfig()
        : ProfileConfigSection(QStringLiteral("maptestother"))
    {}
    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setInt(QStringLiteral("value"), value);
        return data;
    }
    void load(const ConfigSectionData& data) override
    {
        // A profile that has no such key yet loads 0, the same as the member's default.
        value = data.getInt(QStringLiteral("value"), 0);
    }
    bool operator==(const MapTestOtherConfig&) const = default;

    int value = 0;
};

// Latitude comes before longitude. The chat status is given as a plain number, which the pictures
// run through 0 to 3.
VisitorItem mapVisitor(qint64 id, double latitude, double longitude, int chatStatus, bool present,
                       const QString& label = QStringLiteral("https://shop.example/"))
{
    return VisitorItem(id, latitude, longitude, label, VisitorChatStatus::fromInt(chatStatus),
                       present);
}

// A row of the image: one colour across, as in the placeholder's vertical gradient.
bool rowIsUniform(const QImage& image, int y)
{
    // Comparing with the first pixel is enough: if all the others equal it, they equal one
    // another. An image one pixel wide passes without a comparison.
    for (int x = 1; x < image.width(); ++x) {
        if (image.pixel(x, y) != image.pixel(0, y))
            return false;
    }
    return true;
}

// Holds the scene's thread inside a call of its own for the hold's lifetime:
// no tick of the scene comes meanwhile.
class SceneThreadHold
{
public:
    // The queued call runs on the thread the scene lives in. There it reports its entry and then
    // blocks, which keeps that thread's event loop from delivering anything else until the
    // destructor lets it go.
    explicit SceneThreadHold(QObject* scene)
        : m_semaphores(std::make_shared<Semaphores>())
    {
        QMetaObject::invokeMethod(
            scene,
            [semaphores = m_semaphores] {
                semaphores->entered.release();
                semaphores->leave.acquire();
            },
            Qt::QueuedConnection);
    }
    // The permit stays in the semaphore, so a call that begins only after the hold is gone passes
    // straight through instead of blocking the scene's thread for good.
    ~SceneThreadHold() { m_semaphores->leave.release(); }

    // Waits for the call to have begun, and gives up with false after the generous wait. It takes
    // the single permit, so ask once per hold.
    bool isHeld() const { return m_semaphores->entered.tryAcquire(1, generousWaitMs); }

private:
    // Shared with the call, which may begin only after a failed wait.
    struct Semaphores
    {
        QSemaphore entered;
        QSemaphore leave;
    };
    std::shared_ptr<Semaphores> m_semaphores;
};

// One tick of the scene on its thread, done when this returns.
bool serviceScene(GeoLocationMapViewImpl* view)
{
    // The blocking call waits for the scene's thread, so it must not be made while a
    // SceneThreadHold lives: the two would wait for each other. Commands posted to the scene
    // earlier have been delivered by the time the tick runs.
    return QMetaObject::invokeMethod(view->scene(), "onService", Qt::BlockingQueuedConnection);
}

// The animations the scene holds, read on its thread.
qsizetype heldAnimations(GeoLocationMapViewImpl* view)
{
    // Stays -1 if the call cannot be made, so a failed reading is not mistaken for no animations.
    qsizetype held = -1;
    QMetaObject::invokeMethod(
        view->scene(),
        [scene = view->scene()] {
            // The model belongs to the scene's thread. Reading it there, while this thread waits,
            // keeps the two item lists from changing during the count.
            auto* model = scene->findChild<geo_location_map_view_impl::SceneModel*>();
            return model->navigationItems().size() + model->newMarkItems().size();
        },
        Qt::BlockingQueuedConnection, &held);
    return held;
}

} // namespace

class GeoLocationMapViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ApplicationConfig> m_config;
    // Comes from m_config, so it is of use only until cleanupTestCase.
    Profile* m_profile = nullptr;
    std::unique_ptr<ManualClock> m_clock;

    // profileUpdated follows on the next pass of the event loop, and only
    // when the section changed.
    void saveMapConfig(const std::function<void(GeoLocationMapConfig*)>& change)
    {
        // The change is made on a copy; the profile sees it only through saveTo.
        GeoLocationMapConfig config = GeoLocationMapConfig::getFrom(m_profile);
        change(&config);
        // Has to be worked out before saving, because afterwards the stored section equals this
        // one in either case.
        const bool changed = !(config == GeoLocationMapConfig::getFrom(m_profile));
        QSignalSpy updated(m_profile, &Profile::profileUpdated);
        config.saveTo(m_profile);
        // Waiting for an unchanged section would only run into the timeout.
        if (changed)
            QVERIFY(updated.wait(generousWaitMs));
        // One more pass lets a surplus signal arrive, so the count below shows exactly one
        // announcement for a change and none without.
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), changed ? 1 : 0);
    }

    // The factory returns the public type, but the tests need the scene, configurator and renderer
    // of the implementation. The cast holds only as long as create() makes a
    // GeoLocationMapViewImpl.
    std::unique_ptr<GeoLocationMapViewImpl> newView(FakeViewModel* model, QWidget* parent = nullptr)
    {
        return std::unique_ptr<GeoLocationMapViewImpl>(static_cast<GeoLocationMapViewImpl*>(
            GeoLocationMapView::create(m_profile, model, parent)));
    }

    QImage mapPicture(MPalette* palette)
    {
        QWidget host;
        // Attached before the view is created, so that the view is built in this palette as a
        // child of the host.
        MPalettePointer::attach(palette, &host);
        FakeViewModel model;
        const QList<QPointF>& places = mapTestPlaces();
        // The two remainders mix chat status and presence: place 5 gets status 1 (5 % 4) and is
        // absent (5 % 3 is 2), while place 6 gets status 2 and is present.
        for (int i = 0; i < places.size(); ++i)
            model.items.append(
                mapVisitor(i, places.at(i).x(), places.at(i).y(), i % 4, i % 3 != 2));
        auto* view = static_cast<GeoLocationMapViewImpl*>(
            GeoLocationMapView::create(m_profile, &model, &host));
        int compositions = 0;
        // Scene::updated comes from the scene's thread. The queued connection with the view as
        // context runs the lambda on this thread, so the plain int needs no lock.
        connect(
            view->scene(), &geo_location_map_view_impl::Scene::updated, view,
            [&compositions] { ++compositions; }, Qt::QueuedConnection);
        QSignalSpy rendered(view->geoMapRenderer(), &GeoMapRenderer::geoMapImageUpdated);
        host.resize(900, 450);
        view->resize(900, 450);
        host.show();
        // Without the exact map the picture would show the interim image. A null image reports the
        // timeout to the caller.
        if (!rendered.wait(2 * generousWaitMs))
            return QImage();
        QList<VisitorUpdate> moves;
        // Every ninth visitor opens another page: the position, status and presence stay, and only
        // the label differs from the old item.
        for (int i = 0; i < places.size(); i += 9) {
            const VisitorItem item = model.items.at(i);
            moves.append(VisitorUpdate(mapVisitor(i, item.latitude(), item.longitude(),
                                                  item.chatStatus().intValue(), item.isPresent(),
                                                  QStringLiteral("https://shop.example/cart")),
                                       item));
        }
        // The new ids start at 100, clear of the place indexes used as ids above, so these count
        // as arrivals and not as known visitors.
        model.arrive({mapVisitor(100, 45.0, 7.7, 0, true), mapVisitor(101, -15.8, -47.9, 1, true),
                      mapVisitor(102, 9.0, 38.7, 0, true)},
                     moves);
        // Counts from here, so compositions made before the event do not help. Twelve more let the
        // new marks and navigations get under way before the picture is taken.
        const int start = compositions;
        if (!QTest::qWaitFor([&] { return compositions >= start + 12; }, generousWaitMs))
            return QImage();
        return view->grab().toImage();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("geo_location_map_view"));
        m_config = std::make_unique<ApplicationConfig>();
        const MapTestOtherConfig other;
        // Both sections are registered before the profile is created below.
        m_config->registerProfileConfigSection(&other);
        geo_location_map_view_impl::registerGeoLocationMapConfig();
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Map"));
    }

    void cleanupTestCase() { m_config.reset(); }

    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        // Tests change this section in the shared profile, so each one starts by restoring the
        // defaults. The helper also checks the announcement, which comes only if the last test
        // left something different.
        saveMapConfig([](GeoLocationMapConfig* config) { *config = GeoLocationMapConfig(); });
    }

    void cleanup() { m_clock.reset(); }

    void mapImageKeepsItsShape_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("image");
        // In the wide widget the height of 300 is kept and the width comes down to 840; in the
        // square one the width of 1000 is kept and the height comes down to 700.
        QTest::newRow("wide") << QSize(1000, 300) << 1.0 << QSize(840, 300);
        QTest::newRow("square") << QSize(1000, 1000) << 1.0 << QSize(1000, 700);
        QTest::newRow("empty") << QSize(0, 0) << 1.0 << QSize(0, 0);
        // The size is the one for ratio 1, 1000 × 700, times 1.5.
        QTest::newRow("ratio 1.5") << QSize(1000, 1000) << 1.5 << QSize(1500, 1050);
        // 2 × 1.25 is 2.5 and becomes 3, while 1 × 1.25 is 1.25 and becomes 1.
        QTest::newRow("ratio 1.25, halves away from zero") << QSize(2, 1) << 1.25 << QSize(3, 1);
    }
    void mapImageKeepsItsShape()
    {
        QFETCH(QSize, widget);
        QFETCH(double, ratio);
        QFETCH(QSize, image);
        QCOMPARE(GeoLocationMapViewImpl::geoMapImageSize(widget, ratio), image);
    }

    // The widget asks the renderer for the image of that size in device pixels.
    void asksForDevicePixels()
    {
        const qreal ratio = qGuiApp->devicePixelRatio();
        // Qt reads the scale factor when the application starts, so ratio 1.5 needs a process of
        // its own. The parent starts that child, which runs only this function, and then goes on
        // to check ratio 1 itself. The child skips this block, or it would start children without
        // end.
        if (!isChildTestRun()) {
            QCOMPARE(ratio, 1.0);
            const ChildTestRun run = runTestFunctionInChild(
                QStringLiteral("asksForDevicePixels"),
                {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5")}});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        }
        FakeViewModel model;
        auto view = newView(&model);
        view->resize(1000, 1000);
        view->show();
        // The interim image reaches the scene at its next tick.
        QTRY_COMPARE(view->scene()->viewportImage().size(),
                     ratio == 1.0 ? QSize(1000, 700) : QSize(1500, 1050));
    }

    void showsTheBackgroundThenTheInterimThenTheMap()
    {
        FakeViewModel model;
        auto view = newView(&model);
        const MPalette* palette = MPalette::forObject(view.get());
        // The same choice the view is expected to make: another shade of the palette for dark than
        // for light.
        const QColor background = palette->isDark() ? palette->bg(0) : palette->bg(5);
        QImage shown;
        {
            // No map image has reached the scene yet: it applies commands on its
            // ticks, not while the widget paints. Its thread is held, or a tick
            // could fall between the grab's resizing, which hands it the
            // interim image, and the painting.
            const SceneThreadHold hold(view->scene());
            // If the thread were not held yet, a tick could still slip in before the grab.
            QVERIFY(hold.isHeld());
            shown = view->grab().toImage();
        }
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).rgb(), background.rgb());

        view->resize(1000, 300);
        view->show();
        // The interim image reaches the scene at its next tick, run here at once:
        // a wait would let the exact map be asked for and arrive meanwhile.
        QVERIFY(serviceScene(view.get()));
        QCOMPARE(view->scene()->viewportImage().size(), QSize(840, 300));
        shown = view->grab().toImage();
        // The 840 × 300 map stands centred, between two bands of background.
        QCOMPARE(shown.pixelColor(40, 150).rgb(), background.rgb());
        // Each band is (1000 - 840) / 2 = 80 pixels wide, so x 40 and 960 lie in the middle of the
        // bands and x 500 lies on the map. The copy below starts at x 80 for the same reason.
        QCOMPARE(shown.pixelColor(960, 150).rgb(), background.rgb());
        QVERIFY(shown.pixelColor(500, 150).rgb() != background.rgb());
        const QImage interim = shown.copy(80, 0, 840, 300);
        // A row of one colour is what tells the interim image from the rendered map; the last
        // check of this test looks at the same row again.
        QVERIFY(rowIsUniform(interim, 150));

        QSignalSpy rendered(view->geoMapRenderer(), &GeoMapRenderer::geoMapImageUpdated);
        QVERIFY(rendered.wait(2 * generousWaitMs));
        // The signal says that the renderer is done, but the scene takes the image over on a tick,
        // so one is run before grabbing.
        QVERIFY(serviceScene(view.get()));
        QVERIFY(!rowIsUniform(view->grab().toImage().copy(80, 0, 840, 300), 150));
    }

    void clockTimerLivesWhileShadowOrClocksShow()
    {
        FakeViewModel model;
        auto view = newView(&model);
        Configurator* configurator = view->configurator();
        // The defaults show both shadow and clocks, so the timer is there from the start.
        QVERIFY(configurator->clockTimer());
        QCOMPARE(configurator->clockTimer()->interval(), 1000);
        QVERIFY(configurator->clockTimer()->isActive());

        saveMapConfig([](GeoLocationMapConfig* config) {
            config->m_showDayNightShadow = false;
            config->m_showClocksTimeZones = false;
        });
        // With neither of them shown the timer is gone, not merely stopped.
        QVERIFY(!configurator->clockTimer());
        QVERIFY(!view->geoMapRenderer()->parameters().showDayNightShadow);

        saveMapConfig([](GeoLocationMapConfig* config) { config->m_showClocksTimeZones = true; });
        // Clocks alone are enough to bring a timer back. The pointer is kept to check at the end
        // that it is still the same one.
        QTimer* timer = configurator->clockTimer();
        QVERIFY(timer);
        // Applying the section sets the time to 0, which lasts until a tick fills it in.
        QCOMPARE(view->geoMapRenderer()->parameters().time, 0);
        // The first tick after applying renders with the current time ...
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        // The ticks are triggered by hand, so the test need not wait for real seconds, and the
        // manual clock stands still between calls to advance().
        const qint64 start = m_clock->currentDateTimeUtc().toMSecsSinceEpoch();
        QCOMPARE(view->geoMapRenderer()->parameters().time, start);
        // ... later ones only when the minute changes.
        m_clock->advance(30000);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(view->geoMapRenderer()->parameters().time, start);
        // The second half minute makes it start + 60000, which is in the next minute; start +
        // 30000 was still in the same one. This needs a manual clock that begins in the first half
        // of a minute.
        m_clock->advance(30000);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(view->geoMapRenderer()->parameters().time, start + 60000);

        // Neither another section nor an equal map section applies again
        // (which would reset the time to 0).
        MapTestOtherConfig other = MapTestOtherConfig::getFrom(m_profile);
        // Adding one makes the section differ from the stored one, so that saving it does announce
        // an update.
        other.value += 1;
        QSignalSpy updated(m_profile, &Profile::profileUpdated);
        other.saveTo(m_profile);
        QVERIFY(updated.wait(generousWaitMs));
        // Saves an equal section; the helper itself checks that no signal follows.
        saveMapConfig([](GeoLocationMapConfig*) {});
        QCOMPARE(view->geoMapRenderer()->parameters().time, start + 60000);
        QCOMPARE(configurator->clockTimer(), timer);
    }

    void newVisitorsGetAPinOnlyWhenMarked_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("30 s") << false << 30 << true;
        // In milliseconds this interval is 2147483647000, far beyond a 32-bit int. The pin must
        // show all the same.
        QTest::newRow("huge interval") << false << std::numeric_limits<int>::max() << true;
        // Visitors who come in while the model is still loading were there already and are not
        // marked as new.
        QTest::newRow("loading") << true << 30 << false;
        // Zero and negative intervals both switch the mark off.
        QTest::newRow("no interval") << false << 0 << false;
        QTest::newRow("negative interval") << false << -5 << false;
    }
    void newVisitorsGetAPinOnlyWhenMarked()
    {
        QFETCH(bool, loading);
        QFETCH(int, interval);
        QFETCH(bool, pinned);
        // Set before the view is created, so the view starts with this interval.
        saveMapConfig([interval](GeoLocationMapConfig* config) {
            config->m_showNewVisitorToolTipIntervalSec = interval;
        });
        FakeViewModel model;
        model.loading = loading;
        auto view = newView(&model);
        view->resize(1202, 603);
        view->show();
        QTRY_VERIFY(!view->scene()->viewportImage().isNull());
        // The visitor's chat mark changes the image with or without a pin, so waiting for a
        // difference works for every row, including those that expect no pin.
        const QImage before = view->scene()->viewportImage();
        model.arrive({mapVisitor(1, 10, 20, 1, true)});
        QTRY_VERIFY(view->scene()->viewportImage() != before);
        const QImage after = view->scene()->viewportImage();
        const QPoint point = GeoMapImage(after).geoToImagePoint(10, 20);
        // The white of the pin's head, above the chat mark.
        QCOMPARE(after.pixelColor(point - QPoint(0, 29)) == QColor(Qt::white), pinned);
    }

    // The operator never opens Location: a busy site leaves nothing behind
    // that the first show would play at once.
    void pageViewsWhileNeverShownLeaveNoAnimation()
    {
        FakeViewModel model;
        auto view = newView(&model);
        QList<VisitorItem> arrivals;
        // The remainders spread the visitors over the map within valid coordinates: latitudes from
        // -85 to 84 and longitudes from -175 to 174.
        for (int id = 1; id <= 1000; ++id)
            arrivals.append(mapVisitor(id, id % 170 - 85, id % 350 - 175, 0, true,
                                       QStringLiteral("https://shop.example/0")));
        model.arrive(arrivals);
        // Fifty rounds of a thousand updates, all sent without the view having been shown.
        for (int page = 1; page <= 50; ++page) {
            QList<VisitorUpdate> pageViews;
            pageViews.reserve(arrivals.size());
            for (const VisitorItem& item : std::as_const(arrivals))
                pageViews.append(VisitorUpdate(
                    mapVisitor(item.visitorId(), item.latitude(), item.longitude(), 0, true,
                               QStringLiteral("https://shop.example/%1").arg(page)),
                    item));
            model.arrive({}, pageViews);
        }
        // One tick handles what has been queued so far, so the count that follows is not zero
        // merely because nothing has been processed yet.
        QVERIFY(serviceScene(view.get()));
        QCOMPARE(heldAnimations(view.get()), 0);
        QVERIFY(view->scene()->viewportImage().isNull());

        view->resize(600, 301);
        view->show();
        // Once an image exists the scene has composed for a visible view. Counting again then
        // shows that the first show started no late animations either.
        QTRY_VERIFY(!view->scene()->viewportImage().isNull());
        QCOMPARE(heldAnimations(view.get()), 0);
    }

    void optionsOpenAtTheMapsPage()
    {
        FakeViewModel model;
        auto view = newView(&model);
        // Sent directly, so the menu exists as a child of the view as soon as sendEvent returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                view->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(view.get(), &event);
        auto* menu = view->findChild<ContextMenu*>();
        QVERIFY(menu);
        QCOMPARE(menu->optionsAction()->text(), "Options...");
        QSignalSpy requested(m_profile, &Profile::showOptionsWidgetRequested);
        menu->optionsAction()->trigger();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).value<Profile*>(), m_profile);
        // This name selects the page to open; it has to equal the page's configSectionClassName().
        QCOMPARE(requested.first().at(1).toString(), "GeoLocationMapConfig");
        delete menu;
    }

    void manyViewsComeAndGoCleanly()
    {
        FakeViewModel model;
        model.items = {mapVisitor(1, 48.1, 11.6, 1, true), mapVisitor(2, 0, 0, 0, true)};
        // The size and the number of event loop passes vary, so views are destroyed at different
        // stages of their start. With i % 4 equal to 0 a view goes before the loop has run at all
        // for it.
        for (int i = 0; i < 20; ++i) {
            auto view = newView(&model);
            view->resize(400 + i, 200);
            view->show();
            // One event with all three kinds of change: a new visitor, a navigation of visitor 1
            // and the removal of visitor 2.
            model.arrive({mapVisitor(100 + i, 10, i, 2, true)},
                         {VisitorUpdate(mapVisitor(1, 48.1, 11.6, 1, true, QStringLiteral("b")),
                                        mapVisitor(1, 48.1, 11.6, 1, true))},
                         {2});
            for (int pass = 0; pass < i % 4; ++pass)
                QCoreApplication::processEvents();
        }
        // By now all twenty views are destroyed. A count of zero shows that their threads had
        // ended by the time the destructors returned.
        QCOMPARE(runningThreadsNamed(QStringLiteral("MonitoredThread")), 0);
        QCOMPARE(runningThreadsNamed(QStringLiteral("RendererThread")), 0);
    }

    // About fifty visitors in every state: present, chatting 1 to 3, new and
    // navigating; light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("geo_location_map_view.png"), [this] {
                // Calls mapPicture for each palette. It is a member, since it needs the shared
                // profile, hence the lambda with this.
                return lightAndDarkSheet([this](MPalette* palette) { return mapPicture(palette); });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(GeoLocationMapViewTest)
#include "tst_geo_location_map_view.moc"

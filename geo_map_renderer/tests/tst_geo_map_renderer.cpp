/*
 * Tests the renderer from its public interface down to the rendering thread. A request returns a
 * placeholder at once and starts a timer; the timer's render step queues a task, the thread paints
 * it, and geoMapImageUpdated announces the finished map. Some tests go through GeoMapRenderer and
 * reach inside by its implementation object, while others drive a RendererThread directly to
 * control when tasks are queued. Results cross threads, so the tests wait with the QTRY macros,
 * which keep the event loop running.
 */
#include "geo_map_image.h"
#include "geo_map_renderer.h"
#include "geo_map_rendering_parameters.h"
#include "impl/geo_map_renderer_impl.h"
#include "impl/renderer_thread.h"
#include "impl/svg_map_renderer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace geo_map_renderer_impl;

namespace renderer_test {

// Generous: a rendering of the whole map under the sanitizers on a busy machine.
constexpr int renderingTimeout = 60000;

// Relies on the implementation being a QObject child of the renderer; findChild would give null
// otherwise.
GeoMapRendererImpl* implOf(GeoMapRenderer& renderer)
{
    return renderer.findChild<GeoMapRendererImpl*>();
}

// Runs the render step now and not at the timer's timeout. The timer is stopped first, or it could
// fire later and queue a second task, which would upset the tests that count renderings.
void invokeRender(GeoMapRendererImpl* impl)
{
    impl->renderTimerForTesting()->stop();
    QMetaObject::invokeMethod(impl, "render");
}

GeoMapRenderingParameters fixedParameters()
{
    GeoMapRenderingParameters parameters;
    // A fixed moment keeps the shadow and the clocks the same in every run; a time of 0 would mean
    // now.
    parameters.time = QDateTime(QDate(2025, 6, 21), QTime(15, 30), Qt::UTC).toMSecsSinceEpoch();
    return parameters;
}

// Counts renderingDone() on the test's thread: a QSignalSpy would be called
// directly on the rendering thread.
class DeliveryCounter : public QObject
{
public:
    explicit DeliveryCounter(RendererThread* thread)
    {
        // Passing this as the context makes Qt queue the call to the counter's own thread when the
        // signal comes from another one. So count needs no lock, but it rises only while the
        // test's event loop runs.
        connect(thread, &RendererThread::renderingDone, this, [this] { ++count; });
    }

    int count = 0;
};

// Stands for a map document that Qt SVG cannot read.
class BrokenDocumentRenderer : public SvgMapRenderer
{
public:
    QByteArray composeSvg(const GeoMapRenderingParameters&) const override
    {
        // The markup breaks off inside an attribute, so the load fails and the Qt renderer stays
        // invalid.
        return QByteArrayLiteral("<svg><path d=");
    }
};

} // namespace renderer_test
using namespace renderer_test;

class GeoMapRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void parametersCompareEveryField()
    {
        const GeoMapRenderingParameters defaults;
        QCOMPARE(GeoMapRenderingParameters(), defaults);
        QVERIFY(defaults.showGrid && defaults.showDayNightShadow && defaults.colorizeTimeZones &&
                defaults.showClocks);
        QCOMPARE(defaults.time, 0);
        GeoMapRenderingParameters changed = defaults;
        changed.time = 1;
        QVERIFY(changed != defaults);
        changed = defaults;
        changed.showClocks = false;
        QVERIFY(changed != defaults);
        changed = defaults;
        // One step away from the default alpha of 0x20, so even the smallest change in a nested
        // colour must count.
        changed.colors.specialTimeZonesColor.setAlpha(0x21);
        QVERIFY(changed != defaults);
        // The same colour in another colour model is another value.
        changed = defaults;
        changed.colors.landColor = changed.colors.landColor.toHsv();
        QVERIFY(changed != defaults);
    }

    void firstImageIsTheOceanGradientThenTheMap()
    {
        GeoMapRenderer renderer(nullptr);
        renderer.setParameters(fixedParameters());
        QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
        const GeoMapImage placeholder = renderer.geoMapImage(QSize(1000, 700));
        QVERIFY(!placeholder.isNull);
        QCOMPARE(placeholder.image.size(), QSize(1000, 700));
        const GeoMapColors& colors = renderer.parameters().colors;
        // Allows 3 steps a channel, since the first and last rows of a painted gradient need not
        // hit the end colours exactly.
        const auto near = [](QRgb a, const QColor& b) {
            return std::abs(qRed(a) - b.red()) <= 3 && std::abs(qGreen(a) - b.green()) <= 3 &&
                   std::abs(qBlue(a) - b.blue()) <= 3;
        };
        QVERIFY(near(placeholder.image.pixel(500, 0), colors.oceanTopColor));
        QVERIFY(near(placeholder.image.pixel(500, 699), colors.oceanBottomColor));
        QVERIFY(implOf(renderer)->renderTimerForTesting()->isActive());

        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, renderingTimeout);
        const GeoMapImage map = renderer.geoMapImage(QSize(1000, 700));
        QCOMPARE(map.image.size(), QSize(1000, 700));
        QVERIFY(map.image != placeholder.image);
        // Land in Africa is not the ocean's colour.
        QVERIFY(map.image.pixel(map.geoToImagePoint(8, 22)) != map.image.pixel(500, 350));
        // The finished map has the requested size, so asking for it again must not start another
        // rendering.
        QVERIFY(!implOf(renderer)->renderTimerForTesting()->isActive());
    }

    void sameSizeBeforeTheRenderingChangesNothing()
    {
        GeoMapRenderer renderer(nullptr);
        // The cache key changes when an image is replaced or modified, so equal keys show that the
        // placeholder was not painted anew.
        const qint64 first = renderer.geoMapImage(QSize(300, 200)).image.cacheKey();
        QTimer* timer = implOf(renderer)->renderTimerForTesting();
        // Stopped by hand, so that an active timer afterwards could only come from the second
        // request.
        timer->stop();
        QCOMPARE(renderer.geoMapImage(QSize(300, 200)).image.cacheKey(), first);
        QVERIFY(!timer->isActive());
    }

    void burstOfSizesRendersOnceAtTheLast()
    {
        GeoMapRenderer renderer(nullptr);
        renderer.setParameters(fixedParameters());
        QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
        GeoMapRendererImpl* impl = implOf(renderer);
        // The sizes run from 110x65 to 200x110, and each request must be answered at its own size
        // at once.
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(renderer.geoMapImage(QSize(100 + i * 10, 60 + i * 5)).image.size(),
                     QSize(100 + i * 10, 60 + i * 5));
            QVERIFY(impl->renderTimerForTesting()->isActive());
        }
        invokeRender(impl);
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, renderingTimeout);
        // Ten requests, one rendering: the restarted timer gathers them and only the last size is
        // painted.
        QCOMPARE(impl->rendererThreadForTesting()->renderingCount(), 1);
        QCOMPARE(renderer.geoMapImage(QSize(200, 110)).image.size(), QSize(200, 110));
    }

    void tasksQueuedBeforeALookRenderOnlyTheNewest()
    {
        // Queued before the thread starts, so both wait for the same look.
        auto* svgMapRenderer = new SvgMapRenderer();
        RendererThread thread(std::unique_ptr<SvgMapRenderer>(svgMapRenderer), nullptr);
        DeliveryCounter done(&thread);
        thread.addTask(RenderingTask(QSize(120, 60), fixedParameters()));
        thread.addTask(RenderingTask(QSize(240, 120), fixedParameters()));
        thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(thread.renderingCount(), 1, renderingTimeout);
        QTRY_COMPARE(done.count, 1);
        // Of the two tasks the 120x60 one is dropped unpainted and only the 240x120 one gives an
        // image.
        QCOMPARE(thread.droppedTaskCount(), 1);
        const QList<QImage> images = thread.imageQueue().takeAll();
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().size(), QSize(240, 120));

        // The same parameters at another size only repaint.
        thread.addTask(RenderingTask(QSize(60, 30), fixedParameters()));
        QTRY_COMPARE_WITH_TIMEOUT(thread.renderingCount(), 2, renderingTimeout);
        // Still 1 after two renderings, because only the size differed.
        QCOMPARE(svgMapRenderer->composedCount(), 1);
        GeoMapRenderingParameters other = fixedParameters();
        other.showGrid = false;
        thread.addTask(RenderingTask(QSize(60, 30), other));
        QTRY_COMPARE_WITH_TIMEOUT(thread.renderingCount(), 3, renderingTimeout);
        QCOMPARE(svgMapRenderer->composedCount(), 2);
        // A task of no area renders nothing and says nothing.
        thread.addTask(RenderingTask(QSize(0, 30), other));
        QTRY_COMPARE_WITH_TIMEOUT(thread.renderingCount(), 4, renderingTimeout);
        // The fourth task counts as a rendering but sends no renderingDone(), so three deliveries
        // stand against four renderings.
        QTRY_COMPARE(done.count, 3);
    }

    void parametersBeforeTheFirstRequestAreUsed()
    {
        GeoMapRenderer renderer(nullptr);
        GeoMapRendererImpl* impl = implOf(renderer);
        GeoMapRenderingParameters parameters = fixedParameters();
        // Both gradient ends are the same red, and the layers that would tint or cross the ocean
        // are off, so ocean pixels can be compared exactly.
        parameters.colors.oceanTopColor = QColor(0xff0000);
        parameters.colors.oceanBottomColor = QColor(0xff0000);
        parameters.colorizeTimeZones = false;
        parameters.showDayNightShadow = false;
        parameters.showGrid = false;
        renderer.setParameters(parameters);
        // Setting parameters alone must start neither the timer nor the thread; the first image
        // request does that.
        QVERIFY(!impl->renderTimerForTesting()->isActive());
        QVERIFY(!impl->rendererThreadForTesting()->isRunning());
        QCOMPARE(renderer.parameters(), parameters);

        QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
        // The placeholder already uses the new colours, before anything has been rendered.
        QCOMPARE(renderer.geoMapImage(QSize(400, 200)).image.pixel(10, 10), qRgb(255, 0, 0));
        invokeRender(impl);
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, renderingTimeout);
        // Mid-Pacific is ocean.
        const GeoMapImage& map = renderer.geoMapImage(QSize(400, 200));
        QCOMPARE(map.image.pixel(map.geoToImagePoint(0, -140)), qRgb(255, 0, 0));
    }

    void emptyFirstRequestOnlyStartsTheThread()
    {
        GeoMapRenderer renderer(nullptr);
        GeoMapRendererImpl* impl = implOf(renderer);
        QVERIFY(renderer.geoMapImage(QSize(0, 0)).isNull);
        QVERIFY(impl->rendererThreadForTesting()->isRunning());
        QVERIFY(!impl->renderTimerForTesting()->isActive());
        // There is still no size to render at, so a change of parameters must not start the timer
        // either.
        renderer.setParameters(fixedParameters());
        QVERIFY(!impl->renderTimerForTesting()->isActive());
    }

    void invalidSizeIsLoggedAndQueuesNothing()
    {
        GeoMapRenderer renderer(nullptr);
        // The test also fails if this message never arrives, so the line checks the logging as
        // well as silencing it.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid m_imageSize");
        // No image was requested before, so there is no valid size and the step must stop before
        // it queues a task.
        QMetaObject::invokeMethod(implOf(renderer), "render");
        QCOMPARE(implOf(renderer)->rendererThreadForTesting()->queuedTaskCount(), 0);
    }

    void documentThatFailsToLoadGivesATransparentImage()
    {
        auto* broken = new BrokenDocumentRenderer();
        RendererThread thread(std::unique_ptr<SvgMapRenderer>(broken), nullptr);
        DeliveryCounter done(&thread);
        thread.addTask(RenderingTask(QSize(50, 40), fixedParameters()));
        thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.count, 1, renderingTimeout);
        const QList<QImage> images = thread.imageQueue().takeAll();
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().size(), QSize(50, 40));
        // Samples 32 pixels, 8 across and 4 down, including the first and last row and column.
        for (int y = 0; y < 40; y += 13)
            for (int x = 0; x < 50; x += 7)
                QCOMPARE(qAlpha(images.first().pixel(x, y)), 0);
        // Not loaded, so the next task composes again.
        thread.addTask(RenderingTask(QSize(50, 40), fixedParameters()));
        QTRY_COMPARE_WITH_TIMEOUT(done.count, 2, renderingTimeout);
        // The parameters were equal both times, so a document that had loaded would have been
        // composed only once.
        QCOMPARE(broken->composedCount(), 2);
    }

    void destroyingMidRenderingWaitsAndDeliversNothing()
    {
        // On the heap, so that the test chooses the moment of destruction.
        auto* renderer = new GeoMapRenderer(nullptr);
        renderer->setParameters(fixedParameters());
        QSignalSpy updated(renderer, &GeoMapRenderer::geoMapImageUpdated);
        GeoMapRendererImpl* impl = implOf(*renderer);
        renderer->geoMapImage(QSize(1600, 800));
        invokeRender(impl);
        RendererThread* thread = impl->rendererThreadForTesting();
        // Waits until the painting has begun, so that the delete below does not merely discard a
        // queued task.
        QTRY_COMPARE_WITH_TIMEOUT(thread->startedRenderingCount(), 1, renderingTimeout);
        QSignalSpy threadDestroyed(thread, &QObject::destroyed);
        delete renderer;
        // Checked straight after the delete: the thread object must be gone by the time the
        // destructor returns, not at some later turn of the event loop.
        QCOMPARE(threadDestroyed.count(), 1);
        // Gives a delivery that was already posted the chance to arrive, so the zero below means
        // that none is left over.
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 0);
    }
};

QTEST_MAIN(GeoMapRendererTest)
#include "tst_geo_map_renderer.moc"

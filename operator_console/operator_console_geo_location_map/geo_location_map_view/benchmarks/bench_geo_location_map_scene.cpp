// One composition of the map scene with 2,000 visitors and 50 running
// animations at 1920 x 964: a tick while the animations run (marks cached),
// and a tick after the visitor list changed (marks painted anew).

#include "geo_map_image.h"
#include "impl/scene.h"
#include "impl/scene_theme_builder.h"
#include "palette/m_palette.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

using geo_location_map_view_impl::Scene;
using geo_location_map_view_impl::SceneThemeBuilder;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

// Visitors get ids 1 to 2000 and the animated ones 2001 to 2050, so no id occurs twice.
constexpr int visitorCount = 2000;
constexpr int animationCount = 50;
// Pins that outlast any run, so the number of animations stays the same.
constexpr int pinFrames = 1'000'000;

// Builds `count` visitors with consecutive ids from `firstId`. Coordinates run from -60 to below
// 80 and from -170 to below 170.
QList<VisitorItem> randomVisitors(int count, qint64 firstId)
{
    // The seed is fixed and the generator local, so equal arguments give equal lists and runs can
    // be compared. The shorter animated list therefore starts at the same places as the longer
    // one.
    QRandomGenerator random(7);
    QList<VisitorItem> visitors;
    for (int i = 0; i < count; ++i)
        visitors.append(VisitorItem(
            firstId + i, random.bounded(140.0) - 60, random.bounded(340.0) - 170,
            QStringLiteral("https://a.example/"),
            VisitorChatStatus::fromInt(int(random.bounded(4))), random.bounded(2) == 1));
    return visitors;
}

// Keeps a scene on a thread of its own, set up as for a running map, and lets the benchmark drive
// it one step at a time.
class SceneBench
{
public:
    SceneBench()
    {
        MPalette palette;
        palette.setDarkPalette(QColor(0x808080));
        m_scene->setTheme(SceneThemeBuilder(&palette).build());
        QImage map(QSize(1920, 964), QImage::Format_ARGB32_Premultiplied);
        map.fill(QColor("#1a3a6a"));
        m_scene->setGeoMapImage(GeoMapImage(map));
        m_scene->setVisitors(randomVisitors(visitorCount, 1));
        m_scene->updateVisitors(randomVisitors(animationCount, visitorCount + 1), {}, {},
                                pinFrames);
        m_scene->moveToThread(&m_thread);
        // The scene has no parent, so this connection is what deletes it, on its own thread as
        // that thread finishes.
        QObject::connect(&m_thread, &QThread::finished, m_scene, &QObject::deleteLater);
        m_thread.start();
        // One service call before timing starts, so the first one is not part of the measured
        // loop.
        tick();
    }
    ~SceneBench()
    {
        m_thread.quit();
        m_thread.wait();
    }

    Scene* scene() const { return m_scene; }

    void tick() const
    {
        // Blocks until the slot has run on the scene thread, so an iteration covers the whole
        // step. Calling this from the scene thread itself would deadlock.
        QMetaObject::invokeMethod(m_scene, "onService", Qt::BlockingQueuedConnection);
    }
    void compose() const
    {
        QMetaObject::invokeMethod(m_scene, "updateViewportImage", Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    Scene* m_scene = new Scene;
};

void animatedTick(benchmark::State& state)
{
    SceneBench bench;
    for (auto _ : state)
        bench.compose();
}

void visitorsChangedTick(benchmark::State& state)
{
    SceneBench bench;
    // Built outside the loop, so only handing the list over and the tick are timed.
    const QList<VisitorItem> visitors = randomVisitors(visitorCount, 1);
    for (auto _ : state) {
        bench.scene()->setVisitors(visitors);
        bench.tick();
    }
}

} // namespace

// Real time, because the work is done on the scene thread while this one waits; its own CPU time
// would leave that work out.
BENCHMARK(animatedTick)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(visitorsChangedTick)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Takes the benchmark flags out of argv; whatever is left over counts as unrecognized and ends
    // the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

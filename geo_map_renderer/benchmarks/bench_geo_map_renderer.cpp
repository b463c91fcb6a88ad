// One rendering of the whole world map, as the renderer thread does it: the
// document composed for new parameters and painted, or only painted again at
// a new size.

#include "geo_map_rendering_parameters.h"
#include "impl/rendering_task.h"
#include "impl/svg_map_renderer.h"

#include <QDateTime>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using geo_map_renderer_impl::RenderingTask;
using geo_map_renderer_impl::SvgMapRenderer;

const qint64 benchmarkMoment =
    QDateTime(QDate(2025, 6, 21), QTime(15, 30), Qt::UTC).toMSecsSinceEpoch();

// A new minute each time, so every rendering composes the document again.
void composeAndPaint(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    SvgMapRenderer renderer;
    GeoMapRenderingParameters parameters;
    parameters.time = benchmarkMoment;
    for (auto _ : state) {
        parameters.time += 60000;
        const QImage image = renderer.render(RenderingTask(size, parameters));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void paintOnly(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    SvgMapRenderer renderer;
    GeoMapRenderingParameters parameters;
    parameters.time = benchmarkMoment;
    renderer.render(RenderingTask(QSize(1, 1), parameters));
    for (auto _ : state) {
        const QImage image = renderer.render(RenderingTask(size, parameters));
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(composeAndPaint)->Args({1920, 964})->Args({3840, 1928})->Unit(benchmark::kMillisecond);
BENCHMARK(paintOnly)->Args({1920, 964})->Args({3840, 1928})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

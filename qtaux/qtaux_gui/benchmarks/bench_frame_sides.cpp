#include "graphics/image_util.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A pane's hairlines in a see-through separator colour, on a window-sized
// backing store: what every repaint of a status bar or side bar draws.
void frameSides(benchmark::State& state, Qt::Edges edges)
{
    QImage image(1024, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::gray);
    const QColor faint(0, 0, 0, 40);
    for (auto _ : state) {
        QPainter painter(&image);
        ImageUtil::drawFrameSides(faint, edges, &painter);
    }
}

void BM_TopSide(benchmark::State& state)
{
    frameSides(state, Qt::TopEdge);
}
BENCHMARK(BM_TopSide)->Unit(benchmark::kMicrosecond);

void BM_LeftSide(benchmark::State& state)
{
    frameSides(state, Qt::LeftEdge);
}
BENCHMARK(BM_LeftSide)->Unit(benchmark::kMicrosecond);

} // namespace

#include "impl/visitor_navigation_table_model.h"

#include "model.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

using visitor_navigations_view_impl::VisitorNavigationTableModel;

namespace {

constexpr int pageCount = 1000;
constexpr qint64 start = 1767603600000;

QList<WebPage> pages(qint64 lastLeave)
{
    QList<WebPage> list;
    for (int i = 0; i < pageCount; ++i)
        list.append(WebPage(i, QStringLiteral("https://shop.example/p%1").arg(i * 7919 % pageCount),
                            start + i * 1000, start + i * 1000 + (i * 37 % 500) * 1000));
    list.last() =
        WebPage(pageCount - 1, list.last().url(), list.last().openedUtcMillis(), lastLeave);
    return list;
}

// One update of the current page's leave time, the rest unchanged, as the
// server sends it every few seconds while the visitor reads.
void onePageUpdate(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    Model model;
    QTableView view;
    auto* tableModel = new VisitorNavigationTableModel(&model, &view);
    view.setModel(tableModel);
    tableModel->mergePages(pages(start + pageCount * 1000));
    tableModel->sort(int(state.range(0)), Qt::AscendingOrder);
    // Two lists that differ in the last page's leave time only, taken in turn.
    const QList<WebPage> lists[] = {pages(start + pageCount * 1000 + 5000),
                                    pages(start + pageCount * 1000 + 900000)};
    int turn = 0;
    for (auto _ : state)
        tableModel->mergePages(lists[turn ^= 1]);
}

} // namespace

BENCHMARK(onePageUpdate)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

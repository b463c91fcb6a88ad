#include "model.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"

#include <QCoreApplication>
#include <QList>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int visitorCount = 10000;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_visitor_pool";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

WebPage webPage(int pageNumber)
{
    return WebPage(pageNumber,
                   QStringLiteral("https://shop.example/catalogue/item-%1").arg(pageNumber),
                   1700000000000, 1700000001000);
}

VisitorSnapshot snapshot(qint64 visitorId, const QList<WebPage>& pages)
{
    return VisitorSnapshot(visitorId, 1, QStringLiteral("session-%1").arg(visitorId),
                           "Mozilla/5.0 (X11; Linux x86_64) Gecko/20100101 Firefox/128.0",
                           "198.51.100.23", "host-23.example", "https://search.example/?q=shoes",
                           pages, VisitorCustomFields(), GeoLocationInfo(), 1700000000000,
                           UserAgentDisplayInfo(), ReferrerDisplayInfo());
}

// A pool of 10,000 visitors, each with `pages` pages already. Each visitor
// arrives once with all its pages, sharing one list: page by page the filling
// alone would take quadratic time (minutes at 500 pages).
void fill(VisitorPool* pool, int pages)
{
    QList<WebPage> history;
    for (int page = 1; page <= pages; ++page)
        history.append(webPage(page));
    pool->setVisitorMonitoringOn();
    for (qint64 id = 1; id <= visitorCount; ++id)
        pool->addOrUpdateVisitor(snapshot(id, history));
}

// Google Benchmark calls a benchmark several times while it settles on an
// iteration count: the filled model of the last size is kept between calls.
Model& filledModel(int pages)
{
    static std::unique_ptr<Model> model;
    static int modelPages = -1;
    if (!model || modelPages != pages) {
        model.reset();
        model = std::make_unique<Model>();
        fill(model->visitorPool(), pages);
        modelPages = pages;
    }
    return *model;
}

// Every visitor reports a new page once a second: the cost of one such update,
// with a receiver on the model as the views have.
void BM_VisitorUpdateWithNewPage(benchmark::State& state)
{
    application();
    Model& model = filledModel(int(state.range(0)));
    const QMetaObject::Connection receiver =
        QObject::connect(&model, &Model::modelEvent, &model, [](const ModelEvent&) {});
    static qint64 id = 1;
    static int page = 0;
    page = qMax(page, int(state.range(0)) + 1);
    for (auto _ : state) {
        model.visitorPool()->addOrUpdateVisitor(snapshot(id, {webPage(page)}));
        if (++id > visitorCount) {
            id = 1;
            ++page;
        }
    }
    QObject::disconnect(receiver);
}
BENCHMARK(BM_VisitorUpdateWithNewPage)->Arg(1)->Arg(100)->Arg(500);

// The once-a-second walk over all visitors when none has expired.
void BM_VisitorPoolServiceStep(benchmark::State& state)
{
    application();
    Model& model = filledModel(1);
    for (auto _ : state)
        QMetaObject::invokeMethod(model.visitorPool(), "onService");
    state.counters["visitors"] = double(model.visitorPool()->visitorCount());
}
BENCHMARK(BM_VisitorPoolServiceStep)->Unit(benchmark::kMicrosecond);

} // namespace

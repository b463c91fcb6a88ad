#include "model.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"

#include <QCoreApplication>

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

VisitorSnapshot snapshot(qint64 visitorId, int pageNumber)
{
    const WebPage page(pageNumber,
                       QStringLiteral("https://shop.example/catalogue/item-%1").arg(pageNumber),
                       1700000000000, 1700000001000);
    return VisitorSnapshot(visitorId, 1, QStringLiteral("session-%1").arg(visitorId),
                           "Mozilla/5.0 (X11; Linux x86_64) Gecko/20100101 Firefox/128.0",
                           "198.51.100.23", "host-23.example", "https://search.example/?q=shoes",
                           {page}, VisitorCustomFields(), GeoLocationInfo(), 1700000000000,
                           UserAgentDisplayInfo(), ReferrerDisplayInfo());
}

// A pool of 10,000 visitors, each with `pages` pages already.
void fill(VisitorPool* pool, int pages)
{
    pool->setVisitorMonitoringOn();
    for (qint64 id = 1; id <= visitorCount; ++id) {
        for (int page = 1; page <= pages; ++page)
            pool->addOrUpdateVisitor(snapshot(id, page));
    }
}

// Every visitor reports a new page once a second: the cost of one such update,
// with a receiver on the model as the views have.
void BM_VisitorUpdateWithNewPage(benchmark::State& state)
{
    application();
    Model model;
    fill(model.visitorPool(), int(state.range(0)));
    QObject::connect(&model, &Model::modelEvent, &model, [](const ModelEvent&) {});
    qint64 id = 1;
    int page = int(state.range(0)) + 1;
    for (auto _ : state) {
        model.visitorPool()->addOrUpdateVisitor(snapshot(id, page));
        if (++id > visitorCount) {
            id = 1;
            ++page;
        }
    }
}
BENCHMARK(BM_VisitorUpdateWithNewPage)->Arg(1)->Arg(100)->Arg(500);

// The once-a-second walk over all visitors when none has expired.
void BM_VisitorPoolServiceStep(benchmark::State& state)
{
    application();
    Model model;
    fill(model.visitorPool(), 1);
    for (auto _ : state)
        QMetaObject::invokeMethod(model.visitorPool(), "onService");
    state.counters["visitors"] = double(model.visitorPool()->visitorCount());
}
BENCHMARK(BM_VisitorPoolServiceStep)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Measures how long it takes to parse referrers and to build the source table. One benchmark
 * parses a varied list, one parses a single site that matches no row, and one constructs the
 * table. The parsing benchmarks touch the shared table before their loops, so its construction is
 * not counted.
 */
#include "referrer_info.h"
#include "referrer_source_table.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace referrer_http_header_parser;

// Search engines near the top of the table, social networks and top sites further
// down, and unknown sites that run through every row.
const char* const pages[] = {
    "www.google.com/search", "www.google.de/search",  "search.yahoo.com/search",
    "www.bing.com/search",   "yandex.ru/search/",     "duckduckgo.com/",
    "www.baidu.com/s",       "www.facebook.com/",     "t.co/abc",
    "vk.com/feed",           "www.linkedin.com/feed", "www.amazon.com/dp/B000",
    "www.reddit.com/r/qt",   "www.yelp.com/biz/cafe", "mail.google.com/mail/u/0/",
    "example.org/page",      "blog.someone.net/post", "news.site.co.uk/world/article",
    "shop.example.com/cart", "intranet.local/wiki",
};

const char* const queries[] = {
    "?q=%1+term&ie=utf-8", "",
    "#q=fragment%1",       "?p=%D0%BC%D0%B8%D1%80+%1",
    "?text=%25%1&lr=213",  "?utm_source=x&utm_term=%1",
};

QStringList referrers(int count)
{
    QStringList list;
    const int pageCount = int(std::size(pages));
    const int queryCount = int(std::size(queries));
    for (int i = 0; i < count; ++i) {
        const QString scheme = i % 3 ? QStringLiteral("https://") : QStringLiteral("http://");
        const QString query = QString::fromLatin1(queries[(i / pageCount) % queryCount]);
        // QString::arg replaces only the lowest-numbered marker, so %1 takes the number while
        // escapes such as %25 and %80 stay. Queries without a marker are left out, since arg would
        // warn.
        list << scheme + QString::fromLatin1(pages[i % pageCount]) +
                    (query.contains(QLatin1String("%1")) ? query.arg(i) : query);
    }
    return list;
}

void BM_ParseVariedReferrers(benchmark::State& state)
{
    ReferrerSourceTable::instance();
    const QStringList list = referrers(int(state.range(0)));
    for (auto _ : state) {
        for (const QString& referrer : list)
            benchmark::DoNotOptimize(parse(referrer));
    }
    // Reports the rate per referrer and not per pass over the list.
    state.SetItemsProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_ParseVariedReferrers)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ParseUnknownSite(benchmark::State& state)
{
    ReferrerSourceTable::instance();
    // No row matches, so the search cannot stop early.
    const QString referrer = QStringLiteral("https://intranet.local/wiki/page?q=term");
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(referrer));
}
BENCHMARK(BM_ParseUnknownSite)->Unit(benchmark::kMicrosecond);

void BM_BuildTable(benchmark::State& state)
{
    for (auto _ : state) {
        // A separate table in each pass, because the shared instance is built only once.
        ReferrerSourceTable table(ReferrerSourceTable::BuiltInSources);
        benchmark::DoNotOptimize(table.sources().size());
    }
}
BENCHMARK(BM_BuildTable)->Unit(benchmark::kMillisecond);

} // namespace

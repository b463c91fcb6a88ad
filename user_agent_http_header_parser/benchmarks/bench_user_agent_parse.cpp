/*
 * Measures three costs: parsing a list of realistic headers, parsing one worst-case header at a
 * time, and building the three matcher lists. Both parsing benchmarks choose their headers and
 * hand them to runOver, which holds the timed loop and goes round its list for as long as the
 * library asks. The header lists are static inside the benchmark functions because the library may
 * call such a function several times while it settles the iteration count.
 */
#include "impl/matcher_lists.h"
#include "user_agent_http_header_parser.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace user_agent_http_header_parser;

namespace {

// Desktop and mobile browsers, in-app browsers, apps and crawlers, one a line.
QStringList realisticUserAgents()
{
    QFile file(QStringLiteral(":/bench_user_agent_parse/user_agents.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList userAgents;
    // A newline at the end of the file gives an empty last piece, which must not be measured as a
    // header.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            userAgents.append(QString::fromUtf8(line));
    }
    return userAgents;
}

// Headers a visitor can send on purpose: each is cut to 4 KiB by the parser
// and built to make the rules' expressions search and backtrack as much as they can.
QStringList hostileUserAgents()
{
    // Repeats whole pieces until the text has at least 8192 characters, so it can run a little
    // over: "Mobile" is added 1366 times and gives 8196. An empty piece would loop for ever.
    const auto filled = [](const QString& piece) {
        QString text;
        while (text.size() < 8192)
            text += piece;
        return text;
    };
    return {
        filled(QStringLiteral("Mobile")),
        filled(QStringLiteral("Mobile Safari ")),
        filled(QStringLiteral("Safari")),
        filled(QStringLiteral(" ")),
        filled(QStringLiteral("\t \r\n")),
        filled(QStringLiteral("(")),
        filled(QStringLiteral("a")),
        filled(QStringLiteral("1.")),
        filled(QStringLiteral("Mozilla/5.0 ")),
        filled(QStringLiteral("Windows ")),
        filled(QStringLiteral("Win")),
        filled(QStringLiteral("android ")),
        filled(QStringLiteral("android;")),
        filled(QStringLiteral("chrome/1.1 ")),
        filled(QStringLiteral("chrome1.")),
        filled(QStringLiteral("Version/")),
        filled(QStringLiteral(" rv:")),
        filled(QStringLiteral("BlackBerry")),
        filled(QStringLiteral("sailfish ")),
        filled(QStringLiteral("tizen (")),
        filled(QStringLiteral("playstation 1 ")),
        filled(QStringLiteral("xbox a.")),
        filled(QStringLiteral("AppleWebKit Mobile")),
        filled(QStringLiteral("OS ")),
        filled(QStringLiteral("qq")),
        filled(QStringLiteral("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 "
                              "(KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36 ")),
        filled(QString(QChar(0x00e9))),
        filled(QStringLiteral("Googlebot")),
        // A web view's app word, compiled into an expression of its own.
        QStringLiteral("Mozilla/5.0 (Linux; Android 10; K; wv) AppleWebKit/537.36 Version/4.0 "
                       "Chrome/81.0.4044.138 Mobile Safari/537.36 ") +
            filled(QStringLiteral("a")),
    };
}

void runOver(benchmark::State& state, const QStringList& userAgents)
{
    // Reaches the shared lists once before timing, so that the cost of a first access stays out of
    // the loop.
    MatcherLists::instance();
    qsizetype i = 0;
    for (auto _ : state) {
        const UserAgentInfo info = parse(userAgents.at(i));
        benchmark::DoNotOptimize(info);
        if (++i == userAgents.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ParseRealisticUserAgent(benchmark::State& state)
{
    static const QStringList userAgents = realisticUserAgents();
    // runOver reads the first entry without a check, so a missing or empty resource has to end
    // here.
    if (userAgents.isEmpty()) {
        state.SkipWithError("no user agents");
        return;
    }
    runOver(state, userAgents);
}
BENCHMARK(BM_ParseRealisticUserAgent);

// One hostile header per run, so the slowest one shows.
void BM_ParseHostileUserAgent(benchmark::State& state)
{
    static const QStringList userAgents = hostileUserAgents();
    const QStringList one{userAgents.at(state.range(0))};
    runOver(state, one);
}
// Both ends count, so 0 to 28 covers the 29 entries of hostileUserAgents. Adjust the upper end
// when a header is added or removed, since at() needs a valid index.
BENCHMARK(BM_ParseHostileUserAgent)->DenseRange(0, 28)->Unit(benchmark::kMicrosecond);

void BM_BuildLists(benchmark::State& state)
{
    // The lists are locals of the loop body, so their destruction is timed along with their
    // construction.
    for (auto _ : state) {
        OsMatcherList os;
        BotMatcherList bots;
        BrowserMatcherList browsers;
        benchmark::DoNotOptimize(os);
    }
}
BENCHMARK(BM_BuildLists)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

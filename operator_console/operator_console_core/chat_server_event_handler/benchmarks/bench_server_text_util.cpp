#include "impl/server_text_util.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// About 100 KB of tags that almost name a legacy emoticon: unknown codes,
// codes without their dot, tags cut before their ">", broken prefixes.
QString nearMissMessage()
{
    const QString pieces[] = {
        QStringLiteral("<img src=\"https://c.example/room/smile/nosuchcode.gif\"> "),
        QStringLiteral("<img src=\"https://c.example/room/smile/abc> "),
        QStringLiteral("<img src=\"https://c.example/room/smil/x.gif\"> "),
        QStringLiteral("<img src=\"/room/smile/ "),
        QStringLiteral("<img src=x/room/smile/y.gif> "),
    };
    QString text;
    for (int i = 0; text.size() < 100 * 1024; ++i)
        text += pieces[i % std::size(pieces)];
    return text;
}

// The same size without a single ">": each tag's last run goes to the end.
QString nearMissMessageWithoutClosingBrackets()
{
    QString text = nearMissMessage();
    text.remove(QLatin1Char('>'));
    return text;
}

void BM_NearMissTags(benchmark::State& state)
{
    const QString text = nearMissMessage();
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerTextUtil::toDisplayText(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_NearMissTags)->Unit(benchmark::kMillisecond);

void BM_NearMissTagsWithoutClosingBrackets(benchmark::State& state)
{
    const QString text = nearMissMessageWithoutClosingBrackets();
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerTextUtil::toDisplayText(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_NearMissTagsWithoutClosingBrackets)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A visitor's paste of many "<", as the server sends it: named or numeric.
void BM_ManyNamedEntities(benchmark::State& state)
{
    const QString text = QStringLiteral("&lt;").repeated(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerTextUtil::convertServerText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyNamedEntities)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_ManyNumericReferences(benchmark::State& state)
{
    const QString text = QStringLiteral("&#60;").repeated(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerTextUtil::convertServerText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyNumericReferences)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

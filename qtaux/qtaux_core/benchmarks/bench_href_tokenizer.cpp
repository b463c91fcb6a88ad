#include "html_util/href_tokenizer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int messageSize = 100 * 1024;

QString filled(const QString& piece)
{
    return piece.repeated(messageSize / piece.size());
}

void tokenize(benchmark::State& state, const QString& message)
{
    HrefTokenizer tokenizer;
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenizer.tokenize(message));
    state.SetBytesProcessed(state.iterations() * message.size() * 2);
}

// A 100 KB message crafted against the link detection: no spaces, URL starts
// everywhere, anchors that never close.
void BM_CraftedMessage(benchmark::State& state)
{
    tokenize(state, filled(QStringLiteral("http://")).left(messageSize / 2) +
                        filled(QStringLiteral("<a x>http://[")).left(messageSize / 2));
}
BENCHMARK(BM_CraftedMessage)->Unit(benchmark::kMillisecond);

void BM_RepeatedSchemes(benchmark::State& state)
{
    tokenize(state, filled(QStringLiteral("http://")));
}
BENCHMARK(BM_RepeatedSchemes)->Unit(benchmark::kMillisecond);

void BM_UnclosedBrackets(benchmark::State& state)
{
    tokenize(state, filled(QStringLiteral("http://[")));
}
BENCHMARK(BM_UnclosedBrackets)->Unit(benchmark::kMillisecond);

void BM_UnclosedAnchors(benchmark::State& state)
{
    tokenize(state, filled(QStringLiteral("<a x>")));
}
BENCHMARK(BM_UnclosedAnchors)->Unit(benchmark::kMillisecond);

void BM_ChatMessage(benchmark::State& state)
{
    tokenize(state, QStringLiteral("Hello, please see https://example.com/help?topic=42 or write "
                                   "to support@example.com, thanks!"));
}
BENCHMARK(BM_ChatMessage)->Unit(benchmark::kMicrosecond);

} // namespace

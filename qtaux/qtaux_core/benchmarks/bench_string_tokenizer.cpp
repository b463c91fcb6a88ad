/*
 * Times splitting a text of about a million units into tokens, once with no delimiter in it and
 * once with near misses only.
 */
#include "tokenizers/string_tokenizer.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// A long reply without line breaks, or one of almost-delimiters, must stay linear.
void tokenizeWhole(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        // Made anew in each pass, since the inner loop runs it until nextToken() returns false.
        StringTokenizer tokenizer(text, '*', QStringLiteral("<script>*</script>*\r*\n"), true);
        QString piece;
        while (tokenizer.nextToken(piece))
            benchmark::DoNotOptimize(piece);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qint64(sizeof(QChar)));
}

void BM_NoDelimiter(benchmark::State& state)
{
    tokenizeWhole(state, QString(1 << 20, QLatin1Char('x')));
}
BENCHMARK(BM_NoDelimiter)->Unit(benchmark::kMillisecond);

void BM_PartialMatchesOnly(benchmark::State& state)
{
    // Each piece matches seven characters of "</script>", then brings '<' instead of 't'.
    tokenizeWhole(state, QStringLiteral("</scrip").repeated((1 << 20) / 7));
}
BENCHMARK(BM_PartialMatchesOnly)->Unit(benchmark::kMillisecond);

} // namespace

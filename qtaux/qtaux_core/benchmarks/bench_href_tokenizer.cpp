/*
 * Times link detection and character reference decoding on hostile and ordinary texts. The link
 * benchmarks build their message first and pass it to one shared loop, so building it isn't timed;
 * the decoding benchmark runs its own loop. Most inputs repeat a short piece many times, so that
 * work which rescans the rest of the text for each piece shows up as a steep rise in time.
 */
#include "html_util/href_tokenizer.h"
#include "html_util/html_util.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int messageSize = 100 * 1024;

QString filled(const QString& piece)
{
    return piece.repeated(messageSize / piece.size());
}

void tokenize(benchmark::State& state, const QString& message)
{
    // Made once outside the timed loop; each tokenize() call replaces the text that the tokenizer
    // holds.
    HrefTokenizer tokenizer;
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenizer.tokenize(message));
    // Times 2 because a QString unit takes two bytes: 102400 units count as 204800 bytes per pass.
    state.SetBytesProcessed(state.iterations() * message.size() * 2);
}

// A 100 KB message crafted against the link detection: no spaces, URL starts
// everywhere, anchors that never close.
void BM_CraftedMessage(benchmark::State& state)
{
    // Each half is cut to 51200 units, which may split a piece: the first half ends in a lone
    // "ht".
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
    // 20480 openings without a single closing tag, so a search for the end of an anchor finds
    // nothing to stop at.
    tokenize(state, filled(QStringLiteral("<a x>")));
}
BENCHMARK(BM_UnclosedAnchors)->Unit(benchmark::kMillisecond);

// Repeated pieces that each made link detection quadratic at one time: long
// runs of e-mail local-part characters, and URL candidates that make the parser
// scan far ahead without finding anything.
void BM_RepeatedPiece(benchmark::State& state, const QString& piece, int size)
{
    // A piece longer than size would give zero copies and time an empty text; an empty piece would
    // divide by zero.
    tokenize(state, piece.repeated(size / piece.size()));
}
BENCHMARK_CAPTURE(BM_RepeatedPiece, www, QStringLiteral("www."), messageSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, ww1_ww2, QStringLiteral("ww1.ww2."), messageSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, www_pct, QStringLiteral("www.%zz"), messageSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, http_query, QStringLiteral("http://?"), messageSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, www_lt, QStringLiteral("www.a<"), messageSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, https_colon, QStringLiteral("https://:"), messageSize)
    ->Unit(benchmark::kMillisecond);
// Puts an '@' in every fourth place, 25600 in all, and the e-mail search works from each '@'.
BENCHMARK_CAPTURE(BM_RepeatedPiece, email, QStringLiteral("a@b."), messageSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, http_bracket, QStringLiteral("http://["), messageSize)
    ->Unit(benchmark::kMillisecond);
// One piece is 80 + 70 + 1 = 151 units, repeated 678 times; its 70-letter label is over the 63
// that DNS allows.
BENCHMARK_CAPTURE(BM_RepeatedPiece, long_label,
                  QStringLiteral("www.").repeated(20) + QString(70, u'a') + QStringLiteral("."),
                  messageSize)
    ->Unit(benchmark::kMillisecond);
// 10.24 times the length of the www case: linear work takes about ten times as long, quadratic
// about a hundred.
BENCHMARK_CAPTURE(BM_RepeatedPiece, www_1MB, QStringLiteral("www."), 1024 * 1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedPiece, http_query_1MB, QStringLiteral("http://?"), 1024 * 1024)
    ->Unit(benchmark::kMillisecond);

void BM_ChatMessage(benchmark::State& state)
{
    tokenize(state, QStringLiteral("Hello, please see https://example.com/help?topic=42 or write "
                                   "to support@example.com, thanks!"));
}
BENCHMARK(BM_ChatMessage)->Unit(benchmark::kMicrosecond);

// Number signs that never close: each "&#" once looked for its ";" to the end.
void BM_DecodeUnclosedReferences(benchmark::State& state)
{
    // The only ';' stands at the very end, as far as possible from the first "&#".
    const QString text = QStringLiteral("&#").repeated(150 * 1024) + u';';
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlUtil::decodeCharacterReferences(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_DecodeUnclosedReferences)->Unit(benchmark::kMillisecond);

} // namespace

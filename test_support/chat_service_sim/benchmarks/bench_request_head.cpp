#include "request_head_finder.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

using chat_service_sim::RequestHeadFinder;

namespace {

// A request head of about the given size: many header lines, then the blank line.
QByteArray requestHead(qsizetype size)
{
    QByteArray head = "GET /acme/jsstream HTTP/1.1\r\nHost: chat.example\r\n";
    while (head.size() < size - 40)
        head += "X-Filler: abcdefghijklmnopqrstuvwxyz\r\n";
    head += "\r\n";
    return head;
}

// The head arrives one byte per read, as a slow or hostile client sends it;
// the search after each read must cost only what the read added.
void BM_HeadSentByteByByte(benchmark::State& state)
{
    const QByteArray head = requestHead(state.range(0));
    for (auto _ : state) {
        QByteArray buffer;
        buffer.reserve(head.size());
        RequestHeadFinder finder;
        qsizetype end = -1;
        for (qsizetype i = 0; i < head.size() && end < 0; ++i) {
            buffer.append(head.at(i));
            end = finder.find(buffer, 64 * 1024);
        }
        if (end != head.size() - 4)
            state.SkipWithError("head end not found where it is");
        benchmark::DoNotOptimize(end);
    }
    state.SetBytesProcessed(state.iterations() * head.size());
    state.SetComplexityN(head.size());
}
BENCHMARK(BM_HeadSentByteByByte)
    ->Arg(15 * 1024)
    ->Arg(60 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

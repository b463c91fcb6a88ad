#include "args.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// A server's map of many distinct keys must cost linear time to read.
void BM_SerialMapWithManyKeys(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Args args;
    args.addInt64(count);
    for (int i = 0; i < count; ++i) {
        args.add(QStringLiteral("key%1").arg(i));
        args.add(QString::number(i));
    }
    for (auto _ : state) {
        SerialMap<QString, QString> map;
        benchmark::DoNotOptimize(args.getSerialMap(0, &map));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SerialMapWithManyKeys)
    ->Range(1 << 10, 1 << 18)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

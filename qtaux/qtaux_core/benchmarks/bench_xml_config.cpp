#include "xml_util/xml_config.h"

#include <benchmark/benchmark.h>

namespace {

// One element with many attributes, as a crafted document could send: up to
// the most allowed (1024) it is read, beyond that refused after one pass.
void BM_ManyAttributes(benchmark::State& state)
{
    QString xml = QStringLiteral("<a");
    for (int i = 0; i < state.range(0); ++i)
        xml += QStringLiteral(" a%1='%1'").arg(i);
    xml += QStringLiteral("/>");
    for (auto _ : state)
        benchmark::DoNotOptimize(XmlConfig::fromString(xml));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyAttributes)->Arg(1024)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

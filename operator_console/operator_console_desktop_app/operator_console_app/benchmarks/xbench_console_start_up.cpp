// How fast the console starts, judged from outside the way a user meets it:
// `quillmere-console --diagnostics` on the settings of `quillmere-sim prepare`,
// from the start of its process to the main window's first frame, and from
// the auto-login timer to logged in, read from the times of the console's own
// log lines. Each round has a new simulated service (a new day and password)
// and starts the console again on the same settings, as a second start would.
// Each round first starts a bare Qt Widgets window of the console's default
// size on the same terms, the yardstick the console's first frame is set
// against (`first_frame_ratio`).
#include "console_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace console_bench;

namespace {

double mean(const std::vector<double>& values)
{
    return values.empty()
               ? 0
               : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double maximum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The main window's size when no size is stored (device-independent pixels).
const QStringList consoleDefaultWindowSize{QStringLiteral("1024"), QStringLiteral("600")};

// Milliseconds from the bare window's start to its first frame; -1 when it
// did not show.
int minimalWindowFirstFrame(const BenchHome& home, bool oneCore)
{
    ConsoleProcess window;
    window.startProgram(home, oneCore, minimalWindowProgram(), consoleDefaultWindowSize);
    const int firstFrame = window.waitForLine(QStringLiteral("first frame"), 30000);
    return firstFrame < 0 ? -1 : millisBetween(window.startMsOfDay(), firstFrame);
}

// Argument: 1 pins the console to one core, 0 leaves it every core.
void BM_ConsoleStartUp(benchmark::State& state)
{
    const bool oneCore = state.range(0) == 1;
    const BenchHome home;
    std::vector<double> firstFrames;
    std::vector<double> minimalFirstFrames;
    std::vector<double> timers;
    std::vector<double> logins;
    for (auto _ : state) {
        SimulatedService service;
        QString error;
        if (!home.isValid() || !service.start(home, {}, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        home.storeLoggerSettings();
        const int minimalFirstFrame = minimalWindowFirstFrame(home, oneCore);
        if (minimalFirstFrame < 0) {
            state.SkipWithError("the bare window showed no first frame");
            break;
        }
        minimalFirstFrames.push_back(minimalFirstFrame);
        ConsoleProcess console;
        console.start(home, oneCore);
        const int firstFrame = console.waitForLine(QStringLiteral("first frame"), 30000);
        // The connection's first move is the auto-login timer's doing.
        const int timer = console.waitForLine(QStringLiteral("Network state transition"), 30000);
        const int loggedIn = console.waitForLine(QStringLiteral(" to LoggedIn"), 60000);
        if (firstFrame < 0 || timer < 0 || loggedIn < 0) {
            const QString log = console.outputTail();
            state.SkipWithError(
                ("no first frame or no login; the console's log:\n" + log.toStdString()).c_str());
            break;
        }
        firstFrames.push_back(millisBetween(console.startMsOfDay(), firstFrame));
        timers.push_back(millisBetween(console.startMsOfDay(), timer));
        logins.push_back(millisBetween(timer, loggedIn));
        state.SetIterationTime(firstFrames.back() / 1000.0);
    }
    state.counters["first_frame_ms"] = mean(firstFrames);
    state.counters["first_frame_max_ms"] = maximum(firstFrames);
    state.counters["minimal_first_frame_ms"] = mean(minimalFirstFrames);
    state.counters["first_frame_ratio"] =
        minimalFirstFrames.empty() ? 0 : mean(firstFrames) / mean(minimalFirstFrames);
    state.counters["timer_fired_ms"] = mean(timers);
    state.counters["login_after_timer_ms"] = mean(logins);
    state.counters["login_after_timer_max_ms"] = maximum(logins);
}
BENCHMARK(BM_ConsoleStartUp)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}

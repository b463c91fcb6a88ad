// The console's resident memory and the stalls of its GUI thread, judged from
// outside on the real program with its window shown: `quillmere-console
// --diagnostics` on the settings of `quillmere-sim prepare`, memory read from
// /proc, stalls from how soon the window answers the window manager's ping.
//
// --load_minutes=N makes the load run N minutes long (10 by default); its
// first memory sample is taken at a fifth of the run (minute 2 of 10).
#include "console_process.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace console_bench;

namespace {

int loadMinutes = 10;

// The processor time the process has used so far, in seconds.
double processorSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command's name, which may hold blanks: state is
    // the first, user and system time the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The service and the console, logged in. Empty `error` when all went well.
struct LoggedInConsole
{
    LoggedInConsole(const QStringList& serviceArguments, QString* error)
    {
        if (!home.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return;
        }
        if (!service.start(home, serviceArguments, error))
            return;
        home.storeLoggerSettings();
        console.start(home, false);
        if (console.waitForLine(QStringLiteral(" to LoggedIn"), 180000) < 0)
            *error = QStringLiteral("no login; the console's log:\n") + console.outputTail();
    }

    BenchHome home;
    SimulatedService service;
    ConsoleProcess console;
};

// One profile logged in to the simulated day, after its first 60 seconds.
void BM_ConsoleIdleMemory(benchmark::State& state)
{
    for (auto _ : state) {
        QString error;
        LoggedInConsole run({}, &error);
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        // The stalls of a quiet day, beside those under load.
        PingProbe probe;
        if (probe.attach(run.console.pid(), 10000, &error))
            probe.start();
        spinFor(60000);
        const std::vector<double> answers = probe.takeAnswerMillis();
        probe.stop();
        state.counters["longest_stall_ms"] = quantile(answers, 1.0);
        state.counters["pings"] = double(answers.size());
        state.counters["rss_mb"] = run.console.residentMegabytes();
        state.counters["peak_rss_mb"] = run.console.peakResidentMegabytes();
    }
}
BENCHMARK(BM_ConsoleIdleMemory)->Iterations(1)->Unit(benchmark::kSecond);

// A visitor's message of Arg KiB (one long paragraph of words) into the
// chat running at login, which the console shows: how long the GUI thread
// stalls while it comes in and is laid out, and what it adds to the memory.
void BM_ConsoleLargeMessage(benchmark::State& state)
{
    // The message is in and laid out once the console is idle for a second
    // (under a tenth of it busy); a tail after that, and a bound on the whole.
    constexpr qint64 tailMillis = 5000;
    constexpr qint64 limitMillis = 120000;
    const int kib = int(state.range(0));
    for (auto _ : state) {
        QString error;
        LoggedInConsole run({}, &error);
        PingProbe probe;
        if (error.isEmpty() && probe.attach(run.console.pid(), 10000, &error)) {
            // The login's rooms and the day's first events (the running
            // chat's picture, 8 s after the login) settle.
            spinFor(9000);
            probe.start();
            spinFor(1000);
        }
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        const std::vector<double> quietAnswers = probe.takeAnswerMillis();
        const double residentBefore = run.console.residentMegabytes();
        const double processorBefore = processorSeconds(run.console.pid());
        const QString answer = run.service.command("large-message " + QByteArray::number(kib),
                                                   QStringLiteral("large-message: sent"));
        if (!answer.startsWith(QLatin1String("large-message: sent"))) {
            state.SkipWithError(QString(QStringLiteral("the service did not send it: ") + answer)
                                    .toStdString()
                                    .c_str());
            break;
        }
        QElapsedTimer sinceCommand;
        sinceCommand.start();
        double busySeconds = 0;
        double lastProcessor = processorBefore;
        qint64 settledMillis = -1;
        while (settledMillis < 0 && sinceCommand.elapsed() < limitMillis &&
               run.console.isRunning()) {
            spinFor(1000);
            const double processor = processorSeconds(run.console.pid());
            busySeconds = processor - lastProcessor;
            lastProcessor = processor;
            // The first second may pass before the message is even read.
            if (busySeconds < 0.1 && sinceCommand.elapsed() > 2000)
                settledMillis = sinceCommand.elapsed() - 1000;
        }
        spinFor(tailMillis);
        const std::vector<double> answers = probe.takeAnswerMillis();
        probe.stop();
        if (!run.console.isRunning()) {
            state.SkipWithError("the console ended during the run");
            break;
        }
        state.counters["kib"] = kib;
        state.counters["longest_stall_ms"] = quantile(answers, 1.0);
        state.counters["p99_stall_ms"] = quantile(answers, 0.99);
        state.counters["pings"] = double(answers.size());
        // Before the command, for comparison.
        state.counters["quiet_longest_stall_ms"] = quantile(quietAnswers, 1.0);
        // From the command until the console was idle again (-1: not within
        // the bound), and the processor time it used meanwhile.
        state.counters["settled_ms"] = double(settledMillis);
        state.counters["cpu_ms"] = 1000.0 * (lastProcessor - processorBefore);
        state.counters["rss_before_mb"] = residentBefore;
        state.counters["rss_after_mb"] = run.console.residentMegabytes();
        state.counters["peak_rss_mb"] = run.console.peakResidentMegabytes();
    }
}
BENCHMARK(BM_ConsoleLargeMessage)->Arg(1024)->Arg(3072)->Iterations(1)->Unit(benchmark::kSecond);

// The service's load mode: 3,000 visitors, 200 rooms of 100 messages at
// login, 50 messages and 100 page views a second. Memory at a fifth of the
// run and at its end (from the login); the GUI thread's longest stall over
// the whole run, over the part up to the first sample (the login) and over
// the steady part after it; the acknowledgements the service saw.
void BM_ConsoleUnderLoad(benchmark::State& state)
{
    const qint64 runMillis = qint64(loadMinutes) * 60000;
    const qint64 firstSampleMillis = runMillis / 5;
    for (auto _ : state) {
        QString error;
        LoggedInConsole run(
            {QStringLiteral("--load"), QStringLiteral("--visitors"), QStringLiteral("3000"),
             QStringLiteral("--rooms"), QStringLiteral("200"), QStringLiteral("--history"),
             QStringLiteral("100"), QStringLiteral("--message-rate"), QStringLiteral("50"),
             QStringLiteral("--minutes"), QString::number(loadMinutes + 2)},
            &error);
        QElapsedTimer sinceLogin;
        sinceLogin.start();
        PingProbe probe;
        if (error.isEmpty() && probe.attach(run.console.pid(), 10000, &error))
            probe.start();
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        spinFor(firstSampleMillis - sinceLogin.elapsed());
        const std::vector<double> loginAnswers = probe.takeAnswerMillis();
        const double firstResident = run.console.residentMegabytes();
        const double firstProcessor = processorSeconds(run.console.pid());
        run.service.takeLoadReports();
        spinFor(runMillis - sinceLogin.elapsed());
        const std::vector<double> steadyAnswers = probe.takeAnswerMillis();
        const double lastResident = run.console.residentMegabytes();
        const double steadySeconds = double(runMillis - firstSampleMillis) / 1000.0;
        const double processorShare =
            (processorSeconds(run.console.pid()) - firstProcessor) / steadySeconds;
        probe.stop();
        if (!run.console.isRunning()) {
            state.SkipWithError("the console ended during the run");
            break;
        }

        static const QRegularExpression sent(QStringLiteral("sent (\\d+)/s"));
        static const QRegularExpression acknowledged(QStringLiteral("acknowledged (\\d+)/s"));
        static const QRegularExpression waiting(QStringLiteral("waiting (\\d+)"));
        const QStringList reports = run.service.takeLoadReports();
        double sentSum = 0;
        double acknowledgedSum = 0;
        for (const QString& report : reports) {
            sentSum += sent.match(report).captured(1).toDouble();
            acknowledgedSum += acknowledged.match(report).captured(1).toDouble();
        }
        const QString lastReport = reports.isEmpty() ? QString() : reports.last();

        std::vector<double> allAnswers = loginAnswers;
        allAnswers.insert(allAnswers.end(), steadyAnswers.begin(), steadyAnswers.end());
        state.counters["run_minutes"] = loadMinutes;
        state.counters["rss_first_mb"] = firstResident;
        state.counters["rss_last_mb"] = lastResident;
        state.counters["rss_growth_percent"] =
            firstResident > 0 ? 100.0 * (lastResident - firstResident) / firstResident : 0;
        state.counters["peak_rss_mb"] = run.console.peakResidentMegabytes();
        state.counters["longest_stall_ms"] = quantile(allAnswers, 1.0);
        // From the login, while the rooms and their histories come in.
        state.counters["login_longest_stall_ms"] = quantile(loginAnswers, 1.0);
        state.counters["login_p99_stall_ms"] = quantile(loginAnswers, 0.99);
        state.counters["steady_longest_stall_ms"] = quantile(steadyAnswers, 1.0);
        state.counters["steady_p99_stall_ms"] = quantile(steadyAnswers, 0.99);
        state.counters["pings"] = double(allAnswers.size());
        state.counters["steady_cpu_percent"] = 100.0 * processorShare;
        const double reportCount = std::max<double>(1, double(reports.size()));
        state.counters["steady_sent_per_s"] = sentSum / reportCount;
        state.counters["steady_acked_per_s"] = acknowledgedSum / reportCount;
        state.counters["waiting_at_end"] = waiting.match(lastReport).captured(1).toDouble();
    }
}
BENCHMARK(BM_ConsoleUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // Ours, taken out before the benchmark library reads the rest.
    const char* const option = "--load_minutes=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0) {
            loadMinutes = std::max(1, std::atoi(argv[i] + std::strlen(option)));
            continue;
        }
        argv[kept++] = argv[i];
    }
    return runBenchmarks(kept, argv);
}

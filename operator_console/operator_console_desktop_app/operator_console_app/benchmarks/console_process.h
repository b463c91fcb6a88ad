#pragma once

// The real console and the simulated service as processes of their own, for
// benchmarks that judge the console from outside: the times of its log lines,
// its resident memory from /proc, and how soon its GUI thread answers the
// window manager's ping. Needs an X server (DISPLAY).

#include "application_logger_config.h"
#include "log_severity.h"
#include "process_memory.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace console_bench {

// The benchmark lies beside the console in the build.
inline QString consoleProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillmere-console");
}

// The bare Qt Widgets window the start-up benchmark measures the console against.
inline QString minimalWindowProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/minimal-start-up-window");
}

inline QString simulatorProgram()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../../../tools/quillmere_sim/quillmere-sim"));
}

// Turns this process's event loop (the children's output is read meanwhile)
// until the condition holds or the time is up; true when it holds.
// It sleeps between the looks: the benchmark must not take the processor
// from the console it measures.
template <typename Condition>
bool spinUntil(Condition condition, qint64 limitMillis)
{
    QTimer look;
    look.start(10);
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMillis)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void spinFor(qint64 millis)
{
    spinUntil([] { return false; }, millis);
}

// Milliseconds from one time of day to a later one, across midnight too.
inline int millisBetween(int fromMsOfDay, int toMsOfDay)
{
    constexpr int day = 24 * 60 * 60 * 1000;
    return ((toMsOfDay - fromMsOfDay) % day + day) % day;
}

// A private home for one run: the console's settings, its one-instance lock
// and its caches never touch the account's, and neither the desktop's session
// bus nor its sound server is reached (as in the tests).
class BenchHome
{
public:
    BenchHome()
    {
        const QString runtime = runtimeFolder();
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isValid() const { return m_dir.isValid() && m_runtime.isValid(); }
    QString demoFolder() const { return m_dir.filePath(QStringLiteral("demo")); }
    QString settingsPath() const
    {
        return demoFolder() + QStringLiteral("/config/Quillmere/QuillmereConsole.conf");
    }

    // The console runs on the demo's settings; the service's (`console`
    // false) on a configuration folder apart, which it refuses to write into.
    QProcessEnvironment environment(bool console) const
    {
        const QString home = m_dir.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), console
                                                          ? demoFolder() + QStringLiteral("/config")
                                                          : home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + runtimeFolder() + QStringLiteral("/no-bus"));
        env.insert(QStringLiteral("PULSE_SERVER"),
                   QStringLiteral("unix:") + runtimeFolder() + QStringLiteral("/no-sound-server"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    // The console's log on its standard error, but only the lines the
    // benchmarks read (the main window's and the connection's states): the
    // rest stays as quiet as a user's default, where printing every frame
    // would measure the terminal.
    void storeLoggerSettings() const
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(
            QStringLiteral("common_configs/diagnostics/m_applicationLoggerConfig"),
            ApplicationLoggerConfig(
                true, false, LogSeverity::Debug, ApplicationLoggerConfig::MinLogFileSize, 10, true,
                QStringLiteral("MainWindowImpl::*\nNetworkStateMachine::*"), QString())
                .toHexEncoded());
    }

private:
    QString runtimeFolder() const { return m_runtime.filePath(QStringLiteral("runtime")); }

    // A desktop's runtime folder lies in memory (a tmpfs), where the console's
    // lock file costs no wait for the disk.
    static QString memoryFolder()
    {
        const QString shared = QStringLiteral("/dev/shm");
        return QFileInfo(shared).isDir() && QFileInfo(shared).isWritable() ? shared
                                                                           : QDir::tempPath();
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_runtime{memoryFolder() + QStringLiteral("/xbench-runtime-XXXXXX")};
};

// `quillmere-sim prepare` on the home's demo folder: it writes the console's
// settings (a profile that logs in by itself) and serves until its input
// closes. Its per-frame log is dropped; its load reports and its answers to
// commands are kept.
class SimulatedService
{
public:
    ~SimulatedService()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // False with the service's output in `error` when it does not get ready.
    bool start(const BenchHome& home, const QStringList& extraArguments, QString* error)
    {
        m_process.setProcessEnvironment(home.environment(false));
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { readErrorLines(); });
        m_process.start(
            simulatorProgram(),
            QStringList{QStringLiteral("prepare"), QStringLiteral("--folder"), home.demoFolder()} +
                extraArguments);
        const bool ready = spinUntil(
            [this] { return m_ready || m_process.state() == QProcess::NotRunning; }, 120000);
        if (!ready || !m_ready) {
            *error =
                QStringLiteral("the simulated service did not get ready: ") + m_seen.right(2000);
            return false;
        }
        return true;
    }

    // The "load:" lines since the last call.
    QStringList takeLoadReports() { return std::exchange(m_loadReports, QStringList()); }

    // Writes a line to the service's input ("large-message 3072", say) and
    // waits for its answer on standard error, a line that begins with
    // `answerPrefix`, or with "quillmere-sim:" when it refuses; empty when
    // none came within ten seconds.
    QString command(const QByteArray& line, const QString& answerPrefix)
    {
        m_answers.clear();
        m_process.write(line + '\n');
        QString answer;
        spinUntil(
            [&] {
                for (const QString& each : std::as_const(m_answers)) {
                    if (each.startsWith(answerPrefix) ||
                        each.startsWith(QLatin1String("quillmere-sim:"))) {
                        answer = each;
                        return true;
                    }
                }
                m_answers.clear();
                return m_process.state() == QProcess::NotRunning;
            },
            10000);
        return answer;
    }

private:
    // Standard error carries a line for each frame of the console: only the
    // last lines are kept, for the answers to commands.
    void readErrorLines()
    {
        m_pendingError += m_process.readAllStandardError();
        qsizetype end;
        while ((end = m_pendingError.indexOf('\n')) >= 0) {
            m_answers.append(QString::fromUtf8(m_pendingError.left(end)));
            m_pendingError.remove(0, end + 1);
        }
        if (m_answers.size() > 100)
            m_answers.remove(0, m_answers.size() - 100);
        // A line longer than any answer is no answer.
        if (m_pendingError.size() > 65536)
            m_pendingError.clear();
    }

    void readLines()
    {
        m_pending += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            if (line == QLatin1String("ready"))
                m_ready = true;
            else if (line.startsWith(QLatin1String("load: ")))
                m_loadReports.append(line.mid(6));
            if (!m_ready)
                m_seen += line + QLatin1Char('\n');
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    QByteArray m_pendingError;
    QString m_seen;
    bool m_ready = false;
    QStringList m_loadReports;
    QStringList m_answers;
};

// `quillmere-console --diagnostics` on the home's demo settings, its log lines
// read with the time of day each one carries.
class ConsoleProcess
{
public:
    ~ConsoleProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // `oneCore` pins the console to the first processor core. The start's
    // time of day is taken right before the process is made.
    void start(const BenchHome& home, bool oneCore)
    {
        startProgram(home, oneCore, consoleProgram(), QStringList{QStringLiteral("--diagnostics")});
    }

    // Another program in the console's place, on the same home and terms (the
    // start-up benchmark's yardstick), its lines read the same way.
    void startProgram(const BenchHome& home, bool oneCore, const QString& program,
                      const QStringList& arguments)
    {
        m_process.setProcessEnvironment(home.environment(true));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { readLines(); });
        m_startMsOfDay = QTime::currentTime().msecsSinceStartOfDay();
        if (oneCore)
            m_process.start(QStringLiteral("taskset"),
                            QStringList{QStringLiteral("-c"), QStringLiteral("0"), program} +
                                arguments);
        else
            m_process.start(program, arguments);
    }

    int startMsOfDay() const { return m_startMsOfDay; }
    // taskset runs the console in its own process.
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    double residentMegabytes() const { return processStatusMegabytes("VmRSS:", pid()); }
    double peakResidentMegabytes() const { return processStatusMegabytes("VmHWM:", pid()); }

    // The time of day of the first log line that contains `text`, waiting up
    // to `limitMillis` for it; -1 when none came.
    int waitForLine(const QString& text, qint64 limitMillis)
    {
        int found = -1;
        spinUntil(
            [&] {
                for (const auto& [msOfDay, line] : m_lines) {
                    if (line.contains(text)) {
                        found = msOfDay;
                        return true;
                    }
                }
                return !isRunning();
            },
            limitMillis);
        return found;
    }

    // What the console printed last, for a report of what went wrong.
    QString outputTail() const
    {
        QString tail;
        for (const auto& entry : m_lines)
            tail += entry.second + QLatin1Char('\n');
        return tail.right(3000);
    }

private:
    void readLines()
    {
        // "hh:mm:ss:zzz SEVERITY function:line - text"
        static const QRegularExpression stamp(
            QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d):(\\d\\d\\d) "));
        m_pending += m_process.readAll();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            const QRegularExpressionMatch match = stamp.match(line);
            const int msOfDay =
                match.hasMatch()
                    ? ((match.captured(1).toInt() * 60 + match.captured(2).toInt()) * 60 +
                       match.captured(3).toInt()) *
                              1000 +
                          match.captured(4).toInt()
                    : -1;
            m_lines.append({msOfDay, line});
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    QList<std::pair<int, QString>> m_lines;
    int m_startMsOfDay = 0;
};

// How soon the console's GUI thread answers the window manager's ping
// (_NET_WM_PING) to its main window. Qt answers it when it handles the X
// events, at a turn of the GUI thread's event loop, so the longest answer is
// the longest time the thread was away from its loop, within the probe's
// period. Nothing in the console is added for it: every desktop's window
// manager asks the same to tell a hung window. The probe pings on a thread of
// its own, one ping at a time, the next `periodMillis` after an answer.
class PingProbe
{
public:
    static constexpr int periodMillis = 2;

    ~PingProbe()
    {
        stop();
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // Finds the largest window on screen of the process `pid`, waiting up to
    // `limitMillis` for it; false with the reason in `error` when none shows.
    bool attach(qint64 pid, qint64 limitMillis, QString* error)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            *error = QStringLiteral("no X server (DISPLAY): run it under xvfb-run -a");
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_wmProtocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
        m_pidAtom = atom("_NET_WM_PID");
        // Qt sends the answers to the root window, to whoever listens for
        // its structure's changes (or redirects its children's).
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        if (!spinUntil([&] { return (m_window = largestWindowOf(pid, m_root, 0)) != 0; },
                       limitMillis)) {
            *error = QStringLiteral("the console's window did not show");
            return false;
        }
        return true;
    }

    void start()
    {
        m_stop = false;
        m_thread = std::thread([this] { run(); });
    }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // The answer times since the last call, in milliseconds; a ping still
    // unanswered counts with its time so far.
    std::vector<double> takeAnswerMillis()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<double> answers = std::exchange(m_answers, {});
        if (m_waitingSince.time_since_epoch().count() != 0)
            answers.push_back(millisSince(m_waitingSince));
        return answers;
    }

private:
    using SteadyClock = std::chrono::steady_clock;

    static double millisSince(SteadyClock::time_point since)
    {
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - since).count();
    }

    xcb_atom_t atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection,
                                  xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    template <typename Reply>
    using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    // Top-level windows lie below the root, or one level further down where
    // a window manager framed them.
    xcb_window_t largestWindowOf(qint64 pid, xcb_window_t parent, int depth)
    {
        Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr),
            &std::free);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        xcb_window_t best = 0;
        qint64 bestArea = 0;
        for (int i = 0; i < count; ++i) {
            xcb_window_t window = children[i];
            if (!isViewable(window))
                continue;
            if (windowPid(window) != pid) {
                if (depth > 0)
                    continue;
                window = largestWindowOf(pid, window, depth + 1);
                if (window == 0)
                    continue;
            }
            Owned<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window),
                                       nullptr),
                &std::free);
            const qint64 area = geometry ? qint64(geometry->width) * geometry->height : 0;
            if (area > bestArea) {
                best = window;
                bestArea = area;
            }
        }
        return best;
    }

    bool isViewable(xcb_window_t window)
    {
        Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    qint64 windowPid(xcb_window_t window)
    {
        Owned<xcb_get_property_reply_t> property(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (!property || xcb_get_property_value_length(property.get()) != 4)
            return -1;
        return *static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    }

    void run()
    {
        const int fd = xcb_get_file_descriptor(m_connection);
        uint32_t sequence = 0;
        while (!m_stop && !xcb_connection_has_error(m_connection)) {
            ++sequence;
            xcb_client_message_event_t ping = {};
            ping.response_type = XCB_CLIENT_MESSAGE;
            ping.format = 32;
            ping.window = m_window;
            ping.type = m_wmProtocols;
            ping.data.data32[0] = m_ping;
            ping.data.data32[1] = XCB_CURRENT_TIME;
            ping.data.data32[2] = m_window;
            // The answer is the ping itself, sent back to the root.
            ping.data.data32[3] = sequence;
            const SteadyClock::time_point sent = SteadyClock::now();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_waitingSince = sent;
            }
            xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&ping));
            xcb_flush(m_connection);
            bool answered = false;
            while (!answered && !m_stop && !xcb_connection_has_error(m_connection)) {
                Owned<xcb_generic_event_t> event(xcb_poll_for_event(m_connection), &std::free);
                if (!event) {
                    pollfd readable{fd, POLLIN, 0};
                    ::poll(&readable, 1, 50);
                    continue;
                }
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                    continue;
                const auto* answer =
                    reinterpret_cast<const xcb_client_message_event_t*>(event.get());
                answered = answer->type == m_wmProtocols && answer->data.data32[0] == m_ping &&
                           answer->data.data32[3] == sequence;
            }
            if (!answered)
                break;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_answers.push_back(millisSince(sent));
                m_waitingSince = {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(periodMillis));
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_atom_t m_wmProtocols = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<double> m_answers;
    SteadyClock::time_point m_waitingSince;
};

// The value below which `share` of the sorted values lie.
inline double quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// An X server with no client left resets itself, compiling its keyboard map
// again (about 40 ms of Xvfb and xkbcomp here), and a client that connects
// meanwhile waits for it. A desktop always has clients; without this
// connection, a program started right after another one ended (the console
// after the bare window) would pay for the reset.
class XServerClient
{
public:
    XServerClient()
        : m_connection(xcb_connect(nullptr, nullptr))
    {}
    ~XServerClient() { xcb_disconnect(m_connection); }
    XServerClient(const XServerClient&) = delete;
    XServerClient& operator=(const XServerClient&) = delete;

private:
    xcb_connection_t* m_connection;
};

// The benchmark library's main, with the application object whose event
// loop reads the children's output.
inline int runBenchmarks(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const XServerClient keepsTheServerUp;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace console_bench

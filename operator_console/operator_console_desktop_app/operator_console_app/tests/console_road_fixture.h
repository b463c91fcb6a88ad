#pragma once

#include "impl/application.h"

#include "application_config.h"
#include "args.h"
#include "diagnostics_config.h"
#include "main_window.h"
#include "simulated_site_day.h"

#include "impl/room_tab.h"
#include "impl/room_tab_labels.h"
#include "impl/text_message_widget.h"
#include "mmenu/action_widget.h"

#include "fake_http_server.h"
#include "generous_wait.h"
#include "loopback_live_update.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

// The console as an operator meets it: the simulated chat service started by
// `quillmere-sim prepare` in a child process, the real application object of
// this process on the settings it wrote, logging in by itself. A test acts
// only through the widgets the windows show (events reach only widgets of the
// test's own process) and reads what the service received from its log.
namespace console_road {

// A command the service decoded from the console: "MESSAGE" and its arguments.
struct ReceivedCommand
{
    QString name;
    Args args;
};

// The simulated chat service in a child process. It starts before the
// application object exists, since the application reads the settings it
// writes while it is built: no event loop runs then, so its output goes to a
// file and the waits poll. It stops when its input closes, at the latest
// when this process ends.
class SimulatedServiceProcess
{
public:
    SimulatedServiceProcess()
    {
        // Both append: each channel has its own offset in the file, so the
        // load mode's reports on one would overwrite the frames logged on the other.
        m_service.setStandardOutputFile(logPath(), QIODevice::Append);
        m_service.setStandardErrorFile(logPath(), QIODevice::Append);
    }
    ~SimulatedServiceProcess() { stop(); }
    SimulatedServiceProcess(const SimulatedServiceProcess&) = delete;
    SimulatedServiceProcess& operator=(const SimulatedServiceProcess&) = delete;

    // `quillmere-sim prepare` on a folder of its own, with `arguments` (a
    // seed, say); true once it serves.
    bool start(const QString& program, const QStringList& arguments, QString* failure)
    {
        m_program = program;
        m_arguments = arguments;
        // This process points its settings at the demo once the service is up;
        // a service started again gets the environment of the first start.
        if (m_environment.isEmpty())
            m_environment = QProcessEnvironment::systemEnvironment();
        m_service.setProcessEnvironment(m_environment);
        QFile::remove(logPath());
        m_service.start(program, QStringList{QStringLiteral("prepare"), QStringLiteral("--folder"),
                                             demoFolder()} +
                                     arguments);
        if (!m_service.waitForStarted(generousWaitMs)) {
            *failure = QStringLiteral("quillmere-sim did not start: ") + m_service.errorString();
            return false;
        }
        // It makes its certificates first: some seconds.
        const auto ready = [this] { return log().contains(QStringLiteral("\nready\n")); };
        (void)QTest::qWaitFor([&] { return ready() || m_service.waitForFinished(0); },
                              generousWaitMs);
        if (!ready()) {
            *failure = QStringLiteral("quillmere-sim did not get ready:\n") + log();
            return false;
        }
        return true;
    }

    // After stop(): the same program on the same folder, as an operator
    // starts the service again after an outage. Its log starts anew.
    bool startAgain(QString* failure) { return start(m_program, m_arguments, failure); }

    void stop()
    {
        if (m_service.state() == QProcess::NotRunning)
            return;
        m_service.closeWriteChannel();
        if (!m_service.waitForFinished(generousWaitMs))
            m_service.kill();
    }

    // The console's settings: its XDG_CONFIG_HOME.
    QString configFolder() const { return demoFolder() + QStringLiteral("/config"); }
    QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Every frame the service decoded from the console, in order; a login's
    // arguments come masked.
    QList<ReceivedCommand> receivedCommands() const { return commandsOf(QString()); }

    QList<ReceivedCommand> receivedCommands(const QString& name) const
    {
        return named(commandsOf(QString()), name);
    }

    // The last command of that name whose first argument is `roomId`.
    std::optional<ReceivedCommand> lastRoomCommand(const QString& name, qint64 roomId) const
    {
        const QList<ReceivedCommand> commands = receivedCommands(name);
        for (auto it = commands.crbegin(); it != commands.crend(); ++it) {
            qint64 commandRoomId = 0;
            if (it->args.getInt64(0, &commandRoomId) && commandRoomId == roomId)
                return *it;
        }
        return std::nullopt;
    }

    // The frames of a further account the service serves (a second
    // "--account"): its log lines name it.
    QList<ReceivedCommand> receivedCommandsOf(const QString& account, const QString& name) const
    {
        return named(commandsOf(account), name);
    }

    // The service's log line of a frame from the console: the first account's,
    // or with `account` a further one's. Captures the frame id and its text.
    static QRegularExpression frameLine(const QString& account)
    {
        const QString from = account.isEmpty() ? QStringLiteral("From the console")
                                               : QStringLiteral("From the console to ") +
                                                     QRegularExpression::escape(account);
        return QRegularExpression(
            QStringLiteral("^") + from +
                QStringLiteral(": \"DataFrame\\[m_dataFrameId=(\\d+), "
                               "m_networkString=\\\\\"(.*)\\\\\", m_isSynchronized="),
            QRegularExpression::MultilineOption);
    }

    // A line to the service's input, which switches its faults ("outage",
    // "restore"). Written at once: the process started before this thread
    // had an event loop, so nothing would write it later.
    bool tell(const QByteArray& line)
    {
        m_service.write(line + '\n');
        return m_service.waitForBytesWritten(generousWaitMs);
    }

private:
    // From the console: "DataFrame[m_dataFrameId=7, m_networkString=\"MESSAGE 9 ...\", ..."
    QList<ReceivedCommand> commandsOf(const QString& account) const
    {
        QList<ReceivedCommand> commands;
        QRegularExpressionMatchIterator it = frameLine(account).globalMatch(log());
        while (it.hasNext()) {
            const QString networkString = unquoted(it.next().captured(2));
            ReceivedCommand command;
            command.name = networkString.section(QLatin1Char(' '), 0, 0);
            command.args.loadFromArgsString(networkString.section(QLatin1Char(' '), 2));
            commands.append(command);
        }
        return commands;
    }

    static QList<ReceivedCommand> named(QList<ReceivedCommand> commands, const QString& name)
    {
        commands.removeIf([&name](const ReceivedCommand& command) { return command.name != name; });
        return commands;
    }

    QString demoFolder() const { return m_folder.filePath(QStringLiteral("demo")); }
    QString logPath() const { return m_folder.filePath(QStringLiteral("quillmere-sim.log")); }

    // The log quotes the frame's already quoted text once more.
    static QString unquoted(const QString& text)
    {
        QString result;
        result.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\\') && i + 2 < text.size() &&
                text[i + 1] == QLatin1Char('\\'))
                i += 2;
            else if (text[i] == QLatin1Char('\\') && i + 1 < text.size())
                ++i;
            result += text[i];
        }
        return result;
    }

    QTemporaryDir m_folder;
    QProcess m_service;
    QString m_program;
    QStringList m_arguments;
    QProcessEnvironment m_environment;
};

// --- The day the service plays.

// A visitor's call as the day plays it, from the seed alone: the service's
// defaults (visitors, length) make the same day whenever it starts.
struct SimulatedCall
{
    qint64 atMillis = -1;
    qint64 roomId = 0;
    chat_service_sim::SimulatedVisitor visitor;
    // When the caller leaves the site; -1 when not that day.
    qint64 leavesAtMillis = -1;
};

inline SimulatedCall firstCallOfTheDay(quint64 seed)
{
    const chat_service_sim::SimulatedSiteDay day(seed, 0);
    SimulatedCall call;
    for (const chat_service_sim::SimulatedEvent& event : day.events()) {
        Args args;
        QString status;
        if (event.name != QLatin1String("StartRoomStateLoadingEvent") ||
            !args.loadFromArgsString(event.argsString) || !args.getString(3, &status) ||
            status != QLatin1String("visitor-calling"))
            continue;
        QString nickName;
        args.getInt64(0, &call.roomId);
        args.getString(1, &nickName);
        for (const chat_service_sim::SimulatedVisitor& visitor : day.visitors())
            if (visitor.nickName == nickName)
                call.visitor = visitor;
        call.atMillis = event.atMillis;
        break;
    }
    for (const chat_service_sim::SimulatedEvent& event : day.events()) {
        Args args;
        qint64 visitorId = 0;
        int presence = 0;
        if (event.name == QLatin1String("VisitorUpdateEvent") &&
            args.loadFromArgsString(event.argsString) && args.getInt64(0, &visitorId) &&
            visitorId == call.visitor.visitorId && args.getInt(1, &presence) && presence == 2)
            call.leavesAtMillis = event.atMillis;
    }
    return call;
}

// --- Finding what the windows show.

inline QList<MainWindow*> mainWindows()
{
    QList<MainWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWindow*>(widget); window && window->isVisible())
            windows.append(window);
    return windows;
}

// The one open main window, or null.
inline MainWindow* mainWindow()
{
    return mainWindows().value(0);
}

// Widgets of type T under `root` that an operator can see (or scroll to), in
// creation order. Works for widget classes without a meta-object of their own.
template <typename T = QWidget>
QList<T*> visibleWidgets(QWidget* root, const std::function<bool(T*)>& accept = {})
{
    QList<T*> found;
    if (!root)
        return found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        auto* typed = dynamic_cast<T*>(widget);
        if (typed && widget->isVisible() && (!accept || accept(typed)))
            found.append(typed);
    }
    return found;
}

// The text a label, button or kit label shows; a button's "&" marks its
// shortcut letter, "&&" shows as "&".
inline QString shownText(const QWidget* widget)
{
    QString text = widget->property("text").toString();
    if (qobject_cast<const QAbstractButton*>(widget))
        text.replace(QLatin1String("&&"), QStringLiteral("\x01"))
            .remove(QLatin1Char('&'))
            .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The first visible widget under `root` showing exactly `text`.
inline QWidget* widgetShowing(QWidget* root, const QString& text)
{
    return visibleWidgets<QWidget>(root, [&](QWidget* widget) { return shownText(widget) == text; })
        .value(0);
}

inline QWidget* widgetWithToolTip(QWidget* root, const QString& toolTip)
{
    return visibleWidgets<QWidget>(root,
                                   [&](QWidget* widget) { return widget->toolTip() == toolTip; })
        .value(0);
}

// Every text the visible labels and buttons under `root` show, for failure messages.
inline QString shownTexts(QWidget* root)
{
    QStringList texts;
    for (QWidget* widget : visibleWidgets<QWidget>(root))
        if (const QString text = shownText(widget); !text.isEmpty())
            texts.append(text);
    return texts.join(QLatin1String(" | "));
}

// Whether a label, button or text view under `root` shows `text`.
inline bool anyTextShows(QWidget* root, const QString& text)
{
    return !visibleWidgets<QWidget>(root, [&](QWidget* widget) {
                auto* view = qobject_cast<QTextEdit*>(widget);
                return view ? view->toPlainText().contains(text) : shownText(widget).contains(text);
            }).isEmpty();
}

// The tab of the room named `name` in the room tab pane.
inline room_tab_pane_impl::RoomTab* roomTab(QWidget* window, const QString& name)
{
    return visibleWidgets<room_tab_pane_impl::RoomTab>(window,
                                                       [&](room_tab_pane_impl::RoomTab* tab) {
                                                           return tab->nameLabel() &&
                                                                  tab->nameLabel()->text() == name;
                                                       })
        .value(0);
}

// The messages of the room on screen, top to bottom.
inline QList<text_message_pane_impl::TextMessageWidget*> shownMessages(QWidget* window)
{
    QList<text_message_pane_impl::TextMessageWidget*> messages =
        visibleWidgets<text_message_pane_impl::TextMessageWidget>(window);
    std::sort(messages.begin(), messages.end(), [](QWidget* a, QWidget* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    return messages;
}

// The operator's editor in the room on screen.
inline QTextEdit* messageEditor(QWidget* window)
{
    return visibleWidgets<QTextEdit>(window, [](QTextEdit* edit) { return !edit->isReadOnly(); })
        .value(0);
}

// A row of the kit's menu popped up in the window.
inline QWidget* menuRow(QWidget* window, const QString& text)
{
    return visibleWidgets<ActionWidget>(
               window,
               [&](ActionWidget* row) { return row->action() && row->action()->text() == text; })
        .value(0);
}

// --- Acting as the mouse does.

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A right click as the window system gives it: the mouse's press and release,
// then the request for a context menu, which goes up to a parent that has one.
inline void rightClick(QWidget* widget, const QPoint& point)
{
    QTest::mouseClick(widget, Qt::RightButton, {}, point);
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &request);
}

// Turns the mouse wheel over a scroll area, towards its end.
inline void wheelDown(QAbstractScrollArea* area, int notches)
{
    QWidget* viewport = area->viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Opens a menu of the window's menu bar and clicks its entry.
inline bool triggerMenuEntry(QWidget* window, const QString& menuTitle, const QString& entry)
{
    QMenuBar* bar = visibleWidgets<QMenuBar>(window).value(0);
    if (!bar)
        return false;
    for (QAction* menuAction : bar->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu || menuAction->text().remove(QLatin1Char('&')) != menuTitle)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, generousWaitMs))
            return false;
        for (QAction* action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')) == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return true;
            }
        }
    }
    return false;
}

// Ends the day through the File menu; true once the window is gone, or when
// there was none.
inline bool exitThroughFileMenu(const QPointer<MainWindow>& window)
{
    if (!window)
        return true;
    if (!triggerMenuEntry(window, QStringLiteral("File"), QStringLiteral("Exit")))
        return false;
    return QTest::qWaitFor([&window] { return !window; }, generousWaitMs);
}

// --- The run: service, application, palette, login, pictures.

// What a run asks for, from its CTest registration's environment.
struct RunSettings
{
    // QM_ROAD_PALETTE: "light" (the default) or "dark".
    QString palette = QStringLiteral("light");
    // QM_README_PICTURE: where the logged-in main window goes for the README too.
    QString readmePicture;

    static RunSettings fromEnvironment()
    {
        RunSettings settings;
        if (qEnvironmentVariable("QM_ROAD_PALETTE") == QLatin1String("dark"))
            settings.palette = QStringLiteral("dark");
        settings.readmePicture = qEnvironmentVariable("QM_README_PICTURE");
        return settings;
    }
    bool isDark() const { return palette == QLatin1String("dark"); }
};

class ConsoleRoad
{
public:
    explicit ConsoleRoad(SimulatedServiceProcess* service)
        : m_service(service)
        , m_settings(RunSettings::fromEnvironment())
    {}

    SimulatedServiceProcess* service() const { return m_service; }
    const RunSettings& settings() const { return m_settings; }

    // The run's palette, through the left tool bar's switch, which offers
    // the palette the window does not show; true once the window shows it.
    bool choosePalette(QWidget* window) const
    {
        const QString offeredWhenLight = QStringLiteral("Dark Mode");
        const QString offeredWhenDark = QStringLiteral("Light mode");
        if (QWidget* toggle =
                widgetWithToolTip(window, m_settings.isDark() ? offeredWhenLight : offeredWhenDark))
            click(toggle);
        return QTest::qWaitFor(
            [&] {
                return widgetWithToolTip(window,
                                         m_settings.isDark() ? offeredWhenDark : offeredWhenLight);
            },
            generousWaitMs);
    }

    // The window logs in by itself: its status bar says so. An account of
    // hundreds of rooms takes many steps to load, and a longer bound.
    static bool waitForLogin(QWidget* window, int timeoutMs = generousWaitMs)
    {
        return QTest::qWaitFor(
            [window] { return widgetShowing(window, QStringLiteral("Status: Online")); },
            timeoutMs);
    }

    // "<prefix>_<palette>[_ratio2]_<name>.png" beside the test program, in
    // the build folder, wherever the test was started.
    QString pictureName(const QString& prefix, const QString& name) const
    {
        QString file = prefix + QLatin1Char('_') + m_settings.palette;
        if (qGuiApp->devicePixelRatio() != 1.0)
            file += QStringLiteral("_ratio%1").arg(qGuiApp->devicePixelRatio());
        return QDir(QCoreApplication::applicationDirPath())
            .filePath(file + QLatin1Char('_') + name + QStringLiteral(".png"));
    }

    // A window as it is on screen, saved once the layouts its last changes
    // asked for are done; empty text or what went wrong.
    static QString saveWindowPicture(QWidget* window, const QString& fileName)
    {
        if (!window)
            return QStringLiteral("no window to picture");
        // A text that changed a row's height moves the rows below it a pass later.
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        const QImage image = window->grab().toImage();
        if (image.isNull() || !image.save(fileName))
            return QStringLiteral("cannot save ") + fileName;
        return QString();
    }

private:
    SimulatedServiceProcess* m_service;
    RunSettings m_settings;
};

// main() of a test that drives the console: the service prepares the
// settings, the application starts on them with "--diagnostics" (which
// applies the service's overrides) and `Test(ConsoleRoad&)` runs. The
// application gets no Qt Test options: it would refuse them.
template <typename Test>
int runConsoleRoadTest(int argc, char** argv, const QStringList& serviceArguments)
{
    // Beside the test in the build: no application object yet to ask.
    const QString service =
        QFileInfo(QFile::decodeName(argv[0]))
            .absoluteDir()
            .absoluteFilePath(QStringLiteral("../../../tools/quillmere_sim/quillmere-sim"));
    SimulatedServiceProcess simulated;
    QString failure;
    if (!simulated.start(service, serviceArguments, &failure)) {
        qCritical("%s", qPrintable(failure));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(simulated.configFolder()));

    int applicationArgc = 2;
    char diagnosticsOption[] = "--diagnostics";
    char* applicationArgv[] = {argv[0], diagnosticsOption, nullptr};
    operator_console_app_impl::Application application(applicationArgc, applicationArgv);

    // Live-update checks go to a port of 127.0.0.1 where nothing listens any
    // more: none leaves the machine, and no connection is left open at the end.
    QString liveUpdateOverride;
    {
        FakeHttpServer closed;
        if (!closed.listen())
            return 1;
        liveUpdateOverride = loopbackLiveUpdateOverride(closed);
    }
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(ApplicationConfig::instance());
    diagnostics.m_testCaseConfigData += QLatin1Char('\n') + liveUpdateOverride;
    diagnostics.saveTo(ApplicationConfig::instance());

    ConsoleRoad road(&simulated);
    Test test(road);
    const int result = QTest::qExec(&test, argc, argv);
    // What the run left queued goes before the application does, even when
    // no test function ran an event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    simulated.stop();
    return result;
}

} // namespace console_road

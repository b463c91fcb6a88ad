/*
 * Runs the diagnostics window over a real connection to a simulated chat service. One test follows
 * a login, a dropped stream and a logout; the other draws the window in a light and a dark palette
 * at two pixel ratios. Before each test the service starts, the test configuration is pointed at
 * it, and only then is the connection assembled and routed to it; cleanup takes these down in
 * reverse. The picture test runs itself again in a child process and gets the child's picture back
 * through a file.
 */
#include "generous_wait.h"
#include "impl/chat_web_ids_view.h"
#include "impl/in_progress_network_replies_view.h"
#include "impl/network_diagnostics_widget_impl.h"
#include "impl/state_machine_view.h"
#include "impl/state_widget.h"
#include "network_diagnostics_widget.h"

#include "logged_network_access_manager.h"
#include "network.h"
#include "network_diagnostics.h"
#include "test_case/test_case_config.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include "profile.h"

#include "child_test_run.h"
#include "fake_chat_server.h"
#include "picture_sheet.h"
#include "profile_assembly.h"
#include "simulated_chat_service.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using chat_service_sim::SimulatedChatService;
using network_gui_impl::ChatWebIdsView;
using network_gui_impl::InProgressNetworkRepliesView;
using network_gui_impl::NetworkDiagnosticsWidgetImpl;
using network_gui_impl::StateMachineView;
using network_gui_impl::StateWidget;

namespace {

const QString sessionRatioTwoFile = QStringLiteral("network_diagnostics_window_ratio2.png");

// The name of the state the view shows as current, empty when none.
QString currentState(StateMachineView* view)
{
    const QList<StateWidget*> widgets = view->stateWidgets();
    for (StateWidget* widget : widgets) {
        if (widget->age() == 0)
            return widget->name();
    }
    return {};
}

// An unknown name gives -2, which sets it apart from the -1 of a state missing from the history,
// so a misspelt name cannot pass for a state that was not entered.
int ageOf(StateMachineView* view, const QString& name)
{
    const QList<StateWidget*> widgets = view->stateWidgets();
    for (StateWidget* widget : widgets) {
        if (widget->name() == name)
            return widget->age();
    }
    return -2;
}

} // namespace

// The window over the real connection of a profile, logged in to the
// simulated chat service on loopback.
class NetworkDiagnosticsSessionTest : public QObject
{
    Q_OBJECT

private:
    Network* network() const { return m_assembly->network(); }

    // The cast relies on create returning the implementation class. The dialog flag keeps the
    // widget a window of its own even when it is given a parent.
    NetworkDiagnosticsWidgetImpl* openWindow(QWidget* parent = nullptr)
    {
        auto* window = static_cast<NetworkDiagnosticsWidgetImpl*>(
            NetworkDiagnosticsWidget::create(m_profile.get(), network(), parent));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Dialog);
        window->show();
        return window;
    }

    bool logIn()
    {
        network()->connectToChatServer();
        return QTest::qWaitFor(
            [this] {
                // Polling is pumped first in the condition, so each check also moves the exchange
                // along. Being logged in is not enough: the tests need a running stream as well.
                return m_assembly->pumpPolling() &&
                       network()->networkState() == NetworkState(NetworkState::LoggedIn) &&
                       network()->httpChannelState().isStreaming();
            },
            generousWaitMs);
    }

    // The window logged in, in a palette, in device pixels.
    QImage windowPicture(MPalette* palette)
    {
        QWidget owner;
        // The palette is put on the owner before the window opens as its child, so the window is
        // built with it.
        new MPaletteWatcher(palette, &owner);
        const QPointer<NetworkDiagnosticsWidgetImpl> window = openWindow(&owner);
        window->adjustSize();
        QImage image = window->grab().toImage();
        // With the ratio set to 1, later drawing takes one image pixel as one unit, so pictures of
        // both ratios are joined at their full pixel size.
        image.setDevicePixelRatio(1.0);
        delete window;
        return image;
    }

    QImage pictures()
    {
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        return sideBySide(windowPicture(&light), windowPicture(&dark));
    }

    // Declared in the order they are built, so plain destruction also runs from the profile back
    // to the service.
    std::unique_ptr<SimulatedChatService> m_service;
    std::unique_ptr<ProfileAssembly> m_assembly;
    std::unique_ptr<Profile> m_profile;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Quillmere Test"));
        QCoreApplication::setApplicationName(QStringLiteral("Quillmere Console"));
        QApplication::setStyle(MStyle::create(QApplication::style()));
    }

    void init()
    {
        // Drops any window geometry stored by an earlier test, which would otherwise shape the
        // next window.
        QSettings().clear();
        m_service = std::make_unique<SimulatedChatService>(QStringLiteral("acme"));
        QVERIFY(m_service->start(2));
        m_service->allowPlainLogin();
        // Set before the assembly is built, so that what it reads while starting already comes
        // from the simulated service.
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText());
        m_assembly = std::make_unique<ProfileAssembly>();
        m_service->route(network()->networkAccessManager());
        m_profile = std::make_unique<Profile>(QStringLiteral("Alpha"), ConfigSections());
    }

    void cleanup()
    {
        m_profile.reset();
        m_assembly.reset();
        m_service.reset();
        TestCaseConfig::instance()->setData(QString());
    }

    void followsLoginAndDroppedStream()
    {
        const QPointer<NetworkDiagnosticsWidgetImpl> window = openWindow();
        StateMachineView* states = window->networkStateView();
        StateMachineView* channel = window->httpChannelStateView();
        QCOMPARE(currentState(states), QStringLiteral("SteadyOffline"));
        QCOMPARE(currentState(channel), QStringLiteral("Idle"));

        QVERIFY(logIn());
        QCOMPARE(currentState(states), QStringLiteral("LoggedIn"));
        // An age above 0 means the state was entered and left again; a skipped state would give
        // -1.
        for (const char* passed : {"GettingChatWebConfig", "Connecting", "Authenticating"})
            QVERIFY2(ageOf(states, passed) > 0, passed);
        QCOMPARE(ageOf(states, "Reconnecting"), -1);
        QCOMPARE(currentState(channel), network()->httpChannelState().name());
        NetworkDiagnostics* diagnostics = network()->networkDiagnostics();
        const QString selected = diagnostics->selectedChatWebConfig();
        QVERIFY(!selected.isEmpty());
        QVERIFY(window->findChild<ChatWebIdsView*>()->label()->text().contains(
            QStringLiteral("<b style=\"color: #006000;\">") + selected + "</b>"));
        // The stream is a request that stays in progress.
        QVERIFY(!window->findChild<InProgressNetworkRepliesView*>()
                     ->browser()
                     ->toPlainText()
                     .isEmpty());

        // The stream drops while the connection's notices are held back: only
        // the once-a-second refresh brings the window up to date.
        const QString streaming = network()->httpChannelState().name();
        {
            // Silences only the signals of this object. The connection itself goes on changing
            // state, and notices sent meanwhile are lost, not queued.
            const QSignalBlocker blocker(diagnostics);
            // The stream may be on either server, so both are told to drop theirs.
            m_service->chatServers().first()->abortStreams();
            m_service->chatServers().last()->abortStreams();
            QTRY_VERIFY_WITH_TIMEOUT(network()->httpChannelState().name() != streaming,
                                     generousWaitMs);
        }
        // No event loop runs between the end of the block and this check, so the refresh timer
        // cannot have updated the window yet.
        QCOMPARE(currentState(channel), streaming);
        // Read afresh, as the channel may have moved through more than one state during the wait.
        const QString now = network()->httpChannelState().name();
        // Calls the timer's slot by name instead of waiting for the timer. The result is checked
        // because invokeMethod returns false when there is no such slot.
        QVERIFY(QMetaObject::invokeMethod(diagnostics, "onChangedTimerTimeout"));
        QCOMPARE(currentState(channel), now);
        QVERIFY(ageOf(channel, streaming) > 0);

        // And each notice refreshes it at once.
        network()->logout();
        QCOMPARE(currentState(states), QStringLiteral("SteadyOffline"));
        QVERIFY(ageOf(states, "LoggedIn") > 0);
        delete window;
    }

    // Runs in two processes. The parent, at ratio 1, starts this same function in a child at ratio
    // 2; the child saves its picture and returns early, so it starts no child of its own.
    void picturesOfAConnectedSession()
    {
        QVERIFY(logIn());
        if (isChildTestRun()) {
            QCOMPARE(qApp->devicePixelRatio(), 2.0);
            QVERIFY(pictures().save(sessionRatioTwoFile));
            return;
        }
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        const QImage ratioOne = pictures();

        // Widgets take their ratio from their screen: ratio 2 needs a process
        // of its own.
        QFile::remove(sessionRatioTwoFile);
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("picturesOfAConnectedSession"),
                                   {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // Any earlier file was removed before the child ran, so a null image here means the child
        // wrote none.
        const QImage ratioTwo(sessionRatioTwoFile);
        QVERIFY(!ratioTwo.isNull());
        // Ratio 2 should about double the width, and the bound leaves room for rounding and
        // layout: a picture 800 wide at ratio 1 needs more than 1200 here.
        QVERIFY(ratioTwo.width() > ratioOne.width() * 3 / 2);

        QVERIFY(oneAboveTheOther(ratioOne, ratioTwo)
                    .save(QStringLiteral("network_diagnostics_window.png")));
        QFile::remove(sessionRatioTwoFile);
    }
};

QTEST_MAIN(NetworkDiagnosticsSessionTest)
#include "tst_network_diagnostics_session.moc"

/*
 * Checks how NetworkEventHandler turns network events into changes of the model, the current view,
 * the login action and the error boxes over the window. Each test builds a HandlerFixture, sends
 * an event or a state through the fake network and looks at the result. The live-update service is
 * shared by the whole process, so its verdict on a critical update carries over from one test to
 * the next, and detectCriticalUpdate() brings it to the value a test needs.
 */
#include "impl/network_event_handler.h"
#include "impl/no_such_account_message_box.h"
#include "impl/operator_login_error_message_box.h"

#include "args.h"
#include "core_actions.h"
#include "fake_network.h"
#include "model.h"
#include "network_event.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "impl/live_update_impl.h"
#include "live_update.h"
// The fake live-update service as the live update module's own tests start it.
#include "../../../../live_update/tests/trusted_update_feed.h"

#include "mstyle/m_style.h"
#include "tool_widget/tool_widget.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using main_window_impl::NetworkEventHandler;
using main_window_impl::NoSuchAccountMessageBox;
using main_window_impl::OperatorLoginErrorMessageBox;

namespace {

// A logged-in profile with one room, showing the visitors, and its handler.
struct HandlerFixture
{
    HandlerFixture()
    {
        // The handler is created after the login and the room, so it does not see the events of
        // the setup. The view is set to Visitors because going offline is expected to lead to
        // Chats; starting from Chats would hide the switch.
        views.logIn(501);
        views.createRoom(100);
        views.context()->setCurrentViewIndex(CurrentViewIndex::Visitors);
        new NetworkEventHandler(views.context(), views.window());
        views.window()->show();
    }

    // True only if both the room is gone and the session id is back to 0, so a half-cleared model
    // counts as not cleared.
    bool isModelCleared() const
    {
        return !views.context()->model()->roomPool()->containsRoomId(100) &&
               views.context()->model()->myOperatorSessionId() == 0;
    }
    QAction* loginAction() const { return views.context()->coreActions()->loginLogoutAction(); }
    // The tool widgets over the window and what each shows.
    QList<QWidget*> shownContents() const
    {
        QList<QWidget*> contents;
        for (ToolWidget* host : views.window()->findChildren<ToolWidget*>()) {
            // A host whose content went is on its way out.
            if (host->widget())
                contents.append(host->widget());
        }
        return contents;
    }

    ViewContextFixture views;
};

} // namespace

class NetworkEventHandlerTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    // Null until a test first needs a different verdict from the service, then kept for the
    // remaining tests. The test object is passed as its owner.
    FakeUpdateFeed* m_feed = nullptr;

    // The process's one live-update service, told by the feed whether this
    // version is critically out of date.
    void detectCriticalUpdate(bool critical)
    {
        // Nothing to do when the service already holds the wanted verdict, so the feed is started
        // only once a row needs a change.
        if (LiveUpdate::instance()->isCriticalUpdateDetected() == critical)
            return;
        if (!m_feed) {
            m_feed = startTrustedUpdateFeed(m_certificates, this);
            QVERIFY(m_feed);
            // The feed has to be running first, because the service's configuration is made from
            // it.
            LiveUpdate::instance()->configure(feedLiveUpdateConfig(m_feed));
            // The test runs its checks itself, not 5 s from now.
            qDeleteAll(LiveUpdate::instance()->impl()->findChildren<QTimer*>("firstCheckTimer"));
        }
        // The answer is put in place before the check starts, since the check is what fetches it.
        setFeedAnswer(m_feed, critical ? "7.4.0" : "7.2.3", critical, false);
        // Called by name, so renaming the method would not fail at compile time but here, when the
        // wait below runs out.
        QMetaObject::invokeMethod(LiveUpdate::instance()->impl(), "startLiveUpdateInfoGetter");
        QTRY_COMPARE(LiveUpdate::instance()->isCriticalUpdateDetected(), critical);
    }

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    // As the program does at its end: the live update's network manager and
    // its thread go while the application is still there.
    void cleanupTestCase() { LiveUpdate::deleteInstance(); }

    // What a critical update may have shown.
    void cleanup()
    {
        // Deleting one window can take another of the list with it. Its QPointer then turns null,
        // and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows.append(widget);
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }

    void serverEventReachesTheModelWithItsNameAndArguments()
    {
        HandlerFixture f;
        Args args;
        for (const char* arg : {"601", "t", "7", "up/seg", "9"})
            args.add(QString::fromLatin1(arg));
        emit f.views.network()->networkEvent(ChatServerNetworkEvent(
            "StartOperatorConsoleStateLoadingEvent", 3, args.toArgsString()));
        const Model* model = f.views.context()->model();
        // The session id is the first argument sent, the upload path the fourth and the operator
        // number the fifth, so a shift in the argument order would show here.
        QCOMPARE(model->myOperatorSessionId(), 601);
        QCOMPARE(model->myOperatorNumber(), 9);
        QCOMPARE(model->uploadPathSegment(), "up/seg");
    }

    void stateChange_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<int>("logouts");
        // The position in the list is the state's number as passed to NetworkState::fromInt(), so
        // the order must follow that enumeration.
        const QStringList names = {"SteadyOffline",        "TemporaryFailureOffline",
                                   "GettingChatWebConfig", "Connecting",
                                   "Authenticating",       "LoggedIn",
                                   "Reconnecting"};
        // Rows without the critical update first: the service changes its mind only on a check.
        for (bool critical : {false, true}) {
            for (int state = 0; state <= 6; ++state) {
                // States 0 and 1 are the offline ones, and they clear the model. A logout is
                // expected only for a critical update in any other state: "Connecting, critical"
                // expects no clearing and one logout, "SteadyOffline, critical" a clearing and no
                // logout.
                const bool offline = state <= 1;
                QTest::addRow("%s%s", qPrintable(names[state]), critical ? ", critical" : "")
                    << state << critical << offline << (critical && !offline ? 1 : 0);
            }
        }
    }
    void stateChange()
    {
        QFETCH(int, state);
        QFETCH(bool, critical);
        QFETCH(bool, cleared);
        QFETCH(int, logouts);
        // Comes before the fixture, so the verdict is settled by the time the state changes.
        detectCriticalUpdate(critical);
        HandlerFixture f;
        // Created after the fixture has switched to Visitors, so that switch is not counted.
        QSignalSpy viewChanges(f.views.context(), &ViewContext::currentViewChanged);
        f.views.network()->setState(NetworkState::fromInt(state));
        QCOMPARE(f.isModelCleared(), cleared);
        QCOMPARE(f.views.context()->currentViewIndex(),
                 cleared ? CurrentViewIndex::Chats : CurrentViewIndex::Visitors);
        // Going offline switches the view exactly once, from Visitors to Chats; the other states
        // leave it alone.
        QCOMPARE(viewChanges.size(), cleared ? 1 : 0);
        QCOMPARE(f.views.network()->logoutCount(), logouts);
    }

    void missingLoginDataTriggersTheLoginOnce()
    {
        HandlerFixture f;
        QSignalSpy triggers(f.loginAction(), &QAction::triggered);
        emit f.views.network()->networkEvent(NoValidAuthenticationInfoNetworkEvent());
        // Triggered once while the event is being delivered; the second comparison, after the
        // event loop has run, catches a further trigger that was merely queued.
        QCOMPARE(triggers.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(triggers.size(), 1);
    }

    void loginErrorsShowTheirBoxOverTheWindow()
    {
        HandlerFixture f;
        // The server's words stay words, whatever markup they hold.
        emit f.views.network()->networkEvent(
            OperatorLoginErrorNetworkEvent("Wrong <b>password</b> & 'name\""));
        QList<QWidget*> shown = f.shownContents();
        QCOMPARE(shown.size(), 1);
        auto* loginError = qobject_cast<OperatorLoginErrorMessageBox*>(shown[0]);
        QVERIFY(loginError);
        // The tags must appear escaped, so that the box shows "<b>" as text and not as bold type.
        QVERIFY2(loginError->html().contains("Wrong &lt;b&gt;password&lt;/b&gt; &amp;"),
                 qPrintable(loginError->html()));
        QVERIFY(loginError->isVisible());
        // Removed by hand so that the single box counted below can only be the one for the next
        // error.
        delete loginError;

        emit f.views.network()->networkEvent(ServerUnavailableErrorNetworkEvent(
            "north", "No such account", "https://dispatcher.example/why"));
        shown = f.shownContents();
        QCOMPARE(shown.size(), 1);
        auto* noSuchAccount = qobject_cast<NoSuchAccountMessageBox*>(shown[0]);
        QVERIFY(noSuchAccount);
        // The account name ends up quoted in the title and the address becomes a link in the text,
        // so both event arguments are seen to arrive.
        QCOMPARE(noSuchAccount->windowTitle(), "No such account: \"north\"");
        QVERIFY(noSuchAccount->html().contains("<a href=\"https://dispatcher.example/why\">"));
        QVERIFY(noSuchAccount->isVisible());
    }

    void loginErrorsBringUpAWindowPutAway_data()
    {
        QTest::addColumn<bool>("noSuchAccount");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("login error, in the tray") << false << false;
        QTest::newRow("login error, minimised") << false << true;
        QTest::newRow("no such account, in the tray") << true << false;
        QTest::newRow("no such account, minimised") << true << true;
    }
    void loginErrorsBringUpAWindowPutAway()
    {
        QFETCH(bool, noSuchAccount);
        QFETCH(bool, minimised);
        HandlerFixture f;
        QWidget* window = f.views.window();
        // Two ways of being out of sight: minimised, or hidden as when the window sits in the
        // tray.
        if (minimised)
            window->showMinimized();
        else
            window->hide();
        if (noSuchAccount)
            emit f.views.network()->networkEvent(
                ServerUnavailableErrorNetworkEvent("north", "No such account", QString()));
        else
            emit f.views.network()->networkEvent(OperatorLoginErrorNetworkEvent("Wrong password"));
        // Both checks are needed: Qt counts a minimised window as visible, so the first alone
        // would pass for the minimised rows even if nothing had happened.
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        const QList<QWidget*> shown = f.shownContents();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0]->isVisible());
    }

    void otherKindsChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("controller error") << int(NetworkEvent::TypeControllerErrorNetworkEvent);
        QTest::newRow("channel state")
            << int(NetworkEvent::TypeHttpChannelStateChangedNetworkEvent);
        QTest::newRow("authentication due")
            << int(NetworkEvent::TypeAuthenticationRequiredNetworkEvent);
    }
    void otherKindsChangeNothing()
    {
        QFETCH(int, kind);
        // Even with a critical update known, only a state change logs out.
        detectCriticalUpdate(true);
        HandlerFixture f;
        QSignalSpy triggers(f.loginAction(), &QAction::triggered);
        FakeNetwork* network = f.views.network();
        // The default case sends the authentication event, so a new row with another kind needs
        // its own case or it would test that event again.
        switch (kind) {
        case NetworkEvent::TypeControllerErrorNetworkEvent:
            emit network->networkEvent(ControllerErrorNetworkEvent());
            break;
        case NetworkEvent::TypeHttpChannelStateChangedNetworkEvent:
            emit network->networkEvent(HttpChannelStateChangedNetworkEvent());
            break;
        default:
            emit network->networkEvent(AuthenticationRequiredNetworkEvent());
            break;
        }
        // Looks at each effect the other tests provoke: cleared model, changed view, logout,
        // triggered login and a box over the window.
        QVERIFY(!f.isModelCleared());
        QCOMPARE(f.views.context()->currentViewIndex(), CurrentViewIndex::Visitors);
        QCOMPARE(network->logoutCount(), 0);
        QCOMPARE(triggers.size(), 0);
        QVERIFY(f.shownContents().isEmpty());
    }
};

QTEST_MAIN(NetworkEventHandlerTest)
#include "tst_network_event_handler.moc"

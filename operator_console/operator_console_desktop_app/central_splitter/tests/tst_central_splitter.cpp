/*
 * Runs the top splitter with its nested splitters against a ViewContextFixture. A typical test
 * builds a fixture, then the splitter, drives the rooms, the network state or the view settings,
 * and checks which widgets exist, how large they are and what text they hold. The fixture is
 * declared first, so the splitter goes before the context it points to. Expected critical messages
 * are announced before the call that logs them. The boundary tests destroy a splitter to make it
 * save, and one test starts itself again in a child process to get another DPI.
 */
#include "generous_wait.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/canned_responses_view_actions.h"
#include "impl/central_splitter.h"
#include "impl/input_pane_impl.h"
#include "impl/left_pane.h"
#include "impl/room_splitter.h"
#include "impl/room_splitter_stacked_widget.h"
#include "impl/text_message_pane_impl.h"
#include "impl/top_splitter_impl.h"
#include "impl/workspace_splitter.h"
#include "info_pane_place.h"
#include "pane_place.h"
#include "side_bar.h"
#include "text_message_editor.h"

#include "canned_response_pool.h"
#include "fake_network.h"
#include "model.h"
#include "profile.h"
#include "room_pool.h"
#include "room_tab_pane.h"
#include "view_config.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "views_test_config.h"

#include "child_test_run.h"
#include "impl/settings_access.h"
#include "message_recorder.h"
#include "mstyle/m_style.h"
#include "ui_prefs/ui_prefs.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>

#include <algorithm>

#include <functional>
#include <memory>

using namespace central_splitter_impl;

namespace {

// Made without a parent, so the unique_ptr is the only owner. The geometry checks count on the
// size of 1000 by 700.
std::unique_ptr<TopSplitterImpl> makeTopSplitter(ViewContextFixture& fixture)
{
    auto splitter = std::make_unique<TopSplitterImpl>(fixture.context(), nullptr);
    splitter->resize(1000, 700);
    return splitter;
}

WorkspaceSplitter* workspaceOf(TopSplitterImpl* top)
{
    return top->centralSplitter()->workspaceSplitter();
}

void changeViewConfig(Profile* profile, const std::function<void(ViewConfig&)>& change)
{
    ViewConfig config = ViewConfig::getFrom(profile);
    change(config);
    // An unchanged config may bring no update, and the wait below would then time out.
    if (config == ViewConfig::getFrom(profile))
        return;
    QSignalSpy updated(profile, &Profile::profileUpdated);
    config.saveTo(profile);
    // wait counts only signals that arrive after it starts, so the update has to come through the
    // event loop, once saveTo has returned.
    QVERIFY(updated.wait(generousWaitMs));
}

// The first room: the context picks it on its next turn, after the stack is built.
void createFirstRoom(ViewContextFixture& fixture, qint64 roomId)
{
    // Announced ahead of createRoom, since the message comes before the context has made its pick.
    // QTest fails the test if it never comes.
    QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
    fixture.createRoom(roomId);
    QSignalSpy picked(fixture.context(), &ViewContext::currentRoomChanged);
    QVERIFY(picked.wait(generousWaitMs));
}

} // namespace

// Each test builds its own fixture and splitter, so no widgets carry over from one to the next.
// The application style does, and so does whatever went into the stored settings.
class CentralSplitterTest : public QObject
{
    Q_OBJECT

private slots:
    // Set before any widget is made, so that the sizes compared later are all measured under this
    // style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void theRoomTabsAreOnTheLeft()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        LeftPane* left = top->centralSplitter()->leftPane();
        QVERIFY(dynamic_cast<RoomTabPane*>(left->pane()));
        QCOMPARE(top->centralSplitter()->firstWidget(), left);
    }

    // Goes from no room to two and back: the intro page, a page for room 100, a second page only
    // once room 101 is shown, then one page less with each room until the intro page returns.
    void introPageStandsInForTheRooms()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        WorkspaceSplitter* workspace = workspaceOf(top.get());
        QVERIFY(workspace->introPage());
        QCOMPARE(workspace->firstWidget(), workspace->introPage());
        QVERIFY(!workspace->roomStack());

        // Not done through createFirstRoom, because the checks that follow look at the stack
        // before the context has picked a room.
        QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
        fixture.createRoom(100);
        QVERIFY(!workspace->introPage());
        RoomSplitterStackedWidget* stack = workspace->roomStack();
        QVERIFY(stack);
        QCOMPARE(workspace->firstWidget(), stack);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), 100);

        // Lets the context finish its delayed pick, so that the steps below start from a settled
        // current room.
        QSignalSpy picked(fixture.context(), &ViewContext::currentRoomChanged);
        QVERIFY(picked.wait(generousWaitMs));
        fixture.createRoom(101);
        // A room's page is made when the room is first shown.
        QCOMPARE(stack->roomSplitters().size(), 1);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), 100);
        fixture.context()->setCurrentRoomId(101);
        QCOMPARE(stack->roomSplitters().size(), 2);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), 101);

        // Each room's page shows that room's messages.
        for (RoomSplitter* page : stack->roomSplitters()) {
            const auto* pane = dynamic_cast<text_message_pane_impl::TextMessagePaneImpl*>(
                page->textMessagePanePlace()->pane());
            QVERIFY(pane);
            QCOMPARE(pane->roomId(), page->roomId());
            const auto* input =
                dynamic_cast<input_pane_impl::InputPaneImpl*>(page->inputPanePlace()->pane());
            QVERIFY(input);
            QCOMPARE(input, page->inputPane());
            QCOMPARE(input->roomId(), page->roomId());
        }

        // Only the room's own page goes here; the stack itself ends with the last room.
        fixture.context()->model()->roomPool()->removeRoom(101);
        QCOMPARE(stack->roomSplitters().size(), 1);
        QVERIFY(workspace->roomStack());
        fixture.context()->model()->roomPool()->removeRoom(100);
        QVERIFY(!workspace->roomStack());
        QVERIFY(workspace->introPage());
        QCOMPARE(workspace->firstWidget(), workspace->introPage());
    }

    // Checks both halves of how a stack ends: it is cut off and hidden at once, but deleted only
    // when deferred deletes are handled. The QPointers tell whether the objects still exist.
    void theLastRoomsPagesOutliveTheEventThatEndsThem()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        WorkspaceSplitter* workspace = workspaceOf(top.get());
        createFirstRoom(fixture, 100);
        QPointer<RoomSplitterStackedWidget> stack = workspace->roomStack();
        QVERIFY(stack);
        QPointer<RoomSplitter> page = stack->currentRoomSplitter();
        QVERIFY(page);

        // Still alive while the removal is handled: a pane may be on the call stack.
        fixture.context()->model()->roomPool()->removeRoom(100);
        QVERIFY(!workspace->roomStack());
        QVERIFY(workspace->introPage());
        QCOMPARE(workspace->firstWidget(), workspace->introPage());
        QVERIFY(stack);
        QVERIFY(page);
        QVERIFY(stack->isHidden());
        // Nor does it follow the rooms any longer.
        QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
        fixture.createRoom(101);
        QVERIFY(workspace->roomStack());
        // The old stack still exists here, so the new one cannot have its address and the
        // comparison means something.
        QVERIFY(workspace->roomStack() != stack);
        const QList<RoomSplitter*> leftOver = stack->roomSplitters();
        QVERIFY(std::none_of(leftOver.cbegin(), leftOver.cend(),
                             [](const RoomSplitter* p) { return p->roomId() == 101; }));

        // No event loop runs at this point, so the deletion asked for with deleteLater is carried
        // out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!stack);
        QVERIFY(!page);
    }

    void switchingToAMissingRoomKeepsThePage()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        createFirstRoom(fixture, 100);
        RoomSplitterStackedWidget* stack = workspaceOf(top.get())->roomStack();
        QTest::ignoreMessage(QtCriticalMsg, "Failed to switch room: RoomSplitter was not found");
        // No room 555 was made; the switch is refused with a message and page 100 stays current.
        fixture.context()->setCurrentRoomId(555);
        QCOMPARE(stack->currentRoomSplitter()->roomId(), 100);
    }

    // The place is expected only when split mode meets LoggedIn or Reconnecting; the other rows
    // each miss one of the two conditions. The state travels as an int and is turned back with
    // NetworkState::fromInt.
    void splitModeInfoPanePlace_data()
    {
        QTest::addColumn<bool>("splitMode");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shown");
        QTest::newRow("split, logged in") << true << int(NetworkState::LoggedIn) << true;
        QTest::newRow("split, reconnecting") << true << int(NetworkState::Reconnecting) << true;
        QTest::newRow("split, offline") << true << int(NetworkState::SteadyOffline) << false;
        QTest::newRow("split, connecting") << true << int(NetworkState::Connecting) << false;
        QTest::newRow("not split, logged in") << false << int(NetworkState::LoggedIn) << false;
    }

    void splitModeInfoPanePlace()
    {
        QFETCH(bool, splitMode);
        QFETCH(int, state);
        QFETCH(bool, shown);
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        // On screen, as in the window: the place makes its pane when it shows.
        top->show();
        changeViewConfig(fixture.profile(), [splitMode](ViewConfig& config) {
            config.m_isSplitModeEnabled = splitMode;
        });
        WorkspaceSplitter* workspace = workspaceOf(top.get());
        // Split mode alone must not bring the place up: the network is still in the fixture's
        // initial state, which is neither logged in nor reconnecting.
        QVERIFY(!workspace->infoPanePlace());
        fixture.network()->setState(NetworkState::fromInt(state));
        QCOMPARE(bool(workspace->infoPanePlace()), shown);
        if (shown) {
            QCOMPARE(workspace->secondWidget(), workspace->infoPanePlace());
            QVERIFY(workspace->infoPanePlace()->isTabBarVisible());
            // Its info pane shows a tab bar of its own.
            QWidget* pane = workspace->infoPanePlace()->pane();
            // inherits goes by the class name in the meta-object, so the test needs no header for
            // the info pane's inner classes.
            QVERIFY(pane && pane->inherits("info_pane_impl::InfoPaneImpl"));
            const QList<QWidget*> children = pane->findChildren<QWidget*>();
            QVERIFY(std::any_of(children.begin(), children.end(), [](const QWidget* child) {
                return child->inherits("info_pane_impl::InfoPaneTabBar");
            }));
            // Offline again, or split mode off: gone.
            fixture.network()->setState(NetworkState::SteadyOffline);
            QVERIFY(!workspace->infoPanePlace());
            QVERIFY(!workspace->secondWidget());
        }
    }

    // Login and split mode come before the splitter here, so its constructor has to make the place
    // without any event. Switching the setting off must then remove it although the network stays
    // logged in.
    void splitModeSwitchedOffWhileLoggedIn()
    {
        ViewContextFixture fixture;
        fixture.network()->setState(NetworkState::LoggedIn);
        changeViewConfig(fixture.profile(),
                         [](ViewConfig& config) { config.m_isSplitModeEnabled = true; });
        auto top = makeTopSplitter(fixture);
        WorkspaceSplitter* workspace = workspaceOf(top.get());
        QVERIFY(workspace->infoPanePlace());
        changeViewConfig(fixture.profile(),
                         [](ViewConfig& config) { config.m_isSplitModeEnabled = false; });
        QVERIFY(!workspace->infoPanePlace());
    }

    void sideBarPlace()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        top->show();
        QVERIFY(top->sideBarPlace());
        QCOMPARE(top->sideBarPlace()->geometry(), QRect(680, 0, 320, 700));
        // Watches the pane apart from its place, to show below that it is deleted along with it.
        QPointer<SideBar> sideBar = qobject_cast<SideBar*>(top->sideBarPlace()->pane());
        QVERIFY(sideBar);
        QCOMPARE(sideBar->geometry(), QRect(0, 0, 320, 700));

        // Moved to 500 so that a reset can be told from a remembered width: after hiding and
        // showing, the side bar must be 320 wide again. In between, the central splitter takes the
        // full 1000.
        top->setBoundaryPosition(500);
        changeViewConfig(fixture.profile(),
                         [](ViewConfig& config) { config.m_isSideBarVisible = false; });
        QVERIFY(!top->sideBarPlace());
        QVERIFY(!sideBar);
        QVERIFY(!top->secondWidget());
        QCOMPARE(top->centralSplitter()->geometry(), QRect(0, 0, 1000, 700));

        changeViewConfig(fixture.profile(),
                         [](ViewConfig& config) { config.m_isSideBarVisible = true; });
        QVERIFY(top->sideBarPlace());
        QCOMPARE(top->secondWidget(), top->sideBarPlace());
        QCOMPARE(top->sideBarPlace()->geometry(), QRect(680, 0, 320, 700));
        QVERIFY(qobject_cast<SideBar*>(top->sideBarPlace()->pane()));
    }

    // The side bar's canned responses insert into the room being talked in,
    // and only once.
    void cannedResponseInsertReachesTheCurrentRoom()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        auto top = makeTopSplitter(fixture);
        createFirstRoom(fixture, 100);
        fixture.createRoom(101);
        fixture.context()->setCurrentRoomId(101);
        // The bracketed part, Hi, is the title looked up in the tree; only the rest, Good morning,
        // is to reach the editor.
        fixture.context()->model()->cannedResponsePool()->setCannedResponses(
            {CannedResponse("1", CannedResponseOwnerType(1), "[Hi]Good morning", "Greetings")});
        top->show();
        auto* tree =
            top->sideBarPlace()->findChild<canned_responses_view_impl::CannedResponsesTreeView*>();
        QVERIFY(tree);
        // Searches below the top level too, since the response need not be a top-level item.
        const QList<QTreeWidgetItem*> found =
            tree->findItems("Hi", Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        tree->setCurrentItem(found.first());

        // Triggering the action runs the whole way: the side bar's signal, the connection made in
        // updateSideBar, the room stack and the input pane.
        top->sideBarPlace()
            ->findChild<canned_responses_view_impl::CannedResponsesViewActions*>()
            ->pasteCannedResponseAction()
            ->trigger();

        // Index 0 is the page of room 100, index 1 that of room 101, the current one.
        const QList<RoomSplitter*> pages = workspaceOf(top.get())->roomStack()->roomSplitters();
        const auto editorText = [&](int page) {
            return static_cast<input_pane_impl::InputPaneImpl*>(pages[page]->inputPane())
                ->textMessageEditor()
                ->messageText();
        };
        // A second insertion would show here as doubled text.
        QCOMPARE(editorText(1), QStringLiteral("Good morning"));
        QCOMPARE(editorText(0), QString());
    }

    void textReachesOnlyTheCurrentRoomsPage()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        createFirstRoom(fixture, 100);
        fixture.createRoom(101);
        fixture.context()->setCurrentRoomId(101);
        top->show();
        const QList<RoomSplitter*> pages = workspaceOf(top.get())->roomStack()->roomSplitters();
        const auto editorText = [&](int page) {
            return static_cast<input_pane_impl::InputPaneImpl*>(pages[page]->inputPane())
                ->textMessageEditor()
                ->messageText();
        };
        top->insertTextIntoCurrentInputPane(QStringLiteral("Thank you for waiting."));
        QCOMPARE(editorText(1), QStringLiteral("Thank you for waiting."));
        QCOMPARE(editorText(0), QString());

        // The focus starts in the other room's pane, as otherwise a focusInputPane that did
        // nothing could go unnoticed. The splitter is asked for its focus widget, not the
        // application, because it remembers one even while its window is not active.
        pages[0]->inputPane()->setFocus();
        QVERIFY(pages[0]->inputPane()->isAncestorOf(top->focusWidget()));
        top->focusInputPane();
        QVERIFY(pages[1]->inputPane()->isAncestorOf(top->focusWidget()));
    }

    void textWithoutACurrentRoom()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        createFirstRoom(fixture, 100);
        // Taken before the switch, while room 100 is surely current, to look into its editor
        // afterwards.
        RoomSplitter* page = workspaceOf(top.get())->roomStack()->currentRoomSplitter();
        // The context points at a room the stack has no page for.
        QTest::ignoreMessage(QtCriticalMsg, "Failed to switch room: RoomSplitter was not found");
        fixture.context()->setCurrentRoomId(-1);
        QTest::ignoreMessage(QtCriticalMsg,
                             "Cannot insert text ito input pane: current room is NULL");
        top->insertTextIntoCurrentInputPane(QStringLiteral("Hello"));
        // Room 100 still has its page, but it must stay empty: without a valid current room in the
        // context the text is dropped, not given to the page shown last.
        QCOMPARE(static_cast<input_pane_impl::InputPaneImpl*>(page->inputPane())
                     ->textMessageEditor()
                     ->messageText(),
                 QString());
    }

    void noRoomsNothingHappensOrIsLogged()
    {
        ViewContextFixture fixture;
        auto top = makeTopSplitter(fixture);
        // Starts recording after the splitter is built, so that only the two calls below count.
        // Both end at the null check for the room stack in TopSplitterImpl.
        MessageRecorder recorder;
        top->insertTextIntoCurrentInputPane(QStringLiteral("Hello"));
        top->focusInputPane();
        QCOMPARE(recorder.count(), 0);
    }

    void movedCentralBoundarySurvivesRebuilding()
    {
        ViewContextFixture fixture;
        const UiPrefs prefs(fixture.profile()->profileName(), QStringLiteral("CentralSplitter"));
        {
            auto top = makeTopSplitter(fixture);
            top->show();
            QCOMPARE(top->centralSplitter()->leftPane()->width(), 200);
            // The end of this block destroys the splitter, and that is when 260 is stored; the
            // second splitter has to be built after it.
            top->centralSplitter()->setBoundaryPosition(260);
        }
        // The fallback of -1 would show that nothing was stored.
        QCOMPARE(prefs.intValue(QStringLiteral("PreferableMasterExtent"), -1), 260);
        auto top = makeTopSplitter(fixture);
        top->show();
        QCOMPARE(top->centralSplitter()->leftPane()->width(), 260);
    }

    // Moves the boundary on one room's page and expects the pages of a rebuilt splitter, room
    // 101's included, to start from the same 150: the position is kept once for all rooms, not for
    // each.
    void roomBoundaryIsSharedAndOnlyTheSplittersSave()
    {
        ViewContextFixture fixture;
        {
            auto top = makeTopSplitter(fixture);
            top->show();
            createFirstRoom(fixture, 100);
            RoomSplitter* page = workspaceOf(top.get())->roomStack()->currentRoomSplitter();
            QCOMPARE(page->storedBoundaryPosition(), 192);
            page->setBoundaryPosition(150);
        }
        // Rooms belong to the fixture's model and not to the splitter, so the next splitter finds
        // them already there.
        fixture.createRoom(101);
        auto top = makeTopSplitter(fixture);
        for (RoomSplitter* page : workspaceOf(top.get())->roomStack()->roomSplitters())
            QCOMPARE(page->storedBoundaryPosition(), 150);
        // Destroyed before the settings are read, so that everything saved on the way down is
        // counted.
        top.reset();

        application_config_core_impl::SettingsAccess access(
            application_config_core_impl::SettingsAccess::ForReading);
        access.settings().beginGroup(UiPrefs(fixture.profile()->profileName(), QString()).group());
        QStringList saved = access.settings().childGroups();
        // Sorted so that the comparison does not depend on the order in which the settings list
        // their groups.
        saved.sort();
        // The list is exact: the top splitter has no entry, since its boundary is not stored, and
        // a widget that starts saving under a new name must be added here.
        QCOMPARE(saved,
                 QStringList({QStringLiteral("CentralSplitter"), QStringLiteral("RoomSplitter"),
                              QStringLiteral("SideBarImpl"), QStringLiteral("WorkspaceSplitter")}));
    }

    // The DPI comes from the environment and must be in place before the application starts. The
    // parent therefore takes the lower branch and runs this same function in a child, where
    // isChildTestRun selects the checks.
    void defaultsAt144Dpi()
    {
        if (isChildTestRun()) {
            ViewContextFixture fixture;
            // The parent's fixtures stored theirs under the same profile names.
            application_config_core_impl::SettingsAccess(
                application_config_core_impl::SettingsAccess::ForWriting)
                .settings()
                .remove(UiPrefs(fixture.profile()->profileName(), QString()).group());
            QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
            fixture.createRoom(100);
            auto top = makeTopSplitter(fixture);
            QCOMPARE(top->logicalDpiY(), 144);
            // 144 dpi is 1.5 times the usual 96, so the defaults of 200 become 300 and the side
            // bar's 320 becomes 480. The room splitter's 192 is not scaled and stays as it is.
            QCOMPARE(top->centralSplitter()->storedBoundaryPosition(), 300);
            QCOMPARE(workspaceOf(top.get())->storedBoundaryPosition(), 300);
            QCOMPARE(workspaceOf(top.get())
                         ->roomStack()
                         ->currentRoomSplitter()
                         ->storedBoundaryPosition(),
                     192);
            top->show();
            QCOMPARE(top->sideBarPlace()->width(), 480);
            return;
        }
        // Qt's own scaling is switched off in the child, so that the font DPI is the only thing
        // that changes the sizes.
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("defaultsAt144Dpi"), {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), "0"},
                                                 {QStringLiteral("QT_FONT_DPI"), "144"}});
        // The parent sees the child's failed checks only as an exit code, so the child's output is
        // passed on as the message.
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

private:
    // A member of the test object, so it exists before the first fixture and outlasts them all.
    const std::unique_ptr<ApplicationConfig> m_config = makeViewsTestConfig();
};

// The class has Q_OBJECT but lives in a source file, so its moc output is included below, after
// the class is complete.
QTEST_MAIN(CentralSplitterTest)
#include "tst_central_splitter.moc"

/*
 * Tests the menu bar and the pop-up menu with the same shared actions behind both. Each test
 * builds a MenuFixture, whose context holds the action sets, and then the containers, because the
 * menus fetch their actions while they are constructed. The helpers find menus by position and
 * actions by name, so the checks compare pointers, not texts. Further tests change the
 * configuration, the current room or an action's state and check that existing menus follow. The
 * configuration and the tool tip are shared by the whole program, so tests put them back.
 */
#include "main_context_menu.h"
#include "main_menu_bar.h"

#include "config.h"
#include "core_actions.h"
#include "diagnostics_config.h"
#include "room_actions.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// A view context with test actions in all four scopes, as the main window sets its own.
struct MenuFixture
{
    // Installs the window and global sets here; the core set is read from the context when needed.
    MenuFixture()
        : global(new TestGlobalActions(views.context()))
        , window(new TestMainWindowActions(views.context()))
    {
        views.context()->setGlobalActions(global);
        views.context()->setMainWindowActions(window);
    }

    // Every shared action by "scope.getter", and "-" for a separator.
    QAction* actionNamed(const QString& name) const
    {
        // The map is rebuilt on each call, so it also follows a core set that a test installs
        // later.
        CoreActions* core = views.context()->coreActions();
        const QMap<QString, QAction*> actions{
            {"core.loginLogout", core->loginLogoutAction()},
            {"core.forceLogout", core->forceLogoutAction()},
            {"core.online", core->setPresenceStatusToOnlineAction()},
            {"core.away", core->setPresenceStatusToAwayAction()},
            {"core.toggleDarkMode", core->toggleDarkModeAction()},
            {"core.sendErrorReport", core->sendErrorReportAction()},
            {"core.checkForNewVersion", core->checkForNewVersionAction()},
            {"core.networkDiagnostics", core->networkDiagnosticsAction()},
            {"window.showHideMainWindow", window->showHideMainWindowAction()},
            {"window.close", window->closeAction()},
            {"window.toggleMenuBar", window->toggleMenuBarAction()},
            {"window.toggleSideBar", window->toggleSideBarAction()},
            {"window.toggleStatusBar", window->toggleStatusBarAction()},
            {"window.toggleSplitMode", window->toggleSplitModeAction()},
            {"window.showCannedResponses", window->showCannedResponsesAction()},
            {"window.showAccessRestrictions", window->showAccessRestrictionsAction()},
            {"window.showFileTransferManager", window->showFileTransferManagerAction()},
            {"window.showOptions", window->showOptionsAction()},
            {"window.about", window->aboutAction()},
            {"global.exit", global->exitAction()},
            {"global.profileManager", global->profileManagerAction()},
            {"global.onlineUserManual", global->onlineUserManualAction()},
            {"global.homePage", global->homePageAction()},
            {"global.faq", global->faqAction()},
            {"global.faqShortcuts", global->faqShortcutsAction()},
            {"global.prices", global->pricesAction()},
            {"global.openLogViewer", global->openLogViewerAction()},
            {"global.simulateDivisionByZero", global->simulateDivisionByZeroAction()},
            {"global.simulateAssertFailure", global->simulateAssertFailureAction()},
            {"global.simulateFatalError", global->simulateFatalErrorAction()},
        };
        // An unknown name gives null, which the caller checks to tell a mistyped name from a wrong
        // entry.
        return actions.value(name);
    }

    // Declared first because members are initialised in this order and the other two are created
    // with views.context().
    ViewContextFixture views;
    TestGlobalActions* global;
    TestMainWindowActions* window;
};

// The six menus of a container, in order.
QList<QMenu*> menusOf(QWidget* container)
{
    QList<QMenu*> menus;
    // An action without a submenu would add null, so positions here match those in the container.
    for (QAction* action : container->actions())
        menus.append(action->menu());
    return menus;
}

QMenu* roomMenuOf(QWidget* container)
{
    // value() gives null for a list that is too short, where an index would run past its end.
    return menusOf(container).value(2);
}

// The nine entries expected in a Room menu. The tests compare whole lists, so the order counts and
// an extra separator would fail too.
QList<QAction*> roomActionEntries(RoomActions* actions)
{
    return {actions->copyNicknameAction(),
            actions->copyLastMessageAction(),
            actions->leaveRoomAction(),
            actions->sendFileToRoomAction(),
            actions->sendImageFromClipboardAction(),
            actions->showOperatorsInvitationListAction(),
            actions->snippingToolAction(),
            actions->toggleRoomImagePreviewAction(),
            actions->blockVisitorByIPAction()};
}

void setDiagnosticToolsEnabled(bool enabled)
{
    // Starts from the stored section and changes one field, so the others are saved back as they
    // were.
    DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::instance());
    config.m_isDiagnosticToolsEnabled = enabled;
    config.saveTo(Config::instance());
    // The store announces the change on the next pass of the event loop.
    QCoreApplication::processEvents();
}

QPoint centreOf(QMenu* menu, QAction* action)
{
    // The point is in the menu's own coordinates, which actionAt() in ToolsMenu::event() expects.
    return menu->actionGeometry(action).center();
}

} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // The style belongs to the application, so setting it once before the first test covers all
    // the menus.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    // The tool tip is shared by the whole program; one left open by a failed test would upset the
    // visibility checks of the next.
    void cleanup() { QToolTip::hideText(); }

    // "-" is a separator, "status" the File menu's status submenu, "language"
    // the Tools menu's language submenu.
    void menusHoldTheirEntriesInOrder_data()
    {
        // There is no row for index 2, the Room menu, because its entries depend on the current
        // room; roomMenuFollowsTheCurrentRoom() covers it.
        QTest::addColumn<int>("menuIndex");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("File")
            << 0 << "File"
            << QStringList{"core.loginLogout",          "core.forceLogout", "-", "status",     "-",
                           "window.showHideMainWindow", "window.close",     "-", "global.exit"};
        // The first entry exists only while ViewConfig::isMenuBarAlwaysVisible() is false, so this
        // row relies on that.
        QTest::newRow("View") << 1 << "View"
                              << QStringList{"window.toggleMenuBar",
                                             "window.toggleSideBar",
                                             "window.toggleStatusBar",
                                             "window.toggleSplitMode",
                                             "-",
                                             "core.toggleDarkMode"};
        QTest::newRow("Tools") << 3 << "Tools"
                               << QStringList{"window.showCannedResponses",
                                              "window.showAccessRestrictions",
                                              "window.showFileTransferManager",
                                              "-",
                                              "global.profileManager",
                                              "window.showOptions",
                                              "-",
                                              "language"};
        // Lists ten entries as built outside an app store; in a store build the prices and the
        // version check are left out, which leaves eight.
        QTest::newRow("Help") << 4 << "Help"
                              << QStringList{"global.onlineUserManual",
                                             "global.homePage",
                                             "global.faq",
                                             "global.faqShortcuts",
                                             "global.prices",
                                             "-",
                                             "core.sendErrorReport",
                                             "core.checkForNewVersion",
                                             "-",
                                             "window.about"};
        // A hidden menu still holds its actions, so this row does not depend on the diagnostics
        // setting.
        QTest::newRow("Diagnostics")
            << 5 << "Diagnostics" << QStringList{"global.openLogViewer",
                                                 "core.networkDiagnostics",
                                                 "-",
                                                 "global.simulateDivisionByZero",
                                                 "global.simulateAssertFailure",
                                                 "global.simulateFatalError"};
    }
    void menusHoldTheirEntriesInOrder()
    {
        QFETCH(int, menuIndex);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        MenuFixture fixture;
        // Declared after the fixture, the bar is destroyed before it, and so before the window
        // that is its parent. The pop-up is on the heap because the test deletes it before its
        // last checks.
        MainMenuBar bar(fixture.views.context(), fixture.views.window());
        auto* contextMenu = new MainContextMenu(fixture.views.context(), fixture.views.window());
        for (QWidget* container :
             {static_cast<QWidget*>(&bar), static_cast<QWidget*>(contextMenu)}) {
            const QList<QMenu*> menus = menusOf(container);
            QCOMPARE(menus.size(), 6);
            QMenu* menu = menus[menuIndex];
            QVERIFY(menu);
            QCOMPARE(menu->title(), title);
            // Each menu must belong to the container that shows it, or it would not be deleted
            // with it.
            QCOMPARE(menu->parent(), container);
            const QList<QAction*> actions = menu->actions();
            // Equal sizes are checked first, which keeps actions[i] below within range.
            QCOMPARE(actions.size(), entries.size());
            for (int i = 0; i < entries.size(); ++i) {
                const QString& entry = entries[i];
                QAction* action = actions[i];
                if (entry == "-") {
                    QVERIFY2(action->isSeparator(), qPrintable(QString::number(i)));
                } else if (entry == "status") {
                    // A submenu's entry is not a shared action, so it is recognised by its
                    // submenu, title and contents.
                    QVERIFY(action->menu());
                    QCOMPARE(action->menu()->title(), "My Status");
                    QCOMPARE(action->menu()->actions(),
                             (QList<QAction*>{fixture.actionNamed("core.online"),
                                              fixture.actionNamed("core.away")}));
                } else if (entry == "language") {
                    QVERIFY(action->menu());
                    // The language menu comes from the global actions, yet must belong to this
                    // Tools menu.
                    QCOMPARE(action->menu()->parent(), menu);
                    QCOMPARE(action->menu()->actions(),
                             QList<QAction*>{fixture.global->languageAction()});
                } else {
                    // Null here means a name missing from the map; the next check then compares
                    // the very action object.
                    QVERIFY2(fixture.actionNamed(entry), qPrintable(entry));
                    QVERIFY2(action == fixture.actionNamed(entry), qPrintable(entry));
                }
            }
        }
        // The menus own only their separators and submenus.
        delete contextMenu;
        QVERIFY(fixture.actionNamed("global.exit"));
        // The pop-up showed this action too, and its deletion must leave the owner unchanged.
        QCOMPARE(fixture.actionNamed("global.exit")->parent(), fixture.global);
    }

    void theTwoContainersHaveTheirOwnMenus()
    {
        MenuFixture fixture;
        MainMenuBar bar(fixture.views.context(), fixture.views.window());
        MainContextMenu contextMenu(fixture.views.context(), fixture.views.window());
        // Without its own Q_OBJECT the class would report the name of its base class here.
        QCOMPARE(bar.metaObject()->className(), "MainMenuBar");
        const QList<QMenu*> barMenus = menusOf(&bar);
        const QList<QMenu*> contextMenus = menusOf(&contextMenu);
        QStringList titles;
        for (int i = 0; i < 6; ++i) {
            // Separate objects are needed because each container owns its menus: closing the
            // pop-up would otherwise delete those of the bar.
            QVERIFY(barMenus[i] != contextMenus[i]);
            QCOMPARE(barMenus[i]->title(), contextMenus[i]->title());
            titles.append(barMenus[i]->title());
        }
        QCOMPARE(titles, (QStringList{"File", "View", "Room", "Tools", "Help", "Diagnostics"}));
    }

    void networkDiagnosticsHiddenWithoutTheOption()
    {
        MenuFixture fixture;
        // Replaces the fixture's core set with one from CoreActions::create(). This has to come
        // before the bar is built, as DiagnosticsMenu takes the action in its constructor.
        CoreActions* core = CoreActions::create(fixture.views.context(), fixture.views.context());
        fixture.views.context()->setCoreActions(core);
        setDiagnosticToolsEnabled(true);
        MainMenuBar bar(fixture.views.context(), fixture.views.window());
        QMenu* diagnostics = menusOf(&bar)[5];
        QVERIFY(diagnostics->menuAction()->isVisible());
        // The entry is present but hidden, so it must be in the list while its rectangle is empty.
        QVERIFY(diagnostics->actions().contains(core->networkDiagnosticsAction()));
        // Laid out, a hidden entry takes no room; its separator stays.
        QVERIFY(diagnostics->actionGeometry(core->networkDiagnosticsAction()).isEmpty());
        QVERIFY(!diagnostics->actionGeometry(fixture.global->openLogViewerAction()).isEmpty());
        // Index 2 is the separator, after the log viewer at 0 and the network diagnostics at 1.
        QVERIFY(!diagnostics->actionGeometry(diagnostics->actions()[2]).isEmpty());
        // The setting lives in the shared Config and would outlast this test.
        setDiagnosticToolsEnabled(false);
    }

    void diagnosticsMenuFollowsTheSetting()
    {
        MenuFixture fixture;
        // Starts from a known setting. The hidden state also needs a run without the diagnostics
        // command line option, which would keep the menu visible.
        setDiagnosticToolsEnabled(false);
        MainMenuBar bar(fixture.views.context(), fixture.views.window());
        MainContextMenu contextMenu(fixture.views.context(), fixture.views.window());
        QAction* inBar = menusOf(&bar)[5]->menuAction();
        QAction* inContextMenu = menusOf(&contextMenu)[5]->menuAction();
        QVERIFY(!inBar->isVisible());
        QVERIFY(!inContextMenu->isVisible());
        // The neighbouring Help menu shows that only the one menu is hidden.
        QVERIFY(menusOf(&bar)[4]->menuAction()->isVisible());

        bar.resize(600, bar.sizeHint().height());
        bar.show();
        // The rectangle tells whether the bar leaves room for the title, which goes beyond the
        // visibility flag.
        QVERIFY(bar.actionGeometry(inBar).isEmpty());
        // One change of the setting must reach both containers, as each Diagnostics menu has its
        // own connection.
        setDiagnosticToolsEnabled(true);
        QVERIFY(inBar->isVisible());
        QVERIFY(inContextMenu->isVisible());
        QVERIFY(!bar.actionGeometry(inBar).isEmpty());
        setDiagnosticToolsEnabled(false);
        QVERIFY(!inBar->isVisible());
        QVERIFY(!inContextMenu->isVisible());
    }

    void rightClickOnTheBarOpensNothing()
    {
        MenuFixture fixture;
        QWidget* window = fixture.views.window();
        // With this policy a context menu event that reaches the window becomes a signal, which
        // the spy counts.
        window->setContextMenuPolicy(Qt::CustomContextMenu);
        QSignalSpy windowMenu(window, &QWidget::customContextMenuRequested);
        auto* bar = new MainMenuBar(fixture.views.context(), window);
        window->resize(600, 300);
        window->show();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                bar->mapToGlobal(QPoint(5, 5)));
        // Sent through QApplication, an event that a widget does not accept travels on to its
        // parent; the bar has to stop it.
        QApplication::sendEvent(bar, &event);
        QCoreApplication::processEvents();
        QCOMPARE(windowMenu.count(), 0);
        QVERIFY(!QApplication::activePopupWidget());

        // The same event on another child of the window reaches the window.
        auto* other = new QWidget(window);
        QContextMenuEvent otherEvent(QContextMenuEvent::Mouse, QPoint(1, 1),
                                     other->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(other, &otherEvent);
        // The counterpart to the zero above: it proves that the spy works and that events do
        // travel up from a child.
        QCOMPARE(windowMenu.count(), 1);
    }

    void roomMenuFollowsTheCurrentRoom()
    {
        MenuFixture fixture;
        ViewContext* context = fixture.views.context();
        // Logged in but with no room chosen, the current room is -1, and the menu shows the
        // actions kept for that id.
        fixture.views.logIn(10);
        MainMenuBar bar(context, fixture.views.window());
        QCOMPARE(context->currentRoomId(), -1);
        QCOMPARE(roomMenuOf(&bar)->actions(), roomActionEntries(context->roomActions(-1)));

        auto* contextMenu = new MainContextMenu(context, fixture.views.window());
        // Turns null when the menu deletes itself, so the end of the test can check that without
        // touching a dead object.
        QPointer<QMenu> open = contextMenu;
        // Opened before the rooms change, so the swap is tested on a visible menu as well as in
        // the bar.
        static_cast<QMenu*>(contextMenu)->popup(QPoint(0, 0));
        QVERIFY(contextMenu->isVisible());

        fixture.views.createRoom(100);
        fixture.views.createRoom(101);
        context->setCurrentRoomId(101);
        RoomActions* room101 = context->roomActions(101);
        // If both ids shared one set of actions, the comparisons below could pass without any
        // swap.
        QVERIFY(room101 != context->roomActions(-1));
        QCOMPARE(roomMenuOf(&bar)->actions(), roomActionEntries(room101));
        QCOMPARE(roomMenuOf(contextMenu)->actions(), roomActionEntries(room101));

        context->setCurrentRoomId(100);
        QCOMPARE(roomMenuOf(&bar)->actions(), roomActionEntries(context->roomActions(100)));
        QCOMPARE(roomMenuOf(contextMenu)->actions(), roomActionEntries(context->roomActions(100)));

        context->setCurrentRoomId(-1);
        QCOMPARE(roomMenuOf(&bar)->actions(), roomActionEntries(context->roomActions(-1)));
        contextMenu->close();
        // The deletion need not happen inside close(), so the check is repeated while events are
        // processed.
        QTRY_VERIFY(!open);
    }

    void toolsMenuExplainsTheDisabledBlockedAddressesEntry()
    {
        MenuFixture fixture;
        QAction* restrictions = fixture.window->showAccessRestrictionsAction();
        // The explanation needs both a disabled entry and its tool tip text.
        restrictions->setEnabled(false);
        restrictions->setToolTip("Blocking visitors is disabled for you");
        // This entry gets a text as well, so that a missing tip later cannot be put down to an
        // empty one.
        fixture.window->showCannedResponsesAction()->setToolTip("Canned responses");
        MainMenuBar bar(fixture.views.context(), fixture.views.window());
        QMenu* tools = menusOf(&bar)[3];
        tools->popup(QPoint(0, 0));
        QVERIFY(tools->isVisible());

        // Sends the tool tip event directly, without waiting for the pointer to rest on the entry.
        const auto hover = [tools](QAction* action) {
            const QPoint pos = centreOf(tools, action);
            QHelpEvent event(QEvent::ToolTip, pos, tools->mapToGlobal(pos));
            QApplication::sendEvent(tools, &event);
        };
        // Sends a plain move with no button pressed, the event on which ToolsMenu decides whether
        // the tip stays.
        const auto moveTo = [tools](QAction* action) {
            const QPoint pos = centreOf(tools, action);
            QMouseEvent event(QEvent::MouseMove, pos, tools->mapToGlobal(pos), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tools, &event);
        };

        hover(restrictions);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), "Blocking visitors is disabled for you");
        // Moving within the same entry must keep the tip; only the move to another entry takes it
        // away.
        moveTo(restrictions);
        QVERIFY(QToolTip::isVisible());
        moveTo(fixture.window->showCannedResponsesAction());
        // QToolTip hides with a short delay, so the check is repeated for a while.
        QTRY_VERIFY(!QToolTip::isVisible());

        // An enabled entry gets no tip although it has a text, and the same holds for the
        // restrictions entry once enabled.
        hover(fixture.window->showCannedResponsesAction());
        QVERIFY(!QToolTip::isVisible());
        restrictions->setEnabled(true);
        hover(restrictions);
        QVERIFY(!QToolTip::isVisible());
        tools->close();
    }

    // For a person to look at: the menu bar with the Room menu open.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            // Each palette gets a fresh fixture, so the light picture leaves nothing behind for
            // the dark one.
            MenuFixture fixture;
            new MPaletteWatcher(palette, fixture.views.window());
            fixture.views.logIn(10);
            fixture.views.createRoom(100);
            fixture.views.context()->setCurrentRoomId(100);
            // One entry is disabled so that the picture shows that state beside the enabled ones.
            fixture.views.context()->roomActions(100)->leaveRoomAction()->setEnabled(false);
            auto* bar = new MainMenuBar(fixture.views.context(), fixture.views.window());
            fixture.views.window()->resize(480, 320);
            bar->resize(480, bar->sizeHint().height());
            fixture.views.window()->show();
            // Delivers waiting layout requests now, so the title's rectangle read below is up to
            // date.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QMenu* room = roomMenuOf(bar);
            const QRect title = bar->actionGeometry(room->menuAction());
            // Opens the menu at the lower left corner of its title, which is also where the sheet
            // draws it.
            room->popup(bar->mapToGlobal(title.bottomLeft()));
            const QImage barImage = inDevicePixels(bar->grab().toImage());
            const QImage menuImage = inDevicePixels(room->grab().toImage());
            const qreal ratio = bar->devicePixelRatioF();
            // As wide as the bar and as high as both images together, since the menu is drawn
            // right below the bar.
            QImage sheet(barImage.width(), barImage.height() + menuImage.height(),
                         QImage::Format_ARGB32);
            sheet.fill(palette->palette().color(QPalette::Window));
            QPainter painter(&sheet);
            painter.drawImage(0, 0, barImage);
            // title.left() is in logical pixels and the images in device pixels: a title at 60 is
            // drawn at 120 when the ratio is 2.
            painter.drawImage(int(title.left() * ratio), barImage.height(), menuImage);
            // Painting has to be finished before the image is returned.
            painter.end();
            room->close();
            return sheet;
        };
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "main_menu_bar.png", [&render] { return lightAndDarkSheet(render); });
        // An empty string means success; otherwise the text becomes the failure message.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"

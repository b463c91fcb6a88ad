/*
 * Exercises a main window's actions from the user's side, by key presses, menu entries, tray menu
 * entries and direct triggers, and checks what appears, what is stored in the profile and when
 * things get built or deleted. Every test builds its own MainWindowFixture, so windows and
 * settings start anew, while the style, the language and the tray's reported availability are
 * application-wide and set by the test hooks. The free functions at the top reach the concrete
 * window, its actions and the widgets alive in the process. Tray availability must be forced
 * before the fixture is built, as the tests that vary it do.
 */
#include "generous_wait.h"
#include "impl/about_dialog.h"
#include "impl/main_window_impl.h"
#include "impl/system_tray_presence.h"

#include "access_restrictions_dialog.h"
#include "canned_responses_dialog.h"
#include "central_widget.h"
#include "config.h"
#include "core_actions.h"
#include "fake_network.h"
#include "files_transfer_dialog.h"
#include "general_config.h"
#include "global_actions.h"
#include "main_menu_bar.h"
#include "main_window_actions.h"
#include "main_window_fixture.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "operator_invitation_widget.h"
#include "options_dialog.h"
#include "profile.h"
#include "test_action_sets.h"
#include "view_config.h"
#include "view_context.h"

#include "internationalization/tr.h"
#include "mstyle/m_style.h"
#include "options_widget/options_page.h"
#include "options_widget/options_widget.h"
#include "tool_widget/tool_widget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using main_window_impl::MainWindowImpl;
using main_window_impl::SystemTrayPresence;

namespace main_window_actions_test {

// The cast is unchecked, so it holds only while the fixture's window really is a MainWindowImpl; a
// fixture handing out another MainWindow would make this undefined behaviour rather than a failed
// test.
MainWindowImpl* windowOf(const MainWindowFixture& fixture)
{
    return static_cast<MainWindowImpl*>(fixture.window());
}

MainWindowActions* actionsOf(const MainWindowFixture& fixture)
{
    return fixture.context()->mainWindowActions();
}

// A key press where the focus is, inside the active window.
bool pressInActiveWindow(MainWindowFixture& fixture, const QKeySequence& keys)
{
    // Qt matches window shortcuts against the active window, so the press is sent only once
    // activation has succeeded. Without that wait a shortcut could go unanswered, and a test
    // expecting nothing to happen would pass for the wrong reason. A false result means no key was
    // sent, which is why callers wrap the call in QVERIFY.
    QWidget* window = fixture.window();
    window->show();
    window->activateWindow();
    // A loaded machine may take more than the default 5 s to activate it.
    if (!QTest::qWaitForWindowActive(window, generousWaitMs))
        return false;
    // Somewhere deep in the window, not the window itself.
    QWidget* target = windowOf(fixture)->centralWidget();
    target->setFocus();
    QTest::keySequence(target, keys);
    return true;
}

// The windows of that class alive, top-level ones included.
template <typename Window>
QList<Window*> windowsOfClass()
{
    // Searches the whole application instead of one window's children, so a dialog with another
    // parent or none is counted too. Hidden widgets are included: a match means that the object
    // exists, not that it can be seen.
    QList<Window*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget))
            found << window;
    }
    return found;
}

// Looks for a living dialog without calling OptionsDialog::instance(), because asking for the
// instance is itself a way of building it and would spoil the check.
bool optionsDialogExists()
{
    return !windowsOfClass<OptionsDialog>().isEmpty();
}

// Names come in the order findChildren() meets the pages, so comparing two of these lists compares
// the order of the pages as well as the set.
QStringList pageNames(const OptionsWidget* widget)
{
    QStringList names;
    for (const OptionsPage* page : widget->findChildren<OptionsPage*>())
        names << page->configSectionClassName();
    return names;
}

// Goes one level down: the entries of a menu in the bar are returned, but a submenu among them
// appears as its own action, without its contents. Separators are in the list too.
QList<QAction*> menuActions(const QMenuBar* bar)
{
    QList<QAction*> actions;
    for (const QAction* entry : bar->actions()) {
        if (entry->menu())
            actions += entry->menu()->actions();
    }
    return actions;
}

// Returns null when the window has no tray icon, when the icon has no menu or when no entry
// matches. The text must match exactly, dots included, which works because initTestCase() fixes
// the language to English.
QAction* trayMenuAction(const QWidget* window, const QString& text)
{
    const auto* tray = window->findChild<QSystemTrayIcon*>();
    if (!tray || !tray->contextMenu())
        return nullptr;
    for (QAction* action : tray->contextMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace main_window_actions_test

using namespace main_window_actions_test;

class MainWindowActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first fixture exists. The tests compare English texts such as "Hide to
    // System Tray", so the language can't be left to the machine's settings.
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        Tr::setCurrentLanguageId(Tr::English);
    }
    // Called before each test function and again before each data row, so the outcome doesn't
    // depend on whether the desktop running the tests has a tray. A test that needs the other
    // answer overrides this before it builds its fixture.
    void init() { SystemTrayPresence::setAvailableForTesting(true); }
    void cleanup() { SystemTrayPresence::setAvailableForTesting(std::nullopt); }

    void ctrlMBringsBackTheTransferWindow()
    {
        MainWindowFixture fixture;
        FilesTransferDialog* dialog = windowOf(fixture)->filesTransferDialog();
        dialog->showMinimized();
        QVERIFY(pressInActiveWindow(fixture, QKeySequence(QStringLiteral("Ctrl+M"))));
        QVERIFY(dialog->isVisible());
        // The check that proves the shortcut worked: Qt counts a minimised window as visible, so
        // isVisible() would hold even if the key press had done nothing.
        QVERIFY(!dialog->isMinimized());
    }

    void ctrlPTriggersTheProfileManager()
    {
        MainWindowFixture fixture;
        QAction* profileManager = fixture.globalActions()->profileManagerAction();
        // The test sets the shortcut itself, so it doesn't pin the default keys; it shows that the
        // action is attached where a press inside the main window reaches it. The count of one
        // also rules out a clash, since Qt doesn't trigger an action whose shortcut is ambiguous.
        profileManager->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
        QSignalSpy triggered(profileManager, &QAction::triggered);
        QVERIFY(pressInActiveWindow(fixture, QKeySequence(QStringLiteral("Ctrl+P"))));
        QCOMPARE(triggered.size(), 1);
    }

    // Walks one action through three states: not permitted after login, granted, then withdrawn.
    // The shortcut is pressed in the first two, so the disabled state is tested by its effect and
    // not just by the flag.
    void ctrlBFollowsTheBlockPermission()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        QAction* action = actionsOf(fixture)->showAccessRestrictionsAction();
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->toolTip(), QStringLiteral("This option is currently disabled for you "
                                                   "and can be enabled by the account admin"));
        QVERIFY(pressInActiveWindow(fixture, action->shortcut()));
        // The dialog must not exist at all yet, not merely be hidden; the same search finds it
        // after the permitted press, so it is built as a child of the window on demand.
        QVERIFY(!fixture.window()->findChild<AccessRestrictionsDialog*>());

        // The server grants it: a permissions event.
        fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        // No events are processed between the setter and this check, so the action has to follow
        // the permission synchronously. The same goes for the withdrawal at the end.
        QVERIFY(action->isEnabled());
        // QAction reads back its text for an empty tip.
        QCOMPARE(action->toolTip(), action->text());
        QVERIFY(pressInActiveWindow(fixture, action->shortcut()));
        auto* dialog = fixture.window()->findChild<AccessRestrictionsDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());

        fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(false);
        QVERIFY(!action->isEnabled());
    }

    // Built when first asked for, then the same one each time.
    void cannedResponsesActionOpensTheWindowsDialog()
    {
        MainWindowFixture fixture;
        QVERIFY(windowsOfClass<CannedResponsesDialog>().isEmpty());
        actionsOf(fixture)->showCannedResponsesAction()->trigger();
        const QList<CannedResponsesDialog*> built = windowsOfClass<CannedResponsesDialog>();
        QCOMPARE(built.size(), 1);
        CannedResponsesDialog* dialog = built[0];
        QVERIFY(dialog->isVisible());
        // The accessor is called only after the search has found one dialog. Called earlier, it
        // might have built the dialog itself and hidden a trigger that did nothing.
        QCOMPARE(windowOf(fixture)->cannedResponsesDialog(), dialog);
        dialog->hide();
        actionsOf(fixture)->showCannedResponsesAction()->trigger();
        QVERIFY(dialog->isVisible());
        // Compares lists of pointers, so it fails both if a second dialog was added and if the
        // first was replaced by a new one.
        QCOMPARE(windowsOfClass<CannedResponsesDialog>(), built);
        dialog->showMinimized();
        actionsOf(fixture)->showCannedResponsesAction()->trigger();
        QVERIFY(!dialog->isMinimized());
    }

    // Emits the context's request signal directly, with no menu or button involved. The room is
    // created first, so the id in the request refers to a room the model has.
    void inviteRequestOpensTheInvitationPanel()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        emit fixture.context()->chooseAndInviteOperatorToRoom(100);
        QList<QWidget*> contents;
        for (ToolWidget* host : fixture.window()->findChildren<ToolWidget*>())
            contents << host->widget();
        // Exactly one hosted widget is expected, so a panel opened twice, or any other content in
        // a ToolWidget, fails here before the type is looked at.
        QCOMPARE(contents.size(), 1);
        QVERIFY(qobject_cast<OperatorInvitationWidget*>(contents.first()));
    }

    void aboutOpensOverTheWindow()
    {
        MainWindowFixture fixture;
        actionsOf(fixture)->aboutAction()->trigger();
        // The box has no meta object of its own to find it by.
        bool found = false;
        for (ToolWidget* host : fixture.window()->findChildren<ToolWidget*>())
            found = found || dynamic_cast<main_window_impl::AboutDialog*>(host->widget());
        QVERIFY(found);
        // Qt uses this role on macOS to move the entry into the application menu, so losing it
        // would misplace the entry there without changing anything elsewhere.
        QCOMPARE(actionsOf(fixture)->aboutAction()->menuRole(), QAction::AboutRole);
    }

    // The last two columns are how often the shortcut should trigger each action from the given
    // presence. Starting at 1 it triggers the away action once, starting at 3 the online action
    // once, and starting at 2 neither, so the shortcut doesn't bring an offline operator online.
    void ctrlShiftSTogglesOnlineAndAway_data()
    {
        QTest::addColumn<int>("presence");
        QTest::addColumn<int>("toOnline");
        QTest::addColumn<int>("toAway");
        QTest::newRow("online") << 1 << 0 << 1;
        QTest::newRow("away") << 3 << 1 << 0;
        QTest::newRow("offline") << 2 << 0 << 0;
    }
    void ctrlShiftSTogglesOnlineAndAway()
    {
        QFETCH(int, presence);
        QFETCH(int, toOnline);
        QFETCH(int, toAway);
        MainWindowFixture fixture;
        fixture.logIn(10, presence);
        CoreActions* core = fixture.context()->coreActions();
        // The spies are attached after the login, so anything triggered while the starting
        // presence was being set isn't counted.
        QSignalSpy online(core->setPresenceStatusToOnlineAction(), &QAction::triggered);
        QSignalSpy away(core->setPresenceStatusToAwayAction(), &QAction::triggered);
        QVERIFY(pressInActiveWindow(fixture, QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
        QCOMPARE(online.size(), toOnline);
        QCOMPARE(away.size(), toAway);
    }

    // Tests both directions: the action changes the stored setting and the window, and a setting
    // stored by other code changes the action and the window.
    void viewMenuMenuBarEntryFollowsTheSetting()
    {
        MainWindowFixture fixture;
        QAction* toggle = actionsOf(fixture)->toggleMenuBarAction();
        auto* bar = qobject_cast<MainMenuBar*>(fixture.window()->menuWidget());
        QVERIFY(bar);
        QVERIFY(menuActions(bar).contains(toggle));
        QVERIFY(toggle->isCheckable());
        QVERIFY(toggle->isChecked());

        toggle->trigger();
        QVERIFY(!ViewConfig::getFrom(fixture.profile()).m_isMenuBarVisible);
        // The setting can be read straight after the trigger, but the bar is checked only after a
        // pass of the event loop. From here on the old bar pointer must not be used, which is why
        // the end of the test asks the window for its menu widget again.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.window()->menuWidget(), nullptr);

        // Stored elsewhere, as the options do.
        ViewConfig view = ViewConfig::getFrom(fixture.profile());
        view.m_isMenuBarVisible = true;
        view.saveTo(fixture.profile());
        QCoreApplication::processEvents();
        QVERIFY(toggle->isChecked());
        QVERIFY(qobject_cast<MainMenuBar*>(fixture.window()->menuWidget()));
    }

    void togglesWriteTheirOwnSwitch_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("status bar") << 0;
        QTest::newRow("side bar") << 1;
        QTest::newRow("split mode") << 2;
    }
    // Guards against crossed wiring between three similar actions. With index 1, stored values {a,
    // b, c} must become {a, not b, c}; an action that wrote its neighbour's switch would leave b
    // unchanged and alter another value.
    void togglesWriteTheirOwnSwitch()
    {
        QFETCH(int, index);
        MainWindowFixture fixture;
        MainWindowActions* actions = actionsOf(fixture);
        // The order here, the order in the lambda's list and the index column must agree: 0 is the
        // status bar, 1 the side bar and 2 the split mode.
        const QList<QAction*> toggles{actions->toggleStatusBarAction(),
                                      actions->toggleSideBarAction(),
                                      actions->toggleSplitModeAction()};
        const auto read = [&fixture] {
            const ViewConfig& view = ViewConfig::getFrom(fixture.profile());
            return QList<bool>{view.m_isStatusBarVisible, view.m_isSideBarVisible,
                               view.m_isSplitModeEnabled};
        };
        // The starting values are read, not assumed, so a changed default doesn't break the test,
        // and each action's check mark is compared with its stored value before anything is
        // triggered.
        QList<bool> expected = read();
        for (int i = 0; i < toggles.size(); ++i)
            QCOMPARE(toggles[i]->isChecked(), expected[i]);
        toggles[index]->trigger();
        expected[index] = !expected[index];
        QCOMPARE(read(), expected);
    }

    void showHideTextAndTrigger_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }
    void showHideTextAndTrigger()
    {
        QFETCH(bool, tray);
        // Replaces the value set in init(), and has to come before the fixture so that the window
        // is built with it.
        SystemTrayPresence::setAvailableForTesting(tray);
        MainWindowFixture fixture;
        MainWindow* window = fixture.window();
        QAction* action = actionsOf(fixture)->showHideMainWindowAction();
        const QString hide = QStringLiteral("Hide to System Tray");
        const QString show = QStringLiteral("Show Quillmere Console");
        QVERIFY(window->isVisible());
        QCOMPARE(action->text(), hide);

        action->trigger();
        // With a tray the window is hidden: not visible and not minimised. Without one it is
        // minimised, which Qt still reports as visible, so both calls return true. Both
        // expectations are therefore the negation of tray.
        QCOMPARE(window->isVisible(), !tray);
        QCOMPARE(window->isMinimized(), !tray);
        QCOMPARE(action->text(), show);

        action->trigger();
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        QCOMPARE(action->text(), hide);

        // Minimises the window without the action, as a title bar button would. The text must
        // still change, so it has to follow the window's state and not count the action's own
        // triggers.
        window->showMinimized();
        QCOMPARE(action->text(), show);
    }

    // Options asked for while the window is out of sight bring it back with them.
    void optionsShowTheWindowThatWasOutOfSight_data()
    {
        // An empty page selects the way through the tray menu; a name asks the profile for that
        // page. The last row runs with the tray reported as unavailable and still uses its menu,
        // so the icon object and its entries must exist in that case as well.
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("page");
        QTest::newRow("hidden in the tray, tray menu") << true << QString();
        QTest::newRow("hidden in the tray, a page asked for") << true << "NetworkProxyConfig";
        QTest::newRow("minimised, tray menu") << false << QString();
    }
    void optionsShowTheWindowThatWasOutOfSight()
    {
        QFETCH(bool, tray);
        QFETCH(QString, page);
        SystemTrayPresence::setAvailableForTesting(tray);
        MainWindowFixture fixture;
        MainWindow* window = fixture.window();
        window->resize(860, 560);
        actionsOf(fixture)->showHideMainWindowAction()->trigger();
        // Confirms the starting point, since the checks further down would mean nothing if the
        // window had never gone out of sight.
        QVERIFY(tray ? !window->isVisible() : window->isMinimized());

        if (page.isEmpty()) {
            QAction* options = trayMenuAction(window, QStringLiteral("Options..."));
            QVERIFY(options);
            options->trigger();
        } else {
            fixture.profile()->showOptionsWidget(page);
        }
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        auto* widget = window->findChild<OptionsWidget*>();
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->profile(), fixture.profile());

        // Delivers the pending layout requests now, so the saved picture shows the options in
        // their final places.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Each run of characters other than a to z becomes one underscore, so the tag "minimised,
        // tray menu" gives options_out_of_sight_minimised_tray_menu.png. Tags that differ only in
        // digits, capitals or punctuation could overwrite each other's picture.
        const QString file = QStringLiteral("options_out_of_sight_%1.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                          .replace(QRegularExpression("[^a-z]+"), "_"));
        QVERIFY(window->grab().save(QCoreApplication::applicationDirPath() + "/" + file));
    }

    // The options window of the profile manager is built when first asked
    // for; a main window's own options, from its menu or its tray icon, dock
    // every page of its profile without it.
    void optionsWindowWaitsForItsFirstUse_data()
    {
        QTest::addColumn<bool>("fromTray");
        QTest::newRow("main menu") << false;
        QTest::newRow("tray menu") << true;
    }
    void optionsWindowWaitsForItsFirstUse()
    {
        QFETCH(bool, fromTray);
        // Removes a dialog that an earlier test or a failed row may have left, since the instance
        // outlives a fixture. It also relies on instance() being able to build a new dialog after
        // the old one was deleted.
        delete OptionsDialog::instance();
        MainWindowFixture fixture;
        MainWindow* window = fixture.window();
        QVERIFY(!optionsDialogExists());

        QAction* options = nullptr;
        if (fromTray) {
            options = trayMenuAction(window, QStringLiteral("Options..."));
        } else {
            auto* bar = qobject_cast<MainMenuBar*>(window->menuWidget());
            QVERIFY(bar);
            for (QAction* entry : menuActions(bar)) {
                if (entry->text() == QStringLiteral("Options..."))
                    options = entry;
            }
        }
        QVERIFY(options);
        options->trigger();
        auto* widget = window->findChild<OptionsWidget*>();
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        const QStringList pages = pageNames(widget);
        QVERIFY(pages.contains(GeneralConfig::staticConfigSectionClassName()));
        QVERIFY(pages.contains(QStringLiteral("NetworkProxyConfig")));
        // Has to stand before the next call to instance(), which would build the dialog whatever
        // the menu entry had done.
        QVERIFY(!optionsDialogExists());

        // The profile manager's way in builds it, with the same pages.
        OptionsDialog::instance()->popup(fixture.profile(), QString());
        QVERIFY(optionsDialogExists());
        const auto* dialogWidget = OptionsDialog::instance()->findChild<OptionsWidget*>();
        QVERIFY(dialogWidget);
        QCOMPARE(pageNames(dialogWidget), pages);
        // The fixture is destroyed only at the end of the function, so the dialog goes while the
        // profile it was opened for is still alive.
        delete OptionsDialog::instance();
    }

    // A window waiting for its logout stays out of sight, whoever asks for its options.
    void aClosingWindowShowsNoOptions()
    {
        MainWindowFixture fixture;
        // A QPointer, because the window is deleted during the test; it turns null then, where a
        // plain pointer would dangle.
        QPointer<MainWindow> window = fixture.window();
        actionsOf(fixture)->closeAction()->trigger();
        QVERIFY(window->isGentleDeletionInProgress());
        fixture.profile()->showOptionsWidget(QStringLiteral("NetworkProxyConfig"));
        QVERIFY(!window->isVisible());
        QVERIFY(!window->findChild<OptionsWidget*>());
        // Runs the event loop until the deletion has happened, so the window is gone before the
        // fixture is torn down.
        QTRY_VERIFY(!window);
    }

    void closeActionStartsTheGentleDeletion()
    {
        MainWindowFixture fixture;
        QPointer<MainWindow> window = fixture.window();
        actionsOf(fixture)->closeAction()->trigger();
        // Reads the flag by its property name, so this fails if the name changes even though
        // isGentleDeletionInProgress() still works.
        QVERIFY(window->property("IsGentleDeletionInProgress").toBool());
        QVERIFY(!window->isVisible());
        // Offline, it waits no longer than a pass.
        QTRY_VERIFY(!window);
    }
};

QTEST_MAIN(MainWindowActionsTest)
#include "tst_main_window_actions.moc"

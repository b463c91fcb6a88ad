#include "canned_responses_view.h"
#include "impl/canned_responses_view_actions.h"

#include "core_actions.h"
#include "left_tool_bar.h"
#include "main_menu_bar.h"
#include "room_actions.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mstyle/m_style.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <QWidget>

using canned_responses_view_impl::CannedResponsesViewActions;

namespace {

// Every shortcut a menu offers, its submenus' included.
QList<QKeySequence> menuShortcuts(const QMenu* menu)
{
    QList<QKeySequence> shortcuts;
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            shortcuts += menuShortcuts(action->menu());
        else
            shortcuts += action->shortcuts();
    }
    return shortcuts;
}

// One window as the console builds it: the real core and room actions, the
// main menu over them, the left tool bar and the canned responses view.
struct ShortcutsFixture
{
    ShortcutsFixture()
    {
        ViewContext* context = views.context();
        context->setGlobalActions(new TestGlobalActions(context));
        context->setMainWindowActions(new TestMainWindowActions(context));
        core = CoreActions::create(context, context);
        context->setCoreActions(core);
        // The real room actions in place of the test window's.
        QObject::disconnect(context, &ViewContext::createRoomActionsRequested, nullptr, nullptr);
        QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
                         [context](qlonglong roomId, RoomActions** out) {
                             *out = RoomActions::create(roomId, context, nullptr);
                         });
        views.logIn(10);
        views.createRoom(100);
        context->setCurrentRoomId(100);
        menuBar = new MainMenuBar(context, views.window());
        bar = LeftToolBar::create(context, views.window());
        view = CannedResponsesView::create(context, views.window());
    }

    // What the menu, the core actions, the room actions and the tool bar bind.
    QList<QKeySequence> otherShortcuts() const
    {
        QList<QKeySequence> shortcuts;
        for (const QAction* action : menuBar->actions())
            shortcuts += menuShortcuts(action->menu());
        for (const QAction* action : core->findChildren<QAction*>())
            shortcuts += action->shortcuts();
        for (const QAction* action : views.context()->roomActions(100)->findChildren<QAction*>())
            shortcuts += action->shortcuts();
        for (const QShortcut* shortcut : bar->findChildren<QShortcut*>())
            shortcuts += shortcut->keys();
        shortcuts.removeAll(QKeySequence());
        return shortcuts;
    }

    QList<QAction*> viewActions() const
    {
        auto* actions = view->findChild<CannedResponsesViewActions*>();
        return {actions->goToCannedResponsesAction(), actions->goToCannedResponsesSearchAction(),
                actions->pasteCannedResponseAction(), actions->sendCannedResponseAction()};
    }

    ViewContextFixture views;
    CoreActions* core = nullptr;
    MainMenuBar* menuBar = nullptr;
    LeftToolBar* bar = nullptr;
    CannedResponsesView* view = nullptr;
};

} // namespace

// Qt triggers no shortcut that two actions of one window share, so each of
// the view's shortcuts must be its own.
class CannedResponsesShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void theWindowsOtherShortcutsAreSeen()
    {
        ShortcutsFixture fixture;
        const QList<QKeySequence> others = fixture.otherShortcuts();
        QVERIFY(others.contains(QKeySequence("Ctrl+Shift+L")));
        QVERIFY(others.contains(QKeySequence("Ctrl+S")));
        QVERIFY(others.contains(QKeySequence("Ctrl+T")));
    }

    void viewShortcutsCollideWithNoOther_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QKeySequence>("expected");
        QTest::newRow("tree") << 0 << QKeySequence("Ctrl+R");
        QTest::newRow("search") << 1 << QKeySequence("Ctrl+Shift+R");
        QTest::newRow("insert") << 2 << QKeySequence("Ctrl+Shift+I");
        QTest::newRow("send") << 3 << QKeySequence("Ctrl+Shift+M");
    }
    void viewShortcutsCollideWithNoOther()
    {
        QFETCH(int, index);
        QFETCH(QKeySequence, expected);
        ShortcutsFixture fixture;
        const QList<QAction*> viewActions = fixture.viewActions();
        const QKeySequence shortcut = viewActions[index]->shortcut();
        QCOMPARE(shortcut, expected);
        QList<QKeySequence> others = fixture.otherShortcuts();
        for (int i = 0; i < viewActions.size(); ++i) {
            if (i != index)
                others += viewActions[i]->shortcuts();
        }
        for (const QKeySequence& other : others) {
            // Equal, or one the start of the other: either way one key press is ambiguous.
            QVERIFY2(shortcut.matches(other) == QKeySequence::NoMatch &&
                         other.matches(shortcut) == QKeySequence::NoMatch,
                     qPrintable(other.toString()));
        }
    }
};

QTEST_MAIN(CannedResponsesShortcutsTest)
#include "tst_canned_responses_shortcuts.moc"

#include "canned_responses_view.h"
#include "impl/canned_responses_view_actions.h"

#include "core_actions.h"
#include "left_tool_bar.h"
#include "main_menu_bar.h"
#include "main_window.h"
#include "main_window_actions.h"
#include "main_window_fixture.h"
#include "room_actions.h"
#include "view_context.h"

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

// One window as the console builds it: the console's own main window with
// its core, window and room actions, menu bar and left tool bar, and the
// canned responses view in it.
struct ShortcutsFixture
{
    ShortcutsFixture()
    {
        window.logIn(10);
        window.createRoom(100);
        window.context()->setCurrentRoomId(100);
        view = CannedResponsesView::create(window.context(), window.window());
    }

    // What the menu, the window, the core and room actions and the tool bar bind.
    QList<QKeySequence> otherShortcuts() const
    {
        QList<QKeySequence> shortcuts;
        ViewContext* context = window.context();
        for (const QAction* action : window.window()->findChild<MainMenuBar*>()->actions())
            shortcuts += menuShortcuts(action->menu());
        for (const QAction* action : window.window()->actions())
            shortcuts += action->shortcuts();
        for (const QAction* action : context->mainWindowActions()->findChildren<QAction*>())
            shortcuts += action->shortcuts();
        for (const QAction* action : context->coreActions()->findChildren<QAction*>())
            shortcuts += action->shortcuts();
        for (const QAction* action : context->roomActions(100)->findChildren<QAction*>())
            shortcuts += action->shortcuts();
        for (const QShortcut* shortcut :
             window.window()->findChild<LeftToolBar*>()->findChildren<QShortcut*>())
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

    MainWindowFixture window;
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
        QVERIFY(others.contains(QKeySequence("Ctrl+B")));
        QVERIFY(others.contains(QKeySequence("Ctrl+M")));
        QVERIFY(others.contains(QKeySequence("Ctrl+Shift+S")));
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

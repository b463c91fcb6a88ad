#include "current_view_index.h"
#include "main_window_fixture.h"
#include "side_bar.h"
#include "view_context.h"

#include "main_window.h"
#include "mstyle/m_style.h"

#include <QAction>
#include <QApplication>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QWidget>

namespace {

// One key binding, where it can fire and where it comes from.
struct Binding
{
    QKeySequence keys;
    Qt::ShortcutContext context;
    // The widgets it hangs on; the scope of a widget-bound context.
    QList<const QWidget*> widgets;
    QString owner;
};

QString describe(const QObject* object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (const auto* action = qobject_cast<const QAction*>(object))
        text += " \"" + action->text() + '"';
    if (const QObject* parent = object->parent())
        text += QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className());
    return text;
}

// Inside the window, or a menu of it (a menu is a window of its own).
bool belongsTo(const QObject* object, const QWidget* window)
{
    for (; object; object = object->parent()) {
        if (object == window)
            return true;
    }
    return false;
}

bool isWidgetBound(Qt::ShortcutContext context)
{
    return context == Qt::WidgetShortcut || context == Qt::WidgetWithChildrenShortcut;
}

// Both can fire for one key press: neither is bound to a widget, or their
// widgets meet (the same widget, or one inside a scope that covers children).
bool canFireTogether(const Binding& a, const Binding& b)
{
    if (!isWidgetBound(a.context) || !isWidgetBound(b.context))
        return true;
    for (const QWidget* aWidget : a.widgets) {
        for (const QWidget* bWidget : b.widgets) {
            if (aWidget == bWidget ||
                (a.context == Qt::WidgetWithChildrenShortcut && aWidget->isAncestorOf(bWidget)) ||
                (b.context == Qt::WidgetWithChildrenShortcut && bWidget->isAncestorOf(aWidget)))
                return true;
        }
    }
    return false;
}

// Every binding that can fire in the window: the actions on its widgets and
// menus, the window's own and its view context's (an action on no widget
// never fires), and the QShortcuts of its widgets.
QList<Binding> windowBindings(QWidget* window, QObject* context)
{
    QSet<QAction*> actions;
    for (QAction* action : window->findChildren<QAction*>())
        actions.insert(action);
    for (QAction* action : context->findChildren<QAction*>())
        actions.insert(action);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        for (QAction* action : widget->actions())
            actions.insert(action);
    }
    for (QAction* action : window->actions())
        actions.insert(action);
    QList<Binding> bindings;
    for (const QAction* action : std::as_const(actions)) {
        QList<const QWidget*> widgets;
        for (const QObject* object : action->associatedObjects()) {
            const auto* widget = qobject_cast<const QWidget*>(object);
            if (widget && belongsTo(widget, window))
                widgets.append(widget);
        }
        if (widgets.isEmpty())
            continue;
        for (const QKeySequence& keys : action->shortcuts()) {
            if (!keys.isEmpty())
                bindings.append({keys, action->shortcutContext(), widgets, describe(action)});
        }
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        const auto* widget = qobject_cast<const QWidget*>(shortcut->parent());
        for (const QKeySequence& keys : shortcut->keys()) {
            if (!keys.isEmpty())
                bindings.append({keys, shortcut->context(), {widget}, describe(shortcut)});
        }
    }
    return bindings;
}

QStringList collisions(const QList<Binding>& bindings)
{
    QStringList found;
    for (qsizetype i = 0; i < bindings.size(); ++i) {
        for (qsizetype j = i + 1; j < bindings.size(); ++j) {
            const Binding& a = bindings[i];
            const Binding& b = bindings[j];
            // Equal, or one the start of the other: either way one key press is ambiguous.
            const bool sameKeys = a.keys.matches(b.keys) != QKeySequence::NoMatch ||
                                  b.keys.matches(a.keys) != QKeySequence::NoMatch;
            if (sameKeys && canFireTogether(a, b))
                found << a.keys.toString() + ": " + a.owner + " / " + b.owner;
        }
    }
    return found;
}

// Logged in, a room open and current, every view of the account shown once
// (each is built when first shown): everything a window holds is there.
struct WholeWindow
{
    WholeWindow()
    {
        fixture.logIn(10);
        for (const CurrentViewIndex view : CurrentViewIndex::values())
            fixture.context()->setCurrentViewIndex(view);
        fixture.context()->setCurrentViewIndex(CurrentViewIndex::Chats);
        fixture.createRoom(100);
        fixture.context()->setCurrentRoomId(100);
        QCoreApplication::processEvents();
        bindings = windowBindings(fixture.window(), fixture.context());
    }

    MainWindowFixture fixture;
    QList<Binding> bindings;
};

} // namespace

// Qt fires no shortcut whose keys another binding of the window shares while
// both could fire: each must be the only one of its keys where it applies.
class MainWindowShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    // What the check below covers, so that it cannot pass by seeing nothing.
    void everyPartsShortcutsAreSeen_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("owner");
        QTest::newRow("main menu") << "Ctrl+B"
                                   << "Blocked IPs";
        QTest::newRow("core actions") << "Ctrl+Shift+S"
                                      << "Toggle Online Away State";
        QTest::newRow("room actions") << "Ctrl+S"
                                      << "Send file";
        QTest::newRow("left tool bar") << "Ctrl+T"
                                       << "left_tool_bar_impl";
        QTest::newRow("room tab pane") << "Ctrl+E"
                                       << "room_tab_pane_impl";
        QTest::newRow("visitor list") << "Ctrl+F"
                                      << "visitor_list_view_impl";
        QTest::newRow("canned responses") << "Ctrl+R"
                                          << "CannedResponsesViewActions";
        QTest::newRow("canned response insert") << "Ctrl+Shift+I"
                                                << "CannedResponsesViewActions";
    }
    void everyPartsShortcutsAreSeen()
    {
        QFETCH(QString, keys);
        QFETCH(QString, owner);
        WholeWindow window;
        QVERIFY(window.fixture.window()->findChild<SideBar*>());
        const auto found = std::find_if(
            window.bindings.cbegin(), window.bindings.cend(), [&](const Binding& binding) {
                return binding.keys == QKeySequence(keys) && binding.owner.contains(owner);
            });
        QVERIFY(found != window.bindings.cend());
    }

    void theCannedResponsesAreTheSideBars()
    {
        WholeWindow window;
        const auto* sideBar = window.fixture.window()->findChild<SideBar*>();
        for (const Binding& binding : std::as_const(window.bindings)) {
            if (binding.owner.contains("CannedResponsesViewActions")) {
                for (const QWidget* widget : binding.widgets)
                    QVERIFY2(sideBar->isAncestorOf(widget), qPrintable(binding.owner));
            }
        }
    }

    void noTwoCollide()
    {
        WholeWindow window;
        const QStringList found = collisions(window.bindings);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The check itself: a window-wide action on the side bar's keys collides.
    void aCollisionIsFound()
    {
        WholeWindow window;
        auto* extra = new QAction(QStringLiteral("Extra"), window.fixture.window());
        extra->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
        window.fixture.window()->addAction(extra);
        const QStringList found =
            collisions(windowBindings(window.fixture.window(), window.fixture.context()));
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().contains("Go to Canned Responses"), qPrintable(found.first()));
    }
};

QTEST_MAIN(MainWindowShortcutsTest)
#include "tst_main_window_shortcuts.moc"

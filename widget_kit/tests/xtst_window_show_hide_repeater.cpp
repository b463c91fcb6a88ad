/*
 * Checks that windows registered as slaves of a master window are shown and hidden together with
 * it, and which of them ends up active. The slave tests get the master's repeater through
 * instance(), add the slaves while everything is still hidden, and then only show or hide the
 * master. Showing is polled because it may need the event loop, while hiding is checked straight
 * after the call.
 */
#include "generous_wait.h"
#include "widget_util/window_show_hide_repeater.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The window has no parent, so the caller owns it. At 200 wide, x positions of 0, 250 and 500 keep
// the windows side by side without overlap.
std::unique_ptr<QWidget> newWindow(const QString& title, int x)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    window->setGeometry(x, 50, 200, 150);
    return window;
}

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, generousWaitMs);
}

} // namespace

class WindowShowHideRepeaterTest : public QObject
{
    Q_OBJECT

private slots:
    void instanceIsTheMastersChild()
    {
        QWidget master;
        WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(&master);
        QCOMPARE(repeater->parent(), &master);
        // Asking again for the same master must return the same object. As the master's child it
        // is deleted with it, so callers never delete it.
        QCOMPARE(WindowShowHideRepeater::instance(&master), repeater);
    }

    void showingTheMasterShowsItsSlaves()
    {
        auto master = newWindow(QStringLiteral("master"), 0);
        auto first = newWindow(QStringLiteral("first"), 250);
        auto second = newWindow(QStringLiteral("second"), 500);
        WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(master.get());
        repeater->addSlaveWindow(first.get());
        repeater->addSlaveWindow(second.get());

        master->show();
        QTRY_VERIFY(first->isVisible() && second->isVisible());
        // With no earlier activation to go by, the slave added last becomes active.
        QTRY_VERIFY(second->isActiveWindow());
        // Activating the first slave reverses the order of adding, so the second show cannot pass
        // by repeating that order.
        QVERIFY(activate(first.get()));

        master->hide();
        QVERIFY(!first->isVisible());
        QVERIFY(!second->isVisible());

        master->show();
        QTRY_VERIFY(first->isVisible() && second->isVisible());
        // The slave activated last ends on top and active.
        QTRY_VERIFY(first->isActiveWindow());
    }

    void hidingAMinimisedMasterLeavesTheSlaves()
    {
        auto master = newWindow(QStringLiteral("master"), 0);
        auto slave = newWindow(QStringLiteral("slave"), 250);
        WindowShowHideRepeater::instance(master.get())->addSlaveWindow(slave.get());
        master->show();
        QTRY_VERIFY(slave->isVisible());
        // Minimising first is what sets this apart from a plain hide, which would take the slave
        // along.
        master->setWindowState(Qt::WindowMinimized);
        QVERIFY(master->isMinimized());
        master->hide();
        QVERIFY(slave->isVisible());
    }

    void slaveAddedTwiceIsKeptOnce()
    {
        auto master = newWindow(QStringLiteral("master"), 0);
        auto slave = newWindow(QStringLiteral("slave"), 250);
        WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(master.get());
        repeater->addSlaveWindow(slave.get());
        // Must come before the call that logs the message. The test also fails if this exact text
        // never arrives, so the duplicate has to be reported.
        QTest::ignoreMessage(QtCriticalMsg, "This slaveWindow already added");
        repeater->addSlaveWindow(slave.get());
        master->show();
        QTRY_VERIFY(slave->isVisible());
        master->hide();
        QVERIFY(!slave->isVisible());
    }

    void destroyedSlaveIsForgotten()
    {
        auto master = newWindow(QStringLiteral("master"), 0);
        auto slave = newWindow(QStringLiteral("slave"), 250);
        auto other = newWindow(QStringLiteral("other"), 500);
        WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(master.get());
        repeater->addSlaveWindow(slave.get());
        repeater->addSlaveWindow(other.get());
        // Destroys the slave while it is still registered; showing and hiding the master must then
        // still reach the remaining one.
        slave.reset();
        master->show();
        QTRY_VERIFY(other->isVisible());
        master->hide();
        QVERIFY(!other->isVisible());
    }
};

QTEST_MAIN(WindowShowHideRepeaterTest)
#include "xtst_window_show_hide_repeater.moc"

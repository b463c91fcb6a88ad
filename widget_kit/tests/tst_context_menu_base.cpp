/*
 * Checks that a context menu opens later than the call that asks for it, at the place where the
 * cursor was at that call, and that it deletes itself after closing or after a choice.
 */
#include "context_menu/context_menu_base.h"
#include "generous_wait.h"

#include <QCursor>
#include <QPointer>
#include <QTest>

namespace {

// Asks for its menu from inside its press handler.
class Pane : public QWidget
{
public:
    QPointer<ContextMenuBase> menu;
    // Starts as true, so the test can't pass unless the handler has run and recorded a hidden
    // menu.
    bool visibleInHandler = true;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        menu = new ContextMenuBase;
        menu->addAction(QStringLiteral("First"));
        menu->addAction(QStringLiteral("Second"));
        menu->popup();
        visibleInHandler = menu->isVisible();
    }
};

} // namespace

class ContextMenuBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void opensAfterTheHandlerAtTheCursorOfTheCall()
    {
        Pane pane;
        pane.resize(400, 300);
        pane.show();
        // The global position used below is reliable once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&pane, generousWaitMs));
        const QPoint asked = pane.mapToGlobal(QPoint(50, 60));
        QCursor::setPos(asked);
        QTest::mousePress(&pane, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
        QVERIFY(pane.menu);
        QVERIFY(!pane.visibleInHandler);
        QVERIFY(!pane.menu->isVisible());
        // Moves the cursor before the event loop runs, so a menu that read the position on opening
        // would land here.
        QCursor::setPos(pane.mapToGlobal(QPoint(300, 200)));
        QTRY_VERIFY(pane.menu->isVisible());
        QCOMPARE(pane.menu->pos(), asked);

        pane.menu->close();
        // Runs the deferred deletion right away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pane.menu.isNull());
    }

    void choosingAnActionDeletesIt()
    {
        QPointer<ContextMenuBase> menu = new ContextMenuBase;
        QAction* action = menu->addAction(QStringLiteral("Only"));
        menu->popup(QPoint(40, 40));
        QTRY_VERIFY(menu->isVisible());
        menu->setActiveAction(action);
        // Return triggers the active action, so that has to be set first.
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(menu.isNull());
    }

    void deletedBeforeOpeningNeverOpens()
    {
        auto* menu = new ContextMenuBase;
        menu->popup(QPoint(40, 40));
        delete menu;
        // Gives a pending opening its chance to run; it must not touch the deleted menu.
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(ContextMenuBaseTest)
#include "tst_context_menu_base.moc"

/*
 * Checks, on a real screen, that a context menu request made at the cursor is posted to the widget
 * beneath it, and that nothing arrives when no widget is there. Each test shows a recorder, moves
 * the cursor, makes the request, then flushes posted events by hand and reads what was recorded.
 * The window must be exposed and the cursor settled before the request, as the outcome depends on
 * both.
 */
#include "generous_wait.h"
#include "impl/profile_manager_needs_impl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWidget>

using operator_console_app_impl::ProfileManagerNeedsImpl;

namespace context_menu_test {

// Values copied out of the event, which must not be used once its handler returns.
struct SeenContextMenu
{
    QContextMenuEvent::Reason reason;
    QPoint pos;
    QPoint globalPos;
    Qt::KeyboardModifiers modifiers;
};

class ContextMenuRecorder : public QWidget
{
public:
    QList<SeenContextMenu> seen;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        seen.append({event->reason(), event->pos(), event->globalPos(), event->modifiers()});
    }
};

} // namespace context_menu_test

using namespace context_menu_test;

class ProfileManagerNeedsOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuGoesToTheWidgetUnderTheCursor()
    {
        ContextMenuRecorder widget;
        widget.setGeometry(QRect(QPoint(200, 150), QSize(300, 200)));
        widget.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&widget, generousWaitMs), "recorder window exposed");
        // Taken from the window's actual place; at the requested geometry this is (240, 180).
        const QPoint global = widget.mapToGlobal(QPoint(40, 30));
        QCursor::setPos(global);
        QTRY_COMPARE(QCursor::pos(), global);

        ProfileManagerNeedsImpl needs(nullptr, nullptr);
        needs.popupContextMenuAtCursor(nullptr);
        // The list must still be empty here: a sent event would already have run the handler.
        QVERIFY2(widget.seen.isEmpty(), "posted, not sent");
        QCoreApplication::sendPostedEvents(&widget, QEvent::ContextMenu);
        QCOMPARE(widget.seen.size(), 1);
        const SeenContextMenu& seen = widget.seen.first();
        QCOMPARE(seen.reason, QContextMenuEvent::Mouse);
        QCOMPARE(seen.pos, QPoint(40, 30));
        QCOMPARE(seen.globalPos, global);
        QCOMPARE(seen.modifiers, Qt::KeyboardModifiers());
    }

    void nothingOverNoWidget()
    {
        ContextMenuRecorder widget;
        widget.setGeometry(QRect(QPoint(200, 150), QSize(300, 200)));
        widget.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&widget, generousWaitMs), "recorder window exposed");
        // QRect's bottomRight() is (499, 349) for the requested geometry, so this gives (649,
        // 499), which must still lie on the primary screen.
        const QPoint outside = widget.geometry().bottomRight() + QPoint(150, 150);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(outside));
        QCursor::setPos(outside);
        QTRY_COMPARE(QCursor::pos(), outside);
        QVERIFY(!QApplication::widgetAt(outside));

        ProfileManagerNeedsImpl needs(nullptr, nullptr);
        needs.popupContextMenuAtCursor(nullptr);
        // Flushes for all receivers, so an event wrongly posted to the recorder would show up.
        QCoreApplication::sendPostedEvents();
        QVERIFY(widget.seen.isEmpty());
    }
};

QTEST_MAIN(ProfileManagerNeedsOnScreenTest)
#include "xtst_profile_manager_needs.moc"

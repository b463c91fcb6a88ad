/*
 * Tests the life of a ToolWidget around some content: docked in an overlay over its parent window,
 * or in a ToolWindow of its own when it has no parent. Most tests begin with an active window
 * whose field has the focus, open the content over it and then close it, move the focus or open it
 * again. Closing goes through the content's closeEvent, which may refuse. Deletion is deferred, so
 * checks that something is gone first let those events run.
 */
#include "generous_wait.h"
#include "mbutton/m_button.h"
#include "mlabel/m_label.h"
#include "overlay/overlay_widget.h"
#include "tool_widget/tool_widget.h"
#include "tool_widget/tool_widget_frame.h"
#include "tool_widget/tool_widget_title_bar.h"
#include "tool_widget/tool_window.h"

#include "palette/m_palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

class Content : public QWidget
{
public:
    explicit Content(const QString& title)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit;
        second = new QLineEdit;
        layout->addWidget(first);
        layout->addWidget(second);
    }
    QSize sizeHint() const override { return QSize(300, 200); }

    // Can be switched while the content is open, so one test covers both a refused and an accepted
    // close.
    bool refuseClose = false;
    QLineEdit* first;
    QLineEdit* second;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

struct ActiveWindow
{
    ActiveWindow()
    {
        widget.resize(800, 600);
        edit = new QLineEdit(&widget);
        widget.show();
        widget.activateWindow();
    }
    // Call this before anything that depends on focus: Qt gives a widget keyboard focus only in an
    // active window. False means the window didn't become active in time or the field didn't get
    // the focus.
    bool ready()
    {
        if (!QTest::qWaitForWindowActive(&widget, generousWaitMs))
            return false;
        edit->setFocus();
        return edit->hasFocus();
    }
    QWidget widget;
    // Child of widget and deleted with it. It holds the focus after ready(), so it is where the
    // focus should return.
    QLineEdit* edit;
};

// Deletions run in chains (content, tool widget, frame, overlay), each
// requested while the one before is deleted.
void deferredDeletes()
{
    // One call may leave behind requests made during the deletions themselves. The chain has four
    // links, so six rounds leave some to spare.
    for (int i = 0; i < 6; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ToolWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void openDocksOverTheWindow()
    {
        ActiveWindow window;
        QVERIFY(window.ready());
        auto* content = new Content(QStringLiteral("Options"));
        ToolWidget* tool = ToolWidget::open(content, &window.widget);
        auto* overlay = window.widget.findChild<OverlayWidget*>();
        QVERIFY(overlay);
        auto* frame = qobject_cast<ToolWidgetFrame*>(overlay->hostedWidget());
        QVERIFY(frame);
        QCOMPARE(tool->parentWidget(), frame);
        QCOMPARE(frame->titleBar()->title()->text(), QStringLiteral("Options"));
        // The title bar follows the content's window title after opening too, not just the one it
        // had at the start.
        content->setWindowTitle(QStringLiteral("Other options"));
        QCOMPARE(frame->titleBar()->title()->text(), QStringLiteral("Other options"));
        QVERIFY(frame->titleBar()->closeButton()->isVisibleTo(frame));
        QVERIFY(!frame->titleBar()->undockButton()->isVisibleTo(frame));
        // Centred, the frame adding its title bar and 1 px border.
        const QRect geometry = frame->geometry();
        QCOMPARE(geometry.center().x(), overlay->rect().center().x());
        // The size hint's 300 px plus 1 px of border on either side.
        QCOMPARE(geometry.width(), 302);
    }

    void escapeDeletesEverythingAndGivesTheFocusBack()
    {
        ActiveWindow window;
        QVERIFY(window.ready());
        auto* content = new Content(QStringLiteral("Options"));
        // QPointers turn null when their object is deleted, which makes it possible to ask about
        // these widgets after they are gone.
        QPointer<ToolWidget> tool = ToolWidget::open(content, &window.widget);
        QPointer<OverlayWidget> overlay = window.widget.findChild<OverlayWidget*>();
        QPointer<QWidget> frame = overlay->hostedWidget();
        QPointer<QWidget> contentPointer = content;
        content->first->setFocus();
        QVERIFY(content->first->hasFocus());
        QTest::keyPress(content->first, Qt::Key_Escape);
        QTest::keyRelease(content->first, Qt::Key_Escape);
        // Runs the event loop until the overlay, last in the chain of deletions, is gone. The
        // others went before it and can be checked without waiting.
        QTRY_VERIFY(overlay.isNull());
        QVERIFY(frame.isNull());
        QVERIFY(tool.isNull());
        QVERIFY(contentPointer.isNull());
        QCOMPARE(QApplication::focusWidget(), window.edit);
    }

    void contentThatRefusesStaysOpen()
    {
        ActiveWindow window;
        QVERIFY(window.ready());
        auto* content = new Content(QStringLiteral("Sticky"));
        content->refuseClose = true;
        QPointer<ToolWidget> tool = ToolWidget::open(content, &window.widget);
        auto* frame = qobject_cast<ToolWidgetFrame*>(
            window.widget.findChild<OverlayWidget*>()->hostedWidget());
        frame->titleBar()->closeButton()->click();
        // Run even though nothing should go: a deletion requested in spite of the refusal would
        // take effect here and show up in the next check.
        deferredDeletes();
        QVERIFY(tool);
        QVERIFY(content->isVisible());

        content->refuseClose = false;
        // The frame pointer is still good because the refused close left the whole chain in place.
        frame->titleBar()->closeButton()->click();
        deferredDeletes();
        QVERIFY(tool.isNull());
        QVERIFY(!window.widget.findChild<OverlayWidget*>());
    }

    void tabStaysInTheContent()
    {
        ActiveWindow window;
        QVERIFY(window.ready());
        auto* content = new Content(QStringLiteral("Tabs"));
        ToolWidget::open(content, &window.widget);
        content->second->setFocus();
        // From the last field Tab wraps round to the first, and Shift+Tab below goes back from the
        // first to the last, so the focus doesn't reach the title bar or the window beneath.
        QTest::keyClick(content->second, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), content->first);
        QTest::keyClick(content->first, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), content->second);
    }

    void tooWideFillsTheWindowWithoutBorder()
    {
        ActiveWindow window;
        QVERIFY(window.ready());
        auto* content = new Content(QStringLiteral("Wide"));
        // 780 of the window's 800 px would leave 10 px on either side, which already counts as too
        // wide for a centred frame.
        content->setMinimumWidth(780);
        ToolWidget::open(content, &window.widget);
        auto* overlay = window.widget.findChild<OverlayWidget*>();
        auto* frame = overlay->hostedWidget();
        QCOMPARE(frame->geometry(), overlay->rect());
        const QImage image = frame->grab().toImage();
        // The bottom left corner would show the border if there were one; here it has the plain
        // window colour.
        QCOMPARE(image.pixelColor(0, image.height() - 1).rgb(),
                 MPalette::forObject(frame)->palette().color(QPalette::Window).rgb());
    }

    void parentGoneOpensAToolWindow()
    {
        ActiveWindow active;
        QVERIFY(active.ready());
        auto* parent = new QWidget;
        auto* content = new Content(QStringLiteral("Alone"));
        auto* tool = new ToolWidget(content, parent);
        // Detached first, because deleting the parent would otherwise delete the tool widget as
        // its child.
        tool->setParent(nullptr);
        delete parent;
        tool->present();
        auto* window = qobject_cast<ToolWindow*>(tool->window());
        QVERIFY(window);
        QCOMPARE(int(window->windowFlags()), 0x0A00F001);
        QCOMPARE(window->windowTitle(), QStringLiteral("Alone"));
        const QRect frame = window->frameGeometry();
        const QRect over = active.widget.frameGeometry();
        const QRect available = active.widget.screen()->availableGeometry();
        // Centred over the active window, then kept on the screen. QRect::right() is left + width
        // - 1, hence the + 1. With a frame 302 wide, a window 800 wide at 100 gives 100 + 249 =
        // 349. On a screen from 0 to 1919, a window at 1500 would give 1749 and is held at 1920 -
        // 302 = 1618. The outer max comes last, so a frame wider than the screen starts at its
        // left edge.
        const int x = std::max(std::min(over.left() + (over.width() - frame.width()) / 2,
                                        available.right() + 1 - frame.width()),
                               available.left());
        const int y = std::max(std::min(over.top() + (over.height() - frame.height()) / 2,
                                        available.bottom() + 1 - frame.height()),
                               available.top());
        // The frame is known once the window is shown; placed before, the
        // window may be off by its frame margins.
        const QPoint off = frame.topLeft() - QPoint(x, y);
        // Width of the left frame edge and height of the top one, the most by which the position
        // may be off.
        const QPoint margins = window->geometry().topLeft() - frame.topLeft();
        QVERIFY2(qAbs(off.x()) <= margins.x() && qAbs(off.y()) <= margins.y(),
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
        QVERIFY(available.contains(frame.topLeft()));

        // Escape asks the content; the window goes with it.
        QPointer<ToolWindow> windowPointer = window;
        QTest::keyClick(window, Qt::Key_Escape);
        deferredDeletes();
        QVERIFY(windowPointer.isNull());
    }

    // Handing in the content it already holds changes nothing; another one
    // replaces it, and the old one goes.
    void settingTheSameContentAgainKeepsIt()
    {
        auto* content = new Content(QStringLiteral("Options"));
        ToolWidget tool(content, nullptr);
        tool.setWidget(content);
        QCOMPARE(tool.widget(), content);
        QCOMPARE(content->parentWidget(), &tool);
        QCOMPARE(tool.windowTitle(), QStringLiteral("Options"));

        QPointer<QWidget> old = content;
        auto* other = new Content(QStringLiteral("Other"));
        tool.setWidget(other);
        // Checked without running deferred deletes: the old content has to be gone by the time
        // setWidget() returns.
        QVERIFY(old.isNull());
        QCOMPARE(tool.widget(), other);
        QCOMPARE(tool.windowTitle(), QStringLiteral("Other"));
    }

    void sameParametersShowOnce()
    {
        ActiveWindow window;
        QVERIFY(window.ready());
        const ToolWidgetParams params{QStringLiteral("Find"), QStringLiteral("Alpha"), QString()};
        QVERIFY(!params.isNull());
        QVERIFY(ToolWidgetParams().isNull());
        QPointer<ToolWidget> first =
            ToolWidget::open(new Content(QStringLiteral("First")), &window.widget, params);
        // Asked again from the window's field: the one already open takes the
        // focus and keeps it once the duplicate is gone.
        window.edit->setFocus();
        QPointer<ToolWidget> second =
            ToolWidget::open(new Content(QStringLiteral("Second")), &window.widget, params);
        // The duplicate is removed by a deferred delete, so it may still exist when open()
        // returns.
        deferredDeletes();
        QVERIFY(first);
        QVERIFY(second.isNull());
        QCOMPARE(window.widget.findChildren<OverlayWidget*>().size(), 1);
        // Either the tool widget itself or something inside it may hold the focus.
        QVERIFY(first->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == first);
        // With the middle field empty, the third follows the first in brackets.
        QCOMPARE((ToolWidgetParams{QStringLiteral("Find"), QString(), QStringLiteral("2")})
                     .locationName(),
                 QStringLiteral("Find[2]"));
    }
};

QTEST_MAIN(ToolWidgetTest)
#include "tst_tool_widget.moc"

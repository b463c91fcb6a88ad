/*
 * Tests the widget helper functions: fitting rectangles, walking the focus order, measuring lists,
 * finding and rendering windows, closing dialogs, and moving or raising windows. The cases for
 * rectangles and focus take their input from data rows, and the focus cases build their widgets
 * from a common fixture. Where the effect depends on the event loop or the window system, a case
 * waits with a QTRY macro instead of checking at once.
 */
#include "generous_wait.h"
#include "widget_util/widget_util.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a line edit before and after a container of five line
// edits, the second hidden, the third disabled and the fourth refusing focus.
struct FocusFixture
{
    // The children get the names a to e in creation order, which is also their order in the focus
    // chain. Of them only a and e can take the focus.
    FocusFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        layout->addWidget(before);
        container = new QWidget(&window);
        layout->addWidget(container);
        auto* inner = new QVBoxLayout(container);
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            auto* edit = new QLineEdit(container);
            edit->setObjectName(QString::fromLatin1(name));
            inner->addWidget(edit);
        }
        after = new QLineEdit(&window);
        layout->addWidget(after);
        child("b")->hide();
        child("c")->setEnabled(false);
        child("d")->setFocusPolicy(Qt::NoFocus);
        // The window must be shown, because children of a hidden window do not count as visible.
        window.show();
    }

    // Gives a null pointer if no child has the name.
    QWidget* child(const QString& name) const { return container->findChild<QWidget*>(name); }

    // Owns the widgets below through the parent relation, so the plain pointers need no deletion.
    QWidget window;
    QWidget* before;
    QWidget* container;
    QWidget* after;
};

} // namespace

class WidgetUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void fitIntoRect_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");
        // The test function uses the same bounds, written out again there; change both together.
        const QRect bounds(0, 0, 1920, 1040);
        // The width grows from 300 to 400 first, then the left edge moves from -50 to 0. The
        // height of 200 is above the minimum and stays.
        QTest::newRow("grown and moved right")
            << QRect(-50, 10, 300, 200) << QSize(400, 100) << QRect(0, 10, 400, 200);
        QTest::newRow("inside stays")
            << QRect(100, 100, 300, 200) << QSize(10, 10) << QRect(100, 100, 300, 200);
        QTest::newRow("larger than the bounds becomes the bounds")
            << QRect(-10, -10, 3000, 2000) << QSize(10, 10) << bounds;
        // The right edge allows x = 1920 - 300 = 1620 and the bottom allows y = 1040 - 200 = 840;
        // the size stays.
        QTest::newRow("overhanging right and bottom moves back")
            << QRect(1800, 1000, 300, 200) << QSize(10, 10) << QRect(1620, 840, 300, 200);
        // The bounds win over the minimum: a demand for 5000 x 5000 ends at 1920 x 1040.
        QTest::newRow("minimum larger than the bounds")
            << QRect(0, 0, 10, 10) << QSize(5000, 5000) << bounds;
    }

    void fitIntoRect()
    {
        QFETCH(QRect, rect);
        QFETCH(QSize, minimum);
        QFETCH(QRect, fitted);
        QCOMPARE(WidgetUtil::fitIntoRect(rect, minimum, QRect(0, 0, 1920, 1040)), fitted);
    }

    // An empty start stands for a null start widget, and an empty result for none found. Without
    // wrap the search ends at the last or first child; with it, the search goes on from the other
    // end.
    void nextFocusWidget_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("result");
        QTest::newRow("forward skips hidden, disabled and no-focus") << "a" << true << false << "e";
        QTest::newRow("backward skips them too") << "e" << false << false << "a";
        QTest::newRow("forward at the end") << "e" << true << false << "";
        QTest::newRow("forward at the end wraps") << "e" << true << true << "a";
        QTest::newRow("backward at the start") << "a" << false << false << "";
        QTest::newRow("backward at the start wraps") << "a" << false << true << "e";
        QTest::newRow("no start: forward from the container") << "" << true << false << "a";
        QTest::newRow("no start: backward wraps to the last") << "" << false << true << "e";
    }

    void nextFocusWidget()
    {
        QFETCH(QString, start);
        QFETCH(bool, next);
        QFETCH(bool, wrap);
        QFETCH(QString, result);
        FocusFixture fixture;
        QWidget* startWidget = start.isEmpty() ? nullptr : fixture.child(start);
        QWidget* found = WidgetUtil::nextFocusWidget(fixture.container, startWidget, next, wrap);
        QCOMPARE(found ? found->objectName() : QString(), result);
    }

    // With b hidden and the others disabled, the container has no candidate left. The line edits
    // before and after it could still take the focus, so a search that strayed outside would
    // return one of them instead of null.
    void nextFocusWidgetNeverLeavesTheContainer()
    {
        FocusFixture fixture;
        for (const char* name : {"a", "c", "d", "e"})
            fixture.child(name)->setEnabled(false);
        QCOMPARE(WidgetUtil::nextFocusWidget(fixture.container, nullptr, true, true), nullptr);
        QCOMPARE(WidgetUtil::nextFocusWidget(fixture.container, nullptr, false, true), nullptr);
    }

    // Compares the whole value, so a flag added or lost by accident is noticed.
    void dialogWindowFlags() { QCOMPARE(int(WidgetUtil::dialogWindowFlags()), 0x0A003003); }

    // Without items the list keeps its current width of 123, while the height of 77 is dropped in
    // favour of the room for the horizontal scroll bar.
    void listWidgetContentsSizeOfAnEmptyList()
    {
        QListWidget list;
        list.resize(123, 77);
        QCOMPARE(WidgetUtil::listWidgetContentsSize(&list),
                 QSize(123, list.horizontalScrollBar()->sizeHint().height()));
    }

    void listWidgetContentsSizeFitsTheWidestItem()
    {
        QListWidget list;
        list.addItems({QStringLiteral("Short"), QStringLiteral("A much longer item text")});
        QFont bold;
        bold.setBold(true);
        // Set before measuring, since a bold text is usually wider. The font is stored in each
        // item, as the check of the first one shows, and not just in the list.
        WidgetUtil::setListWidgetItemsFont(&list, bold);
        QCOMPARE(qvariant_cast<QFont>(list.item(0)->data(Qt::FontRole)), bold);
        const QFontMetrics metrics(bold);
        // The expected width is the longest text plus four average characters of margin and the
        // vertical scroll bar; the height is the sum of both rows plus the horizontal scroll bar.
        const int width = metrics.horizontalAdvance(QStringLiteral("A much longer item text")) +
                          4 * metrics.averageCharWidth() +
                          list.verticalScrollBar()->sizeHint().width();
        const int height = list.sizeHintForRow(0) + list.sizeHintForRow(1) +
                           list.horizontalScrollBar()->sizeHint().height();
        QCOMPARE(WidgetUtil::listWidgetContentsSize(&list), QSize(width, height));
    }

    void windowOf()
    {
        QWidget window;
        auto* child = new QWidget(&window);
        // A plain QObject has no window of its own, so the search must climb its parents until it
        // meets a widget.
        auto* object = new QObject(child);
        QCOMPARE(WidgetUtil::windowOf(object), &window);
        QCOMPARE(WidgetUtil::windowOf(child), &window);
        // Neither an object without parents nor a null pointer leads to a window; both give null.
        QObject loose;
        QCOMPARE(WidgetUtil::windowOf(&loose), nullptr);
        QCOMPARE(WidgetUtil::windowOf(nullptr), nullptr);
    }

    void renderToPixmap()
    {
        QWidget widget;
        widget.resize(30, 20);
        widget.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::green);
        widget.setPalette(palette);
        const QPixmap pixmap = WidgetUtil::renderToPixmap(&widget);
        // The pixmap is counted in device pixels: with a ratio of 2, the widget of 30 x 20 gives
        // 60 x 40.
        QCOMPARE(pixmap.size(), QSize(30, 20) * widget.devicePixelRatioF());
        QCOMPARE(pixmap.toImage().pixelColor(10, 10), QColor(Qt::green));
        QVERIFY(WidgetUtil::renderToPixmap(nullptr).isNull());
    }

    void closeModalChildWidgets()
    {
        QWidget parent;
        QPointer<QDialog> modal = new QDialog(&parent);
        // Lets the closing show in the guarded pointer, which becomes null when the dialog is
        // deleted.
        modal->setAttribute(Qt::WA_DeleteOnClose);
        modal->setWindowModality(Qt::WindowModal);
        auto* plain = new QDialog(&parent);
        parent.show();
        modal->show();
        plain->show();
        WidgetUtil::closeModalChildWidgets(&parent);
        // Deletion on close is put off to the event loop, hence the wait. The dialog without
        // modality must stay open.
        QTRY_VERIFY(!modal);
        QVERIFY(plain->isVisible());
    }

    void setFocusLater()
    {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 30);
        window.show();
        window.activateWindow();
        // A widget reports the focus only in the active window, so the checks below need this
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));
        first->setFocus();
        WidgetUtil::setFocusLater(second);
        // Right after the call nothing may have changed yet; the focus moves when the event loop
        // runs again.
        QVERIFY(first->hasFocus());
        QTRY_VERIFY(second->hasFocus());
    }

    void centerOverKeepsTheWindowOnItsScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget other;
        other.setGeometry(available.left() + 100, available.top() + 100, 200, 100);
        QWidget window;
        window.resize(100, 50);
        WidgetUtil::centerOver(&window, &other);
        QCOMPARE(window.geometry().center(), other.geometry().center());

        // Now centring alone would push the window over the lower right corner of the screen.
        other.move(available.right() - 20, available.bottom() - 20);
        WidgetUtil::centerOver(&window, &other);
        // The window is held flush with the corner: 100 wide, it starts at right - 99, and 50
        // high, at bottom - 49.
        QCOMPARE(window.geometry(),
                 QRect(available.right() - 99, available.bottom() - 49, 100, 50));
        // From right - 99 and bottom - 49 this leads to right - 109 and bottom - 44. The window
        // then reaches 5 pixels below the available area, so moveBy does not hold it back.
        WidgetUtil::moveBy(&window, -10, 5);
        QCOMPARE(window.pos(), QPoint(available.right() - 109, available.bottom() - 44));
    }

    void bringToFront()
    {
        QWidget window;
        // Starting minimised makes the call restore the window as well as raise it.
        window.showMinimized();
        WidgetUtil::bringToFront(&window);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        // The window system grants the foreground in its own time, so this is polled while the two
        // checks above hold at once.
        QTRY_VERIFY(WidgetUtil::isForegroundWindow(&window));
    }
};

QTEST_MAIN(WidgetUtilTest)
#include "tst_widget_util.moc"

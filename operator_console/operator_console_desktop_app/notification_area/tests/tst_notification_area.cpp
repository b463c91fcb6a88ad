#include "child_test_run.h"
#include "impl/notification_handler.h"
#include "impl/notification_stack.h"
#include "manual_clock.h"
#include "notification_area.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using notification_area_impl::NotificationHandler;
using notification_area_impl::NotificationStack;

// A 1920 × 1080 screen whose task bar takes 40 px at the bottom, unless a
// test moves it; windows of 230 × 120; time from a manual clock, steps
// invoked by the test.
class NotificationAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform keeps no opacity and raises nothing: it says so each time.
        s_previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith(QLatin1String("This plugin does not support")))
                    s_previousHandler(type, context, text);
            });
    }
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_available = QRect(0, 0, 1920, 1040);
        NotificationArea::setScreenGeometryProviderForTesting([this] {
            return NotificationArea::ScreenGeometry{QRect(0, 0, 1920, 1080), m_available};
        });
    }
    void cleanup()
    {
        if (isChildTestRun())
            return;
        for (int corner = 0; corner < 4; ++corner)
            area()->stack(corner)->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NotificationArea::setScreenGeometryProviderForTesting({});
        m_clock.reset();
    }

    void bottomRightWindowLiesFlushAfterOneStep()
    {
        QWidget* window = add(3);
        QVERIFY(window->isVisible());
        QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(window->pos(), QPoint(1689, 919));
        QVERIFY(area()->stack(3)->timer()->isActive());
        QCOMPARE(area()->stack(3)->timer()->interval(), 20);
        area()->stack(3)->onTimer();
        QCOMPARE(window->pos(), QPoint(1689, 920));
        QCOMPARE(window->frameGeometry().bottom(), 1039);
        // The next one lies directly above.
        QWidget* second = add(3);
        QCOMPARE(second->frameGeometry().bottom(), 919);
    }

    void windowsSlideIntoTheGap()
    {
        QWidget* first = add(0, 60000);
        QWidget* middle = add(0, 60000);
        QWidget* third = add(0, 60000);
        QCOMPARE(first->pos(), QPoint(0, 0));
        QCOMPARE(middle->pos(), QPoint(0, 120));
        QCOMPARE(third->pos(), QPoint(0, 240));
        QPointer<QWidget> gone = middle;
        area()->removeNotification(middle);
        NotificationStack* stack = area()->stack(0);
        while (gone) {
            stack->onTimer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The step that faded it out already moved the third.
        QCOMPARE(stack->count(), 3);
        QCOMPARE(third->y(), 230);
        QList<int> tops;
        for (int i = 0; i < 14 && third->y() > 120; ++i) {
            stack->onTimer();
            tops << third->y();
        }
        QCOMPARE(stack->count(), 2);
        QCOMPARE(tops, (QList<int>{220, 210, 200, 190, 180, 170, 160, 150, 140, 130, 120}));
        QCOMPARE(first->pos(), QPoint(0, 0));
        stack->onTimer();
        QCOMPARE(third->y(), 120);
    }

    void cornerChosenAwayFromTheTaskBar_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("expected");
        QTest::newRow("task bar at the bottom") << QRect(0, 0, 1920, 1040) << 4 << 3;
        QTest::newRow("task bar on the right") << QRect(0, 0, 1880, 1080) << 4 << 3;
        QTest::newRow("task bar at the top") << QRect(0, 40, 1920, 1040) << 4 << 1;
        QTest::newRow("task bar at the left") << QRect(40, 0, 1880, 1080) << 4 << 2;
        QTest::newRow("corner -1") << QRect(0, 40, 1920, 1040) << -1 << 1;
        QTest::newRow("corner chosen") << QRect(0, 40, 1920, 1040) << 2 << 2;
    }
    void cornerChosenAwayFromTheTaskBar()
    {
        QFETCH(QRect, available);
        QFETCH(int, corner);
        QFETCH(int, expected);
        m_available = available;
        add(corner);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(area()->stack(c)->count(), c == expected ? 1 : 0);
    }

    void atMostEightAtATime()
    {
        QList<QWidget*> shown;
        for (int i = 0; i < 8; ++i)
            shown << add(i % 4, i == 0 ? 0 : 60000);
        QPointer<QWidget> ninth = add(1);
        QVERIFY(!ninth->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ninth.isNull());

        // The first fades out; while its handler stays it still counts.
        QPointer<QWidget> first = shown.first();
        while (first) {
            area()->stack(0)->onTimer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QPointer<QWidget> early = add(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(early.isNull());
        area()->stack(0)->onTimer();
        QPointer<QWidget> next = add(2);
        QVERIFY(next);
        QVERIFY(next->isVisible());
    }

    void fadeAfterTheDuration_data()
    {
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<qint64>("elapsed");
        QTest::newRow("duration over") << 5000 << qint64(5000);
        QTest::newRow("duration 0") << 0 << qint64(0);
    }
    void fadeAfterTheDuration()
    {
        QFETCH(int, durationMs);
        QFETCH(qint64, elapsed);
        QPointer<QWidget> window = add(1, durationMs);
        NotificationStack* stack = area()->stack(1);
        NotificationHandler* handler = stack->handlers().first();
        if (elapsed > 0) {
            m_clock->advance(elapsed - 1);
            stack->onTimer();
            QCOMPARE(handler->opacity(), 1.0);
            m_clock->advance(1);
        }
        for (int i = 1; i <= 16; ++i) {
            stack->onTimer();
            QVERIFY(handler->isHiding());
            QVERIFY2(qAbs(handler->opacity() - (1.0 - 0.06 * i)) < 1e-9,
                     qPrintable(QString::number(handler->opacity())));
            QVERIFY(window);
        }
        stack->onTimer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QCOMPARE(stack->count(), 1);
        stack->onTimer();
        QCOMPARE(stack->count(), 0);
        stack->onTimer();
        QVERIFY(!stack->timer()->isActive());
    }

    void removingAnUnknownWindowChangesNothing()
    {
        QWidget* window = add(0, 60000);
        QWidget stranger;
        area()->removeNotification(&stranger);
        area()->removeNotification(nullptr);
        area()->stack(0)->onTimer();
        QVERIFY(!area()->stack(0)->handlers().first()->isHiding());
        QVERIFY(window->isVisible());
    }

    void windowClosedByItsOwnerLeavesTheStack()
    {
        add(3, 60000);
        QWidget* second = add(3, 60000);
        QWidget* first = area()->stack(3)->handlers().first()->widget();
        delete first;
        NotificationStack* stack = area()->stack(3);
        stack->onTimer();
        QCOMPARE(stack->count(), 1);
        // It slides down to the corner, 10 px per step.
        const int before = second->y();
        stack->onTimer();
        QCOMPARE(second->y(), before + 10);
    }

    void exitWithWindowsShownIsClean()
    {
        if (isChildTestRun()) {
            // Deleted with the area when the application goes.
            add(0, 60000);
            add(3, 60000);
            return;
        }
        const ChildTestRun run = runTestFunctionInChild(QTest::currentTestFunction(), {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(!run.output.contains(QLatin1String("Sanitizer")), qPrintable(run.output));
    }

private:
    static NotificationArea* area() { return NotificationArea::instance(); }
    QWidget* add(int corner, int durationMs = 10000)
    {
        auto* window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        window->setFixedSize(230, 120);
        area()->addNotification(window, durationMs, corner);
        return window;
    }

    static inline QtMessageHandler s_previousHandler = nullptr;
    std::unique_ptr<ManualClock> m_clock;
    QRect m_available;
};

QTEST_MAIN(NotificationAreaTest)
#include "tst_notification_area.moc"

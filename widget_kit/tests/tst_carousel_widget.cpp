/*
 * Drives a carousel through its page changes and checks what it signals, when a slide may be
 * vetoed, how the slide is animated, and what happens to destroyed or refused pages. Each test
 * builds its own carousel and leaves it unshown, so visibility is read with isHidden and
 * isVisibleTo. Signal order comes from a log attached after the setup whose signals don't matter.
 * The slide is stepped by hand through its animator, so the expected offsets don't depend on real
 * time.
 */
#include "carousel/carousel_widget.h"
#include "carousel/carousel_widget_title_bar.h"
#include "carousel/impl/carousel_widget_transition_animator.h"
#include "mbutton/m_button.h"
#include "mlabel/m_label.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The carousel's signals in order, as "name(index)".
class SignalLog : public QObject
{
public:
    explicit SignalLog(CarouselWidget* carousel)
    {
        // Makes one slot per signal. The inner lambda copies the name pointer, which is fine
        // because the names passed in are string literals that live as long as the program.
        const auto log = [this](const char* name) {
            return [this, name](int index) {
                entries.append(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
            };
        };
        // The log is the context object of these connections, so they end with it. Declared after
        // the carousel in the tests, it dies first and hears nothing of the carousel's own
        // teardown.
        connect(carousel, &CarouselWidget::currentChanged, this, log("current"));
        connect(carousel, &CarouselWidget::widgetInserted, this, log("inserted"));
        connect(carousel, &CarouselWidget::widgetRemoved, this, log("removed"));
    }
    QStringList entries;
};

QWidget* page(const QSize& minimum = QSize(10, 10))
{
    auto* widget = new QWidget;
    widget->setMinimumSize(minimum);
    return widget;
}

// Takes the last animator in child order, normally the newest, because a finished one stays a
// child until its deferred deletion has run. Gives nullptr when no slide has been started.
CarouselWidgetTransitionAnimator* animator(CarouselWidget* carousel)
{
    const QList<CarouselWidgetTransitionAnimator*> all =
        carousel->findChildren<CarouselWidgetTransitionAnimator*>();
    return all.isEmpty() ? nullptr : all.last();
}

// sendEvent delivers synchronously and needs no focus or shown window, so the handler has finished
// when this returns.
void releaseKey(QWidget* widget, int key, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class CarouselWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void firstPageBecomesCurrent()
    {
        CarouselWidget carousel;
        carousel.resize(300, 200);
        auto* titleBar = new CarouselWidgetTitleBar(&carousel);
        carousel.setTitleBar(titleBar);
        SignalLog log(&carousel);
        carousel.addWidget(page());
        carousel.addWidget(page());
        // The first page is announced as current before it is announced as inserted. The second
        // one is just inserted and leaves the current index at 0.
        QCOMPARE(log.entries,
                 QStringList({QStringLiteral("current(0)"), QStringLiteral("inserted(0)"),
                              QStringLiteral("inserted(1)")}));
        QCOMPARE(carousel.currentIndex(), 0);
        QVERIFY(titleBar->backButton()->isHidden());
        QVERIFY(!titleBar->forwardButton()->isHidden());
    }

    void slidesAskFirstAndStopAtTheEnds()
    {
        CarouselWidget carousel;
        carousel.resize(300, 200);
        QWidget* first = page();
        QWidget* second = page();
        carousel.addWidget(first);
        carousel.addWidget(second);
        QSignalSpy asked(&carousel, &CarouselWidget::leaveCurrentEvent);
        // At the first page there is nothing to go back to, so the carousel doesn't even ask for
        // permission.
        carousel.slideBackward();
        QCOMPARE(asked.count(), 0);

        bool veto = true;
        // The answer is written through the pointer while the signal is being emitted, so this
        // depends on a direct connection. The flag is captured by reference, which lets the test
        // lift the veto later without reconnecting.
        connect(&carousel, &CarouselWidget::leaveCurrentEvent, this,
                [&veto](bool* allow) { *allow = !veto; });
        // Counted beforehand, so the check after the veto shows that no new slide was started.
        const int animators =
            int(carousel.findChildren<CarouselWidgetTransitionAnimator*>().size());
        carousel.slideForward();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(carousel.currentWidget(), first);
        QCOMPARE(carousel.findChildren<CarouselWidgetTransitionAnimator*>().size(), animators);

        veto = false;
        carousel.slideForward();
        QCOMPARE(carousel.currentWidget(), second);
        // The page switch is complete when slideForward returns; the animation that follows
        // doesn't delay it.
        QVERIFY(second->isVisibleTo(&carousel));
        QVERIFY(!first->isVisibleTo(&carousel));
        // Already at the last page: the count stays at 2, one question for the vetoed slide and
        // one for the allowed slide.
        carousel.slideForward();
        QCOMPARE(asked.count(), 2);
    }

    void slideEasesTwice()
    {
        CarouselWidget carousel;
        carousel.resize(300, 200);
        carousel.addWidget(page());
        carousel.addWidget(page());
        carousel.slideForward();
        CarouselWidgetTransitionAnimator* slide = animator(&carousel);
        QVERIFY(slide);
        QVERIFY(slide->isForward());
        QCOMPARE(slide->timer()->interval(), 10);
        // The first frame is done inside slideForward. No event loop runs in the loops below, so
        // the timer can't add frames of its own.
        QCOMPARE(slide->frameCount(), 1);
        while (slide->frameCount() < 10)
            slide->step();
        // Matches the cosine ease (1 - cos(pi * x)) / 2 applied twice and cut to an integer: frame
        // 10 of 30 gives 0.25, then 0.146, and 0.146 * 300 is 43. A single ease would give 75.
        QCOMPARE(slide->offset(), 43);
        while (slide->frameCount() < 20)
            slide->step();
        QCOMPARE(slide->offset(), 256);
        while (slide->frameCount() < 30)
            slide->step();
        QCOMPARE(slide->offset(), 300);
        QPointer<CarouselWidgetTransitionAnimator> guard = slide;
        // The step after frame 30 stops the timer at once, while the animator itself goes away
        // later, hence the guarded pointer and the wait.
        slide->step();
        QVERIFY(!slide->timer()->isActive());
        QTRY_VERIFY(!guard);
    }

    void backKeySlidesOncePerRealRelease()
    {
        CarouselWidget carousel;
        carousel.resize(300, 200);
        QWidget* first = page();
        QWidget* second = page();
        carousel.addWidget(first);
        carousel.addWidget(second);
        carousel.setCurrentWidget(second);
        QSignalSpy asked(&carousel, &CarouselWidget::leaveCurrentEvent);
        // A held key produces auto-repeat releases; these must not turn the page, or one long
        // press would run through several.
        releaseKey(&carousel, Qt::Key_Back, true);
        QCOMPARE(carousel.currentWidget(), second);
        releaseKey(&carousel, Qt::Key_Back, false);
        QCOMPARE(carousel.currentWidget(), first);
        // The key takes the same path as slideBackward, so listeners can veto it too.
        QCOMPARE(asked.count(), 1);
        QVERIFY(!animator(&carousel)->isForward());
    }

    void destroyedLastPageHandsOverToTheNewLast()
    {
        CarouselWidget carousel;
        carousel.resize(300, 200);
        carousel.addWidget(page());
        QWidget* last = page();
        carousel.addWidget(last);
        carousel.setCurrentWidget(last);
        SignalLog log(&carousel);
        delete last;
        // The new current page is announced before the removal, and removed carries the index the
        // page had before it went.
        QCOMPARE(log.entries.join(QLatin1Char(' ')), QStringLiteral("current(0) removed(1)"));
        QCOMPARE(carousel.count(), 1);
    }

    // A page destroyed before the current one leaves the current page in
    // place: its index moves down by one, and says so.
    void destroyedEarlierPageKeepsTheCurrentPage()
    {
        CarouselWidget carousel;
        carousel.resize(300, 200);
        QWidget* first = page();
        QWidget* second = page();
        QWidget* third = page();
        for (QWidget* widget : {first, second, third})
            carousel.addWidget(widget);
        carousel.setCurrentWidget(second);
        SignalLog log(&carousel);
        delete first;
        QCOMPARE(carousel.currentWidget(), second);
        QCOMPARE(carousel.previousWidget(), nullptr);
        QCOMPARE(carousel.nextWidget(), third);
        QVERIFY(!second->isHidden());
        QVERIFY(third->isHidden());
        // The two zeros differ in meaning: the current page moved from 1 to 0, and the destroyed
        // page had been at 0.
        QCOMPARE(log.entries.join(QLatin1Char(' ')), QStringLiteral("current(0) removed(0)"));
    }

    void wrongPagesAreRefused()
    {
        CarouselWidget carousel;
        QWidget* first = page();
        carousel.addWidget(first);
        // ignoreMessage has to come before the call, and the test fails if exactly this text isn't
        // logged.
        QTest::ignoreMessage(QtCriticalMsg, "Already contains this widget.");
        carousel.addWidget(first);
        QCOMPARE(carousel.count(), 1);
        QTest::ignoreMessage(QtCriticalMsg, "Cannot set nullptr as a current widget");
        carousel.setCurrentWidget(nullptr);
        QWidget stranger;
        QTest::ignoreMessage(QtCriticalMsg,
                             "The new current widget must already be contained in this "
                             "CarouselWidget.");
        carousel.setCurrentWidget(&stranger);
        QCOMPARE(carousel.currentWidget(), first);
    }

    void minimumSizeCoversEveryPageAndTheTitleBar()
    {
        CarouselWidget carousel;
        auto* titleBar = new CarouselWidgetTitleBar(&carousel);
        titleBar->resize(100, 32);
        carousel.setTitleBar(titleBar);
        carousel.addWidget(page(QSize(200, 100)));
        carousel.addWidget(page(QSize(150, 300)));
        // Width is that of the widest page, 200. Height is the tallest page plus the title bar,
        // 300 + 32 = 332, so the two numbers come from different pages.
        QCOMPARE(carousel.minimumSizeHint(), QSize(200, 332));
    }

    void titleFollowsTheWindowTitle()
    {
        CarouselWidget carousel;
        auto* titleBar = new CarouselWidgetTitleBar(&carousel);
        carousel.setTitleBar(titleBar);
        // Set after the title bar is installed, so the label has to follow a change and not just
        // copy the title once.
        carousel.setWindowTitle(QStringLiteral("Options"));
        QCOMPARE(titleBar->title()->property("text").toString(), QStringLiteral("Options"));
    }
};

QTEST_MAIN(CarouselWidgetTest)
#include "tst_carousel_widget.moc"

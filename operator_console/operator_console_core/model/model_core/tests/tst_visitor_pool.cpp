/*
 * Tests the pool of site visitors: adding and merging them, dropping stale ones, loading progress,
 * and switching visitor monitoring on and off. Time comes from a manual clock, and timers are
 * fired by hand, so no test has to wait. An inspector copies each pool update into m_last, where
 * tests compare the state before a change with what the pool holds after it. Monitoring has to be
 * on before a visitor outside the rooms is accepted, so most tests begin by switching it on.
 */
#include "model.h"
#include "visitor.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "manual_clock.h"
#include "message_recorder.h"
#include "model_fixtures.h"
#include "model_test_case.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

using ModelFixtures::page;
using ModelFixtures::visitorSnapshot;

namespace {

// Compared as the whole message, so it has to match the logged text exactly.
const char* const refusedText = "Visitor without Room update while visitor monitoring is off.";

// Finds the pending switch-off among the timers that are children of the pool. The service timer
// repeats and is passed over. Null means that no switch-off is running. A second single-shot timer
// in the pool would make the result ambiguous.
QTimer* switchOffTimer(VisitorPool* pool)
{
    for (QTimer* timer : pool->findChildren<QTimer*>()) {
        if (timer->isSingleShot() && timer->isActive())
            return timer;
    }
    return nullptr;
}

// The last visitor pool update seen, copied out while the event was alive.
struct LastUpdate
{
    // Ids are enough for new visitors, who can be looked up in the pool. The state before an
    // update, or of a deleted visitor, is left only in copies.
    QList<qint64> created;
    QList<Visitor> oldUpdated;
    QList<Visitor> deleted;
};

} // namespace

class VisitorPoolTest : public ModelTestCase
{
    Q_OBJECT

private slots:
    void init()
    {
        // The clock has to be in place before the model starts reading the time.
        m_clock.reset(new ManualClock);
        ModelTestCase::init();
        m_pool = m_model->visitorPool();
        // One test object serves all the tests, so the update seen by the previous one has to be
        // dropped.
        m_last = LastUpdate();
        m_recorder->setInspector([this](const ModelEvent& event) {
            if (event.type() != ModelEventType::VisitorPoolUpdated)
                return;
            const auto& update = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
            m_last = {update.createdVisitors(), update.oldUpdatedVisitors(),
                      update.deletedVisitors()};
        });
    }
    void cleanup()
    {
        // The reverse of init(): the model goes first, then the clock it reads.
        ModelTestCase::cleanup();
        m_clock.reset();
    }

    void newVisitorNeedsAPage()
    {
        m_pool->setVisitorMonitoringOn();
        m_recorder->clear();
        // A pattern, because the message goes on with a dump of the snapshot. Only the id is
        // pinned down, and the rest of the dump may vary.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Invalid new visitor - at least one visitor "
                                                "navigation expected; visitorSnapshot="
                                                "VisitorSnapshot\\[m_visitorId=7, .*\\]$"));
        // Monitoring is on, so the empty page list is the only reason for the refusal. The same id
        // with the default pages is accepted below.
        m_pool->addOrUpdateVisitor(visitorSnapshot(7, {}));
        QVERIFY(!m_pool->containsVisitor(7));
        QVERIFY(m_recorder->names().isEmpty());

        m_pool->addOrUpdateVisitor(visitorSnapshot(7));
        QVERIFY(m_pool->containsVisitor(7));
        QCOMPARE(m_recorder->shortNames(), QStringList{"VisitorPoolUpdated"});
        QCOMPARE(m_last.created, QList<qint64>{7});
    }

    void updateCarriesTheStateBeforeIt()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->addOrUpdateVisitor(visitorSnapshot(7, {page(1)}));
        Visitor* stored = m_pool->findVisitorById(7);
        // The stored visitor has page 1 and status 1, the snapshot brings page 2 and status 2. The
        // pool merges them in place into two pages and status 2, while the event carries a copy
        // with one page and status 1.
        m_pool->addOrUpdateVisitor(visitorSnapshot(7, {page(2)}, 2));
        QCOMPARE(m_pool->findVisitorById(7), stored);
        QCOMPARE(m_last.created, QList<qint64>());
        QCOMPARE(m_last.oldUpdated.size(), 1);
        QCOMPARE(m_last.oldUpdated.at(0).navigations().pages().size(), 1);
        QCOMPARE(m_last.oldUpdated.at(0).presenceStatus().value(), 1);
        QCOMPARE(stored->navigations().pages().size(), 2);
        QCOMPARE(stored->presenceStatus().value(), 2);
    }

    void navigationsMergeIntoKnownVisitorsOnly()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->addOrUpdateVisitor(visitorSnapshot(7));
        m_recorder->clear();
        MessageRecorder messages;
        // Visitor 8 is not in the pool. Navigations alone do not create a visitor, and the call is
        // dropped without an event.
        m_pool->updateVisitorNavigations(8, {page(5)});
        QVERIFY(m_recorder->names().isEmpty());
        QCOMPARE(messages.count(), 0);

        // Moves the time on, so that a stamp left over from the first update would not pass the
        // last check.
        m_clock->advance(10);
        // Page 1 is known already and comes with another address, page 2 is new. The visitor ends
        // up with 2 pages, not 3.
        m_pool->updateVisitorNavigations(7, {page(1, "https://site.example/again"), page(2)});
        QCOMPARE(m_recorder->shortNames(), QStringList{"VisitorPoolUpdated"});
        QCOMPARE(m_last.oldUpdated.at(0).navigations().pages().size(), 1);
        QCOMPARE(m_pool->findVisitorById(7)->navigations().pages().size(), 2);
        QCOMPARE(m_pool->lastUpdateUtcMillis(), Clock::currentMSecsSinceEpoch());
    }

    void monitoringOffRefusesVisitorsOutsideRooms()
    {
        m_clock->advance(500);
        QTest::ignoreMessage(QtWarningMsg, refusedText);
        m_pool->addOrUpdateVisitor(visitorSnapshot(7));
        QVERIFY(!m_pool->containsVisitor(7));
        // The time stamp moves even so: the server is still talking.
        QCOMPARE(m_pool->lastUpdateUtcMillis(), Clock::currentMSecsSinceEpoch());

        // A relation to a room this console does not hold is no room.
        m_model->visitorToRoomRelations()->setRelations({{7, 900}});
        // Needed once more, since each ignoreMessage() call covers a single message.
        QTest::ignoreMessage(QtWarningMsg, refusedText);
        m_pool->addOrUpdateVisitor(visitorSnapshot(7));
        QVERIFY(!m_pool->containsVisitor(7));
    }

    // Visitor 2 has presence status 2 and is left out of visitors(), but can still be found by id.
    void visitorsListsOnlyThoseOnTheSite()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->addOrUpdateVisitor(visitorSnapshot(1));
        m_pool->addOrUpdateVisitor(visitorSnapshot(2, {page(1)}, 2));
        QCOMPARE(m_pool->visitors().size(), 1);
        QCOMPARE(m_pool->visitors().at(0)->visitorId(), 1);
        QVERIFY(m_pool->findVisitorById(2));
    }

    // Visitors 1 and 2 are last updated at 0 ms and visitor 3 at 1000 ms. At 300000 ms the first
    // two are exactly at the limit and stay. One millisecond later they go together in one event,
    // while visitor 3 is 299001 ms old and is kept.
    void serviceForgetsStaleVisitorsInOneEvent()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->addOrUpdateVisitor(visitorSnapshot(1));
        m_pool->addOrUpdateVisitor(visitorSnapshot(2));
        m_clock->advance(1000);
        m_pool->addOrUpdateVisitor(visitorSnapshot(3));
        m_clock->advance(299000);
        m_recorder->clear();

        // Calls the service slot by name, so the test need not wait for the timer.
        QMetaObject::invokeMethod(m_pool, "onService");
        QVERIFY(m_recorder->names().isEmpty());

        m_clock->advance(1);
        QMetaObject::invokeMethod(m_pool, "onService");
        QCOMPARE(m_recorder->shortNames(), QStringList{"VisitorPoolUpdated"});
        QCOMPARE(m_last.deleted.size(), 2);
        QVERIFY(!m_pool->containsVisitor(1));
        QVERIFY(!m_pool->containsVisitor(2));
        QVERIFY(m_pool->containsVisitor(3));
    }

    // Only the repeating service timer exists at this point. The switch-off timer is made when it
    // is first started.
    void serviceTimerRunsOnceASecond()
    {
        const QList<QTimer*> timers = m_pool->findChildren<QTimer*>();
        QCOMPARE(timers.size(), 1);
        QVERIFY(timers.at(0)->isActive());
        QVERIFY(!timers.at(0)->isSingleShot());
        QCOMPARE(timers.at(0)->interval(), 1000);
    }

    void loadingProgress_data()
    {
        QTest::addColumn<int>("visitors");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("finished");
        // The rows wrap the percentages in qint64() because Qt Test requires the data to have
        // exactly the type of the column.
        QTest::addColumn<qint64>("percent");
        QTest::newRow("a quarter") << 250 << 1000 << false << qint64(25);
        // 3 * 100 / 7 is 42.86, and the fraction is cut off, giving 42.
        QTest::newRow("truncated") << 3 << 7 << false << qint64(42);
        QTest::newRow("finished") << 3 << 7 << true << qint64(100);
        // With nothing announced the progress is 100, with no division by zero.
        QTest::newRow("nothing announced") << 3 << 0 << false << qint64(100);
        // The value is not capped: 4 visitors where 2 were announced give 200.
        QTest::newRow("more than announced") << 4 << 2 << false << qint64(200);
    }
    void loadingProgress()
    {
        QFETCH(int, visitors);
        QFETCH(int, expected);
        QFETCH(bool, finished);
        QFETCH(qint64, percent);
        m_pool->setVisitorMonitoringOn();
        m_pool->startLoading(expected);
        QVERIFY(m_pool->isLoading());
        for (int id = 1; id <= visitors; ++id)
            m_pool->addOrUpdateVisitor(visitorSnapshot(id));
        // Finishing sets the progress to 100 whatever the count, as the row with 3 of 7 shows.
        if (finished)
            m_pool->finishLoading();
        QCOMPARE(m_pool->loadingProgressPercent(), percent);
        QCOMPARE(m_recorder->count("VisitorPoolLoadingStartedModelEvent"), 1);
        QCOMPARE(m_recorder->count("VisitorPoolLoadingFinishedModelEvent"), finished ? 1 : 0);
    }

    void switchingOffClearsThenTells()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->addOrUpdateVisitor(visitorSnapshot(1));
        m_pool->startLoading(10);
        m_recorder->clear();

        // The visitors go first, then the pool reports that it is cleared, and the monitoring
        // change comes last, so whoever handles it finds the pool empty. Loading ends as well, and
        // a second switch-off is silent.
        m_pool->setVisitorMonitoringOff();
        QCOMPARE(m_recorder->shortNames(), (QStringList{"VisitorPoolUpdated", "VisitorPoolCleared",
                                                        "VisitorMonitoringChanged"}));
        QCOMPARE(m_last.deleted.size(), 1);
        QVERIFY(!m_pool->isVisitorMonitoringOn());
        QVERIFY(!m_pool->isLoading());

        m_recorder->clear();
        m_pool->setVisitorMonitoringOff();
        QVERIFY(m_recorder->names().isEmpty());
    }

    void switchOffTimerKeepsItsFirstDeadline()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->startVisitorMonitoringOffTimer();
        QTimer* timer = switchOffTimer(m_pool);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 60000);
        // A second start while the timer runs must not put the deadline off. The same timer object
        // is still the active one.
        m_pool->startVisitorMonitoringOffTimer();
        QCOMPARE(switchOffTimer(m_pool), timer);

        m_recorder->clear();
        // The signal is private to QTimer and cannot be emitted from here, so it is invoked by
        // name. This stands in for the wait of 60 seconds.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!m_pool->isVisitorMonitoringOn());
        QCOMPARE(m_recorder->shortNames().constLast(), QStringLiteral("VisitorMonitoringChanged"));
    }

    void switchingOnDropsADueSwitchOff()
    {
        m_pool->startVisitorMonitoringOffTimer(); // also while off
        // A QPointer turns null once the timer is destroyed, which the last check relies on.
        QPointer<QTimer> timer = switchOffTimer(m_pool);
        QVERIFY(timer);
        m_pool->setVisitorMonitoringOn();
        QVERIFY(m_pool->isVisitorMonitoringOn());
        // The timer is stopped at once but still exists, because its deletion is deferred.
        QVERIFY(timer && !timer->isActive());
        QVERIFY(QMetaObject::invokeMethod(timer,
                                          "timeout")); // a timeout already due when it was dropped
        QVERIFY(m_pool->isVisitorMonitoringOn());
        // Without a running event loop a deferred deletion stays queued, so it is delivered by
        // hand here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!timer);
    }

    void clearKeepsMonitoringAndTheUpdateTime()
    {
        m_pool->setVisitorMonitoringOn();
        m_pool->addOrUpdateVisitor(visitorSnapshot(1));
        const qint64 lastUpdate = m_pool->lastUpdateUtcMillis();
        // Started only so that the test can show clear() dropping it. Monitoring itself stays on.
        m_pool->startVisitorMonitoringOffTimer();
        m_recorder->clear();

        m_pool->clear();
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"VisitorPoolUpdated", "VisitorPoolCleared"}));
        QVERIFY(m_pool->isVisitorMonitoringOn());
        QCOMPARE(m_pool->lastUpdateUtcMillis(), lastUpdate);
        QVERIFY(!switchOffTimer(m_pool));

        m_recorder->clear();
        // With no visitor left there is no pool update to report, but the cleared event is still
        // sent.
        m_pool->clear();
        QCOMPARE(m_recorder->shortNames(), QStringList{"VisitorPoolCleared"});
    }

private:
    // Reset after the model: the model reads it until it is gone.
    std::unique_ptr<ManualClock> m_clock;
    // Owned by the model and fetched again in init().
    VisitorPool* m_pool = nullptr;
    LastUpdate m_last;
};

QTEST_GUILESS_MAIN(VisitorPoolTest)
#include "tst_visitor_pool.moc"

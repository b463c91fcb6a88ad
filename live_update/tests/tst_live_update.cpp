/*
 * Drives the process-wide live-update service against a local fake feed and checks its timers,
 * requests and signals. The cases share one service and one feed and build on each other in their
 * order: the manual check asked for before configuration ends with the first answer in the
 * configuration case, and the cases after that use the account list it leaves. An automatic check
 * is started through the meta-object system, and the wait that follows lasts until the request has
 * arrived and its getter and network reply are gone, so the assertions see a settled service.
 */
#include "generous_wait.h"
#include "impl/live_update_impl.h"
#include "impl/live_update_info_getter.h"
#include "live_update.h"
#include "live_update_config.h"
#include "trusted_update_feed.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using live_update_impl::LiveUpdateImpl;

class LiveUpdateTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    // A child of this test object. Null when the start failed, which initTestCase() turns into a
    // failure.
    FakeUpdateFeed* m_feed = nullptr;

    // Asks for the instance on each call instead of keeping a pointer, so that after
    // deleteInstance() it reaches the newly made service.
    static LiveUpdateImpl* service() { return LiveUpdate::instance()->impl(); }

    // Looks at direct children only, so a timer deeper in the service's object tree is not
    // counted.
    static QList<QTimer*> timers(const QString& name)
    {
        return service()->findChildren<QTimer*>(name, Qt::FindDirectChildrenOnly);
    }
    // Null both for no timer and for several, so a comparison with an expected timer also fails on
    // a duplicate.
    static QTimer* timer(const QString& name)
    {
        const QList<QTimer*> found = timers(name);
        return found.size() == 1 ? found.first() : nullptr;
    }

    LiveUpdateConfig config(const QString& accounts = "north:ann,bob;south") const
    {
        return feedLiveUpdateConfig(m_feed, accounts);
    }

    void answer(const QString& version, bool isCritical, bool isNotify)
    {
        setFeedAnswer(m_feed, version, isCritical, isNotify);
    }

    // Runs one automatic check, as the service's timers do, and waits for its answer.
    bool runAutomaticCheck()
    {
        // Counted before the start, so that the request of an earlier check cannot satisfy the
        // wait.
        const qsizetype before = m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size();
        QMetaObject::invokeMethod(service(), "startLiveUpdateInfoGetter");
        return waitForAnswer(before);
    }

    // False on a timeout. A counted request alone is not enough: the answer has been dealt with
    // once the getter and the network reply have gone as well.
    bool waitForAnswer(qsizetype requestsBefore)
    {
        return QTest::qWaitFor(
            [&] {
                // The count comes first: the manager is looked up and followed without a null
                // check, which the short circuit puts off until a request has been seen.
                return m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size() > requestsBefore &&
                       service()
                           ->findChildren<live_update_impl::LiveUpdateInfoGetter*>()
                           .isEmpty() &&
                       service()
                           ->findChild<QNetworkAccessManager*>()
                           ->findChildren<QNetworkReply*>()
                           .isEmpty();
            },
            generousWaitMs);
    }

private slots:
    // Runs first: the service belongs to the process.
    void unconfiguredServiceIsNullAndNotCritical()
    {
        QVERIFY(service()->liveUpdateConfig().isNull);
        QVERIFY(!service()->isCriticalUpdateDetected());
        QVERIFY(!LiveUpdate::instance()->isCriticalUpdateDetected());
        QVERIFY(service()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(LiveUpdate::instance(), LiveUpdate::instance());
    }

    // Qt Test runs this before the first case although it stands below it. It starts the feed and
    // leaves the service unconfigured, as that case expects.
    void initTestCase()
    {
        m_feed = startTrustedUpdateFeed(m_certificates, this);
        QVERIFY(m_feed);
    }

    // Answers open windows of their own.
    void cleanupTestCase() { qDeleteAll(QApplication::topLevelWidgets()); }

    // The toggle is signalled at once, although the null configuration stops the request and
    // leaves a critical message. The manual check stays pending until
    // configureAppliesAChangedConfigOnly() gets an answer.
    void manualCheckBeforeConfigureSendsNothing()
    {
        QSignalSpy toggled(service(), &LiveUpdateImpl::manualCheckForUpdateToggled);
        QTest::ignoreMessage(QtCriticalMsg, "m_liveUpdateConfig is null");
        LiveUpdate::instance()->startManualCheckForUpdate();
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.first().first().toBool(), true);
        // Gives a request sent by mistake the time to reach the feed.
        QTest::qWait(50);
        QCOMPARE(m_feed->requests().size(), 0);
    }

    // An equal configuration leaves the timers as they are. A different one replaces the periodic
    // timer and adds a further first-check timer.
    void configureAppliesAChangedConfigOnly()
    {
        LiveUpdate::instance()->configure(config());
        QVERIFY(service()->liveUpdateConfig() == config());
        QTimer* periodic = timer("checkUpdateTimer");
        QVERIFY(periodic);
        QVERIFY(periodic->isActive());
        QVERIFY(!periodic->isSingleShot());
        // The configuration gives seconds and the timer takes milliseconds: 3600 becomes
        // 3,600,000.
        QCOMPARE(periodic->interval(), 3600 * 1000);
        QCOMPARE(timers("firstCheckTimer").size(), 1);
        QTimer* first = timers("firstCheckTimer").first();
        QVERIFY(first->isActive());
        QVERIFY(first->isSingleShot());
        QCOMPARE(first->interval(), 5000);

        LiveUpdate::instance()->configure(config());
        QCOMPARE(timer("checkUpdateTimer"), periodic);
        QCOMPARE(timers("firstCheckTimer").size(), 1);

        LiveUpdate::instance()->configure(config("north:ann"));
        QCOMPARE(service()->liveUpdateConfig().extraQueryItems.value("accounts"), "north:ann");
        QCOMPARE(timers("checkUpdateTimer").size(), 1);
        // The old pointer is compared but not followed, as its timer is no longer among the
        // service's children.
        QVERIFY(timer("checkUpdateTimer") != periodic);
        // The pending first check of the earlier configuration is not cancelled, so two are
        // waiting now.
        QCOMPARE(timers("firstCheckTimer").size(), 2);

        // The first check, without waiting its 5 s; then its timer is gone.
        const qsizetype before = m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size();
        answer("7.2.3", false, false);
        QSignalSpy toggled(service(), &LiveUpdateImpl::manualCheckForUpdateToggled);
        // Restarts the single-shot timer with 0 ms, so it fires as soon as the event loop runs in
        // the wait below.
        first->start(0);
        QVERIFY(waitForAnswer(before));
        // The manual check asked before the configuration ends with the first answer.
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.first().first().toBool(), false);
        // Polls, as the fired timer need not be gone yet when the answer has been dealt with.
        QTRY_COMPARE(timers("firstCheckTimer").size(), 1);
        // The rest of the test runs the checks itself.
        qDeleteAll(timers("firstCheckTimer"));
    }

    void manualCheckEndsWithItsAnswer()
    {
        answer("7.2.3", false, false);
        QSignalSpy toggled(service(), &LiveUpdateImpl::manualCheckForUpdateToggled);
        const qsizetype before = m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size();
        LiveUpdate::instance()->startManualCheckForUpdate();
        QVERIFY(waitForAnswer(before));
        const FakeHttpRequest request = m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).last();
        QCOMPARE(FakeUpdateFeed::queryItem(request, "is-manual-check"), "true");
        // The accounts left by configureAppliesAChangedConfigOnly(), not the default of config().
        QCOMPARE(FakeUpdateFeed::queryItem(request, "accounts"), "north:ann");
        QCOMPARE(toggled.size(), 2);
        QCOMPARE(toggled.at(0).first().toBool(), true);
        QCOMPARE(toggled.at(1).first().toBool(), false);

        toggled.clear();
        QVERIFY(runAutomaticCheck());
        QCOMPARE(FakeUpdateFeed::queryItem(m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).last(),
                                           "is-manual-check"),
                 "false");
        // An automatic check leaves the manual-check signal silent, both at its start and at its
        // end.
        QCOMPARE(toggled.size(), 0);
    }

    // The flag takes the value of the last successful answer. The critical signal comes with each
    // critical answer, also when the flag was set already, so two such answers give a count of 2.
    void criticalFlagFollowsSuccessfulAnswers()
    {
        QSignalSpy critical(LiveUpdate::instance(), &LiveUpdate::criticalUpdateDetected);
        QSignalSpy nonCritical(service(), &LiveUpdateImpl::nonCriticalUpdateDetected);

        answer("7.4.0", true, true);
        QVERIFY(runAutomaticCheck());
        QVERIFY(LiveUpdate::instance()->isCriticalUpdateDetected());
        QCOMPARE(critical.size(), 1);
        QCOMPARE(nonCritical.size(), 1); // offered to the user

        QVERIFY(runAutomaticCheck());
        QCOMPARE(critical.size(), 2);
        QCOMPARE(nonCritical.size(), 2);

        // A failed check leaves the flag.
        m_feed->changeNextReply(FakeUpdateFeed::GetUpdateInfo,
                                [](FakeHttpReply reply) { return reply.withStatus(503); });
        QVERIFY(runAutomaticCheck());
        QVERIFY(LiveUpdate::instance()->isCriticalUpdateDetected());

        // Newer than 7.2.3 but neither critical nor marked for notice: the flag is cleared, yet
        // the offer is still signalled.
        answer("7.4.0", false, false);
        QVERIFY(runAutomaticCheck());
        QVERIFY(!LiveUpdate::instance()->isCriticalUpdateDetected());
        QCOMPARE(critical.size(), 2);
        QCOMPARE(nonCritical.size(), 3); // newer than 7.2.3

        // The running version itself is no update, so the count of offers stays at 3.
        answer("7.2.3", false, false);
        QVERIFY(runAutomaticCheck());
        QCOMPARE(nonCritical.size(), 3);
    }

    // Runs last: the application's end frees the service and its manager; a
    // later use starts over unconfigured.
    void deletedInstanceFreesItsManager()
    {
        LiveUpdate::instance()->configure(config());
        // Guarded pointers turn null when their object is deleted, so the checks below touch no
        // freed memory.
        QPointer<LiveUpdate> facade = LiveUpdate::instance();
        QPointer<LiveUpdateImpl> impl = service();
        QPointer<QNetworkAccessManager> manager = service()->networkAccessManager();
        LiveUpdate::deleteInstance();
        QVERIFY(!facade);
        QVERIFY(!impl);
        QVERIFY(!manager);
        // This access makes a new, unconfigured service, which the second deleteInstance() removes
        // again.
        QVERIFY(service()->liveUpdateConfig().isNull);
        LiveUpdate::deleteInstance();
    }
};

// Makes a QApplication, which the windows opened by the answers need.
QTEST_MAIN(LiveUpdateTest)
#include "tst_live_update.moc"

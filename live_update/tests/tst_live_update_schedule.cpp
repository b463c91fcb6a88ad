/*
 * Checks when the update service asks the feed, when it shows, raises or drops an offer, and what
 * it tells the user after a manual check. A test typically sets the feed's answer, configures the
 * service, triggers a check through a helper and then looks at windows, signals, timers and
 * recorded requests. Offer times follow a clock moved by hand, but replies arrive through the real
 * event loop, so the helpers wait for the getter's done signal. The feed lives through all tests,
 * while clock and service are made anew for each one, and cleanup() removes overrides and windows
 * left behind.
 */
#include "generous_wait.h"
#include "impl/live_update_dialog.h"
#include "impl/live_update_impl.h"
#include "impl/live_update_info_getter.h"
#include "impl/test_case_config_watcher.h"
#include "links/link_opener.h"
#include "live_update_config.h"
#include "manual_clock.h"
#include "test_case/test_case_config.h"
#include "trusted_update_feed.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using live_update_impl::LiveUpdateDialog;
using live_update_impl::LiveUpdateImpl;
using live_update_impl::LiveUpdateInfoGetter;
using live_update_impl::TestCaseConfigWatcher;

namespace schedule_test {

constexpr qint64 hourMillis = 3600 * 1000;
constexpr qint64 dayMillis = 24 * hourMillis;

// Returns null when no visible window has this name, or when the one found is not a message box.
QMessageBox* openBox(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

} // namespace schedule_test

using namespace schedule_test;

// The service's schedule and its answers, on a fresh service per test, with
// the clock moved by hand and the timers' work started by the test.
class LiveUpdateScheduleTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    // Started once in initTestCase() and shared by all tests; init() does not renew it.
    FakeUpdateFeed* m_feed = nullptr;
    // Made before the service and released after it, so the service never runs without the manual
    // clock.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<LiveUpdateImpl> m_service;

    // Two calls with the same accounts give equal configs, which the tests of an unchanged config
    // rely on. Other accounts make it a changed one.
    LiveUpdateConfig config(const QString& accounts = "north:ann,bob;south") const
    {
        return feedLiveUpdateConfig(m_feed, accounts);
    }

    void answer(const QString& version, bool isCritical, bool isNotify)
    {
        setFeedAnswer(m_feed, version, isCritical, isNotify);
    }

    qsizetype infoRequests() const
    {
        return m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).size();
    }

    // Waits for the answer of the getter just started.
    bool waitForNewestGetter()
    {
        // Children are listed in the order they were added, so the last getter is the newest.
        // Without any getter the check did not start, and the helper returns false.
        const QList<LiveUpdateInfoGetter*> getters =
            m_service->findChildren<LiveUpdateInfoGetter*>();
        if (getters.isEmpty())
            return false;
        // Attached after the request has started, which is early enough because the event loop
        // that delivers the reply first runs in wait(). A timeout gives false.
        QSignalSpy done(getters.last(), &LiveUpdateInfoGetter::done);
        return done.wait(generousWaitMs);
    }

    // What the periodic timer does.
    bool automaticCheck()
    {
        // Called by name, so renaming the method still compiles but leaves this helper without a
        // new getter to wait for.
        QMetaObject::invokeMethod(m_service.get(), "startLiveUpdateInfoGetter");
        return waitForNewestGetter();
    }

    bool manualCheck()
    {
        m_service->startManualCheckForUpdate();
        return waitForNewestGetter();
    }

    QList<QTimer*> firstCheckTimers() const
    {
        return m_service->findChildren<QTimer*>("firstCheckTimer", Qt::FindDirectChildrenOnly);
    }

    // The pending first check, run now instead of 5 s later.
    bool runFirstCheck()
    {
        const QList<QTimer*> timers = firstCheckTimers();
        // The delay is part of what is tested: a last timer that is stopped or not set to 5000 ms
        // makes the helper fail.
        if (timers.isEmpty() || timers.last()->interval() != 5000 || !timers.last()->isActive())
            return false;
        QTimer* timer = timers.last();
        // Stopped first, so that it can't fire a second time while the helper waits for the
        // answer.
        timer->stop();
        // QTimer::timeout is a private signal that other classes can't emit, so it is invoked by
        // name.
        QMetaObject::invokeMethod(timer, "timeout");
        return waitForNewestGetter();
    }

    // The pointer turns null by itself once the dialog is destroyed, so tests can keep it and
    // later ask whether the dialog is gone.
    QPointer<LiveUpdateDialog> dialog() const { return m_service->liveUpdateDialog(); }

    // Closing alone would merely hide a window. This waits until the object is destroyed, so it
    // suits windows that delete themselves on close.
    static void closeAndForget(QWidget* window)
    {
        QPointer<QWidget> guard = window;
        window->close();
        QTRY_VERIFY(guard.isNull());
    }

private slots:
    void initTestCase()
    {
        m_feed = startTrustedUpdateFeed(m_certificates, this);
        QVERIFY(m_feed);
    }

    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_service = std::make_unique<LiveUpdateImpl>();
    }

    void cleanup()
    {
        // The service goes first, while its clock is still in place.
        m_service.reset();
        m_clock.reset();
        // The overrides sit in one shared instance and would otherwise reach the next test's
        // service.
        TestCaseConfig::instance()->setData(QString());
        // One window may own another in this list, so deleting them on the spot could leave a
        // dangling pointer in the loop. Deferred deletion avoids that.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->deleteLater();
        // Carries out the deletions now, so the next test can't find a window of this one by its
        // name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void equalConfigTwiceChecksOnceAfterFiveSeconds()
    {
        answer("7.2.3", false, false);
        m_service->setLiveUpdateConfig(config());
        // An equal config must neither restart the schedule nor add a second first check.
        m_service->setLiveUpdateConfig(config());
        QCOMPARE(firstCheckTimers().size(), 1);
        QVERIFY(firstCheckTimers().first()->isSingleShot());
        QVERIFY(runFirstCheck());
        QCOMPARE(infoRequests(), 1);
        // The used timer may be deleted a little later than the answer arrives, so this is
        // retried.
        QTRY_VERIFY(firstCheckTimers().isEmpty());
        const QList<QTimer*> periodic = m_service->findChildren<QTimer*>("checkUpdateTimer");
        QCOMPARE(periodic.size(), 1);
        QCOMPARE(periodic.first()->interval(), 3600 * 1000);
        QVERIFY(periodic.first()->isActive());
    }

    void changedAccountsRestartTheScheduleAndOfferAtOnce()
    {
        answer("7.4.0", false, true);
        m_service->setLiveUpdateConfig(config());
        QVERIFY(runFirstCheck());
        QVERIFY(dialog());
        closeAndForget(dialog());
        // Kept for its address, to show below that a changed config puts a new timer in place of
        // this one.
        QTimer* periodic = m_service->findChild<QTimer*>("checkUpdateTimer");

        m_clock->advance(hourMillis);
        m_service->setLiveUpdateConfig(config("north:ann"));
        QTimer* restarted = m_service->findChild<QTimer*>("checkUpdateTimer");
        QVERIFY(restarted && restarted != periodic && restarted->isActive());
        QVERIFY(runFirstCheck());
        QCOMPARE(FakeUpdateFeed::queryItem(m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo).last(),
                                           "accounts"),
                 "north:ann");
        // The same offer, closed only an hour ago, comes back at once.
        QVERIFY(dialog());
        QVERIFY(dialog()->isVisible());
    }

    void theSameOfferComesBackADayAfterItWasClosed()
    {
        answer("7.4.0", false, true);
        m_service->setLiveUpdateConfig(config());
        QVERIFY(automaticCheck());
        QPointer<LiveUpdateDialog> first = dialog();
        QVERIFY(first && first->isVisible());

        m_clock->advance(hourMillis);
        QVERIFY(automaticCheck());
        // While the offer is open, the same answer keeps the dialog and does not build a second
        // one.
        QCOMPARE(dialog(), first);

        closeAndForget(first);
        // The day counts from closing, not from the first showing. The offer appeared at hour 0
        // and was closed at hour 1, so this check at hour 24 is 23 hours after closing and shows
        // nothing. The next one, at hour 25, completes the day.
        m_clock->advance(dayMillis - hourMillis);
        QVERIFY(automaticCheck());
        QVERIFY(!dialog());
        m_clock->advance(hourMillis);
        QVERIFY(automaticCheck());
        QVERIFY(dialog());
        QVERIFY(dialog()->isVisible());
    }

    void anOfferStillOpenADayLaterIsRaised()
    {
        answer("7.4.0", false, true);
        m_service->setLiveUpdateConfig(config());
        QVERIFY(automaticCheck());
        QPointer<LiveUpdateDialog> offer = dialog();
        QVERIFY(offer);
        // Takes the focus away from the offer, so that raising the offer shows as a change of the
        // active window.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        // 23 hours after the offer appeared, one short of the day, so it must stay in the
        // background. Handling the pending events lets an unwanted activation show up before the
        // comparison.
        m_clock->advance(dayMillis - hourMillis);
        QVERIFY(automaticCheck());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &other);

        // Now 24 hours have passed, and the same dialog comes to the front instead of a new one.
        m_clock->advance(hourMillis);
        QVERIFY(automaticCheck());
        QCOMPARE(dialog(), offer);
        QTRY_COMPARE(QApplication::activeWindow(), offer.data());
    }

    void aDifferentAnswerReplacesTheOffer_data()
    {
        QTest::addColumn<bool>("isNotify");
        QTest::newRow("another offer") << true;
        QTest::newRow("nothing to offer") << false;
    }
    void aDifferentAnswerReplacesTheOffer()
    {
        QFETCH(bool, isNotify);
        answer("7.4.0", false, true);
        m_service->setLiveUpdateConfig(config());
        QVERIFY(automaticCheck());
        QPointer<LiveUpdateDialog> first = dialog();
        QVERIFY(first);

        // The version differs from the open offer in both rows. With isNotify the old dialog gives
        // way to one for 7.4.1, without it the old one goes and none follows.
        answer("7.4.1", false, isNotify);
        QVERIFY(automaticCheck());
        QVERIFY(first.isNull());
        QCOMPARE(!dialog().isNull(), isNotify);
        if (isNotify)
            QCOMPARE(dialog()->liveUpdateInfo().m_version, Version(7, 4, 1, 0));
    }

    void manualCheckWithNothingNewSaysUpToDate()
    {
        m_service->setLiveUpdateConfig(config());
        // A critical update that is not offered leaves the flag as it was.
        answer("7.2.3", true, false);
        QSignalSpy critical(m_service.get(), &LiveUpdateImpl::criticalUpdateDetected);
        QSignalSpy toggled(m_service.get(), &LiveUpdateImpl::manualCheckForUpdateToggled);
        QVERIFY(manualCheck());
        // A single manual check toggles twice, and both signals have come by the time its getter
        // is done.
        QCOMPARE(toggled.size(), 2);
        QVERIFY(!m_service->isCriticalUpdateDetected());
        QCOMPARE(critical.size(), 0);
        QVERIFY(!dialog());

        QMessageBox* box = openBox("upToDateBox");
        QVERIFY(box);
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), "Your Quillmere Console is up to date");
        QVERIFY(box->text().contains("Version: 7.2.3, Platform: linux-x64"));
        QVERIFY(box->text().contains(
            "<a href=\"https://www.quillmere.example/live-chat-apps\">download page</a>"));
        // The box's link goes through the one opener, not straight to the desktop.
        QList<QUrl> opened;
        // The backend refers to the local list, so it is taken out again before the list goes out
        // of scope.
        LinkOpener::setBackend([&](const QUrl& url) {
            opened.append(url);
            return true;
        });
        // This is the name Qt gives to the text label inside a message box. With openExternalLinks
        // on, the label would open the link itself and not emit linkActivated.
        QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label && !label->openExternalLinks());
        emit label->linkActivated("https://www.quillmere.example/live-chat-apps");
        LinkOpener::setBackend({});
        QCOMPARE(opened, QList<QUrl>({QUrl("https://www.quillmere.example/live-chat-apps")}));
        closeAndForget(box);
    }

    void failedManualCheckSaysSoAutomaticStaysSilent()
    {
        m_service->setLiveUpdateConfig(config());
        m_feed->changeNextReply(FakeUpdateFeed::GetUpdateInfo,
                                [](FakeHttpReply reply) { return reply.withStatus(503); });
        // The getter signals done for a failed request too, so the check itself succeeds and the
        // silence can be tested.
        QVERIFY(automaticCheck());
        QVERIFY(!openBox("cannotRetrieveUpdateBox"));

        // The change holds for one reply, so it is set again for the manual check.
        m_feed->changeNextReply(FakeUpdateFeed::GetUpdateInfo,
                                [](FakeHttpReply reply) { return reply.withStatus(503); });
        QVERIFY(manualCheck());
        QMessageBox* box = openBox("cannotRetrieveUpdateBox");
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), "Error: Cannot retrieve Quillmere Console update from server.");
        QCOMPARE(box->windowTitle(), box->text());
        closeAndForget(box);
    }

    void manualCheckReplacesAnOpenOffer()
    {
        answer("7.4.0", false, true);
        m_service->setLiveUpdateConfig(config());
        QVERIFY(automaticCheck());
        QPointer<LiveUpdateDialog> first = dialog();
        QVERIFY(first);
        // Started without the helper, to look between request and answer: the open offer is gone
        // as soon as the manual check begins, before the feed has replied.
        m_service->startManualCheckForUpdate();
        QVERIFY(first.isNull());
        QVERIFY(waitForNewestGetter());
        QVERIFY(dialog());
        QVERIFY(!openBox("upToDateBox"));
    }

    void criticalAnswers()
    {
        m_service->setLiveUpdateConfig(config());
        QSignalSpy critical(m_service.get(), &LiveUpdateImpl::criticalUpdateDetected);
        answer("7.4.0", true, false);
        QVERIFY(automaticCheck());
        QVERIFY(automaticCheck());
        // Each critical answer is signalled, even when the flag is already set and nothing is
        // offered: two checks, two signals.
        QCOMPARE(critical.size(), 2);
        QVERIFY(m_service->isCriticalUpdateDetected());

        // An answer that is not critical clears the flag without a signal, so the count stays at
        // two.
        answer("7.4.0", false, false);
        QVERIFY(automaticCheck());
        QVERIFY(!m_service->isCriticalUpdateDetected());
        QCOMPARE(critical.size(), 2);
        QVERIFY(!dialog());
        QVERIFY(!openBox("upToDateBox"));
    }

    void overridesApplyOverTheConfig()
    {
        auto* watcher = new TestCaseConfigWatcher(m_service.get());
        QCOMPARE(watcher->objectName(), "TestCaseConfigWatcher");
        // The config goes to the watcher, which passes it on to the service. Without overrides it
        // arrives unchanged.
        watcher->setLiveUpdateConfig(config());
        QVERIFY(m_service->liveUpdateConfig() == config());

        QTest::ignoreMessage(QtCriticalMsg, "Invalid version format: \"banana\"");
        // Unusable values are skipped one by one: "banana" leaves version 7.2.3 and "soon" leaves
        // 86400 seconds, while the name and the 60 seconds are applied.
        TestCaseConfig::instance()->setData("[live_update]\n"
                                            "applicationVersion = banana\n"
                                            "applicationName = Tester\n"
                                            "checkUpdateIntervalInSeconds = 60\n"
                                            "showUpdateAvailableIntervalInSeconds = soon\n");
        const LiveUpdateConfig applied = m_service->liveUpdateConfig();
        QCOMPARE(applied.applicationVersion, Version(7, 2, 3, 25040414));
        QCOMPARE(applied.applicationName, "Tester");
        QCOMPARE(applied.checkUpdateIntervalInSeconds, 60);
        QCOMPARE(applied.showUpdateAvailableIntervalInSeconds, 86400);
        QCOMPARE(applied.extraQueryItems, config().extraQueryItems);
        // The running schedule follows the override: 60 seconds become a timer interval of 60000
        // ms.
        QCOMPARE(m_service->findChild<QTimer*>("checkUpdateTimer")->interval(), 60 * 1000);

        // New overrides start from the config as it was given, not from the last result, so the
        // name that is no longer overridden returns to its configured value.
        TestCaseConfig::instance()->setData("[live_update]\napplicationVersion = 8.0.1\n");
        QCOMPARE(m_service->liveUpdateConfig().applicationVersion, Version(8, 0, 1, 0));
        QCOMPARE(m_service->liveUpdateConfig().applicationName, "Quillmere Console");
    }
};

QTEST_MAIN(LiveUpdateScheduleTest)
#include "tst_live_update_schedule.moc"

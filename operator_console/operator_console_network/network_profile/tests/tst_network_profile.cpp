/*
 * Drives a NetworkProfile through start, restart, refusal and stop against a fake dispatcher
 * behind a local proxy, and checks what it selects, reports and forgets. init() builds a fresh
 * profile for each test but does not start it; startAndPublish() then starts it, waits for the
 * reply and flushes the depot, so the answer takes effect at once. The clock is moved by hand and
 * the random source is scripted, which makes countdowns and selections exact. Objects released
 * with a deferred deletion stay alive until a test sends the DeferredDelete events itself.
 */
#include "chat_web_fixtures.h"
#include "dispatcher_proxy.h"
#include "fake_dispatcher.h"
#include "fake_dispatcher_documents.h"
#include "fake_network_profile_needs.h"
#include "impl/dispatch_poller.h"
#include "impl/dispatch_response_depot.h"
#include "impl/network_profile_impl.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "network_profile.h"
#include "network_profile_diagnostics.h"
#include "scripted_random.h"
#include "test_case/test_case_config.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

using chat_service_sim::DispatcherProxy;
using chat_service_sim::FakeDispatcher;
using chat_service_sim::FakeDispatcherReply;
using network_profile_impl::DispatchPoller;
using network_profile_impl::DispatchResponseDepot;
using network_profile_impl::NetworkProfileImpl;
namespace documents = chat_service_sim::FakeDispatcherDocuments;

class NetworkProfileTest : public QObject
{
    Q_OBJECT

private:
    ManualClock* m_clock = nullptr;
    ScriptedRandom* m_random = nullptr;
    DispatcherProxy* m_proxy = nullptr;
    // Handed out by m_proxy, so cleanup() does not delete it.
    FakeDispatcher* m_dispatcher = nullptr;
    FakeNetworkProfileNeeds* m_needs = nullptr;
    NetworkProfile* m_profile = nullptr;

    // Looked up among the profile's child objects at each call; the poller behind it changes with
    // each start.
    NetworkProfileImpl* impl() const { return m_profile->findChild<NetworkProfileImpl*>(); }
    NetworkProfileDiagnostics* diagnostics() const { return m_profile->diagnostics(); }

    // Starts the profile and publishes what the dispatcher answered.
    bool startAndPublish()
    {
        // Some tests have already called start() when they get here; this call is then a restart
        // that replaces the poller and sends another request.
        m_profile->start();
        if (!m_needs->waitForReplies())
            return false;
        // Must follow the wait: flushing hands on what the depot holds by now, and the selection
        // and the countdowns checked afterwards depend on it.
        impl()->dispatchPoller()->dispatchResponseDepot()->flush();
        return true;
    }

    void verifyStoppedDiagnostics()
    {
        // A failed QCOMPARE returns from this helper alone; the calling test runs on, though it is
        // already marked as failed.
        QCOMPARE(diagnostics()->chatWebConfigs(), QStringList());
        QCOMPARE(diagnostics()->badChatWebIds(), QStringList());
        // -1 means that no such countdown is running.
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), -1);
        QCOMPARE(diagnostics()->checkBadChatWebsRemainingSeconds(), -1);
        QCOMPARE(diagnostics()->selectChatWebRemainingSeconds(), -1);
    }

private slots:
    void init()
    {
        // The clock and the random source are made before the profile and deleted after it, so
        // they exist for as long as it does.
        m_clock = new ManualClock;
        m_random = new ScriptedRandom({0});
        m_proxy = new DispatcherProxy(this);
        QVERIFY(m_proxy->listen());
        m_dispatcher = m_proxy->addDispatcher("d1.quillmere.example");
        // cw-a and cw-b share the second argument 10 and are selected before cw-c with 20. The 300
        // comes back as the dispatch poll countdown once this document is published.
        m_dispatcher->addReply(FakeDispatcherReply::document(documents::networkProfile(
            42, 300,
            {loopbackChatWeb("cw-a", 10, 3), loopbackChatWeb("cw-b", 10, 1),
             loopbackChatWeb("cw-c", 20, 5)})));
        // The configuration is one shared instance, so cleanup() has to reset it.
        TestCaseConfig::instance()->setData(m_proxy->testCaseOverrideText());
        m_needs = new FakeNetworkProfileNeeds(this);
        m_needs->setProxy(m_proxy->networkProxy());
        m_profile = new NetworkProfile(m_needs, nullptr);
    }
    void cleanup()
    {
        // The exact reverse of the order in init(): the profile goes first, while the needs, the
        // proxy and the clock it works with still exist.
        delete m_profile;
        delete m_needs;
        delete m_proxy;
        delete m_random;
        delete m_clock;
        TestCaseConfig::instance()->setData(QString());
    }

    void stoppedBeforeTheFirstStart()
    {
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        verifyStoppedDiagnostics();
        // Has to be announced before the call that logs it. The test also fails if the message
        // never comes, so this proves that the discard was refused.
        QTest::ignoreMessage(QtCriticalMsg, "m_chatWebSelector == nullptr");
        m_profile->discardSelectedChatWeb();
        QCOMPARE(m_needs->selectionChanges, 0);
    }

    void startSelectsFromThePublishedProfile()
    {
        m_profile->start();
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        // Before an answer is published the countdown starts at 10; the published document then
        // replaces it with its own 300.
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), 10);

        QStringList toldSelections;
        // Reads the selection from inside the notification, which proves that the new one is
        // already in place when the owner is told.
        m_needs->onSelectionChanged = [&] {
            toldSelections.append(m_profile->selectedChatWebConfig().m_chatWebId);
        };
        // Starts the profile a second time. Nothing was selected yet, so the restart itself adds
        // no notification and the list begins with cw-a.
        QVERIFY(startAndPublish());
        QCOMPARE(toldSelections, QStringList{"cw-a"});
        QCOMPARE(diagnostics()->chatWebConfigs(), QStringList({"cw-a", "cw-b", "cw-c"}));
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), 300);
        QCOMPARE(diagnostics()->checkBadChatWebsRemainingSeconds(), -1);
        QCOMPARE(diagnostics()->selectChatWebRemainingSeconds(), -1);

        // Moves cw-a to the bad ones, starts the countdown for checking them and selects cw-b, all
        // before the call returns.
        m_profile->discardSelectedChatWeb();
        QCOMPARE(toldSelections, QStringList({"cw-a", "cw-b"}));
        QCOMPARE(diagnostics()->chatWebConfigs(), QStringList({"cw-b", "cw-c"}));
        QCOMPARE(diagnostics()->badChatWebIds(), QStringList{"cw-a"});
        QCOMPARE(diagnostics()->checkBadChatWebsRemainingSeconds(), 300);
        // 300 s less 60.5 s leaves 239.5 s, which is reported rounded down as 239.
        m_clock->advance(60500);
        QCOMPARE(diagnostics()->checkBadChatWebsRemainingSeconds(), 239);
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), 239);

        // The first call goes from cw-b to cw-c; the second uses up the last one, and the owner is
        // told that nothing is selected.
        m_profile->discardSelectedChatWeb();
        m_profile->discardSelectedChatWeb();
        QCOMPARE(toldSelections, QStringList({"cw-a", "cw-b", "cw-c", ""}));
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        // Nothing selected: the empty id reaches the selector, which refuses it.
        QTest::ignoreMessage(QtCriticalMsg, "chatWebId.isEmpty()");
        m_profile->discardSelectedChatWeb();
        QCOMPARE(toldSelections.size(), 4);
    }

    void stopForgetsEverything()
    {
        QVERIFY(startAndPublish());
        // Leaves a bad id and a running check countdown behind, so that stop() has something to
        // forget.
        m_profile->discardSelectedChatWeb();
        // Fetched before stop(), while the poller can still be reached through impl(). The
        // QPointer turns null once the depot is destroyed.
        QPointer<DispatchResponseDepot> oldDepot =
            impl()->dispatchPoller()->dispatchResponseDepot();
        m_profile->stop();
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        verifyStoppedDiagnostics();

        // The released poller publishes once more before it is gone: nobody hears it.
        MessageRecorder recorder;
        // Counted after stop(), so whatever stop() itself reported is left out and a change can
        // come from the flush alone.
        const int told = m_needs->selectionChanges;
        oldDepot->flush();
        QCOMPARE(m_needs->selectionChanges, told);
        QCOMPARE(recorder.criticals(), 0);
        // No event loop runs in this test, so the deferred deletion is carried out by hand; a null
        // receiver means the events of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!oldDepot);
    }

    void restartAsksAnewWithoutSerial()
    {
        QVERIFY(startAndPublish());
        QPointer<DispatchPoller> first = impl()->dispatchPoller();
        m_profile->start();
        QVERIFY(impl()->dispatchPoller() != first);
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        QCOMPARE(diagnostics()->chatWebConfigs(), QStringList());
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);

        QVERIFY(startAndPublish());
        const QList<chat_service_sim::FakeDispatcherRequest> requests = m_dispatcher->requests();
        // One request for each start: the first startAndPublish(), the plain start() and the
        // second startAndPublish().
        QCOMPARE(requests.size(), 3);
        for (const auto& request : requests)
            QVERIFY(!request.query.hasQueryItem("serial-version-id"));
        QCOMPARE(m_profile->selectedChatWebConfig().m_chatWebId, "cw-a");
    }

    void refusedAccount()
    {
        // Queued behind the answer from init(); taking that one off the queue brings the refusal
        // to the front.
        m_dispatcher->addReply(FakeDispatcherReply::document(documents::serverUnavailableError(
            43, 300, "Tom &amp; Jerry &#169; closed", "https://www.quillmere.example/closed")));
        m_dispatcher->takeReply(); // the profile answer goes unused
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ServerUnavailableErrorConfig\\["));
        QVERIFY(startAndPublish());
        QCOMPARE(m_needs->serverUnavailableErrors.size(), 1);
        const ServerUnavailableErrorInfo& info = m_needs->serverUnavailableErrors.first();
        QCOMPARE(info.m_accountName, "acme");
        QCOMPARE(info.m_explanation, "Tom & Jerry \u00a9 closed");
        QCOMPARE(info.m_moreInfoUrl, "https://www.quillmere.example/closed");
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        // After a refusal the poller is gone and no further poll is due, although the document
        // carried a 300 as well.
        QCOMPARE(diagnostics()->dispatchPollRemainingSeconds(), -1);
        QVERIFY(!impl()->dispatchPoller());
        QCOMPARE(m_needs->selectionChanges, 0);
    }

    void ownerStopsFromInsideTheNotification()
    {
        // stop() runs here while the depot's flush is still on the call stack, so the poller must
        // outlive the call; it is destroyed later by the DeferredDelete events.
        m_needs->onSelectionChanged = [this] { m_profile->stop(); };
        QVERIFY(startAndPublish());
        // Stopping from inside the notification does not bring a second one.
        QCOMPARE(m_needs->selectionChanges, 1);
        QVERIFY(m_profile->selectedChatWebConfig().isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        verifyStoppedDiagnostics();
    }
};

QTEST_GUILESS_MAIN(NetworkProfileTest)

#include "tst_network_profile.moc"

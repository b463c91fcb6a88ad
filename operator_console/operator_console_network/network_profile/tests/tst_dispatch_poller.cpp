/*
 * Checks how the network profile is fetched from several dispatchers and how the next poll is
 * scheduled. An override text names the dispatchers, and a proxy answers for those names with
 * queued replies. The poller starts its getters, their answers go to the depot, and a flush of the
 * depot publishes the result and sets the next poll. Where waiting would be slow, the tests move
 * the clock, call the cycle slot or flush the depot themselves.
 */
#include "chat_web_fixtures.h"
#include "dispatcher_proxy.h"
#include "fake_dispatcher.h"
#include "fake_dispatcher_documents.h"
#include "fake_network_profile_needs.h"
#include "impl/dispatch_info_getter.h"
#include "impl/dispatch_poller.h"
#include "impl/dispatch_response.h"
#include "impl/dispatch_response_depot.h"
#include "impl/network_profile_config.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "test_case/test_case_config.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace network_profile_impl;
using chat_service_sim::DispatcherProxy;
using chat_service_sim::FakeDispatcher;
using chat_service_sim::FakeDispatcherReply;
namespace documents = chat_service_sim::FakeDispatcherDocuments;

namespace {

// A valid answer listing a single server. Tests tell answers apart by the server id and order them
// by the serial.
QByteArray profile(int serial, const QString& chatWebId, int ttl = 300)
{
    return documents::networkProfile(serial, ttl, {loopbackChatWeb(chatWebId)});
}

// The same document as text, for handing to the depot without going through the network.
QString profileText(int serial, int ttl)
{
    return QString::fromUtf8(profile(serial, "cw-a", ttl));
}

} // namespace

class DispatchPollerTest : public QObject
{
    Q_OBJECT

private:
    // The proxy lets requests for made-up host names reach the fake dispatchers without a name
    // lookup.
    ManualClock* m_clock = nullptr;
    DispatcherProxy* m_proxy = nullptr;
    FakeNetworkProfileNeeds* m_needs = nullptr;
    DispatchPoller* m_poller = nullptr;

    // The configuration is one instance shared by the whole process, so cleanup() has to reset it
    // or the next test would inherit the hosts.
    void useOverride(const QString& text) { TestCaseConfig::instance()->setData(text); }

    // Runs a later poll cycle without waiting for the poll timer.
    void startCycle() { QMetaObject::invokeMethod(m_poller, "startDispatchInfoGetters"); }

private slots:
    // The proxy must be listening before networkProxy() is handed to the needs object, and the
    // poller is created last because it uses that object.
    void init()
    {
        m_clock = new ManualClock;
        m_proxy = new DispatcherProxy(this);
        QVERIFY(m_proxy->listen());
        m_needs = new FakeNetworkProfileNeeds(this);
        m_needs->setProxy(m_proxy->networkProxy());
        m_poller = new DispatchPoller(m_needs, this);
    }
    // The poller goes first, while the needs object it works with still exists.
    void cleanup()
    {
        delete m_poller;
        delete m_needs;
        delete m_proxy;
        delete m_clock;
        useOverride(QString());
    }

    // A text without a [dispatchers] section leaves the built-in list in force. A section that is
    // present but empty means no dispatchers at all, which another test uses to run the schedule
    // without sending requests.
    void builtInDispatchersWithoutOverride()
    {
        useOverride("[other]\nx = 1");
        QCOMPARE(DispatchPoller::dispatcherHosts(),
                 QStringList({"dispatcher-1.quillmere.example", "dispatcher-2.quillmere.example",
                              "192.0.2.1", "dispatcher-3.quillmere.example",
                              "dispatcher-4.quillmere.example"}));
        useOverride("[dispatchers]\n");
        QCOMPARE(DispatchPoller::dispatcherHosts(), QStringList());
    }

    // Keys are the host names, and a value after the equals sign is ignored. An entry with an at
    // sign or a slash is refused, since in a URL the first would turn the text before it into user
    // information and the second would start a path.
    void overrideKeysInAscendingOrder()
    {
        useOverride("[dispatchers]\nb.quillmere.example\na.quillmere.example = ignored\n"
                    "evil@c.quillmere.example\nd.quillmere.example/x\n");
        QTest::ignoreMessage(QtCriticalMsg, "Refused dispatcher host: \"d.quillmere.example/x\"");
        QTest::ignoreMessage(QtCriticalMsg,
                             "Refused dispatcher host: \"evil@c.quillmere.example\"");
        QCOMPARE(DispatchPoller::dispatcherHosts(),
                 QStringList({"a.quillmere.example", "b.quillmere.example"}));
    }

    // The account name must stay a single path segment and come back unchanged after decoding. Its
    // percent sign is encoded as %25, so the literal %2B arrives as %2B and not as a plus sign.
    void requestsOfTheFirstAndALaterCycle()
    {
        FakeDispatcher* dispatcher = m_proxy->addDispatcher("a.quillmere.example");
        dispatcher->addReply(FakeDispatcherReply::document(documents::notModified(12, 300)));
        useOverride(m_proxy->testCaseOverrideText());
        m_needs->m_accountName = "acme/east?x#y %2B";

        m_poller->start();
        QVERIFY(m_needs->waitForReplies());
        QCOMPARE(dispatcher->requests().size(), 1);
        const chat_service_sim::FakeDispatcherRequest first = dispatcher->requests().first();
        QVERIFY2(first.target.startsWith("http://a.quillmere.example/refer/"
                                         "acme%2Feast%3Fx%23y%20%252B/operator/cweb.xml?"),
                 first.target.constData());
        QCOMPARE(first.accountName, m_needs->m_accountName);
        const QString time = QString::number(m_clock->currentDateTimeUtc().toMSecsSinceEpoch());
        // The first cycle has no stored answer, so it sends no serial. The comparison also fixes
        // the order of the items.
        QCOMPARE(first.query.queryItems(),
                 (QList<std::pair<QString, QString>>{
                     {"time", time}, {"cdsid", "1"}, {"connection-id", m_needs->m_connectionId}}));
        QCOMPARE(first.header("Connection"), "close");
        QCOMPARE(first.header("Pragma"), "no-cache");
        QCOMPARE(first.hostHeader, "a.quillmere.example");

        // A held "not-modified" answer gives its serial to the next cycle.
        QCOMPARE(m_poller->dispatchResponseDepot()->dispatchResponse()->m_serialVersionId, 12);
        // Moves the clock so that the time in the second request must differ from the first.
        m_clock->advance(10000);
        startCycle();
        QVERIFY(m_needs->waitForReplies());
        QCOMPARE(dispatcher->requests().size(), 2);
        const QUrlQuery second = dispatcher->requests().at(1).query;
        QCOMPARE(second.queryItemValue("serial-version-id"), "12");
        QCOMPARE(second.queryItemValue("time"),
                 QString::number(m_clock->currentDateTimeUtc().toMSecsSinceEpoch()));
        // The serial takes third place, after the time and cdsid.
        QCOMPARE(second.queryItems().at(2).first, "serial-version-id");
    }

    // A request to the bare address carries the second dispatcher's name in its Host header. For
    // an entry given by name no such header is set, and Qt derives it from the URL.
    void addressEntryNamesTheSecondDispatcher()
    {
        const QNetworkRequest byAddress =
            DispatchInfoGetter("192.0.2.1", -1, 1, m_needs).createRequest();
        QCOMPARE(byAddress.url().host(), "192.0.2.1");
        QCOMPARE(byAddress.rawHeader("Host"), "dispatcher-2.quillmere.example");
        const QNetworkRequest byName =
            DispatchInfoGetter("dispatcher-1.quillmere.example", -1, 1, m_needs).createRequest();
        QVERIFY(!byName.hasRawHeader("Host"));
        QVERIFY(LoggedNetworkAccessManager::hasNetworkRequestId(byName));
    }

    // Without an account name the cycle logs a critical message and sends nothing, but the poll
    // timer is still set, so a later cycle can try again.
    void emptyAccountNameSendsNothing()
    {
        m_proxy->addDispatcher("a.quillmere.example");
        useOverride(m_proxy->testCaseOverrideText());
        m_needs->m_accountName.clear();
        QTest::ignoreMessage(QtCriticalMsg, "m_accountName.isEmpty()");
        m_poller->start();
        QCOMPARE(m_poller->pollRemainingSeconds(), 10);
        QVERIFY(!m_needs->hasPendingReplies());
    }

    // Before start() there is no schedule and the result is -1. After it the first wait is 10 s,
    // and 2500 ms later 7.5 s remain, reported as 7.
    void scheduleFollowsThePublishedTimeToLive()
    {
        useOverride("[dispatchers]\n");
        QCOMPARE(m_poller->pollRemainingSeconds(), -1);
        m_poller->start();
        QCOMPARE(m_poller->pollRemainingSeconds(), 10);
        m_clock->advance(2500);
        QCOMPARE(m_poller->pollRemainingSeconds(), 7);

        DispatchResponseDepot* depot = m_poller->dispatchResponseDepot();
        // A time to live of 30 is refused as invalid and replaced by 180, not raised to a minimum.
        // The serials 1, 2 and 3 make each answer newer than the one before.
        depot->onDispatchResponseXml(profileText(1, 30), "acme");
        QTest::ignoreMessage(QtCriticalMsg, "Invalid ttlSec: 30. Default value will be used.");
        depot->flush();
        QCOMPARE(m_poller->pollRemainingSeconds(), 180);
        // 180000 - 1500 = 178500 ms, reported as 178.
        m_clock->advance(1500);
        QCOMPARE(m_poller->pollRemainingSeconds(), 178);

        depot->onDispatchResponseXml(profileText(2, 600), "acme");
        depot->flush();
        QCOMPARE(m_poller->pollRemainingSeconds(), 600);

        // 1000 was clamped to 900 when the answer was read.
        depot->onDispatchResponseXml(profileText(3, 1000), "acme");
        depot->flush();
        QCOMPARE(m_poller->pollRemainingSeconds(), 900);
    }

    // The slow dispatcher holds the older serial 11 and the good one holds 12. The higher serial
    // must win, so a depot that simply kept the latest arrival would publish cw-old and fail here.
    void goodAnswerWinsOverSlowFailingAndGarbage()
    {
        m_proxy->addDispatcher("slow.quillmere.example")
            ->addReply(FakeDispatcherReply::document(profile(11, "cw-old"), 300));
        m_proxy->addDispatcher("failing.quillmere.example")
            ->addReply(FakeDispatcherReply::httpError(500));
        m_proxy->addDispatcher("garbage.quillmere.example")
            ->addReply(FakeDispatcherReply::document("<html>It works!</html>"));
        m_proxy->addDispatcher("good.quillmere.example")
            ->addReply(FakeDispatcherReply::document(profile(12, "cw-good")));
        useOverride(m_proxy->testCaseOverrideText());

        QString published;
        // The lambda writes to a local variable, which is still alive because the test triggers
        // the publication itself by calling flush().
        connect(m_poller->dispatchResponseDepot(),
                &DispatchResponseDepot::networkProfileConfigUpdated, this,
                [&](const NetworkProfileConfig* config) {
                    published = config->m_chatWebConfigs.first().m_chatWebId;
                });

        MessageRecorder recorder;
        // The failing one: the access manager's two lines and the handler's one.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"reply=.*failing\\.quillmere"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"proxy="));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^\"NETWORK_ERROR: .*failing\\.quillmere"));
        QTest::ignoreMessage(QtCriticalMsg,
                             "DispatchResponseFactory::createDispatchResponse(..) failed; "
                             "dispatchResponseXmlStr=[pre]<html>It works!</html>[/pre]");
        m_poller->start();
        QVERIFY(m_needs->waitForReplies());
        // Three messages from the failing dispatcher and one from the garbage answer; the slow and
        // the good one add none.
        QCOMPARE(recorder.criticals(), 4);
        // Shows that no request went to a host the proxy does not know.
        QCOMPARE(m_proxy->unroutedRequestCount(), 0);

        // Two answers counted (slow and good): published 5000 ms after the first.
        auto* flushTimer = m_poller->dispatchResponseDepot()->findChild<QTimer*>();
        QVERIFY(flushTimer->isActive());
        QCOMPARE(flushTimer->interval(), 5000);
        // Publishes at once instead of waiting out the 5000 ms. The time to live of the winning
        // answer, 300 s, then becomes the poll interval.
        m_poller->dispatchResponseDepot()->flush();
        QCOMPARE(published, "cw-good");
        QCOMPARE(m_poller->pollRemainingSeconds(), 300);
    }

    // The limit is 1024 * 1024 = 1048576 bytes, and a body of exactly that size is still accepted.
    void answerBodyIsBounded_data()
    {
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exactly 1 MiB") << 0 << true;
        QTest::newRow("one byte more") << 1 << false;
    }
    void answerBodyIsBounded()
    {
        QFETCH(int, extraBytes);
        QFETCH(bool, accepted);
        QByteArray body = profile(5, "cw-a");
        // Pads the document with an XML comment; the 7 bytes subtracted are its opening and
        // closing marks. The extra byte is a trailing space, so both rows are well-formed and
        // differ in size alone.
        const QByteArray comment = "<!--" + QByteArray(1024 * 1024 - body.size() - 7, 'x') + "-->";
        body += comment + QByteArray(extraBytes, ' ');
        QCOMPARE(body.size(), 1024 * 1024 + extraBytes);
        m_proxy->addDispatcher("big.quillmere.example")
            ->addReply(FakeDispatcherReply::document(body));
        useOverride(m_proxy->testCaseOverrideText());

        if (!accepted) {
            QTest::ignoreMessage(
                QtCriticalMsg,
                QRegularExpression("^Reply body larger than 1048576 bytes, aborted: .*big\\."));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"reply=.*big\\."));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"proxy="));
        }
        // Without the debug log of a 1 MiB answer.
        std::optional<SilentMessages> quiet;
        if (accepted)
            quiet.emplace();
        m_poller->start();
        QVERIFY(m_needs->waitForReplies());
        // The depot holds no answer when the reply was aborted, so a null pointer means rejected.
        QCOMPARE(m_poller->dispatchResponseDepot()->dispatchResponse() != nullptr, accepted);
    }
};

QTEST_GUILESS_MAIN(DispatchPollerTest)

#include "tst_dispatch_poller.moc"

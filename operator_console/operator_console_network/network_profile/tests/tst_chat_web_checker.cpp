/*
 * Checks how one chat server is probed over HTTP and when the probe counts it as alive again. A
 * fake loopback server answers from queued replies, while a fake needs object supplies the account
 * name, connection id and proxy setting. Most tests start a single checker and watch its revived
 * signal and the critical messages it logs. The last test lets ChatWebSelector run the probe, to
 * show that a revival leads to a delayed reselection instead of an immediate switch.
 */
#include "chat_web_fixtures.h"
#include "fake_http_server.h"
#include "fake_network_profile_needs.h"
#include "generous_wait.h"
#include "impl/chat_web_checker.h"
#include "impl/chat_web_selector.h"
#include "impl/network_profile_impl.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "network_profile.h"
#include "scripted_random.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using network_profile_impl::ChatWebChecker;
using network_profile_impl::ChatWebConfigList;
using network_profile_impl::ChatWebSelector;
using network_profile_impl::NetworkProfileImpl;

namespace {

// Builds a complete 20-byte GIF: a 6-byte signature, a 4-byte size and 10 fixed bytes. The size is
// stored low byte first, so gif(1, 256) has 01 00 00 01 after the signature.
QByteArray gif(quint16 width, quint16 height)
{
    QByteArray data("GIF89a");
    data.append(char(width & 0xff)).append(char(width >> 8));
    data.append(char(height & 0xff)).append(char(height >> 8));
    // Global colour table flag, background, aspect, a two-colour table, trailer.
    data.append(QByteArray::fromHex("800000000000ffffff3b"));
    return data;
}

} // namespace

class ChatWebCheckerTest : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init() for each test, so queued replies, recorded requests and clock changes do
    // not carry over.
    ManualClock* m_clock = nullptr;
    FakeHttpServer* m_server = nullptr;
    FakeNetworkProfileNeeds* m_needs = nullptr;

    // Needs a listening m_server, because the port is known only after listen(). The metric of 10
    // is lower than the 20 given to cw-c in the selector test, which makes this server the
    // preferred one.
    ChatWebConfig serverConfig(const QString& id = "cw-a") const
    {
        return loopbackChatWeb(id, 10, 1, m_server->port());
    }

private slots:
    void init()
    {
        m_clock = new ManualClock;
        m_server = new FakeHttpServer(this);
        QVERIFY(m_server->listen());
        m_needs = new FakeNetworkProfileNeeds(this);
        // The chat servers are on loopback, reached directly.
        m_needs->setProxy(QNetworkProxy::NoProxy);
    }
    // Frees in reverse order of creation. Two of the objects also have this as parent, but
    // deleting a QObject takes it off its parent's child list, so nothing is freed twice.
    void cleanup()
    {
        delete m_needs;
        delete m_server;
        delete m_clock;
    }

    // The slash, question mark and hash in the account name must be percent-encoded. Left raw,
    // they would split the path or begin a query or fragment, and the fake server would see
    // another path.
    void probeRequest()
    {
        ChatWebConfig config = serverConfig();
        config.m_httpCmdUrlConfig.m_pathPrefix = "/east/1";
        config.m_httpCmdUrlConfig.m_hostHeader = "cs-a.quillmere.example";
        m_needs->m_accountName = "acme/x?y#z";
        m_server->addReply("/east/1/check/acme%2Fx%3Fy%23z/operator",
                           FakeHttpReply().withBody(gif(1, 1)));
        auto* checker = new ChatWebChecker(config, m_needs);
        // The spy has to exist before start(), or an early signal would go uncounted.
        QSignalSpy revived(checker, &ChatWebChecker::chatWebRevived);
        checker->start();
        QVERIFY(revived.wait(generousWaitMs));
        QCOMPARE(revived.first().first().toString(), "cw-a");

        const FakeHttpRequest request = m_server->requests().first();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.path, "/east/1/check/acme%2Fx%3Fy%23z/operator");
        const QUrlQuery query(QString::fromLatin1(request.query));
        const QString time = QString::number(m_clock->currentDateTimeUtc().toMSecsSinceEpoch());
        // Comparing lists also fixes the order of the two query items. The expected time can be
        // read after the request because the manual clock moves only when told to.
        QCOMPARE(query.queryItems(),
                 (QList<std::pair<QString, QString>>{{"connection-id", m_needs->m_connectionId},
                                                     {"time", time}}));
        QCOMPARE(request.header("Connection"), "close");
        QCOMPARE(request.header("Pragma"), "no-cache");
        QCOMPARE(request.header("Host"), "cs-a.quillmere.example");
        QVERIFY(m_needs->waitForReplies());
    }

    // Port 80 is the HTTP default and must not appear in the URL, while 8080 must. The query is
    // stripped before comparing, since it carries the time and connection id. Nothing is sent: the
    // temporary checkers just build a request.
    void portEightyLeftOut()
    {
        ChatWebConfig config = serverConfig();
        config.m_httpCmdUrlConfig.m_port = 80;
        const QUrl url = ChatWebChecker(config, m_needs).createRequest().url();
        QCOMPARE(url.toString(QUrl::RemoveQuery), "http://127.0.0.1/check/acme/operator");
        config.m_httpCmdUrlConfig.m_port = 8080;
        QCOMPARE(ChatWebChecker(config, m_needs).createRequest().url().port(), 8080);
    }

    // Covers three outcomes: a 1x1 GIF89a revives the server, a GIF89a of another size is turned
    // down silently, and anything else is turned down with a critical message that quotes the
    // body.
    void judgesTheReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("revives");
        QTest::addColumn<QString>("critical");
        QTest::newRow("1x1 GIF") << gif(1, 1) << true << QString();
        QTest::newRow("2x1 GIF") << gif(2, 1) << false << QString();
        QTest::newRow("1x256 GIF") << gif(1, 256) << false << QString();
        // Cuts off the high byte of the height. Signature and size need 6 + 4 = 10 bytes, so 9 are
        // too few to judge. The expected zero byte is written as a regex escape, because a raw one
        // would end the C string.
        QTest::newRow("9 bytes") << gif(1, 1).left(9) << false
                                 << "^Invalid response: \\[pre\\]GIF89a\x01\\x{0}\x01\\[/pre\\]$";
        // The explicit length of 10 keeps the bytes behind the first zero, where a plain C string
        // would stop.
        QTest::newRow("GIF87a")
            << QByteArray("GIF87a\x01\x00\x01\x00", 10) << false
            << "^Invalid response: \\[pre\\]GIF87a\x01\\x{0}\x01\\x{0}\\[/pre\\]$";
        QTest::newRow("page") << QByteArray("<html>ok</html>") << false
                              << "^Invalid response: \\[pre\\]<html>ok</html>\\[/pre\\]$";
    }
    void judgesTheReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, revives);
        QFETCH(QString, critical);
        m_server->addReply("/check/acme/operator", FakeHttpReply().withBody(body));
        auto* checker = new ChatWebChecker(serverConfig(), m_needs);
        QSignalSpy revived(checker, &ChatWebChecker::chatWebRevived);
        MessageRecorder recorder;
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(critical));
        checker->start();
        // A rejected reply emits no signal to wait for, so the test waits until the reply is
        // finished and then counts signals.
        QVERIFY(m_needs->waitForReplies());
        QCOMPARE(revived.size(), revives ? 1 : 0);
        QCOMPARE(recorder.criticals(), critical.isEmpty() ? 0 : 1);
    }

    // An HTTP error must not revive the server. Both messages have to be announced before start(),
    // and the test fails if either one does not appear.
    void failedProbeLeavesTheServerBad()
    {
        m_server->addReply("/check/acme/operator", FakeHttpReply().withStatus(503));
        auto* checker = new ChatWebChecker(serverConfig(), m_needs);
        QSignalSpy revived(checker, &ChatWebChecker::chatWebRevived);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"reply="));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"NETWORK_ERROR: "));
        checker->start();
        QVERIFY(m_needs->waitForReplies());
        QCOMPARE(revived.size(), 0);
    }

    // A draw of 0 selects the first candidate, but cw-a would win here anyway through its lower
    // metric. Discarding it leaves cw-c as the current server and cw-a as the one to probe.
    void revivedServerIsChosenAgainAfterTheDelay()
    {
        ScriptedRandom random({0});
        NetworkProfile profile(m_needs, nullptr);
        auto* selector = new ChatWebSelector(profile.findChild<NetworkProfileImpl*>());
        const ChatWebConfig a = serverConfig("cw-a");
        const ChatWebConfig c = loopbackChatWeb("cw-c", 20, 1, m_server->port());
        m_server->addReply("/check/acme/operator", FakeHttpReply().withBody(gif(1, 1)));
        selector->setChatWebConfigs(ChatWebConfigList{a, c});
        selector->discardChatWeb("cw-a");
        QCOMPARE(selector->currentChatWebConfig().m_chatWebId, "cw-c");

        // Sets the reselection delay: 10000 + 19999 mod 20000 = 29999 ms, which is reported below
        // as 29 whole seconds.
        random.setValues({19999});
        // Calls the slot by name instead of waiting for the probe timer.
        QVERIFY(QMetaObject::invokeMethod(selector, "startCheckBadChatWebs"));
        QTRY_VERIFY_WITH_TIMEOUT(selector->badChatWebIds().isEmpty(), generousWaitMs);
        // One request shows that cw-a alone was probed and the good cw-c was left in peace. With
        // no bad server remaining, the probe timer is off and reports -1.
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(selector->selectChatWebRemainingSeconds(), 29);
        QCOMPARE(selector->checkBadChatWebsRemainingSeconds(), -1);
        QCOMPARE(selector->currentChatWebConfig().m_chatWebId, "cw-c");

        // Stands in for the end of the delay. Until this call the selector stays on cw-c, although
        // cw-a is good again.
        QVERIFY(QMetaObject::invokeMethod(selector, "selectChatWebConfig"));
        QCOMPARE(selector->currentChatWebConfig().m_chatWebId, "cw-a");
        QVERIFY(m_needs->waitForReplies());
    }
};

QTEST_GUILESS_MAIN(ChatWebCheckerTest)

#include "tst_chat_web_checker.moc"

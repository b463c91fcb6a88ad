/*
 * Checks the value types that describe chat servers: their printed form, equality, null state and
 * lookup by id in a list. The values are built in place and compared directly, so no server, clock
 * or event loop takes part. Two small helpers supply a base configuration, and the equality rows
 * change it one attribute at a time.
 */
#include "chat_web_config.h"
#include "chat_web_config_list.h"
#include "chat_web_fixtures.h"
#include "network_profile_url_config.h"

#include <QTest>

using network_profile_impl::ChatWebConfigList;

// Lets ChatWebConfig be used as a column type in the data table of equality().
Q_DECLARE_METATYPE(ChatWebConfig)

namespace {

// Leaves host header and path prefix empty; rows that need them call the constructor directly.
NetworkProfileUrlConfig url(const QString& address, int port, bool ssl)
{
    return NetworkProfileUrlConfig(address, port, QString(), QString(), ssl);
}

// Two calls with the same arguments give equal values, so a test can vary id, metric or weight
// alone.
ChatWebConfig server(const QString& id, int metric = 10, int lbf = 1)
{
    return ChatWebConfig(id, metric, lbf, url("h", 80, false), url("h", 80, false),
                         url("h", 443, true), url("h", 443, true));
}

} // namespace

class ChatWebConfigTest : public QObject
{
    Q_OBJECT

private slots:
    // Compares the exact text. The longer forms are put together from the shorter ones, so a
    // change in the URL format shows up in the server and list forms too.
    void printedForms()
    {
        QCOMPARE(NetworkProfileUrlConfig().toString(), "NetworkProfileUrlConfig[Null]");
        QCOMPARE(ChatWebConfig().toString(), "ChatWebConfig[Null]");

        const NetworkProfileUrlConfig http("cs.quillmere.example", 8080, "chat.quillmere.example",
                                           "/a", false);
        const QString httpForm = "NetworkProfileUrlConfig[m_address=cs.quillmere.example, "
                                 "m_port=8080, m_hostHeader=chat.quillmere.example, "
                                 "m_pathPrefix=/a, m_isSslSecured=false]";
        QCOMPARE(http.toString(), httpForm);
        const NetworkProfileUrlConfig https("cs.quillmere.example", 443, {}, {}, true);
        const QString httpsForm = "NetworkProfileUrlConfig[m_address=cs.quillmere.example, "
                                  "m_port=443, m_hostHeader=, m_pathPrefix=, m_isSslSecured=true]";
        QCOMPARE(https.toString(), httpsForm);

        // One of the four URLs is left null to show that a nested null prints as its short form,
        // not as a row of empty fields.
        const ChatWebConfig config("cw-a", 10, 3, http, NetworkProfileUrlConfig(), https, https);
        QCOMPARE(
            config.toString(),
            "ChatWebConfig[m_chatWebId=cw-a, m_metric=10, m_lbf=3, m_httpCmdUrlConfig=" + httpForm +
                ", m_httpJsUrlConfig=NetworkProfileUrlConfig[Null]" +
                ", m_httpsCmdUrlConfig=" + httpsForm + ", m_httpsJsUrlConfig=" + httpsForm + "]");

        QCOMPARE(ChatWebConfigList().toString(), "{}");
        QCOMPARE((ChatWebConfigList{config, ChatWebConfig()}.toString()),
                 "{" + config.toString() + ", ChatWebConfig[Null]}");
    }

    // Each row differs from server("cw-a") in a single attribute or a single URL, so an attribute
    // left out of the comparison makes its own row fail.
    void equality_data()
    {
        QTest::addColumn<ChatWebConfig>("other");
        const ChatWebConfig base = server("cw-a");
        QTest::newRow("null") << ChatWebConfig();
        QTest::newRow("id") << server("cw-b");
        QTest::newRow("metric") << server("cw-a", 11);
        QTest::newRow("lbf") << server("cw-a", 10, 2);
        // Works on a copy of base, so rows do not affect each other. The index follows the array
        // below: 0 is http cmd, 1 http js, 2 https cmd and 3 https js.
        const auto withUrl = [&](int which, const NetworkProfileUrlConfig& changed) {
            ChatWebConfig config = base;
            NetworkProfileUrlConfig* urls[] = {
                &config.m_httpCmdUrlConfig, &config.m_httpJsUrlConfig, &config.m_httpsCmdUrlConfig,
                &config.m_httpsJsUrlConfig};
            *urls[which] = changed;
            return config;
        };
        QTest::newRow("http cmd address") << withUrl(0, url("x", 80, false));
        QTest::newRow("http js port") << withUrl(1, url("h", 81, false));
        QTest::newRow("https cmd tls flag") << withUrl(2, url("h", 443, false));
        QTest::newRow("https js host header")
            << withUrl(3, NetworkProfileUrlConfig("h", 443, "v", {}, true));
        QTest::newRow("https js path prefix")
            << withUrl(3, NetworkProfileUrlConfig("h", 443, {}, "/p", true));
        QTest::newRow("https js null") << withUrl(3, NetworkProfileUrlConfig());
    }
    void equality()
    {
        QFETCH(ChatWebConfig, other);
        const ChatWebConfig base = server("cw-a");
        QVERIFY(base == server("cw-a"));
        // Both operators are checked, so they cannot disagree. The list comparison then shows that
        // a difference inside an element makes the lists differ.
        QVERIFY(base != other);
        QVERIFY(!(base == other));
        QVERIFY(ChatWebConfigList{base} != ChatWebConfigList{other});
    }

    // Null is a state of its own, not a matter of empty fields. A default server is null and so
    // are the URLs in it.
    void nullValues()
    {
        const NetworkProfileUrlConfig nullUrl;
        QVERIFY(nullUrl.isNull());
        QCOMPARE(nullUrl, NetworkProfileUrlConfig());
        // A non-null value with every field empty is still not the null value.
        QVERIFY(nullUrl != NetworkProfileUrlConfig({}, 0, {}, {}, false));
        const ChatWebConfig nullServer;
        QVERIFY(nullServer.isNull());
        QVERIFY(nullServer.m_httpsJsUrlConfig.isNull());
        QVERIFY(!server("cw-a").isNull());
    }

    // With a duplicated id the first entry wins: cw-b is found with metric 10, not 20. An unknown
    // id, an empty id or an empty list gives a null configuration, so callers must test isNull().
    void findByChatWebId()
    {
        const ChatWebConfigList list{server("cw-a"), server("cw-b", 10, 1), server("cw-b", 20, 5)};
        QCOMPARE(list.findByChatWebId("cw-b"), server("cw-b", 10, 1));
        QCOMPARE(list.findByChatWebId("cw-a"), server("cw-a"));
        QVERIFY(list.findByChatWebId("cw-c").isNull());
        QVERIFY(list.findByChatWebId(QString()).isNull());
        QVERIFY(ChatWebConfigList().findByChatWebId("cw-a").isNull());
    }
};

QTEST_GUILESS_MAIN(ChatWebConfigTest)

#include "tst_chat_web_config.moc"

/*
 * Checks how DispatchResponseFactory turns dispatcher XML into typed responses, and what it
 * refuses. One table drives createDispatchResponse: each row gives the XML, the printed form of
 * the expected response and the messages expected in the log, where an empty printed form means
 * that no response may come back. Further tests call createNetworkProfileUrlConfig on single URL
 * elements to pin down refusals, default ports and limits. A faulty chat-web entry costs only that
 * entry, whereas a faulty root attribute, or having no valid entry left, costs the whole document.
 */
#include "chat_web_config.h"
#include "impl/dispatch_response_factory.h"
#include "network_profile_url_config.h"
#include "xml_util/xml_config.h"

#include <QRegularExpression>
#include <QTest>

using namespace network_profile_impl;

namespace {

// A chat-web element whose four URL elements are given whole.
QString chatWeb(const QString& attributes, const QString& urls)
{
    return "<chat-web " + attributes + "><urls>" + urls + "</urls></chat-web>";
}

// Each %1 is replaced by the same host in a single arg call. The two cmd elements give no port, so
// they exercise the defaults, and only https-js carries a host header and a path prefix.
QString fourUrls(const QString& host)
{
    return QString("<http-cmd address='%1'/><http-js address='%1' port='8080'/>"
                   "<https-cmd address='%1'/><https-js address='%1' port='8443' "
                   "host-header='cs.quillmere.example' path-prefix='/a'/>")
        .arg(host);
}

QString profile(const QString& rootAttributes, const QString& children)
{
    return "<?xml version='1.0'?><network-profile " + rootAttributes + ">" + children +
           "</network-profile>";
}

// The parsed counterpart of chatWeb() with fourUrls(): ports 80 and 443 are the defaults for the
// cmd elements, 8080 and 8443 are read from the XML. A change to fourUrls() has to be repeated
// here.
ChatWebConfig expectedChatWeb(const QString& id, int metric, int lbf, const QString& host)
{
    return ChatWebConfig(id, metric, lbf, NetworkProfileUrlConfig(host, 80, {}, {}, false),
                         NetworkProfileUrlConfig(host, 8080, {}, {}, false),
                         NetworkProfileUrlConfig(host, 443, {}, {}, true),
                         NetworkProfileUrlConfig(host, 8443, "cs.quillmere.example", "/a", true));
}

// Expected text comes from the same toString() as the actual text, so these rows test the parsing
// and not the format. The format itself is compared with literal text in printedForms().
QString profileForm(int serial, int ttl, const ChatWebConfigList& list)
{
    return NetworkProfileConfig("acme", serial, ttl, list).toString();
}

// Gathers a table row so that it can be written as one braced list. A pattern starting with "^" is
// taken as a regular expression, any other as the full message text.
struct Row
{
    QString xml;
    // The printed response; empty when no response is expected.
    QString printed;
    // Messages expected, in order, as (type, pattern).
    QList<std::pair<QtMsgType, QString>> messages;
};

// The cells are streamed by position, so their order must match the addColumn calls in
// createDispatchResponse_data().
void addRow(const char* name, const Row& row)
{
    QTest::newRow(name) << row.xml << row.printed << row.messages;
}

const QString kUrlsA = fourUrls("a.quillmere.example");
const QString kUrlsB = fourUrls("b.quillmere.example");

} // namespace

using Messages = QList<std::pair<QtMsgType, QString>>;
// The alias is needed because the comma inside std::pair<...> would split the type into two macro
// arguments.
Q_DECLARE_METATYPE(Messages)

class DispatchResponseFactoryTest : public QObject
{
    Q_OBJECT

private slots:
    void createDispatchResponse_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<Messages>("messages");

        const ChatWebConfig a = expectedChatWeb("cw-a", 10, 3, "a.quillmere.example");
        const ChatWebConfig b = expectedChatWeb("cw-b", 10, 1, "b.quillmere.example");

        addRow("profile with default ports",
               {profile("serial-version-id='42' time-to-live-sec='300'",
                        chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA) +
                            chatWeb("id='cw-b' metric='10' lbf='1'", kUrlsB)),
                profileForm(42, 300, ChatWebConfigList{a, b}),
                {}});
        // The faulty entry stands between two good ones, so the row also shows that reading goes
        // on after it and that the order of the rest is kept.
        addRow("entry without lbf dropped",
               {profile("serial-version-id='42' time-to-live-sec='300'",
                        chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA) +
                            chatWeb("id='cw-x' metric='10'", kUrlsA) +
                            chatWeb("id='cw-b' metric='10' lbf='1'", kUrlsB)),
                profileForm(42, 300, ChatWebConfigList{a, b}),
                {{QtCriticalMsg, "Attribute \"lbf\" not found."}}});
        // A metric that is no number is logged with the same text as a missing one. That message
        // is listed twice because each registration covers a single occurrence.
        addRow(
            "entry without id, metric or numeric metric dropped",
            {profile("serial-version-id='1' time-to-live-sec='300'",
                     chatWeb("metric='10' lbf='3'", kUrlsA) + chatWeb("id='cw-x' lbf='3'", kUrlsA) +
                         chatWeb("id='cw-y' metric='ten' lbf='3'", kUrlsA) +
                         chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA)),
             profileForm(1, 300, ChatWebConfigList{a}),
             {{QtCriticalMsg, "Attribute \"id\" not found."},
              {QtCriticalMsg, "Attribute \"metric\" not found."},
              {QtCriticalMsg, "Attribute \"metric\" not found."}}});
        // The first three elements are complete, yet the entry goes as a whole: all four URLs are
        // required. The missing element shows up in the log as an address that cannot be read.
        addRow("entry without https-js dropped",
               {profile("serial-version-id='1' time-to-live-sec='300'",
                        chatWeb("id='cw-x' metric='10' lbf='3'",
                                "<http-cmd address='h'/><http-js address='h'/>"
                                "<https-cmd address='h'/>") +
                            chatWeb("id='cw-b' metric='10' lbf='1'", kUrlsB)),
                profileForm(1, 300, ChatWebConfigList{b}),
                {{QtCriticalMsg, "Cannot extract \"address\"."}}});
        // Each bad address is refused (all four elements of an entry are read,
        // so each is logged) and the other entries kept.
        {
            // Three addresses times four elements give twelve messages. The loops follow the
            // document: the outer one takes the faulty entries cw-x, cw-y and cw-z in turn, the
            // inner one the elements within an entry.
            Messages ordered;
            for (const char* address : {"a..b", "x@evil.example", "h#"}) {
                for (const char* element : {"http-cmd", "http-js", "https-cmd", "https-js"}) {
                    ordered.append({QtCriticalMsg,
                                    QStringLiteral("Refused <%1...: \"address\" is no host name "
                                                   "or address: \"%2\"")
                                        .arg(element, address)});
                }
            }
            addRow(
                "entries with addresses that are no hosts dropped",
                {profile("serial-version-id='1' time-to-live-sec='300'",
                         chatWeb("id='cw-x' metric='1' lbf='1'", fourUrls("a..b")) +
                             chatWeb("id='cw-y' metric='1' lbf='1'", fourUrls("x@evil.example")) +
                             chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA) +
                             chatWeb("id='cw-z' metric='1' lbf='1'", fourUrls("h#")) +
                             chatWeb("id='cw-b' metric='10' lbf='1'", kUrlsB)),
                 profileForm(1, 300, ChatWebConfigList{a, b}), ordered});
        }
        // Unlike the other faulty entries, this one is dropped without an expected message, so the
        // shortened list is the only trace the row checks.
        addRow("entry without urls dropped silently",
               {profile("serial-version-id='1' time-to-live-sec='300'",
                        "<chat-web id='cw-x' metric='1' lbf='1'/>" +
                            chatWeb("id='cw-b' metric='10' lbf='1'", kUrlsB)),
                profileForm(1, 300, ChatWebConfigList{b}),
                {}});
        addRow("port not a number drops the entry",
               {profile("serial-version-id='1' time-to-live-sec='300'",
                        chatWeb("id='cw-x' metric='10' lbf='3'",
                                "<http-cmd address='h' port='x'/><http-js address='h'/>"
                                "<https-cmd address='h'/><https-js address='h'/>") +
                            chatWeb("id='cw-b' metric='10' lbf='1'", kUrlsB)),
                profileForm(1, 300, ChatWebConfigList{b}),
                {{QtCriticalMsg, "Cannot extract \"port\"."}}});
        // A time to live outside the limits is corrected with a warning and the profile kept: 1000
        // becomes 900 here, and -3 becomes 5 in the next row. Only a value that is no number costs
        // the document.
        addRow("time to live above 900 clamped",
               {profile("serial-version-id='7' time-to-live-sec='1000'",
                        chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA)),
                profileForm(7, 900, ChatWebConfigList{a}),
                {{QtWarningMsg, "Value of \"time-to-live-sec\" too high: 1000. Range from 15 to "
                                "900 expected. Maximal permissible value (900) will be used."}}});
        addRow("time to live below 5 raised",
               {profile("serial-version-id='7' time-to-live-sec='-3'",
                        chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA)),
                profileForm(7, 5, ChatWebConfigList{a}),
                {{QtWarningMsg, "Value of \"time-to-live-sec\" too low: -3. Minimal permissible "
                                "value (5) will be used."}}});
        addRow("no chat-web at all",
               {profile("serial-version-id='7' time-to-live-sec='300'", ""),
                "",
                {{QtCriticalMsg, "No <chat-web... XML node(s) present in <network-profile... "
                                 "config/"}}});
        // Both messages come in turn: first the one for the dropped entry, then the one for the
        // profile left with no entries. Such a profile yields no response rather than one with an
        // empty list.
        addRow("no valid chat-web",
               {profile("serial-version-id='7' time-to-live-sec='300'",
                        chatWeb("id='cw-x' metric='10'", kUrlsA)),
                "",
                {{QtCriticalMsg, "Attribute \"lbf\" not found."},
                 {QtCriticalMsg, "No valid <chat-web... XML node(s) present in "
                                 "<network-profile... config."}}});
        addRow("serial missing",
               {profile("time-to-live-sec='300'", chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA)),
                "",
                {{QtCriticalMsg, "Cannot extract value of the \"serial-version-id\" attribute."}}});
        // The root attributes are required of a not-modified answer too, although it has no
        // children to read.
        addRow("time to live not a number",
               {"<not-modified serial-version-id='3' time-to-live-sec='soon'/>",
                "",
                {{QtCriticalMsg, "Cannot extract value of the \"time-to-live-sec\" attribute."}}});
        addRow("not modified",
               {"<not-modified serial-version-id='3' time-to-live-sec='60'/>",
                "NotModifiedConfig[__super=DispatchResponse[m_type=TypeNotModifiedConfig, "
                "m_isNull=false, m_accountName=acme, m_serialVersionId=3, m_timeToLiveSec=60]]",
                {}});
        addRow("server unavailable, explanation decoded once more",
               {"<server-unavailable-error serial-version-id='4' time-to-live-sec='600' "
                "more-info-url='https://www.quillmere.example/why?a=1&amp;b=2'>"
                "<explanation>Tom &amp;amp; Jerry &amp;#169; 2026 &lt;b&gt;</explanation>"
                "</server-unavailable-error>",
                "ServerUnavailableErrorConfig[__super=DispatchResponse[m_type="
                "TypeServerUnavailableErrorConfig, m_isNull=false, m_accountName=acme, "
                "m_serialVersionId=4, m_timeToLiveSec=600], m_explanation=Tom & Jerry \u00a9 "
                "2026 <b>, m_moreInfoUrl=https://www.quillmere.example/why?a=1&b=2]",
                {}});
        addRow("server unavailable without link",
               {"<server-unavailable-error serial-version-id='4' time-to-live-sec='600'>"
                "<explanation>Closed</explanation></server-unavailable-error>",
                "ServerUnavailableErrorConfig[__super=DispatchResponse[m_type="
                "TypeServerUnavailableErrorConfig, m_isNull=false, m_accountName=acme, "
                "m_serialVersionId=4, m_timeToLiveSec=600], m_explanation=Closed, "
                "m_moreInfoUrl=]",
                {}});
        // The explanation is required, while the row above shows that the link may be left out.
        addRow("server unavailable without explanation",
               {"<server-unavailable-error serial-version-id='4' time-to-live-sec='600'/>",
                "",
                {{QtCriticalMsg, "The \"explanation\" child not found."}}});
        // The type has to come from the root element. A plain search of the text for
        // "<not-modified" would find the comment first and take this profile for a not-modified
        // answer.
        addRow("not-modified in a comment of a profile",
               {"<!-- <not-modified --><network-profile serial-version-id='42' "
                "time-to-live-sec='300'>" +
                    chatWeb("id='cw-a' metric='10' lbf='3'", kUrlsA) + "</network-profile>",
                profileForm(42, 300, ChatWebConfigList{a}),
                {}});
        // The root name must match in full: "network-profiles" begins with a known name and is
        // still refused. The pattern is anchored at the start only, so whatever follows the name
        // in the message is left open.
        addRow("root name with one letter more",
               {"<network-profiles serial-version-id='42' time-to-live-sec='300'/>",
                "",
                {{QtCriticalMsg, "^Unexpected XmlConfig: <network-profiles"}}});
        // No message is listed, so the row checks only that no response comes back; anything
        // logged is simply printed.
        addRow("no dispatcher document", {"<html>502 Bad Gateway</html>", "", {}});
        // The tag is never closed, so parsing itself fails. The message quotes the input between
        // [pre] marks, whose square brackets must be escaped in the regular expression.
        addRow("broken XML",
               {"<network-profile serial-version-id='42'",
                "",
                {{QtCriticalMsg, "^Cannot parse as xml config: \\[pre\\]<network-profile "
                                 "serial-version-id='42'\\[/pre\\]$"}}});
    }

    void createDispatchResponse()
    {
        QFETCH(QString, xml);
        QFETCH(QString, printed);
        QFETCH(Messages, messages);
        for (const auto& [type, pattern] : messages) {
            // A plain string must equal the whole message, while a regular expression may match a
            // part of it. The rows with "^" use this to test the start of a message or to spell
            // out the whole one with "$".
            if (pattern.startsWith('^'))
                QTest::ignoreMessage(type, QRegularExpression(pattern));
            else
                QTest::ignoreMessage(type, pattern.toUtf8().constData());
        }
        // The factory hands over ownership, and a null pointer is its sign of failure.
        const std::unique_ptr<DispatchResponse> response =
            DispatchResponseFactory::createDispatchResponse(xml, "acme");
        if (printed.isEmpty()) {
            QVERIFY(!response);
            return;
        }
        QVERIFY(response);
        QCOMPARE(response->toString(), printed);
    }

    // Each element has a single fault, and the expected text names the attribute and quotes the
    // refused value. Control characters are quoted in escaped form, which keeps a message on one
    // line.
    void refusedUrlElements_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("message");
        // The line break is written as character references because a literal one in an attribute
        // would be normalized to spaces by an XML parser. The doubled backslashes in the expected
        // text stand for a visible \r\n in the log.
        QTest::newRow("CR LF in address")
            << "<http-cmd address='h&#13;&#10;X-Injected: 1'/>"
            << "Refused <http-cmd...: \"address\" holds white space or control characters: "
               "\"h\\r\\nX-Injected: 1\"";
        QTest::newRow("space in host header")
            << "<http-cmd address='h' host-header='a b'/>"
            << "Refused <http-cmd...: \"host-header\" holds white space or control characters: "
               "\"a b\"";
        QTest::newRow("tab in path prefix")
            << "<http-cmd address='h' path-prefix='/a&#9;'/>"
            << "Refused <http-cmd...: \"path-prefix\" holds white space or control characters: "
               "\"/a\\t\"";
        QTest::newRow("empty label") << "<http-cmd address='a..b'/>"
                                     << "Refused <http-cmd...: \"address\" is no host name or "
                                        "address: \"a..b\"";
        // In a URL the part before "@" is user information, so this address would really name the
        // host evil.example. Likewise "#", "/" and "?" in the rows below would end the host part
        // early.
        QTest::newRow("user info") << "<http-cmd address='x@evil.example'/>"
                                   << "Refused <http-cmd...: \"address\" is no host name or "
                                      "address: \"x@evil.example\"";
        QTest::newRow("fragment") << "<http-cmd address='h#'/>"
                                  << "Refused <http-cmd...: \"address\" is no host name or "
                                     "address: \"h#\"";
        QTest::newRow("path") << "<http-cmd address='h/x'/>"
                              << "Refused <http-cmd...: \"address\" is no host name or "
                                 "address: \"h/x\"";
        QTest::newRow("query") << "<http-cmd address='h?x'/>"
                               << "Refused <http-cmd...: \"address\" is no host name or "
                                  "address: \"h?x\"";
        const QString prefixRefused = QStringLiteral(
            "Refused <http-cmd...: \"path-prefix\" is no absolute path of printable ASCII "
            "without \"?\", \"#\" or \"\\\": \"%1\"");
        // A prefix follows host and port in a URL, so without a leading slash it could change
        // them: ".evil.example/p" after "h" would give the host h.evil.example, and ":8443/p"
        // would give a port. The rest hold a query, a fragment, a backslash or a letter outside
        // ASCII.
        for (const char* prefix : {"@evil.example/p", ".evil.example/p", ":8443/p", "#/p", "p",
                                   "/p?x", "/p#x", "/p\\x", "/caf\u00e9"}) {
            QTest::addRow("path prefix %s", prefix)
                << QStringLiteral("<http-cmd address='h' path-prefix='%1'/>")
                       .arg(QString::fromUtf8(prefix))
                << prefixRefused.arg(QString::fromUtf8(prefix).replace('\\', "\\\\"));
        }
        // The nearest values outside the range; 1 and 65535, the nearest inside, are accepted in
        // urlElementDefaultsAndLimits().
        QTest::newRow("port 0") << "<http-cmd address='h' port='0'/>"
                                << "Refused <http-cmd...: \"port\" outside 1..65535: 0";
        QTest::newRow("port 65536") << "<http-cmd address='h' port='65536'/>"
                                    << "Refused <http-cmd...: \"port\" outside 1..65535: 65536";
    }
    void refusedUrlElements()
    {
        QFETCH(QString, element);
        QFETCH(QString, message);
        const XmlConfig xml = XmlConfig::fromString(element);
        // Makes sure that the element is well-formed, so that the null result below comes from the
        // factory's own checks and not from the parser.
        QVERIFY(!xml.isNull());
        QTest::ignoreMessage(QtCriticalMsg, message.toUtf8().constData());
        QVERIFY(DispatchResponseFactory::createNetworkProfileUrlConfig(xml, false).isNull());
    }

    // The default port follows the secured argument: 80 without it, 443 with it. The element name
    // <x> is accepted too, so picking the right element is left to the caller.
    void urlElementDefaultsAndLimits()
    {
        const auto read = [](const QString& element, bool secured) {
            return DispatchResponseFactory::createNetworkProfileUrlConfig(
                XmlConfig::fromString(element), secured);
        };
        QCOMPARE(read("<http-js address='h'/>", false),
                 NetworkProfileUrlConfig("h", 80, {}, {}, false));
        QCOMPARE(read("<https-cmd address='h'/>", true),
                 NetworkProfileUrlConfig("h", 443, {}, {}, true));
        QCOMPARE(read("<x address='h' port='1'/>", false),
                 NetworkProfileUrlConfig("h", 1, {}, {}, false));
        QCOMPARE(read("<x address='h' port='65535'/>", true),
                 NetworkProfileUrlConfig("h", 65535, {}, {}, true));
    }

    void plainPathPrefixesKept_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("none") << QString();
        QTest::newRow("/p") << "/p";
        QTest::newRow("/cs") << "/cs";
        // The percent sequence must come through as written, not decoded to "A". The single arg
        // call in the test matters as well, since a second one would take %41 for a place marker.
        QTest::newRow("nested, with a dot and percent") << "/a/b.c/%41";
    }
    void plainPathPrefixesKept()
    {
        QFETCH(QString, prefix);
        const XmlConfig xml = XmlConfig::fromString(
            QStringLiteral("<http-cmd address='h' path-prefix='%1'/>").arg(prefix));
        QCOMPARE(DispatchResponseFactory::createNetworkProfileUrlConfig(xml, false),
                 NetworkProfileUrlConfig("h", 80, {}, prefix, false));
    }

    // Compares with literal text, which the tables rely on when they build their expected forms
    // through toString(). A default profile config is null but already has its type.
    void printedForms()
    {
        QCOMPARE(NetworkProfileConfig().toString(),
                 "NetworkProfileConfig[__super=DispatchResponse[m_type=TypeNetworkProfileConfig, "
                 "m_isNull=true, m_accountName=, m_serialVersionId=0, m_timeToLiveSec=0], "
                 "m_chatWebConfigs={}]");
        const NetworkProfileConfig config(
            "acme", 42, 300,
            ChatWebConfigList{expectedChatWeb("cw-a", 10, 3, "a"), ChatWebConfig()});
        // A null entry inside the list prints in the short form ChatWebConfig[Null], with no
        // fields; the check below makes sure that the long form is not used for any entry.
        QCOMPARE(config.toString(),
                 "NetworkProfileConfig[__super=DispatchResponse[m_type=TypeNetworkProfileConfig, "
                 "m_isNull=false, m_accountName=acme, m_serialVersionId=42, "
                 "m_timeToLiveSec=300], m_chatWebConfigs={" +
                     expectedChatWeb("cw-a", 10, 3, "a").toString() + ", ChatWebConfig[Null]}]");
        QVERIFY(!config.toString().contains("ChatWebConfig[m_isNull"));
        // A number that matches no known type is still printed, as "(7) Unknown", so that the log
        // shows which value it was.
        DispatchResponse unknown(DispatchResponse::Type(7));
        QCOMPARE(unknown.toString(), "DispatchResponse[m_type=(7) Unknown, m_isNull=true, "
                                     "m_accountName=, m_serialVersionId=0, m_timeToLiveSec=0]");
    }
};

QTEST_GUILESS_MAIN(DispatchResponseFactoryTest)

#include "tst_dispatch_response_factory.moc"

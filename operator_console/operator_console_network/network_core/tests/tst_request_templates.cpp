/*
 * Checks the URL, headers and HTTP/2 setting of the requests that RequestTemplates builds. A data
 * row places one URL config in one of four slots, chatWebConfigWith() fills the others with
 * decoys, and build() asks for the kind of request the row names. The result is compared with the
 * URL and header lines written out in the row. A second test covers an empty configuration, which
 * has to log and return an empty request.
 */
#include "impl/request_templates.h"

#include <QNetworkRequest>
#include <QStringList>
#include <QTest>

using network_core_impl::RequestTemplates;

// Lets the type be used as a test data column and in QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(NetworkProfileUrlConfig)

namespace {

// The values index the list in chatWebConfigWith(), so their order must match the order in which
// that function passes the configs on.
enum Slot
{
    HttpCmd,
    HttpJs,
    HttpsCmd,
    HttpsJs
};

// Travels through the data table as an int, because these local enums are not registered as
// metatypes.
enum Kind
{
    JsStreamKind,
    Poll,
    Command,
    FileTransfer
};

// The other three URL configs point at decoys, so a wrong choice shows in the URL.
ChatWebConfig chatWebConfigWith(Slot slot, const NetworkProfileUrlConfig& urlConfig)
{
    // The decoys differ from the tested config in both host and port, so a URL built from any of
    // them cannot equal the expected one.
    QList<NetworkProfileUrlConfig> configs;
    for (const char* name :
         {"decoy-http-cmd", "decoy-http-js", "decoy-https-cmd", "decoy-https-js"})
        configs.append(NetworkProfileUrlConfig(QLatin1String(name) + QLatin1String(".invalid"), 81,
                                               QString(), QString(), false));
    // For example, HttpsJs is 3 and replaces the fourth decoy, which is then passed as the last
    // argument below.
    configs[slot] = urlConfig;
    return ChatWebConfig(QStringLiteral("cw-a"), 10, 1, configs[0], configs[1], configs[2],
                         configs[3]);
}

QNetworkRequest build(const RequestTemplates& templates, int kind)
{
    switch (kind) {
    case JsStreamKind:
        return templates.jsStreamRequestTemplate();
    case Poll:
        return templates.pollRequestTemplate();
    case Command:
        return templates.commandRequestTemplate();
    // Stands for FileTransfer, and would also take any value outside the enum.
    default:
        return templates.fileTransferRequestTemplate();
    }
}

// Keeps the order in which the headers were set, so the comparison in requests() checks order as
// well as content.
QStringList headerLines(const QNetworkRequest& request)
{
    QStringList lines;
    for (const QByteArray& name : request.rawHeaderList())
        lines << QString::fromUtf8(name + ": " + request.rawHeader(name));
    return lines;
}

// The complete list for a request without a Host override: an additional header would fail the
// comparison too.
const QStringList plainHeaders{"Connection: close", "Pragma: no-cache", "Cache-Control: no-cache"};

} // namespace

class RequestTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void requests_data()
    {
        QTest::addColumn<NetworkProfileUrlConfig>("urlConfig");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("headers");

        const QString host = QStringLiteral("cs1.quillmere.example");
        // The arguments are host, port, Host header, path prefix and TLS flag. The rows below vary
        // them one or two at a time.
        const NetworkProfileUrlConfig example(host, 8080, {}, "/cs", false);
        QTest::newRow("example poll")
            << example << int(HttpCmd) << false << int(Poll) << "acme"
            << "http://cs1.quillmere.example:8080/cs/poll/acme/operator" << plainHeaders;
        // Port 80 is the default for http and disappears from the URL, unlike 8080 in the row
        // above.
        QTest::newRow("example poll on port 80")
            << NetworkProfileUrlConfig(host, 80, {}, "/cs", false) << int(HttpCmd) << false
            << int(Poll) << "acme"
            << "http://cs1.quillmere.example/cs/poll/acme/operator" << plainHeaders;
        QTest::newRow("https 443 elided, empty prefix")
            << NetworkProfileUrlConfig(host, 443, {}, {}, true) << int(HttpsCmd) << true
            << int(Command) << "acme"
            << "https://cs1.quillmere.example/command/acme/operator" << plainHeaders;
        // A port is left out only if it is the default of the scheme in use, so 443 stays with
        // http and, in the next row, 80 stays with https.
        QTest::newRow("http on 443 keeps the port")
            << NetworkProfileUrlConfig(host, 443, {}, {}, false) << int(HttpCmd) << false
            << int(Command) << "acme"
            << "http://cs1.quillmere.example:443/command/acme/operator" << plainHeaders;
        QTest::newRow("https on 80 keeps the port")
            << NetworkProfileUrlConfig(host, 80, {}, {}, true) << int(HttpsCmd) << true << int(Poll)
            << "acme"
            << "https://cs1.quillmere.example:80/poll/acme/operator" << plainHeaders;
        // Two separate choices: the ssl argument selects the pair of configs, while the chosen
        // config's own flag selects the scheme. Here the https pair is used, yet the URL begins
        // with http.
        QTest::newRow("https pair without TLS flag speaks http")
            << NetworkProfileUrlConfig(host, 443, {}, {}, false) << int(HttpsCmd) << true
            << int(Poll) << "acme"
            << "http://cs1.quillmere.example:443/poll/acme/operator" << plainHeaders;
        QTest::newRow("http pair with TLS flag speaks https")
            << NetworkProfileUrlConfig(host, 443, {}, {}, true) << int(HttpJs) << false
            << int(JsStreamKind) << "acme"
            << "https://cs1.quillmere.example/jsstream/acme/operator" << plainHeaders;
        QTest::newRow("stream over TLS uses the https js config")
            << NetworkProfileUrlConfig(host, 8443, {}, "/a", true) << int(HttpsJs) << true
            << int(JsStreamKind) << "acme"
            << "https://cs1.quillmere.example:8443/a/jsstream/acme/operator" << plainHeaders;
        // The account name is supplied but must not appear in this path.
        QTest::newRow("file transfer has no account")
            << NetworkProfileUrlConfig(host, 80, {}, "/cs", false) << int(HttpCmd) << false
            << int(FileTransfer) << "acme"
            << "http://cs1.quillmere.example/cs/file-transfer/upload" << plainHeaders;
        // The URL keeps the connection's host, while the other name goes into an additional Host
        // header after the usual three.
        QTest::newRow("host header sent")
            << NetworkProfileUrlConfig("10.0.0.7", 80, "chat.quillmere.example", {}, false)
            << int(HttpCmd) << false << int(Poll) << "acme"
            << "http://10.0.0.7/poll/acme/operator"
            << plainHeaders + QStringList{"Host: chat.quillmere.example"};
        QTest::newRow("prefix of several segments")
            << NetworkProfileUrlConfig(host, 80, {}, "/edge/cs-2", false) << int(HttpCmd) << false
            << int(Command) << "acme"
            << "http://cs1.quillmere.example/edge/cs-2/command/acme/operator" << plainHeaders;
        // Encoded character by character: "/" becomes %2F, "?" %3F, "#" %23, the blank %20, and
        // "%" itself %25, so "%e" is not mistaken for an escape. Left raw, the slash would add a
        // segment and the "?" would begin a query.
        QTest::newRow("account name with delimiters stays one segment")
            << NetworkProfileUrlConfig(host, 80, {}, {}, false) << int(HttpCmd) << false
            << int(Poll) << "a/b?c#d%e f"
            << "http://cs1.quillmere.example/poll/a%2Fb%3Fc%23d%25e%20f/operator" << plainHeaders;
        // The counterpart to the row above: "-", "_", "." and "~" need no encoding and must stay
        // readable.
        QTest::newRow("plain account name with unreserved marks")
            << NetworkProfileUrlConfig(host, 80, {}, {}, false) << int(HttpCmd) << false
            << int(Poll) << "Acme-Co_1.x~"
            << "http://cs1.quillmere.example/poll/Acme-Co_1.x~/operator" << plainHeaders;
    }
    void requests()
    {
        QFETCH(NetworkProfileUrlConfig, urlConfig);
        QFETCH(int, slot);
        QFETCH(bool, ssl);
        QFETCH(int, kind);
        QFETCH(QString, accountName);
        QFETCH(QString, url);
        QFETCH(QStringList, headers);

        const RequestTemplates templates(chatWebConfigWith(Slot(slot), urlConfig), accountName,
                                         ssl);
        const QNetworkRequest request = build(templates, kind);

        // Fully encoded, because the default form may decode some escapes and hide a difference
        // from the expected text.
        QCOMPARE(request.url().toString(QUrl::FullyEncoded), url);
        // An account name with a raw "?" or "#" would show up here as a query or fragment.
        QVERIFY(request.url().query().isEmpty());
        QVERIFY(request.url().fragment().isEmpty());
        QCOMPARE(headerLines(request), headers);
        QCOMPARE(request.attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
    }

    void nullChatWebConfig_data()
    {
        QTest::addColumn<int>("kind");
        // The poll row expects a slightly different text from the other three, without the "m_",
        // so the rows cannot share one constant.
        QTest::addColumn<QString>("log");
        QTest::newRow("stream") << int(JsStreamKind) << "m_chatWebConfig.isEmpty()";
        QTest::newRow("poll") << int(Poll) << "chatWebConfig.isEmpty()";
        QTest::newRow("command") << int(Command) << "m_chatWebConfig.isEmpty()";
        QTest::newRow("file transfer") << int(FileTransfer) << "m_chatWebConfig.isEmpty()";
    }
    void nullChatWebConfig()
    {
        QFETCH(int, kind);
        QFETCH(QString, log);
        const RequestTemplates templates(ChatWebConfig(), QStringLiteral("acme"), true);
        // Must come before build(), which logs the line. The test also fails if the line is not
        // logged.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        const QNetworkRequest request = build(templates, kind);
        // An empty request is the agreed result: neither a partial URL nor the usual headers may
        // be filled in.
        QVERIFY(request.url().isEmpty());
        QVERIFY(request.rawHeaderList().isEmpty());
    }
};

QTEST_GUILESS_MAIN(RequestTemplatesTest)

#include "tst_request_templates.moc"

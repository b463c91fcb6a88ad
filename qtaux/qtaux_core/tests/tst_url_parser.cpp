/*
 * Checks how UrlParser finds a URL at the start of a text and splits it into components. Each row
 * gives the input and everything expected afterwards: the return value, the URL range, the
 * components and the error text. The helpers turn the parser's views into strings in which absent
 * and empty stay distinct, so that parse() can compare a whole result at once. A last test reuses
 * one parser to show that nothing remains from an earlier call.
 */
#include "url/url_parser.h"

#include <QTest>

namespace {

// Stands for a null range in the rows, since comparing strings would treat null and empty as
// equal.
const QString null = QStringLiteral("<null>");

QString shown(QStringView range)
{
    return range.isNull() ? null : range.toString();
}

// The components as "name=value" pairs, absent ones left out, so a row names
// only what the URL has.
QStringList components(const UrlParser& parser)
{
    // The order of the output is fixed: components as listed below, then the kind of host. The
    // rows have to list them in the same order.
    QStringList out;
    const std::pair<const char*, QStringView> ranges[] = {
        {"scheme", parser.scheme()},     {"user", parser.userName()},
        {"password", parser.password()}, {"host", parser.host()},
        {"port", parser.port()},         {"path", parser.path()},
        {"query", parser.query()},       {"fragment", parser.fragment()}};
    for (const auto& [name, range] : ranges) {
        // Tests for null, not for empty, so a component that is present without text still shows,
        // as in "port=" or "query=".
        if (!range.isNull())
            out << QLatin1String(name) + QLatin1Char('=') + range.toString();
    }
    if (parser.hostIsIPv4())
        out << QStringLiteral("IPv4");
    if (parser.hostIsIPv6())
        out << QStringLiteral("IPv6");
    if (parser.hostIsIPvFuture())
        out << QStringLiteral("IPvFuture");
    return out;
}

} // namespace

class UrlParserTest : public QObject
{
    Q_OBJECT

private slots:
    // The url column can hold a range although result is false, because the parser keeps what it
    // read before the error. The withoutScheme column is passed on to the parser and is true for
    // links that start at the host.
    void parse_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("withoutScheme");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QString>("error");

        QTest::newRow("full URL") << "https://joe:pw@example.com:8080/a/b?q=1&r=2#top" << false
                                  << true << "https://joe:pw@example.com:8080/a/b?q=1&r=2#top"
                                  << QStringList{"scheme=https",     "user=joe",    "password=pw",
                                                 "host=example.com", "port=8080",   "path=/a/b",
                                                 "query=q=1&r=2",    "fragment=top"}
                                  << "";
        // White space ends the candidate before it is split, so the rest of the text causes no
        // error.
        QTest::newRow("candidate stops at white space")
            << "http://example.com/a b" << false << true << "http://example.com/a"
            << QStringList{"scheme=http", "host=example.com", "path=/a"} << "";
        // Punctuation at the end is not trimmed, even where it might belong to the sentence around
        // the URL.
        QTest::newRow("final dot after a path belongs to it")
            << "http://example.com/a." << false << true << "http://example.com/a."
            << QStringList{"scheme=http", "host=example.com", "path=/a."} << "";
        QTest::newRow("sub-delims after a path belong to it")
            << "http://example.com/a),!;" << false << true << "http://example.com/a),!;"
            << QStringList{"scheme=http", "host=example.com", "path=/a),!;"} << "";
        QTest::newRow("sub-delim after a query belongs to it")
            << "http://example.com/?q=1)" << false << true << "http://example.com/?q=1)"
            << QStringList{"scheme=http", "host=example.com", "path=/", "query=q=1)"} << "";
        QTest::newRow("dot after a host belongs to it")
            << "http://example.com." << false << true << "http://example.com."
            << QStringList{"scheme=http", "host=example.com."} << "";
        // Unlike the dot above, a comma cannot continue the host. The URL ends before it and
        // parsing still succeeds.
        QTest::newRow("comma after a host ends the URL")
            << "http://example.com,x" << false << true << "http://example.com"
            << QStringList{"scheme=http", "host=example.com"} << "";
        QTest::newRow("empty authority, then white space")
            << "http:// x" << false << false << null << QStringList{"scheme=http"}
            << "Path after empty authority is empty or doesn't start with '/'";
        // One above 65535. The call fails, yet the URL up to the host is kept, while port and path
        // stay absent.
        QTest::newRow("port above the maximum")
            << "http://example.com:65536/x" << false << false << "http://example.com"
            << QStringList{"scheme=http", "host=example.com"} << "Port value exceeds maximum";
        // The port is rejected as a whole. It is not cut to the 80 before the letter.
        QTest::newRow("port with a letter")
            << "http://example.com:80a/x" << false << false << "http://example.com"
            << QStringList{"scheme=http", "host=example.com"} << "Port not a number";
        QTest::newRow("highest port")
            << "http://example.com:65535" << false << true << "http://example.com:65535"
            << QStringList{"scheme=http", "host=example.com", "port=65535"} << "";
        // A colon without digits is accepted, and the port is then present but empty.
        QTest::newRow("empty port")
            << "http://example.com:/x" << false << true << "http://example.com:/x"
            << QStringList{"scheme=http", "host=example.com", "port=", "path=/x"} << "";
        // User info is looked for only before the path, so this at sign has no effect on the host.
        QTest::newRow("at sign in the path is no user info")
            << "http://example.com/a@b" << false << true << "http://example.com/a@b"
            << QStringList{"scheme=http", "host=example.com", "path=/a@b"} << "";
        QTest::newRow("user without password")
            << "ftp://joe@example.com/f" << false << true << "ftp://joe@example.com/f"
            << QStringList{"scheme=ftp", "user=joe", "host=example.com", "path=/f"} << "";
        // The brackets remain in the URL but are not part of the host.
        QTest::newRow("IPv6, eight groups")
            << "http://[1:2:3:4:5:6:7:8]/x" << false << true << "http://[1:2:3:4:5:6:7:8]/x"
            << QStringList{"scheme=http", "host=1:2:3:4:5:6:7:8", "path=/x", "IPv6"} << "";
        QTest::newRow("IPv6, compressed, with a port")
            << "http://[fe80::1]:80" << false << true << "http://[fe80::1]:80"
            << QStringList{"scheme=http", "host=fe80::1", "port=80", "IPv6"} << "";
        // Only the IPv6 flag is set. The IPv4 flag is for a host that is an IPv4 address as a
        // whole.
        QTest::newRow("IPv6 with an IPv4 tail")
            << "http://[::ffff:192.0.2.1]/" << false << true << "http://[::ffff:192.0.2.1]/"
            << QStringList{"scheme=http", "host=::ffff:192.0.2.1", "path=/", "IPv6"} << "";
        QTest::newRow("IPv6 with a letter beyond f")
            << "http://[1:2:3:4:5:6:7:g]/" << false << false << null << QStringList{"scheme=http"}
            << "Invalid IPv6 or IPvFuture";
        // The double colon stands for a run of zero groups and may occur once, as two would leave
        // their lengths open.
        QTest::newRow("IPv6 with two gaps")
            << "http://[1::2::3]/" << false << false << null << QStringList{"scheme=http"}
            << "Invalid IPv6 or IPvFuture";
        QTest::newRow("IPvFuture")
            << "http://[v1.a:b]/" << false << true << "http://[v1.a:b]/"
            << QStringList{"scheme=http", "host=v1.a:b", "path=/", "IPvFuture"} << "";
        // The search for the closing bracket fails, so not even the start of a host is kept.
        QTest::newRow("bracket not closed")
            << "http://[::1/x" << false << false << null << QStringList{"scheme=http"}
            << "IPv6 enclosing bracket not found";
        QTest::newRow("IPv4 host")
            << "http://192.168.0.1:8080/" << false << true << "http://192.168.0.1:8080/"
            << QStringList{"scheme=http", "host=192.168.0.1", "port=8080", "path=/", "IPv4"} << "";
        // The first four numbers look like an address, but the host goes on, so it is taken as a
        // name and no flag is set.
        QTest::newRow("IPv4 digits that go on as a name")
            << "http://1.2.3.4-x/" << false << true << "http://1.2.3.4-x/"
            << QStringList{"scheme=http", "host=1.2.3.4-x", "path=/"} << "";
        QTest::newRow("leading zero is a name")
            << "http://01.2.3.4/" << false << true << "http://01.2.3.4/"
            << QStringList{"scheme=http", "host=01.2.3.4", "path=/"} << "";
        // The expected text includes the message produced by QUrl, so a change of wording in Qt
        // would make this row fail.
        QTest::newRow("host rejected by QUrl")
            << "http://a..b/" << false << false << null << QStringList{"scheme=http"}
            << "Invalid hostname (contains invalid characters); source was \"a..b\"; host = \"\"";
        // Without a scheme, what precedes the at sign is the host and not a user name. The URL
        // ends there, so the link cannot lead to the host after the sign.
        QTest::newRow("www link never reads user info")
            << "www.example.com@evil.example/" << true << true << "www.example.com"
            << QStringList{"host=www.example.com"} << "";
        QTest::newRow("www link with an at sign in the path")
            << "www.example.com/a@b" << true << true << "www.example.com/a@b"
            << QStringList{"host=www.example.com", "path=/a@b"} << "";
        QTest::newRow("query ends at a character outside pchar")
            << "http://e.com/p?a=b<c" << false << true << "http://e.com/p?a=b"
            << QStringList{"scheme=http", "host=e.com", "path=/p", "query=a=b"} << "";
        // The path ends at the character that is not allowed in it, and parsing stops there. The
        // question mark further on starts no query.
        QTest::newRow("path stops before the query")
            << "http://e.com/p<x?q" << false << true << "http://e.com/p"
            << QStringList{"scheme=http", "host=e.com", "path=/p"} << "";
        QTest::newRow("empty query is present")
            << "http://e.com/?" << false << true << "http://e.com/?"
            << QStringList{"scheme=http", "host=e.com", "path=/", "query="} << "";
        // A fragment cannot contain a hash, so the URL ends before the second one.
        QTest::newRow("second hash ends the fragment")
            << "http://e.com/#a#b" << false << true << "http://e.com/#a"
            << QStringList{"scheme=http", "host=e.com", "path=/", "fragment=a"} << "";
        // Once the fragment has begun, a question mark is part of it and no query is reported.
        QTest::newRow("question mark inside a fragment")
            << "https://app.example.com/#/items?id=3" << false << true
            << "https://app.example.com/#/items?id=3"
            << QStringList{"scheme=https", "host=app.example.com", "path=/", "fragment=/items?id=3"}
            << "";
        // No double slash follows the colon, so everything after it is the path and the at sign
        // separates no user from a host.
        QTest::newRow("no authority")
            << "mailto:joe@example.com" << false << true << "mailto:joe@example.com"
            << QStringList{"scheme=mailto", "path=joe@example.com"} << "";
        // The empty host is reported as absent, and the path begins at the third slash.
        QTest::newRow("file URL with an empty host")
            << "file:///etc/hosts" << false << true << "file:///etc/hosts"
            << QStringList{"scheme=file", "path=/etc/hosts"} << "";
        QTest::newRow("scheme not found")
            << "example.com" << false << false << null << QStringList{} << "Scheme not found";
        QTest::newRow("scheme with an invalid character")
            << "1http://x" << false << false << null << QStringList{}
            << "Scheme contains invalid characters";
        // The text starts with white space, so there is nothing to parse. The call returns false
        // without an error text, which means hasError() alone does not reveal each failure.
        QTest::newRow("empty candidate")
            << " http://x" << false << false << null << QStringList{} << "";
        // Letters outside ASCII are accepted, and host and path are returned as written, not in an
        // encoded form.
        QTest::newRow("international host")
            << "http://пример.рф/путь" << false << true << "http://пример.рф/путь"
            << QStringList{"scheme=http", "host=пример.рф", "path=/путь"} << "";
    }
    void parse()
    {
        QFETCH(QString, input);
        QFETCH(bool, withoutScheme);
        QFETCH(bool, result);
        QFETCH(QString, url);
        QFETCH(QStringList, components);
        QFETCH(QString, error);

        UrlParser parser;
        QCOMPARE(parser.parse(input, withoutScheme), result);
        QCOMPARE(shown(parser.url()), url);
        // The leading :: is needed because the fetched variable of the same name hides the helper
        // function.
        QCOMPARE(::components(parser), components);
        QCOMPARE(parser.errorString(), error);
        QCOMPARE(parser.hasError(), !error.isEmpty());
        // Validity follows the URL range and not the return value. After "Port value exceeds
        // maximum" parse() has returned false, yet isUrlValid() is true for the part up to the
        // host.
        QCOMPARE(parser.isUrlValid(), url != null && !url.isEmpty());
    }

    // The failed call leaves a scheme and an error behind, and the second input has neither.
    // Anything not cleared at the start of parse() would therefore show in the checks below.
    void everyCallStartsAfresh()
    {
        const QString bad = QStringLiteral("http://[::1/x");
        const QString good = QStringLiteral("www.example.com/");
        UrlParser parser;
        QVERIFY(!parser.parse(bad, false));
        QVERIFY(parser.parse(good, true));
        QVERIFY(!parser.hasError());
        QVERIFY(parser.errorString().isEmpty());
        QVERIFY(parser.scheme().isNull());
        QCOMPARE(parser.url().toString(), QStringLiteral("www.example.com/"));
    }
};

QTEST_GUILESS_MAIN(UrlParserTest)
#include "tst_url_parser.moc"

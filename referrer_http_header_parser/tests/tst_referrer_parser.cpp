/*
 * Checks the path from a raw referrer string to its ReferrerInfo: host, source row, decoded search
 * phrase and icon. Each data row pairs a URL with an Expected value, and parse() compares the two
 * field by field, so a new case needs only a new row. matchKey() tests on its own the text that
 * source patterns are run against, and two more tests cover the length limit and the printed form.
 * The sources come from the built-in table, so its row order matters here.
 */
#include "impl/referrer_parsing.h"
#include "referrer_info.h"

#include <QTest>

using namespace referrer_http_header_parser;

namespace {
const QString searchIcons = QStringLiteral(":/referrer_http_header_parser/search-engine-icons/");

struct Expected
{
    int category;
    QString host;
    QString sourceName;
    QString searchPhrase;
    bool secure;
    QString iconPath;
};
} // namespace

// Lets QTest keep an Expected inside the QVariant of a data column; the macro has to stand at
// global scope, after the type is complete.
Q_DECLARE_METATYPE(Expected)

class ReferrerParserTest : public QObject
{
    Q_OBJECT

private:
    // The typed parameter is what allows the rows below to pass a braced list, which the streaming
    // operator of QTestData could not deduce.
    static void addRow(const char* name, const QString& referrer, const Expected& expected)
    {
        QTest::newRow(name) << referrer << expected;
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<Expected>("expected");
        const QString google = QStringLiteral("Google");
        const QString googleIcon = searchIcons + QStringLiteral("google.png");
        const QString secureIcon = searchIcons + QStringLiteral("google_secure.png");
        const QString www = QStringLiteral("www.google.com");

        // Empty text gives NoReferrer, while text without a scheme gives OtherSite with an empty
        // host.
        addRow("empty", QString(), {NoReferrer, {}, {}, {}, false, {}});
        addRow("no URL", QStringLiteral("abc"), {OtherSite, {}, {}, {}, false, {}});
        addRow("plus is a blank", QStringLiteral("http://www.google.com/search?q=red+lamp"),
               {SearchEngine, www, google, QStringLiteral("red lamp"), false, googleIcon});
        // Plus signs must become blanks before percent decoding: done afterwards, the two decoded
        // from %2B would be lost as well.
        addRow("encoded plus stays", QStringLiteral("http://www.google.com/search?q=c%2B%2B+lamp"),
               {SearchEngine, www, google, QStringLiteral("c++ lamp"), false, googleIcon});
        addRow("scheme in capitals",
               QStringLiteral("HTTP://WWW.GOOGLE.COM/search?q=Hello+World&ie=utf-8"),
               {SearchEngine, www, google, QStringLiteral("hello world"), false, googleIcon});
        addRow("key in capitals, phrase lowered",
               QStringLiteral("http://www.google.com/search?Q=Test"),
               {SearchEngine, www, google, QStringLiteral("test"), false, googleIcon});
        // The order of the row's keys decides, not the order in the URL: q is looked for before
        // as_q, so "second" is taken although as_q comes first.
        addRow("earlier key wins over earlier piece",
               QStringLiteral("http://www.google.com/search?as_q=first&q=second"),
               {SearchEngine, www, google, QStringLiteral("second"), false, googleIcon});
        // An empty q does not end the search; the next key, as_q, still gets its turn.
        addRow("empty value does not count",
               QStringLiteral("http://www.google.com/search?q=&as_q=x"),
               {SearchEngine, www, google, QStringLiteral("x"), false, googleIcon});
        addRow(
            "UTF-8 decoded", QStringLiteral("http://www.google.com/search?q=%D0%BC%D0%B8%D1%80"),
            {SearchEngine, www, google, QStringLiteral("\u043c\u0438\u0440"), false, googleIcon});
        // Decoding comes before the split at "&": a%26b turns into a&b, and the phrase ends at
        // "a".
        addRow("decoded ampersand splits", QStringLiteral("http://www.google.com/search?q=a%26b"),
               {SearchEngine, www, google, QStringLiteral("a"), false, googleIcon});
        // One pass turns %2525 into %25, the second turns that into a single percent sign.
        addRow("decoded twice", QStringLiteral("http://www.google.com/search?q=100%2525"),
               {SearchEngine, www, google, QStringLiteral("100%"), false, googleIcon});
        // %FF can never start a UTF-8 sequence and %C3 lacks its second byte, so each becomes
        // U+FFFD while "ab" survives.
        addRow("invalid UTF-8 keeps the rest",
               QStringLiteral("http://www.google.com/search?q=%FFab%C3"),
               {SearchEngine, www, google, QStringLiteral("\ufffdab\ufffd"), false, googleIcon});
        // A percent sign without two hex digits after it is kept as text: "%+" and the cut-off
        // "%2" both qualify, though the plus still becomes a blank.
        addRow("lone percent stays", QStringLiteral("http://www.google.com/search?q=50%+off%2"),
               {SearchEngine, www, google, QStringLiteral("50% off%2"), false, googleIcon});
        addRow("phrase in the fragment", QStringLiteral("http://www.google.com/#q=fragment"),
               {SearchEngine, www, google, QStringLiteral("fragment"), false, googleIcon});
        addRow("secure Google", QStringLiteral("https://www.google.com/search?q=quill"),
               {SearchEngine, www, google, QStringLiteral("quill"), true, secureIcon});
        addRow("secure in capitals", QStringLiteral("HTTPS://www.google.de/search?q=quill"),
               {SearchEngine, QStringLiteral("www.google.de"), google, QStringLiteral("quill"),
                true, secureIcon});
        // The scheme is plain http here, yet the host alone makes the result secure and selects
        // the secure icon.
        addRow("encrypted search host is secure",
               QStringLiteral("http://encrypted.google.com/search?q=x"),
               {SearchEngine, QStringLiteral("encrypted.google.com"), google, QStringLiteral("x"),
                true, secureIcon});
        // Special pages end the lookup before any source is tried, so the phrase stays empty even
        // though the URL has a q key; host and scheme are still reported.
        addRow("sign-in page is no source",
               QStringLiteral("https://www.google.com/servicelogin?continue=x&q=secret"),
               {OtherSite, www, {}, {}, true, {}});
        addRow("search history is no source", QStringLiteral("http://google.de/history/find?q=x"),
               {OtherSite, QStringLiteral("google.de"), {}, {}, false, {}});
        addRow(
            "advertising before search", QStringLiteral("http://www.google.com/aclk?sa=l&q=shoes"),
            {Advertisement, www, QStringLiteral("Google Ads"), QStringLiteral("shoes"), false,
             QStringLiteral(":/referrer_http_header_parser/advertisement-icons/google_ads.png")});
        addRow("without a query only the host counts", QStringLiteral("http://www.google.com/aclk"),
               {SearchEngine, www, google, {}, false, googleIcon});
        addRow("mail before search", QStringLiteral("http://mail.aol.com/inbox?x=1"),
               {MailService,
                QStringLiteral("mail.aol.com"),
                QStringLiteral("AOL Mail"),
                {},
                false,
                QStringLiteral(":/referrer_http_header_parser/mail-service-icons/mailaol.png")});
        // A row whose key text is empty still holds one key, the empty string, and the piece
        // "=Hello" has exactly that key.
        addRow("empty key takes a bare value",
               QStringLiteral("http://mail.google.com/mail/?=Hello"),
               {MailService, QStringLiteral("mail.google.com"), QStringLiteral("Gmail"),
                QStringLiteral("hello"), false,
                QStringLiteral(":/referrer_http_header_parser/mail-service-icons/mailgoogle.png")});
        addRow("bare top site", QStringLiteral("http://www.amazon.com/gp/product/123"),
               {TopSite,
                QStringLiteral("www.amazon.com"),
                QStringLiteral("Amazon"),
                {},
                false,
                QStringLiteral(":/referrer_http_header_parser/top-site-icons/amazon.png")});
        addRow("social network with a query", QStringLiteral("https://m.facebook.com/l.php?u=x"),
               {SocialNetwork,
                QStringLiteral("m.facebook.com"),
                QStringLiteral("Facebook"),
                {},
                true,
                QStringLiteral(":/referrer_http_header_parser/social-network-icons/facebook.png")});
        addRow("unknown site with a query", QStringLiteral("http://example.org/page?q=something"),
               {OtherSite, QStringLiteral("example.org"), {}, {}, false, {}});
        addRow("source without an icon", QStringLiteral("http://gigablast.com/search?q=Edge"),
               {SearchEngine, QStringLiteral("gigablast.com"), QStringLiteral("gigablast.com"),
                QStringLiteral("edge"), false,
                QStringLiteral(
                    ":/referrer_http_header_parser/search-engine-icons/gigablast_com.png")});
        addRow("row without an id", QStringLiteral("http://nigma.ru/?st=Query"),
               {SearchEngine,
                QStringLiteral("nigma.ru"),
                QStringLiteral("nigma.ru"),
                QStringLiteral("query"),
                false,
                {}});
        const QString aolSearch = QStringLiteral("AolSearch");
        const QString aolSearchIcon = searchIcons + QStringLiteral("aolsearch.png");
        addRow("AolSearch q key", QStringLiteral("http://www.aolsearch.com/search?q=red+lamp"),
               {SearchEngine, QStringLiteral("www.aolsearch.com"), aolSearch,
                QStringLiteral("red lamp"), false, aolSearchIcon});
        addRow("AolSearch query key",
               QStringLiteral("http://www.aolsearch.com/search?query=red+lamp"),
               {SearchEngine, QStringLiteral("www.aolsearch.com"), aolSearch,
                QStringLiteral("red lamp"), false, aolSearchIcon});
        addRow("yandex text key",
               QStringLiteral("https://yandex.ru/search/?lr=2&text=%D0%BC%D0%B8%D1%80"),
               {SearchEngine, QStringLiteral("yandex.ru"), QStringLiteral("Yandex"),
                QStringLiteral("\u043c\u0438\u0440"), true,
                QStringLiteral(":/referrer_http_header_parser/search-engine-icons/yandex.png")});
    }
    // Runs once for each row of parse_data(). The free function is called with its namespace
    // because this slot has the same name and hides it.
    void parse()
    {
        QFETCH(QString, referrer);
        QFETCH(Expected, expected);
        const ReferrerInfo info = referrer_http_header_parser::parse(referrer);
        // Even an empty referrer gives a non-null result; only its category says that there was
        // none.
        QVERIFY(!info.isNull());
        QCOMPARE(info.category(), expected.category);
        QCOMPARE(info.host(), expected.host);
        QCOMPARE(info.sourceName(), expected.sourceName);
        QCOMPARE(info.searchPhrase(), expected.searchPhrase);
        QCOMPARE(info.isSecure(), expected.secure);
        QCOMPARE(info.iconPath(), expected.iconPath);
        // Path and picture go together: a path whose file did not load fails here.
        QCOMPARE(info.icon().isNull(), expected.iconPath.isEmpty());
    }

    // The key is the lower-cased text between the scheme and the query, which is what the
    // case-sensitive source patterns need. It is empty when there is no http or https scheme, or
    // neither query nor fragment.
    void matchKey_data()
    {
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("key");
        QTest::newRow("host and path before the query") << "HTTP://Www.Example.COM/A/b?Q=1#f"
                                                        << "www.example.com/a/b";
        // The cut is at the "?" even when a "#" comes first, so the fragment "#f" stays in the
        // key.
        QTest::newRow("query wins over an earlier fragment") << "https://h/p#f?x"
                                                             << "h/p#f";
        QTest::newRow("fragment without query") << "https://h/p#f"
                                                << "h/p";
        QTest::newRow("neither") << "http://h/p"
                                 << "";
        QTest::newRow("other scheme") << "ftp://h/p?x"
                                      << "";
        QTest::newRow("no scheme") << "h/p?x"
                                   << "";
    }
    void matchKey()
    {
        QFETCH(QString, referrer);
        QTEST(referrer_http_header_parser::matchKey(referrer), "key");
    }

    // A visitor controls the header: an endless one is cut, not matched whole.
    void hugeReferrerIsBounded()
    {
        // The value alone is 1048576 characters long, so a cut inside it also drops the
        // "&as_q=tail" behind it.
        const QString referrer = QStringLiteral("http://www.google.com/search?q=") +
                                 QString(1 << 20, QLatin1Char('a')) + QStringLiteral("&as_q=tail");
        const ReferrerInfo info = referrer_http_header_parser::parse(referrer);
        QCOMPARE(info.sourceName(), QStringLiteral("Google"));
        QVERIFY(info.searchPhrase().size() < maxReferrerLength);
        QVERIFY(info.searchPhrase().startsWith(QStringLiteral("aaaa")));
    }

    void printedForm()
    {
        // The printed form holds the category as a number: "abc" is OtherSite, printed as 6, so
        // reordering the enumeration breaks this test.
        QCOMPARE(ReferrerInfo().toString(), QStringLiteral("ReferrerInfo[Null]"));
        QVERIFY(referrer_http_header_parser::parse(QStringLiteral("abc"))
                    .toString()
                    .startsWith(QStringLiteral("ReferrerInfo[m_category=6, m_host=")));
    }
};

QTEST_MAIN(ReferrerParserTest)
#include "tst_referrer_parser.moc"

/*
 * Checks which browser parse() shows for real and contrived headers, and with which version. Most
 * cases are rows of one table that shownBrowser() runs through; they pin both the order of the
 * rules and the special version readings. The remaining tests cover headers without a known
 * browser, the removal of Mozilla tokens before matching, the length limit on app names and the
 * makeup of the list. They all work on the shared matcher lists, which are built once and reused
 * between tests.
 */
#include "impl/browser_matcher_list.h"
#include "impl/matcher_lists.h"
#include "user_agent_http_header_parser.h"

#include <QTest>

using namespace user_agent_http_header_parser;

namespace {
// One header with its expected outcome. Plain character pointers to literals keep the table short;
// conversion to QString happens when the rows are added.
struct BrowserRow
{
    // The tag that Qt Test prints when this row fails.
    const char* name;
    const char* userAgent;
    const char* browserName;
    // Empty when the browser is known but no version should be shown.
    const char* browserVersion;
};
} // namespace

// Which browser the visitor list shows for a header, with its version.
class BrowserMatcherListTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before shownBrowser() and then runs that test once per row.
    void shownBrowser_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("browserName");
        QTest::addColumn<QString>("browserVersion");

        // Several rows name more than one browser, so they fail when rules change places: the
        // Flock header also contains Firefox, and the Edge header also contains Chrome and Safari.
        // Versions normally stop after the second number, so 115.0.2 gives 115.0. Special readings
        // differ: "MQQBrowser/26" becomes 2.6, "Obigo/Q7" becomes 7.0, and Chrome 0.0 counts as no
        // version. Desktop Safari takes 17.1 from its Version token; without that token, build
        // 525.20 is translated to 3.2.
        const BrowserRow rows[] = {
            // Generic rules and the list order.
            {"Mozilla 3 keeps its token", "Mozilla/3.0 (X11; I; Linux)", "Mozilla", "3.0"},
            {"Firefox", "Mozilla/5.0 (X11; Linux x86_64; rv:109.0) Gecko/20100101 Firefox/115.0",
             "Firefox", "115.0"},
            {"Firefox minor cut", "Mozilla/5.0 (X11; Linux; rv:115.0) Gecko Firefox/115.0.2",
             "Firefox", "115.0"},
            {"Flock before Firefox",
             "Mozilla/5.0 (Windows; U; Windows NT 5.1; rv:1.8.1.6) Gecko/20070725 Flock/2.0 "
             "Firefox/3.0",
             "Flock", "2.0"},
            {"Lynx before NetFront", "Lynx/2.8.9rel.1 libwww-FM/2.14", "Lynx", "2.8"},
            {"IBrowse", "IBrowse/2.3 (AmigaOS 3.9)", "IBrowse", "2.3"},
            {"WebKit without Safari or Version",
             "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like "
             "Gecko)",
             "Webkit Based Browser", "605.1"},
            {"CoBrowser first alternative versioned", "CoBrowser/2.1", "CoBrowser", "2.1"},
            {"NetFront first alternative versioned",
             "Mozilla/4.0 (compatible; Linux 2.6.10) NetFront/3.3 Kindle/1.0", "NetFront", "3.3"},
            {"CoBrowser last alternative versioned", "quillmere/3.4", "CoBrowser", "3.4"},
            {"Microsoft Edge", "Mozilla/5.0 (Windows NT 10.0) Chrome/120.0 Safari/537.36 Edg/120.0",
             "Microsoft Edge", "120.0"},
            // Special matchers.
            {"desktop Chrome",
             "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
             "Chrome/91.0.4472.124 Safari/537.36",
             "Chrome", "91.0"},
            {"Chrome 0.0 has no version", "Mozilla/5.0 (X11; Linux) Chrome/0.0 Safari/537.36",
             "Chrome", ""},
            {"Chrome without number", "Mozilla/5.0 (X11; Linux) Chrome Safari", "Chrome", ""},
            {"Android web view",
             "Mozilla/5.0 (Linux; Android 10; K; wv) AppleWebKit/537.36 (KHTML, like Gecko) "
             "Version/4.0 Chrome/81.0.4044.138 Mobile Safari/537.36",
             "Chromium WebView", "81.0"},
            {"Android web view with an app",
             "Mozilla/5.0 (Linux; Android 10; K; wv) AppleWebKit/537.36 Version/4.0 "
             "Chrome/81.0.4044.138 Mobile Safari/537.36 Instagram 142.0.0.34.110 Android",
             "Chromium WebView", "81.0, Instagram 142.0"},
            {"Android stock browser",
             "Mozilla/5.0 (Linux; U; Android 4.0.3; ko-kr; LG-L160L Build/IML74K) "
             "AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 Mobile Safari/534.30",
             "Android Browser", "4.0"},
            {"iPhone Safari",
             "Mozilla/5.0 (iPhone; CPU iPhone OS 13_2_3 like Mac OS X) AppleWebKit/605.1.15 "
             "(KHTML, like Gecko) Version/13.0.3 Mobile/15E148 Safari/604.1",
             "Mobile Safari", "604.1"},
            {"desktop Safari from Version, not the build",
             "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like "
             "Gecko) Version/17.1 Safari/605.1.15",
             "Safari", "17.1"},
            {"Safari 26",
             "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like "
             "Gecko) Version/26.1 Safari/605.1.15",
             "Safari", "26.1"},
            {"old Safari build from the WebKit table",
             "Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_6; en-us) AppleWebKit/525.20 (KHTML, "
             "like Gecko) Safari/525.20",
             "Safari", "3.2"},
            {"old Safari from the WebKit table",
             "Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_6; en-us) AppleWebKit/525.20 (KHTML, "
             "like Gecko) Safari",
             "Safari", "3.2"},
            {"Internet Explorer 11",
             "Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko",
             "Internet Explorer", "11.0"},
            {"Internet Explorer 10", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.2)",
             "Internet Explorer", "10.0"},
            {"Internet Explorer with the chromeframe plug-in",
             "Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1; Trident/4.0; "
             "chromeframe/11.0.696.57)",
             "Internet Explorer", "8.0"},
            {"Mobile Internet Explorer",
             "Mozilla/5.0 (compatible; MSIE 10.0; Windows Phone 8.0; Trident/6.0; IEMobile/10.0; "
             "ARM; Touch; NOKIA; Lumia 920)",
             "Mobile Internet Explorer", "10.0"},
            {"Mobile Internet Explorer short revision",
             "Mozilla/5.0 (Windows Phone 8.1; ARM; Trident/7.0; Touch; rv:11) IEMobile",
             "Mobile Internet Explorer", "11.0"},
            {"Opera Mobile from Version",
             "Opera/9.80 (Android 2.3.3; Linux; Opera Mobi/ADR-1111101157; U; es-ES) "
             "Presto/2.9.201 Version/12.10",
             "Opera Mobile", "12.10"},
            {"desktop Opera",
             "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
             "Chrome/87.0.4280.88 Safari/537.36 OPR/74.0.3911.107",
             "Opera", "74.0"},
            {"Opera Mini", "Opera/9.80 (J2ME/MIDP; Opera Mini/9.80 (S60; SymbOS))", "Opera Mini",
             "9.80"},
            {"Opera Mini with only Version",
             "Opera/9.80 (J2ME/MIDP; Opera Mini; U; en) Presto/2.5.25 Version/10.54", "Opera Mini",
             "10.54"},
            {"QQBrowser two digits", "MQQBrowser/26 Mobile", "QQBrowser", "2.6"},
            {"QQBrowser dotted", "Mozilla/5.0 (Linux; U; Android 8.1.0) MQQBrowser/9.1 Mobile",
             "QQBrowser", "9.1"},
            {"Obigo short number", "Obigo/Q7 (compatible)", "Obigo", "7.0"},
            {"Vivaldi",
             "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/118.0 Safari/537.36 "
             "Vivaldi/6.4.3160.42",
             "Vivaldi", "6.4"},
            {"Mobile Chrome",
             "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
             "Chrome/120.0.6099.43 Mobile Safari/537.36",
             "Mobile Chrome", "120.0"},
            {"Chrome on iOS",
             "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, "
             "like Gecko) CriOS/119.0.6045.169 Mobile/15E148 Safari/604.1",
             "Mobile Chrome", "119.0"},
        };
        // The values must be streamed in the order in which the columns were added; the row's name
        // is the tag and no column.
        for (const BrowserRow& row : rows) {
            QTest::newRow(row.name)
                << QString::fromUtf8(row.userAgent) << QString::fromUtf8(row.browserName)
                << QString::fromUtf8(row.browserVersion);
        }
    }

    void shownBrowser()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, browserName);
        QFETCH(QString, browserVersion);
        const UserAgentInfo info = parse(userAgent);
        QCOMPARE(info.browserName(), browserName);
        QCOMPARE(info.browserVersion(), browserVersion);
        // Ties the text to the other two values: "Firefox (115.0)" with a version, plain "Chrome"
        // without one.
        QCOMPARE(info.browserText(), displayText(browserName, browserVersion));
        // The path must follow from the shown name, so a renamed browser needs a renamed icon.
        QCOMPARE(info.browserIconPath(), BrowserMatcher::iconPathForName(browserName));
    }

    void unrecognised_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::newRow("Mozilla token alone") << "Mozilla/5.0";
        // Both tokens have to be removed; a "Mozilla" left behind would be taken for a browser of
        // that name.
        QTest::newRow("both Mozilla tokens") << "Mozilla/5.0 Mozilla/4.0 (X11; FreeBSD)";
        // The extra letter must keep the IBrowse rule from matching.
        QTest::newRow("IBrowser is not IBrowse") << "IBrowser/1.0";
        // A client without a rule of its own stays unknown.
        QTest::newRow("curl") << "curl/8.4.0 (X11; FreeBSD)";
    }

    void unrecognised()
    {
        QFETCH(QString, userAgent);
        const UserAgentInfo info = parse(userAgent);
        // The texts are checked instead of isNull(), since a header without a known browser may
        // still name an operating system and give a filled result.
        QVERIFY(info.browserName().isEmpty());
        QVERIFY(info.browserText().isEmpty());
    }

    // Rules see the header without its Mozilla tokens; versions read the whole header.
    void matchesWithoutMozillaButVersionsFromTheWhole()
    {
        // Asking the list directly shows the null matcher itself, which parse() would turn into
        // empty texts.
        const BrowserMatcherList& list = MatcherLists::instance().browserMatchers();
        const QString withMozilla = QStringLiteral("Mozilla/5.0 (X11; FreeBSD)");
        QVERIFY(list.find(withMozilla).isNull());
        // The odd capitals check that the removal ignores case, and the second token that it does
        // not stop after the first.
        const QString onlyMozilla = QStringLiteral("Mozilla/5.0 (X11) MoZiLlA/4.0 x");
        QVERIFY(list.find(onlyMozilla).isNull());
        // The dots match any character, as in "Mozilla/5x0".
        QVERIFY(list.find(QStringLiteral("Mozilla/5x0 (X11)")).isNull());
        // "Mozilla" remains after "Mozilla/3.0"; the version comes from the whole header.
        const Matcher& mozilla = list.find(QStringLiteral("Mozilla/3.0 (X11; I; Linux)"));
        QCOMPARE(mozilla.name(), QStringLiteral("Mozilla"));
        // The matcher gets the untouched header here; the shortened copy no longer holds the
        // number 3.0.
        QCOMPARE(mozilla.version(QStringLiteral("Mozilla/3.0 (X11; I; Linux)")),
                 QStringLiteral("3.0"));
        // Only the copy loses "Mozilla/5.0": the version is read from the whole header.
        const UserAgentInfo info = parse(QStringLiteral("Mozilla/5.0 Mozilla/3.0 (X11; I)"));
        QCOMPARE(info.browserName(), QStringLiteral("Mozilla"));
        // The result is 5.0 and not 3.0: the version is taken from the first match in the whole
        // header, which is the very token the rules did not see.
        QCOMPARE(info.browserVersion(), QStringLiteral("5.0"));
    }

    // The word after a web view's Safari token becomes an expression of its own
    // and part of the text shown: a visitor's endless word is no app name.
    void webViewAppWordHasABound()
    {
        // Ends with a blank, so whatever is appended becomes the word after the Safari token.
        const QString webView =
            QStringLiteral("Mozilla/5.0 (Linux; Android 10; K; wv) AppleWebKit/537.36 Version/4.0 "
                           "Chrome/81.0.4044.138 Mobile Safari/537.36 ");
        // 64 characters is the greatest length still accepted as an app name.
        const QString longest(64, QLatin1Char('a'));
        QCOMPARE(parse(webView + longest + QStringLiteral(" 2.5")).browserVersion(),
                 QStringLiteral("81.0, ") + longest + QStringLiteral(" 2.5"));
        // The added "b" makes 65 characters. The word is then dropped together with its number
        // instead of being shortened.
        QCOMPARE(parse(webView + longest + QStringLiteral("b 2.5")).browserVersion(),
                 QStringLiteral("81.0"));
        // The fixed part has 112 characters, so the header has 4012 and stays below the 4096 at
        // which parse() cuts. The endless word therefore reaches the rule whole.
        QCOMPARE(parse(webView + QString(3900, QLatin1Char('a'))).browserVersion(),
                 QStringLiteral("81.0"));
    }

    void listShape()
    {
        const BrowserMatcherList& list = MatcherLists::instance().browserMatchers();
        // Adding or removing a rule means changing this count, and possibly the position checked
        // below.
        QCOMPARE(list.matchers().size(), 113);
        // Web views come first because their headers also carry Chrome, Version and Safari tokens
        // that other rules could claim.
        QCOMPARE(list.matchers().first()->name(), QStringLiteral("Chromium WebView"));
        // Opera's own header also contains Chrome and Safari, so its place in the order matters.
        QCOMPARE(list.matchers().at(13)->name(), QStringLiteral("Opera"));
        QCOMPARE(list.matchers().last()->name(), QStringLiteral("WeChat"));
    }
};

// Runs with a QCoreApplication and needs no display; QImage works without a GUI application.
QTEST_GUILESS_MAIN(BrowserMatcherListTest)
#include "tst_browser_matcher_list.moc"

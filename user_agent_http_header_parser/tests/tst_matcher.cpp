/*
 * Checks the building blocks shared by the matchers: reading a version, matching with an
 * exclusion, deriving icon paths and keeping matchers in a list. Data rows cover the limits of the
 * version pattern and of matching, and plain tests cover the null matcher and the meaning of a
 * null or empty version argument. The matchers are made up on the spot, so the real rule lists
 * play no part.
 */
#include "impl/browser_matcher.h"
#include "impl/matcher.h"
#include "impl/matcher_list.h"
#include "impl/os_matcher.h"

#include <QTest>

using namespace user_agent_http_header_parser;

class MatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void extractVersion_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("version");

        // The 11 in "X11" is ignored, because the number must follow the matched name.
        QTest::newRow("dot") << "sun\\s*os"
                             << "X11; SunOS 5.11 i86pc"
                             << "5.11";
        QTest::newRow("underscore becomes dot") << "sun\\s*os"
                                                << "SunOS 5_8"
                                                << "5.8";
        QTest::newRow("comma becomes dot") << "sun\\s*os"
                                           << "SunOS 5,8"
                                           << "5.8";
        // A blank is accepted between the numbers but, unlike underscore and comma, is not turned
        // into a dot.
        QTest::newRow("blank separator stays") << "sun\\s*os"
                                               << "SunOS 5 8"
                                               << "5 8";
        // The major number may not have four digits, and the search may not skip the 1 to start at
        // 234.
        QTest::newRow("four digits before the separator") << "sun\\s*os"
                                                          << "SunOS 1234.5"
                                                          << "";
        // A lone major number is no version; a separator and a second number are required.
        QTest::newRow("no second number") << "sun\\s*os"
                                          << "SunOS 5"
                                          << "";
        QTest::newRow("minor cut to two digits") << "firefox"
                                                 << "Firefox/115.0.2"
                                                 << "115.0";
        // Slash, blank, "v" and blank make exactly four characters between name and number.
        QTest::newRow("up to four non-digits after the prefix") << "bingbot"
                                                                << "bingbot/ v 2.0"
                                                                << "2.0";
        // One more blank than in the row above makes five, and the version is lost.
        QTest::newRow("five non-digits are too many") << "bingbot"
                                                      << "bingbot/ v  2.0"
                                                      << "";
        QTest::newRow("case-insensitive") << "bingbot"
                                          << "BINGBOT/2.0"
                                          << "2.0";
        // This row and the next need the alternatives to be grouped: ungrouped, the number would
        // belong to "gtv" alone.
        QTest::newRow("alternation: first alternative versioned") << "googletv|gtv"
                                                                  << "GoogleTV/3.2"
                                                                  << "3.2";
        QTest::newRow("alternation: last alternative versioned") << "googletv|gtv"
                                                                 << "GTV/3.2"
                                                                 << "3.2";
        QTest::newRow("first match wins") << "opera"
                                          << "Opera 9.80 Opera 12.10"
                                          << "9.80";
        // A pattern that does not compile gives an empty version and no error.
        QTest::newRow("invalid pattern") << "(unclosed"
                                         << "(unclosed 1.0"
                                         << "";
        QTest::newRow("empty header") << "chrome"
                                      << ""
                                      << "";
    }

    void extractVersion()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, userAgent);
        QFETCH(QString, version);
        QCOMPARE(Matcher::extractVersion(pattern, userAgent), version);
    }

    // The last constructor argument has three meanings: null reads the version from the header,
    // empty but not null shows none, and other text is used as it is.
    void matcherVersionNullVersusEmpty()
    {
        const QString userAgent = QStringLiteral("Thing/2.5");
        const OsMatcher extracting(QStringLiteral("Thing"), QStringLiteral("thing"), QString(),
                                   QString());
        const OsMatcher none(QStringLiteral("Thing"), QStringLiteral("thing"), QString(),
                             QStringLiteral(""));
        const OsMatcher fixed(QStringLiteral("Thing"), QStringLiteral("thing"), QString(),
                              QStringLiteral("3.1"));
        // The distinction rests on this property of the literal, so it is checked first.
        QVERIFY(!QStringLiteral("").isNull());
        QCOMPARE(extracting.version(userAgent), QStringLiteral("2.5"));
        // QString treats null and empty as equal in a comparison, so this accepts either.
        QCOMPARE(none.version(userAgent), QString());
        QCOMPARE(fixed.version(userAgent), QStringLiteral("3.1"));
    }

    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("excludePattern");
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<bool>("matches");

        QTest::newRow("found anywhere, any case")
            << "free\\s*bsd" << QString() << "x FREEBSD y" << true;
        QTest::newRow("not found") << "freebsd" << QString() << "linux" << false;
        // The exclusion wins although the main pattern is found as well.
        QTest::newRow("exclusion found") << "maemo"
                                         << "sailfish"
                                         << "Maemo Sailfish" << false;
        QTest::newRow("exclusion absent") << "maemo"
                                          << "sailfish"
                                          << "Maemo 5" << true;
        // An empty expression would match everywhere; used as an exclusion it would refuse every
        // header.
        QTest::newRow("empty exclusion is none") << "maemo"
                                                 << ""
                                                 << "Maemo 5" << true;
        // The text contains the pattern literally, so this shows that a broken pattern is not
        // searched for as plain text.
        QTest::newRow("invalid pattern never matches")
            << "(maemo" << QString() << "(maemo" << false;
    }

    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, excludePattern);
        QFETCH(QString, userAgent);
        QFETCH(bool, matches);
        const OsMatcher matcher(QStringLiteral("Thing"), pattern, excludePattern, QString());
        QCOMPARE(matcher.matches(userAgent), matches);
    }

    // A default-built matcher stands for "nothing found", so its getters must work and yield empty
    // values.
    void nullMatcher()
    {
        const Matcher matcher;
        QVERIFY(matcher.isNull());
        QVERIFY(matcher.name().isEmpty());
        QVERIFY(matcher.iconPath().isEmpty());
        QVERIFY(matcher.icon().isNull());
        QVERIFY(!matcher.matches(QStringLiteral("anything")));
        // Name and pattern are enough to make a matcher that is not null.
        QVERIFY(!OsMatcher(QStringLiteral("A"), QStringLiteral("a")).isNull());
    }

    void iconPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("osPath");
        QTest::addColumn<QString>("browserPath");

        // Names become lower case, and blanks, dots and slashes become hyphens.
        QTest::newRow("blank") << "Apple TV"
                               << ":/os-icons/apple-tv.png"
                               << ":/browser-icons/apple-tv.png";
        // Both the blank and the dot are replaced, so "8.1" ends as "8-1"; the dot before "png" is
        // the extension.
        QTest::newRow("dot") << "Windows 8.1"
                             << ":/os-icons/windows-8-1.png"
                             << ":/browser-icons/windows-8-1.png";
        QTest::newRow("slash") << "OS/2"
                               << ":/os-icons/os-2.png"
                               << ":/browser-icons/os-2.png";
        QTest::newRow("several blanks") << "Microsoft Edge Mobile"
                                        << ":/os-icons/microsoft-edge-mobile.png"
                                        << ":/browser-icons/microsoft-edge-mobile.png";
        // The hyphen is already in the name and stays.
        QTest::newRow("other punctuation kept") << "HP-UX"
                                                << ":/os-icons/hp-ux.png"
                                                << ":/browser-icons/hp-ux.png";
    }

    void iconPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, osPath);
        QFETCH(QString, browserPath);
        // Both kinds share the file name and differ in the folder alone.
        QCOMPARE(OsMatcher::iconPathForName(name), osPath);
        QCOMPARE(BrowserMatcher::iconPathForName(name), browserPath);
    }

    // A repeated name does not push the earlier matcher out of the list; it only takes over the
    // lookup by name.
    void listKeepsDuplicatesAndIndexesTheLater()
    {
        MatcherList<OsMatcher> list;
        auto* first = new OsMatcher(QStringLiteral("Same"), QStringLiteral("one"));
        auto* second = new OsMatcher(QStringLiteral("Same"), QStringLiteral("two"));
        list.add(first);
        list.add(second);
        QCOMPARE(list.matchers().size(), 2);
        // Compares pointers, since the two matchers have equal names.
        QCOMPARE(list.byName(QStringLiteral("Same")), second);
    }
};

QTEST_GUILESS_MAIN(MatcherTest)
#include "tst_matcher.moc"

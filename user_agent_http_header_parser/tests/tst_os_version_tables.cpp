/*
 * Checks how version numbers, release names and device models in a header turn into the text shown
 * for an operating system. Most cases go through parse() and compare the finished text, with its
 * parentheses and quotes. The others ask the static functions of the Android, Brew and LiMo
 * matchers directly, so that a wrong table entry can be told from a wrong match. Several rows come
 * in pairs that differ in one detail, and the difference is what they test.
 */
#include "impl/android_matcher.h"
#include "impl/black_berry_matcher.h"
#include "impl/brew_matcher.h"
#include "impl/fedora_matcher.h"
#include "impl/limo_matcher.h"
#include "user_agent_http_header_parser.h"

#include <QTest>

using namespace user_agent_http_header_parser;

// The operating systems whose versions come from their own rules and tables,
// as the visitor list shows them.
class OsVersionTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // A system without a version shows its bare name, without empty parentheses.
    void shownOs_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("osName");
        QTest::addColumn<QString>("osText");

        const auto row = [](const char* name, const char* userAgent, const char* osName,
                            const char* osText) {
            QTest::newRow(name) << QString::fromUtf8(userAgent) << QString::fromUtf8(osName)
                                << QString::fromUtf8(osText);
        };
        // The number is cut after its second part, so 4.4.2 becomes 4.4, and the release name
        // follows without quotes.
        row("Android 4.4",
            "Mozilla/5.0 (Linux; U; Android 4.4.2; en-us; SM-T530 Build/KOT49H) AppleWebKit/534.30",
            "Android", "Android (4.4 Kit Kat)");
        // A major number alone is filled up before the name is added: 9 becomes 9.0.
        row("Android 9: major alone",
            "Mozilla/5.0 (Linux; Android 9; SM-G960F Build/PPR1.180610.011) AppleWebKit/537.36",
            "Android", "Android (9.0 Pie)");
        // No release name belongs to 10, and then the number is shown without .0, unlike the 9.0
        // above.
        row("Android 10: no release name",
            "Mozilla/5.0 (Linux; Android 10; SM-G973F) AppleWebKit/537.36", "Android",
            "Android (10)");
        // No Android version stands in the header. The model MB860 leads to 2.2, and the 4.5.91
        // after Build must not be mistaken for it.
        row("Android by device model",
            "Mozilla/5.0 (Linux; U; en-us; MB860 Build/4.5.91) AppleWebKit/533.1", "Android",
            "Android (2.2 Froyo)");
        row("Android TV",
            "Mozilla/5.0 (Linux; Android 9; SHIELD Android TV Build/PPR1.180610.011) "
            "AppleWebKit/537.36",
            "Android TV", "Android TV (9.0 Pie)");
        row("ALTLinux",
            "Mozilla/5.0 (X11; U; Linux i686; ru) Gecko ALTLinux Sisyphus 4.1 Firefox/3.6",
            "ALTLinux", "ALTLinux (4.1)");
        row("BlackBerry by model",
            "BlackBerry9700/5.0.0.351 Profile/MIDP-2.1 Configuration/CLDC-1.1", "BlackBerry",
            "BlackBerry (5.0)");
        // The 7.0 is not in the header and has to follow from the model 9900, here separated from
        // the name by a blank.
        row("BlackBerry model after blank",
            "Mozilla/5.0 (BlackBerry; U; BlackBerry 9900; en) AppleWebKit/534.11+", "BlackBerry",
            "BlackBerry (7.0)");
        row("Brew", "Mozilla/5.0 (compatible; Teleca Q7; Brew 3.1.5; U; en) 480X800 LGE VX11000",
            "Brew", "Brew (3.1)");
        // Of several numbers the one after the name counts: 3.0.1-1 is cut to 3.0, which has the
        // name woody. The rv number plays no part.
        row("Debian release name",
            "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.9.0.3) Gecko (Debian-3.0.1-1) "
            "Iceweasel/3.0.3",
            "Debian", "Debian (3.0 \"woody\")");
        row("Fedora release name",
            "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.9.1.9) Gecko Fedora/12 Firefox/3.5.9",
            "Fedora", "Fedora (12 \"Constantine\")");
        // The underscore becomes a dot. In the next row the minor number is missing and is filled
        // with zero, so 13 becomes 13.0.
        row("iOS with minor",
            "Mozilla/5.0 (iPhone; CPU iPhone OS 14_6 like Mac OS X) AppleWebKit/605.1.15", "iOS",
            "iOS (14.6)");
        row("iOS major only", "Mozilla/5.0 (iPad; CPU OS 13 like Mac OS X) AppleWebKit/605.1.15",
            "iOS", "iOS (13.0)");
        // The version comes from the device table, which deviceTables() checks for the same key
        // i6410.
        row("LiMo by device",
            "Mozilla/5.0 (SAMSUNG; SAMSUNG-GT-i6410; U; Linux; en) AppleWebKit/528.5+", "LiMo",
            "LiMo (2.0)");
        row("macOS 10.15", "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15",
            "macOS", "macOS (10.15 \"Catalina\")");
        // From 11 on the minor number is dropped before the name is added, so 11_2_3 shows as 11,
        // whereas 10_15_7 above keeps its 10.15.
        row("macOS 11 folded", "Mozilla/5.0 (Macintosh; Intel Mac OS X 11_2_3) AppleWebKit/537.36",
            "macOS", "macOS (11 \"Big Sur\")");
        row("macOS 12 folded", "Mozilla/5.0 (Macintosh; Intel Mac OS X 12_6) AppleWebKit/537.36",
            "macOS", "macOS (12 \"Monterey\")");
        // For 13 neither number nor name is shown, only the system.
        row("macOS 13 suppressed",
            "Mozilla/5.0 (Macintosh; Intel Mac OS X 13_1) AppleWebKit/537.36", "macOS", "macOS");
        // A dot is accepted in place of the underscore. The number 10.16 has no name, but it is
        // still shown.
        row("macOS 10.16 unnamed",
            "Mozilla/5.0 (Macintosh; Intel Mac OS X 10.16; rv:85.0) Gecko Firefox/85.0", "macOS",
            "macOS (10.16)");
        // The system is recognised by Darwin, and its 19.6.0 must not appear as a macOS version.
        row("macOS Darwin 19", "CFNetwork/1128 Darwin/19.6.0", "macOS", "macOS");
        row("Mandriva",
            "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.9.2.3) Gecko "
            "Mandriva/1.9.2.3-0.1mdv2010.0 (2010.0) Firefox/3.6.3",
            "Mandriva", "Mandriva (2010.0)");
        row("Mint major only",
            "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.9.1.3) Gecko Linux Mint/7 (Gloria) "
            "Firefox/3.5.3",
            "Mint", "Mint (7.0 \"Gloria\")");
        // Rosa is not in the header, so the name must come from the number. In the row above
        // Gloria also stands in the text.
        row("Mint with minor", "Mozilla/5.0 (X11; Linux Mint 17.3; rv:40.0) Gecko Firefox/40.0",
            "Mint", "Mint (17.3 \"Rosa\")");
        row("Mobile device", "SAMSUNG-GT-S5222/S5222XXJI3 Profile/MIDP-2.0 Configuration/CLDC-1.1",
            "Mobile Device", "Mobile Device");
        // A number without a release name is shown two characters shorter: 4.3 leaves 4, and 12.1
        // in the next row leaves 12.
        row("Android 4.3 loses two characters",
            "Mozilla/5.0 (Linux; U; Android 4.3; en-us) AppleWebKit/534.30", "Android",
            "Android (4)");
        row("Android 12.1", "Mozilla/5.0 (Linux; Android 12.1; Pixel) AppleWebKit/537.36",
            "Android", "Android (12)");
        // The model MB860 alone gives 2.2, as in a row above. A version written in the header goes
        // first, so 4 becomes 4.0.
        row("Android major outranks the device table",
            "Mozilla/5.0 (Linux; U; Android 4; MB860) AppleWebKit/533.1", "Android",
            "Android (4.0 Ice Cream Sandwich)");
        // The key MB860 inside XMB860Q is enough to name the system but not to look up the version
        // 2.2.
        row("Android key inside a longer word", "Mozilla/5.0 (X11; XMB860Q) Gecko", "Android",
            "Android");
        // The word between name and number is two letters shorter than Sisyphus in the row above,
        // and 4.1 is no longer found. The distance matters, not just the digits.
        row("ALTLinux with nine characters before the number",
            "Gecko ALTLinux Sisyph 4.1 Firefox/3.6", "ALTLinux", "ALTLinux");
        row("PlayBook without model",
            "Mozilla/5.0 (PlayBook; U; RIM Tablet OS) AppleWebKit/534.11+", "BlackBerry",
            "BlackBerry");
        // The model is known but brings no version, so the bare name is shown.
        row("Brew device without version", "Mozilla/4.0 (compatible; F3188; U; en)", "Brew",
            "Brew");
        row("Debian version without a name", "Mozilla/5.0 (X11; Debian 10.13) Gecko", "Debian",
            "Debian (10.13)");
        row("Fedora 21 shows the number", "Mozilla/5.0 (X11; Fedora/21 Linux x86) Gecko", "Fedora",
            "Fedora (21)");
        row("Fedora without a number", "Mozilla/5.0 (X11; Fedora; Linux i686) Gecko", "Fedora",
            "Fedora");
        // The third part is dropped, so 14_6_1 gives 14.6.
        row("iOS minor is one digit", "Mozilla/5.0 (iPhone; CPU iPhone OS 14_6_1 like Mac OS X)",
            "iOS", "iOS (14.6)");
        // The name is found in either case, but the version lookup is case-sensitive: i6410 gives
        // 2.0 and I6410 gives nothing.
        row("LiMo device in capitals", "Mozilla/5.0 (SAMSUNG; SAMSUNG-GT-I6410; U; Linux; en)",
            "LiMo", "LiMo");
    }

    void shownOs()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, osName);
        QFETCH(QString, osText);
        const UserAgentInfo info = parse(userAgent);
        QCOMPARE(info.osName(), osName);
        // The expected text is written out in the table instead of being joined by displayText(),
        // so the layout is pinned as well.
        QCOMPARE(info.osText(), osText);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("notOsName");

        // Some headers name Android although another system sends them. The words Android 6.0.1
        // must not win over Windows here.
        QTest::newRow("Android never with Windows")
            << "Mozilla/5.0 (Windows Phone 10.0; Android 6.0.1; Microsoft; Lumia 950)"
            << "Android";
        QTest::newRow("Android with a blank before tv")
            << "Mozilla/5.0 (Linux; Android 9; Smart Tv) AppleWebKit"
            << "Android";
        // This is the header of the Mobile device row above plus one word, which is enough to rule
        // the general name out.
        QTest::newRow("mobile device that names Android")
            << "SAMSUNG-GT-S5222/S5222XXJI3 android Profile/MIDP-2.0"
            << "Mobile Device";
        QTest::newRow("mobile device that names Symbian")
            << "SAMSUNG-GT-S5222/S5222XXJI3 symbian Profile/MIDP-2.0"
            << "Mobile Device";
    }

    void refusals()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, notOsName);
        QVERIFY(parse(userAgent).osName() != notOsName);
    }

    // Calls the lookup directly with major and minor number, the form that it has before the shown
    // text is built.
    void androidReleaseName_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("3.0") << "3.0"
                             << "Honeycomb";
        QTest::newRow("3.1") << "3.1"
                             << "Honeycomb";
        QTest::newRow("3.2") << "3.2"
                             << "Honeycomb";
        QTest::newRow("2.0") << "2.0"
                             << "Eclair";
        QTest::newRow("2.1") << "2.1"
                             << "Eclair";
        // An empty result means that the version has no name, which is the case behind the
        // shortened numbers in shownOs_data().
        QTest::newRow("4.3 has none") << "4.3"
                                      << "";
        QTest::newRow("10 has none") << "10.0"
                                     << "";
        // Without its dot 1.0 would read 10, so this row and the one above together show that the
        // two are kept apart.
        QTest::newRow("1.0 is not 10") << "1.0"
                                       << "Apple Pie";
    }

    void androidReleaseName()
    {
        QFETCH(QString, version);
        QFETCH(QString, name);
        QCOMPARE(AndroidMatcher::releaseName(version), name);
    }

    void deviceTables()
    {
        // The count has to be changed along with the table when a device is added or removed.
        QCOMPARE(AndroidMatcher::deviceVersions().size(), 110);
        QCOMPARE(BrewMatcher::deviceVersions().value(QStringLiteral("U960")),
                 QStringLiteral("3.1"));
        // value() returns an empty string both for an absent key and for an entry without a
        // version. Only contains() proves that C395 is in the table.
        QVERIFY(BrewMatcher::deviceVersions().contains(QStringLiteral("C395")));
        QCOMPARE(BrewMatcher::deviceVersions().value(QStringLiteral("C395")), QString());
        QCOMPARE(LimoMatcher::deviceVersions().value(QStringLiteral("i6410")),
                 QStringLiteral("2.0"));
        QVERIFY(!LimoMatcher::deviceVersions().contains(QStringLiteral("I6410")));
        QCOMPARE(AndroidMatcher::deviceVersions().value(QStringLiteral("S510e")),
                 QStringLiteral("4.0"));
        // Keys keep the case of the model name, so S510e is found and S510E is not.
        QVERIFY(!AndroidMatcher::deviceVersions().contains(QStringLiteral("S510E")));
        QVERIFY(!AndroidMatcher::deviceVersions().contains(QStringLiteral("lt30at")));
        // Compares addresses, not contents: two calls must hand out the same table instead of
        // building a new one.
        QCOMPARE(&AndroidMatcher::deviceVersions(), &AndroidMatcher::deviceVersions());
    }

    void blackBerryModelAddedTwice()
    {
        // Here 7.0 could be read from the header. The second header has no such number, so the
        // model 9380 alone must lead to the same text.
        QCOMPARE(parse(QStringLiteral("BlackBerry9380/7.0.0")).osText(),
                 QStringLiteral("BlackBerry (7.0)"));
        QCOMPARE(parse(QStringLiteral("BlackBerry9380 Profile/MIDP")).osText(),
                 QStringLiteral("BlackBerry (7.0)"));
    }
};

QTEST_GUILESS_MAIN(OsVersionTablesTest)
#include "tst_os_version_tables.moc"

/*
 * Runs complete user agent strings through parse() and compares the operating system name and
 * version that come out. The rows that a _data function builds feed the test function of the same
 * name, which Qt Test runs once per row, so a new case needs just a new row. One table pins exact
 * results, and a second one pins names that must not come out. A last test pins the length of the
 * matcher list and the entries at its ends, because a header often fits several systems.
 */
#include "impl/matcher_lists.h"
#include "user_agent_http_header_parser.h"

#include <QTest>

using namespace user_agent_http_header_parser;

// Which operating system the visitor list shows, with its version, for the
// rules of the OS list and its special matchers.
class OsMatcherListTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty osVersion means that the name stands alone. QString treats null and empty as equal
    // in a comparison, so such a row accepts either.
    void shownOs_data()
    {
        // The columns must exist before the first newRow(), and their order is the order in which
        // the values are streamed into a row.
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("osName");
        QTest::addColumn<QString>("osVersion");

        const auto row = [](const char* name, const char* userAgent, const char* osName,
                            const char* osVersion) {
            QTest::newRow(name) << QString::fromUtf8(userAgent) << QString::fromUtf8(osName)
                                << QString::fromUtf8(osVersion);
        };
        // Generic rules.
        row("Windows 7 without mark", "Mozilla/5.0 (Windows NT 6.1; rv:40.0)", "Windows 7", "");
        // The version column can carry an architecture mark: WOW64 gives x64, while the 6.1 is
        // already used up by the name Windows 7.
        row("Windows 7 with WOW64", "Mozilla/5.0 (Windows NT 6.1; WOW64)", "Windows 7", "x64");
        // The expected 3.1 stands nowhere in the header, so it cannot have been read from the
        // text.
        row("Windows 3.x fixed version", "Mozilla/2.0 (compatible; MSIE 3.0; Win16)", "Windows 3.x",
            "3.1");
        row("Amiga OS", "IBrowse/2.3 (AmigaOS 4.1)", "Amiga OS", "4.1");
        // The digits come from x86_64, joined by a dot to 86.64, and not from 14541.0.0. The mark
        // x64 follows after a blank.
        row("Chrome OS reads the architecture", "Mozilla/5.0 (X11; CrOS x86_64 14541.0.0)",
            "Chrome OS", "86.64 x64");
        row("Google TV first alternative versioned", "Mozilla/5.0 (Linux; GoogleTV/3.2)",
            "Google TV", "3.2");
        // The header does hold a number after the name, 2.1, and it must not be shown. The SUSE
        // row checks the same with 15.1.
        row("Gentoo never versioned", "Mozilla/5.0 (X11; Gentoo 2.1 Linux)", "Gentoo", "");
        row("SUSE never versioned", "Mozilla/5.0 (X11; SUSE 15.1)", "SUSE", "");
        row("Linux plain", "Mozilla/5.0 (X11; Linux i686)", "Linux", "");
        row("Linux x86_64", "Mozilla/5.0 (X11; Linux x86_64)", "Linux", "x64");
        // The header names both systems. The distribution has to win over plain Linux, and the
        // architecture mark is still added.
        row("Ubuntu before Linux", "Mozilla/5.0 (X11; Ubuntu; Linux x86_64)", "Ubuntu", "x64");
        row("Maemo leaves Sailfish on", "Mozilla/5.0 (Maemo; Linux; U; Sailfish; Mobile: 3.0)",
            "Sailfish OS", "3.0");
        row("Maemo", "Mozilla/5.0 (X11; U; Linux; Maemo 5.0)", "Maemo", "5.0");
        row("Windows 10 named", "Mozilla/5.0 (Windows NT 10.0; Win64; x64)", "Windows 10", "x64");
        // The version stops after the second part, so 1.2.1 gives 1.2. The 4.1 after NETTV plays
        // no part.
        row("HbbTV passed on by Smart TV", "HbbTV/1.2.1 (; Philips; NETTV 4.1; ;)", "HbbTV", "1.2");
        // No rule knows KaiOS; neither iOS nor OS/2 may take it.
        row("KaiOS is neither iOS nor OS/2",
            "Mozilla/5.0 (Mobile; Nokia_8110_4G; rv:48.0) Gecko/48.0 Firefox/48.0 KAIOS/2.5", "",
            "");
        // Special matchers.
        row("Nintendo 3DS", "Mozilla/5.0 (Nintendo 3DS; U; ; en) Version/1.7412.EU", "Nintendo",
            "3DS");
        // For consoles the version column holds the model instead of a number.
        row("Nintendo WiiU", "Mozilla/5.0 (Nintendo WiiU) AppleWebKit/536.28", "Nintendo", "WiiU");
        // Neither the name nor the model stands in this header. The word Nitro has to supply both.
        row("Nitro means DS", "Opera/9.50 (Nitro; Opera Mobi; en)", "Nintendo", "DS");
        // Model and system number are joined by " v.", so "4 5.55" in the header becomes "4
        // v.5.55". The next rows check capitals and a model that is a word.
        row("PlayStation 4", "Mozilla/5.0 (PlayStation 4 5.55) AppleWebKit/601.2", "PlayStation",
            "4 v.5.55");
        row("PLAYSTATION 3", "Mozilla/5.0 (PLAYSTATION 3 4.80) AppleWebKit/531.22.8", "PlayStation",
            "3 v.4.80");
        row("PlayStation Vita", "Mozilla/5.0 (PlayStation Vita 3.60) AppleWebKit/537.73",
            "PlayStation", "Vita v.3.60");
        // The header also says Windows NT 10.0, which gives Windows 10 in a row above. The console
        // must win.
        row("Xbox One", "Mozilla/5.0 (Windows NT 10.0; Xbox One) Edge/18.19041", "Xbox", "One");
        // Without a model after the name the version falls back to 360, which the header does not
        // contain.
        row("Xbox without a blank", "Mozilla/5.0 (compatible; MSIE 9.0; Xbox)", "Xbox", "360");
        // A missing minor number is filled with zero, so 4 becomes 4.0. The next row shows that
        // Warp is enough without OS/2 and that 4.5 stays as it is.
        row("Warp 4", "Mozilla/4.0 (compatible; OS/2 Warp 4)", "OS/2", "4.0");
        row("Warp 4.5", "Mozilla/4.0 (compatible; Warp 4.5)", "OS/2", "4.5");
        row("OS/2 without digits", "Mozilla/4.0 (compatible; OS/2; U)", "OS/2", "");
        // The version is what follows the letters el, with its underscore kept.
        row("Red Hat el6_4", "Mozilla/5.0 (X11; Red Hat; Linux) Firefox/17.0 el6_4", "Red Hat",
            "6_4");
        // The 9 directly after the name is not taken as a version, unlike the number after Maemo
        // or Amiga OS.
        row("Red Hat ignores the default rule", "Mozilla/5.0 (X11; Red Hat 9)", "Red Hat", "");
        row("SymbianOS/9.4", "Mozilla/5.0 (SymbianOS/9.4; Series60/5.0)", "Symbian", "9.4");
        // The 5.0 after Series60 is not the version. The expected 9.4 is absent from the text.
        row("Symbian by model", "Mozilla/5.0 (Series60/5.0 NokiaC6-00/10.0.021)", "Symbian", "9.4");
        // Here the version column carries a brand text. The Opera TV row below has no brand, so
        // its version stays empty.
        row("Smart TV brand", "Mozilla/5.0 (SMART-TV; X11; Linux armv7l) Maple2012", "Smart TV",
            "Samsung Smart TV");
        row("Smart TV Opera TV alone", "Opera/9.80 (Linux mips; Opera TV Store/5581)", "Smart TV",
            "");
        // The SMART-TV token alone does not decide. A header that also names Tizen goes to Tizen,
        // with the version 2.3.
        row("Smart TV with Tizen passed on", "Mozilla/5.0 (SMART-TV; Linux; Tizen 2.3)", "Tizen",
            "2.3");
        // The code name follows the number in quotes, so 10.04 gives 10.04 "Lucid Lynx". For 22.04
        // no name is expected and the number stands alone.
        row("Ubuntu code name", "Mozilla/5.0 (X11; U; Linux i686) Ubuntu/10.04 (lucid)", "Ubuntu",
            "10.04 \"Lucid Lynx\"");
        row("Ubuntu without code name", "Mozilla/5.0 (X11; Ubuntu/22.04 Linux)", "Ubuntu", "22.04");
        row("Kubuntu is Ubuntu", "Mozilla/5.0 (X11; Kubuntu/9.10)", "Ubuntu",
            "9.10 \"Karmic Koala\"");
        row("Windows Mobile 6.5", "Mozilla/4.0 (compatible; MSIE 6.0; Windows Mobile 6.5)",
            "Windows Mobile", "6.5");
        // The model S620 is enough for the name, and 5.0 does not occur in the header.
        row("Windows Mobile by model", "Mozilla/4.0 (compatible; S620; MSIE 6.0)", "Windows Mobile",
            "5.0");
        // Without E6430 this header would be an ordinary Windows 7 one, as in the first row. The
        // model has to outweigh the NT number.
        row("Windows Phone model in a Windows 7 header", "Mozilla/5.0 (Windows NT 6.1; E6430)",
            "Windows Phone", "7.0");
        row("CF.19 matches CF-19 without a version", "Mozilla/5.0 (compatible; CF-19; Toughbook)",
            "Windows Phone", "");
        // The Smart TV brand row also holds armv7l and still yields Smart TV, so this token
        // decides only where the header gives no stronger hint.
        row("ARM makes Windows Phone", "Mozilla/5.0 (compatible; armv7l)", "Windows Phone", "");
        row("Windows CE", "Mozilla/4.0 (compatible; MSIE 4.01; Windows CE 5.2)", "Windows CE",
            "5.2");
        row("Windows NT 4.0", "Mozilla/4.0 (compatible; MSIE 5.0; Windows NT 4.0)", "Windows NT",
            "4.0");
        // The name comes out but 6.4 is dropped, in contrast to 4.0 in the row above.
        row("Windows NT 6.4 unnamed", "Mozilla/5.0 (Windows NT 6.4)", "Windows NT", "");
    }

    void shownOs()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, osName);
        QFETCH(QString, osVersion);
        const UserAgentInfo info = parse(userAgent);
        // QCOMPARE leaves the function when it fails, so a wrong name hides the two later
        // comparisons of the same row.
        QCOMPARE(info.osName(), osName);
        QCOMPARE(info.osVersion(), osVersion);
        // The expected text is joined from the table values, not from what info returned, so a
        // mistake in osText() cannot cancel itself out.
        QCOMPARE(info.osText(), displayText(osName, osVersion));
    }

    // These rows pin a name that must not appear and leave open which one does. Most headers would
    // fit the refused name but for one extra word: Windows NT 6.1 gives Windows 7 in the table
    // above, and with Xbox added it must not.
    void refused_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("notOsName");
        QTest::newRow("Windows 7 with Xbox") << "Mozilla/5.0 (Windows NT 6.1; Xbox)"
                                             << "Windows 7";
        QTest::newRow("Windows Mobile on Linux") << "Mozilla/5.0 (Linux; Windows Mobile 6.5)"
                                                 << "Windows Mobile";
        QTest::newRow("Smart TV with HbbTV") << "HbbTV/1.1.1 (; Sony; BRAVIA; sonydtv)"
                                             << "Smart TV";
        QTest::newRow("Windows NT with PlayStation") << "Mozilla/5.0 (Windows NT 6.4; PlayStation)"
                                                     << "Windows NT";
    }

    void refused()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, notOsName);
        // An empty name passes too, since only inequality is asked for.
        QVERIFY(parse(userAgent).osName() != notOsName);
    }

    void listShape()
    {
        const OsMatcherList& list = MatcherLists::instance().osMatchers();
        // A matcher added or removed changes this count and moves index 78, the place before the
        // last, so both lines need care then.
        QCOMPARE(list.matchers().size(), 80);
        QCOMPARE(list.matchers().first()->name(), QStringLiteral("ALTLinux"));
        QCOMPARE(list.matchers().at(78)->name(), QStringLiteral("Windows NT"));
        // Linux stands last because many headers of more specific systems, such as the Ubuntu and
        // Maemo rows, contain that word as well.
        QCOMPARE(list.matchers().last()->name(), QStringLiteral("Linux"));
    }
};

// The main function made here uses no GUI, so the test runs without a display. The moc include
// after it is needed because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(OsMatcherListTest)
#include "tst_os_matcher_list.moc"

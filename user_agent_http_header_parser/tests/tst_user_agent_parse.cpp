/*
 * Runs whole header strings through parse() and compares names, versions, display texts and icon
 * paths of the browser and system sides. The cases fix how the two sides fall back on each other,
 * when the 64-bit mark is added, where long input is cut and how broken UTF-16 is handled. One
 * test parses from two threads while preloading is under way, and the last looks at the scale and
 * fallback image in the shared IconContext.
 */
#include "generous_wait.h"
#include "impl/icon_context.h"
#include "impl/matcher_lists.h"
#include "user_agent_http_header_parser.h"

#include <QTest>
#include <QThreadPool>

#include <future>

using namespace user_agent_http_header_parser;

namespace {
// Reported for the side that was not recognised, as long as the other side was.
const QString unknownPath = QStringLiteral(":/unknown.png");
}

class UserAgentParseTest : public QObject
{
    Q_OBJECT

private slots:
    // When neither side matches, the result has no fallback at all: even the icon paths are empty
    // and the icons null, unlike the half-recognised cases below.
    void nothingRecognisedIsTheNullForm()
    {
        const UserAgentInfo info = parse(QStringLiteral("curl/8.4.0"));
        QVERIFY(info.isNull());
        for (const QString& text :
             {info.browserName(), info.browserVersion(), info.browserText(), info.browserIconPath(),
              info.osName(), info.osVersion(), info.osText(), info.osIconPath()})
            QVERIFY(text.isEmpty());
        QVERIFY(info.browserIcon().isNull());
        QVERIFY(info.osIcon().isNull());
        QCOMPARE(info.toString(), QStringLiteral("UserAgentInfo[Null]"));
    }

    // A bot fills the browser side. The system side keeps empty texts but gets the unknown icon,
    // so a view always has a picture for both sides once one of them is known.
    void botWithoutOsFallsBackOnTheOsSide()
    {
        const UserAgentInfo info = parse(QStringLiteral("Googlebot/2.1 (+http://bots.example/)"));
        QVERIFY(!info.isNull());
        QCOMPARE(info.browserName(), QStringLiteral("Googlebot"));
        QCOMPARE(info.browserVersion(), QStringLiteral("2.1"));
        QCOMPARE(info.browserText(), QStringLiteral("Googlebot (2.1)"));
        QCOMPARE(info.browserIconPath(), QStringLiteral(":/browser-icons/bot.png"));
        QVERIFY(info.osName().isEmpty());
        QVERIFY(info.osVersion().isEmpty());
        QVERIFY(info.osText().isEmpty());
        QCOMPARE(info.osIconPath(), unknownPath);
        QVERIFY(!info.osIcon().isNull());
        QCOMPARE(info.osIcon(), IconContext::instance().unknownImage());
    }

    // The mirror case: the system is known without a version, so its text is the bare name with no
    // brackets, and the browser side takes the unknown icon.
    void osWithoutBrowserFallsBackOnTheBrowserSide()
    {
        const UserAgentInfo info = parse(QStringLiteral("Mozilla/5.0 (X11; FreeBSD)"));
        QVERIFY(!info.isNull());
        QCOMPARE(info.osName(), QStringLiteral("FreeBSD"));
        QCOMPARE(info.osText(), QStringLiteral("FreeBSD"));
        QCOMPARE(info.osIconPath(), QStringLiteral(":/os-icons/freebsd.png"));
        QVERIFY(info.browserName().isEmpty());
        QVERIFY(info.browserVersion().isEmpty());
        QVERIFY(info.browserText().isEmpty());
        QCOMPARE(info.browserIconPath(), unknownPath);
        QCOMPARE(info.browserIcon(), IconContext::instance().unknownImage());
    }

    // Each row gives a header, the version expected and the text built from it. The mark is joined
    // to a version with a space, or stands alone when there is none.
    void sixtyFourBitMark_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<QString>("osText");

        QTest::newRow("rule without version gets the mark alone")
            << "Mozilla/5.0 (Windows NT 10.0; Win64; x64)"
            << "x64"
            << "Windows 10 (x64)";
        QTest::newRow("WOW64") << "Mozilla/5.0 (Windows NT 6.1; WOW64)"
                               << "x64"
                               << "Windows 7 (x64)";
        QTest::newRow("no mark") << "Mozilla/5.0 (Windows NT 6.1)"
                                 << ""
                                 << "Windows 7";
        // Together with the next row this fixes that the mark is matched with regard to case:
        // Windows 7 is still recognised, but its version stays empty.
        QTest::newRow("WIN64 in capitals is no mark") << "Mozilla/5.0 (Windows NT 6.1; WIN64)"
                                                      << ""
                                                      << "Windows 7";
        QTest::newRow("win64 in lower case is no mark") << "Mozilla/5.0 (Windows NT 6.1; win64)"
                                                        << ""
                                                        << "Windows 7";
        QTest::newRow("amd64") << "Mozilla/5.0 (X11; FreeBSD amd64)"
                               << "x64"
                               << "FreeBSD (x64)";
        // Here the version is read from the header, 5.11, and the mark is appended to it, giving
        // 5.11 x64.
        QTest::newRow("x86_64 after an extracted version") << "Mozilla/5.0 (X11; SunOS 5.11 x86_64)"
                                                           << "5.11 x64"
                                                           << "SunOS (5.11 x64)";
        QTest::newRow("Linux x86_64") << "Mozilla/5.0 (X11; Linux x86_64)"
                                      << "x64"
                                      << "Linux (x64)";
        // The header holds no 3.1; that version comes with the rule itself, and the mark is
        // appended just as it is to an extracted one.
        QTest::newRow("fixed version with mark") << "Mozilla/4.0 (Win16; x64)"
                                                 << "3.1 x64"
                                                 << "Windows 3.x (3.1 x64)";
    }

    void sixtyFourBitMark()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, osVersion);
        QFETCH(QString, osText);
        const UserAgentInfo info = parse(userAgent);
        QCOMPARE(info.osVersion(), osVersion);
        QCOMPARE(info.osText(), osText);
    }

    // The header does contain x86_64, but with no system recognised there is nothing to attach it
    // to, so the version stays empty rather than becoming a lone x64.
    void markNeedsARecognisedOs()
    {
        const UserAgentInfo info = parse(QStringLiteral("Googlebot/2.1 (x86_64)"));
        QVERIFY(info.osVersion().isEmpty());
        QVERIFY(info.osName().isEmpty());
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("with version") << "Windows 10"
                                      << "x64"
                                      << "Windows 10 (x64)";
        QTest::newRow("without version") << "FreeBSD"
                                         << ""
                                         << "FreeBSD";
    }

    void displayText()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, text);
        // The qualified name is needed: inside this class a plain displayText would find the test
        // method of the same name, which takes no arguments.
        QCOMPARE(user_agent_http_header_parser::displayText(name, version), text);
    }

    void earlierOsRuleWins()
    {
        // Debian and Linux both accept it; Debian stands first.
        QCOMPARE(parse(QStringLiteral("Mozilla/5.0 (X11; Linux; Debian)")).osName(),
                 QStringLiteral("Debian"));
    }

    // Only the first 4096 characters count. The filler takes 4088, so a space and FreeBSD end
    // exactly at the limit and match. One more space pushes the final D out, and in the last case
    // only Googl remains of the bot's name, so both give the null form.
    void longHeadersAreCutBeforeMatching()
    {
        const QString filler(4096 - 8, QLatin1Char('a'));
        QCOMPARE(parse(filler + QStringLiteral(" FreeBSD")).osName(), QStringLiteral("FreeBSD"));
        QVERIFY(parse(filler + QStringLiteral("  FreeBSD")).isNull());
        QVERIFY(parse(filler + QStringLiteral(" x Googlebot/2.1")).isNull());
    }

    // A broken surrogate, sent on purpose or left by the cut, must not make the
    // rest of the header unreadable to the rules' expressions.
    void brokenSurrogatesDoNotHideTheHeader_data()
    {
        QTest::addColumn<QString>("userAgent");
        const QString chrome = QStringLiteral(
            "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
            "Chrome/120.0.0.0 Safari/537.36");
        // 0xD800 opens a surrogate pair that nothing closes; the next row starts with 0xDC00, the
        // closing half of a pair without its opening one.
        QTest::newRow("lone high surrogate at the end") << chrome + QChar(0xd800);
        QTest::newRow("lone low surrogate at the start") << QChar(0xdc00) + chrome;
        QString cutInsidePair = chrome + QLatin1Char(' ');
        // Pads to 4095 UTF-16 units. The emoji then adds two, the first at index 4095 and the
        // second at 4096, so a cut at 4096 units keeps the high half and drops the low one.
        while (cutInsidePair.size() < 4096 - 1)
            cutInsidePair += QLatin1Char('a');
        cutInsidePair += QString::fromUcs4(U"\U0001F600");
        QTest::newRow("pair split by the 4 KiB cut") << cutInsidePair;
    }

    void brokenSurrogatesDoNotHideTheHeader()
    {
        QFETCH(QString, userAgent);
        const UserAgentInfo info = parse(userAgent);
        QCOMPARE(info.browserName(), QStringLiteral("Chrome"));
        QCOMPARE(info.browserVersion(), QStringLiteral("120.0"));
        QCOMPARE(info.osName(), QStringLiteral("Windows 10"));
    }

    // Parses in a second thread and in this one right after preloading starts, then again once the
    // pool is idle. All results must be equal, so a parse that comes early may not answer from
    // half-built lists.
    void parseDuringWarmUpWaitsAndAgrees()
    {
        const QString userAgent =
            QStringLiteral("Mozilla/5.0 (X11; Fedora/12 x86_64) Googlebot/2.1");
        startPreloading();
        // The lambda only returns its text, and the comparison happens in the test's own thread.
        // It borrows userAgent by reference, which is sound because the future is destroyed first
        // and its destructor waits for the thread, even when a check leaves the test early.
        std::future<QString> other =
            std::async(std::launch::async, [&] { return parse(userAgent).toString(); });
        const QString here = parse(userAgent).toString();
        QCOMPARE(other.get(), here);
        // Fails the test if the pool is still busy when the time is up, so the parses below are
        // certain to run after the preloading tasks in it.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(generousWaitMs));
        QCOMPARE(parse(userAgent).toString(), here);
        // One text with all three parts in order: the number from the header, the release name
        // belonging to it and the 64-bit mark.
        QCOMPARE(parse(userAgent).osText(), QStringLiteral("Fedora (12 \"Constantine\" x64)"));
    }

    // Fractions are dropped, not rounded: 96.9 becomes 96 and a ratio of 1.5 becomes 1.0, while
    // whole values pass unchanged.
    void iconScaleIsCutToWholeNumbers()
    {
        const DpiInfo dpi = IconContext::truncatedDpiInfo(120.5, 96.9, 1.5);
        QCOMPARE(dpi.logicalDpiX(), 120);
        QCOMPARE(dpi.logicalDpiY(), 96);
        QCOMPARE(dpi.devicePixelRatio(), 1.0);
        QCOMPARE(IconContext::truncatedDpiInfo(96, 96, 2.0).devicePixelRatio(), 2.0);
        // Without a screen the context keeps 96 DPI at ratio 1.
        QCOMPARE(IconContext::instance().dpiInfo().devicePixelRatio(), 1.0);
        QCOMPARE(IconContext::instance().unknownImage().size(), QSize(16, 16));
    }
};

QTEST_GUILESS_MAIN(UserAgentParseTest)
#include "tst_user_agent_parse.moc"

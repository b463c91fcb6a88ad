/*
 * Feeds parse() with thousands of random and damaged headers and checks properties that must hold
 * for whatever comes out, not exact names. The helpers draw from one generator with a fixed seed
 * that is passed by reference, so a failing run can be repeated, but an added or moved draw
 * changes the headers that follow. The starting texts cover many kinds of browser and device, so
 * that the damage also reaches rules that pure noise would hardly meet.
 */
#include "user_agent_http_header_parser.h"

#include <QRandomGenerator>
#include <QTest>

using namespace user_agent_http_header_parser;

namespace {
const char* const seeds[] = {
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Safari/537.36",
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
    "Gecko) Version/17.1 Mobile/15E148 Safari/604.1",
    "Mozilla/5.0 (Linux; Android 13; Pixel 7; wv) AppleWebKit/537.36 Version/4.0 Chrome/120.0 "
    "Mobile Safari/537.36 Instagram 300.0",
    "Opera/9.80 (J2ME/MIDP; Opera Mini/9.80 (S60; SymbOS; Opera Mobi/23.348; U; en) Version/10.54",
    "Mozilla/5.0 (compatible; MSIE 10.0; Windows Phone 8.0; Trident/6.0; IEMobile/10.0; ARM)",
    "Mozilla/5.0 (compatible; Googlebot/2.1; +http://bots.example/bot.html)",
    "BlackBerry9700/5.0.0.351 Profile/MIDP-2.1 Configuration/CLDC-1.1",
    "Mozilla/5.0 (PlayStation 4 5.55) AppleWebKit/601.2 (KHTML, like Gecko)",
    "Mozilla/5.0 (X11; U; Linux i686) Gecko Ubuntu/10.04 (lucid) Firefox/3.6 mdv2010.0 el6_4",
    "MQQBrowser/26 Mobile Obigo/Q7 Nintendo 3DS Xbox One Warp 4 SymbianOS/9.4 Fedora/12",
};
// Pieces inserted into the seeds: words that the seeds themselves use, and separators or brackets
// that can break up a number or a name.
const char* const tokens[] = {
    "Mozilla/5.0", "Safari/", "Mobile", "Version/", " rv:", "Chrome/", "android",
    "(",           ")",       ";",      "_",        ".",    ",",       "/",
    "\\",          "[",       "*",      "Win",      "NT ",  "OS ",     "like Mac OS X",
    "tv",          "x64",     "0.0"};

// Of ten kinds six give printable ASCII, two other characters below the surrogates, one a
// surrogate and one a control character. The upper bound of bounded() is exclusive, so 0x7f itself
// is not drawn. A length of zero gives an empty string.
QString randomText(QRandomGenerator& random, int length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        const quint32 kind = random.bounded(10);
        if (kind < 6)
            text += QChar(char16_t(random.bounded(0x20, 0x7f)));
        else if (kind < 8)
            text += QChar(char16_t(random.bounded(0x80, 0xd800)));
        else if (kind < 9)
            text += QChar(char16_t(random.bounded(0xd800, 0xe000))); // lone surrogates
        else
            text += QChar(char16_t(random.bounded(0, 0x20)));
    }
    return text;
}

// Works on its own copy and applies one to seven changes in a row, each to the result of the one
// before.
QString mutated(QRandomGenerator& random, QString text)
{
    const int steps = int(random.bounded(1, 8));
    for (int i = 0; i < steps; ++i) {
        // A removal can leave the text empty, and then the position is 0. Otherwise it is below
        // the size, so an insertion never lands behind the last character.
        const qsizetype at = text.isEmpty() ? 0 : qsizetype(random.bounded(quint32(text.size())));
        switch (random.bounded(4)) {
        case 0:
            text.insert(at, QString::fromUtf8(tokens[random.bounded(int(std::size(tokens)))]));
            break;
        case 1:
            // Up to 19 characters go. Near the end remove() takes just what is left.
            text.remove(at, qsizetype(random.bounded(1, 20)));
            break;
        case 2:
            text.insert(at, randomText(random, int(random.bounded(1, 12))));
            break;
        default:
            // Up to 59 copies. As the text is cut after every step, this makes at most 5000 times
            // 59, or 295000, characters before the next cut.
            text = text.repeated(qsizetype(random.bounded(1, 60)));
            break;
        }
        // Past the parser's 4 KiB cut more text changes nothing.
        text.truncate(5000);
    }
    return text;
}
} // namespace

class UserAgentFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    // Any header a visitor sends yields a result; a filled one always has an
    // icon path on both sides.
    void randomAndMutatedHeadersNeverBreakTheParser()
    {
        QRandomGenerator random(20261216);
        for (int i = 0; i < 6000; ++i) {
            QString userAgent;
            // A third of the 6000 rounds uses pure noise of up to 299 characters, and the other
            // 4000 start from a seed.
            if (i % 3 == 0)
                userAgent = randomText(random, int(random.bounded(0, 300)));
            else
                userAgent = mutated(
                    random, QString::fromUtf8(seeds[random.bounded(int(std::size(seeds)))]));
            const UserAgentInfo info = parse(userAgent);
            // A null result is allowed for a header that says nothing. The icon paths are required
            // only where there is something to show.
            if (!info.isNull()) {
                QVERIFY(!info.osIconPath().isEmpty());
                QVERIFY(!info.browserIconPath().isEmpty());
            }
            // Parsing the same header again must give the same text, for null results too, so a
            // result may not depend on what was parsed before.
            QCOMPARE(parse(userAgent).toString(), info.toString());
        }
    }
};

QTEST_GUILESS_MAIN(UserAgentFuzzTest)
#include "tst_user_agent_fuzz.moc"

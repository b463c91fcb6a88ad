/*
 * Checks how bots are found in a header and how their versions are read. The data rows drive
 * find(), which compares name, version and icon for both hits and misses. Two further tests guard
 * the token table itself and the precedence of bots over browsers in parse().
 */
#include "impl/bot_matcher_list.h"
#include "user_agent_http_header_parser.h"

#include <QSet>
#include <QTest>

using namespace user_agent_http_header_parser;

class BotMatcherListTest : public QObject
{
    Q_OBJECT

private slots:
    void find_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("bot");
        QTest::addColumn<QString>("version");

        QTest::newRow("piece in another case") << "Mozilla/5.0 (compatible; bingbot/2.0)"
                                               << "Bingbot"
                                               << "2.0";
        // "Googlebot" is a token too, but being the start of this piece is not enough.
        QTest::newRow("pieces are compared whole") << "Googlebot-Image/1.0"
                                                   << "Googlebot-Image"
                                                   << "1.0";
        // The position in the header decides between two tokens.
        QTest::newRow("leftmost token wins")
            << "Mozilla/5.0 (compatible; YandexBot/3.0) YandexImages/3.0"
            << "YandexBot"
            << "3.0";
        // Pieces end at blanks, slashes and round brackets, so this one is "Exabot;" and equals no
        // token.
        QTest::newRow("trailing semicolon is part of the piece")
            << "Mozilla/5.0 (compatible; Exabot; Linux)"
            << ""
            << "";
        QTest::newRow("semicolon-free piece") << "Exabot/3.0"
                                              << "Exabot"
                                              << "3.0";
        QTest::newRow("name as written in the table") << "GOOGLEBOT/2.1"
                                                      << "Googlebot"
                                                      << "2.1";
        QTest::newRow("empty header") << ""
                                      << ""
                                      << "";
        QTest::newRow("only separators") << " //(( )) \t"
                                         << ""
                                         << "";
        // The version stays empty: as a pattern, "[ITS]" stands for a single letter, which fits
        // neither this token nor the address behind it.
        QTest::newRow("brackets are no pattern when finding")
            << "envolk[ITS]spider/1.6 (+http://www.envolk.com/envolkspider.html)"
            << "envolk[ITS]spider"
            << "";
        // Would be found if the dot in "L.webis" stood for any character.
        QTest::newRow("dot is no pattern when finding") << "Lxwebis/1.0"
                                                        << ""
                                                        << "";
        QTest::newRow("dotted token found") << "L.webis/0.87"
                                            << "L.webis"
                                            << "0.87";
        // U+212A is the Kelvin sign, whose lower case is the plain letter "k".
        QTest::newRow("letter that folds onto ASCII")
            << QString::fromUtf8("\u212Aoepabot/1.0") << "KoepaBot"
            << "1.0";
        QTest::newRow("host-named crawler") << "indexer.example/1.2"
                                            << "indexer.example"
                                            << "1.2";
    }

    void find()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, bot);
        QFETCH(QString, version);
        BotMatcherList list;
        const Matcher& found = list.find(userAgent);
        // An empty name in the data row stands for "no bot", which find() reports as a null
        // matcher.
        QCOMPARE(found.isNull(), bot.isEmpty());
        QCOMPARE(found.name(), bot);
        QCOMPARE(found.version(userAgent), version);
        if (!bot.isEmpty())
            QCOMPARE(found.iconPath(), QStringLiteral(":/browser-icons/bot.png"));
    }

    void tokensAreSinglePiecesAndUniqueWithoutCase()
    {
        const QStringList tokens = BotMatcherList::tokens();
        // Has to be changed together with the table.
        QCOMPARE(tokens.size(), 164);
        QSet<QString> lower;
        for (const QString& token : tokens) {
            // A token with a separator inside could never equal a piece, because the header is
            // split there.
            QVERIFY2(!token.contains(QRegularExpression(QStringLiteral("[\\s/()]"))),
                     qPrintable(token));
            // Tokens that differ only in case collapse into one entry and make the set smaller
            // than the list.
            lower.insert(token.toLower());
        }
        QCOMPARE(lower.size(), tokens.size());
    }

    void botTakesPrecedenceOverTheBrowser()
    {
        // The header names a browser as well, yet the bot is shown; the operating system is still
        // reported beside it.
        const UserAgentInfo info = parse(QStringLiteral(
            "Mozilla/5.0 (Linux; Android 13) Chrome/120.0 Mobile Safari/537.36 (compatible; "
            "Googlebot/2.1)"));
        QCOMPARE(info.browserName(), QStringLiteral("Googlebot"));
        QCOMPARE(info.browserText(), QStringLiteral("Googlebot (2.1)"));
        QCOMPARE(info.osName(), QStringLiteral("Android"));
    }
};

QTEST_GUILESS_MAIN(BotMatcherListTest)
#include "tst_bot_matcher_list.moc"

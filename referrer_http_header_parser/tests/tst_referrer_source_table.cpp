/*
 * Pins down the built-in source table and the lookup in it. The first tests go through the rows
 * and compare counts per category, ids, icons, patterns and query keys with fixed numbers, so
 * adding or removing a row means updating them. The next ones check find(), including row
 * precedence, and compare the literal-prefix shortcut in matches() with the full expression. Rows
 * made up for a test go into a separate table without the built-in ones, while the other tests
 * share instance(). The last slot draws the icons into a picture file.
 */
#include "referrer_info.h"
#include "referrer_source_table.h"

#include "graphics/dpi_info.h"
#include "message_recorder.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace referrer_http_header_parser;

namespace {
const QString wwwPrefix = QStringLiteral(R"(^(www\.)?)");

// Reads the file directly, past loadIcon(), as the reference picture. Both sides are converted to
// one format, so the comparison is about pixels and not about how the file was stored.
QImage file(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Cuts the four characters of ".png" and adds the suffix: "icons/google.png" becomes
// "icons/google-@2x.png". The path must end in a four-character extension.
QString doubleSized(const QString& path)
{
    return path.left(path.size() - 4) + QStringLiteral("-@2x.png");
}
} // namespace

class ReferrerSourceTableTest : public QObject
{
    Q_OBJECT

private slots:
    // find() returns the first match, so block order is precedence. The counts add up to 491 and
    // put the blocks at rows 1, 4, 11, 218 and 387.
    void rowsPerBlockInOrder()
    {
        const QList<ReferrerSource>& sources = ReferrerSourceTable::instance().sources();
        QCOMPARE(sources.size(), 491);
        // Blocks in order: advertisement, mail, search engines, social networks, top sites.
        const QList<QPair<int, int>> blocks = {{Advertisement, 3},
                                               {MailService, 7},
                                               {SearchEngine, 207},
                                               {SocialNetwork, 169},
                                               {TopSite, 105}};
        int row = 0;
        for (const auto& [category, count] : blocks) {
            for (int i = 0; i < count; ++i, ++row)
                QVERIFY2(sources.at(row).category() == category,
                         qPrintable(QString::number(row + 1)));
        }
    }

    void idsAndIcons()
    {
        const QList<ReferrerSource>& sources = ReferrerSourceTable::instance().sources();
        QHash<int, int> withoutId;
        QSet<QString> ids;
        QSet<QString> iconPaths;
        for (const ReferrerSource& source : sources) {
            if (source.id().isEmpty()) {
                ++withoutId[source.category()];
                QVERIFY(source.icon().isNull());
                continue;
            }
            ids.insert(source.id());
            iconPaths.insert(source.iconPath());
        }
        // There are 389 distinct ids. Of the other 102 rows, 47 have no id (29 + 16 + 2) and 55
        // repeat an id that is used elsewhere.
        QCOMPARE(sources.size() - ids.size() - 0, 491 - 389);
        QCOMPARE(withoutId.value(SearchEngine), 29);
        QCOMPARE(withoutId.value(SocialNetwork), 16);
        QCOMPARE(withoutId.value(TopSite), 2);
        QCOMPARE(withoutId.value(Advertisement) + withoutId.value(MailService), 0);
        // More paths than ids, because the folder follows the category: an id used in two
        // categories has a path in each.
        QCOMPARE(iconPaths.size(), 400);
        // Every icon at both scales: the plain file at ratio 1, the drawn "-@2x" file at ratio 2.
        for (const QString& path : std::as_const(iconPaths)) {
            const QImage plain = ReferrerSourceTable::loadIcon(DpiInfo(96, 96, 1.0), path);
            const QImage large = ReferrerSourceTable::loadIcon(DpiInfo(96, 96, 2.0), path);
            QVERIFY2(plain.convertToFormat(QImage::Format_ARGB32) == file(path), qPrintable(path));
            QVERIFY2(large.convertToFormat(QImage::Format_ARGB32) == file(doubleSized(path)),
                     qPrintable(path));
            QCOMPARE(large.size(), QSize(32, 32));
        }
    }

    void patterns()
    {
        int anchoredWithWww = 0;
        int fixedFirstLabel = 0;
        QHash<int, int> unanchored;
        int withPath = 0;
        for (const ReferrerSource& source : ReferrerSourceTable::instance().sources()) {
            const QString text = source.pattern().pattern();
            QVERIFY2(source.pattern().isValid(), qPrintable(text));
            QCOMPARE(source.pattern().patternOptions(), QRegularExpression::NoPatternOption);
            // Keys arrive in lower case and the expressions are case-sensitive, so a capital
            // letter in a pattern could never match. The class \S is the one permitted capital; a
            // pattern holding it is exempt as a whole.
            QVERIFY2(text == text.toLower() || text.contains(QStringLiteral("\\S")),
                     qPrintable(text));
            // The order of these tests matters, since the www prefix itself begins with "^".
            if (text.startsWith(wwwPrefix))
                ++anchoredWithWww;
            else if (text.startsWith(QLatin1Char('^')))
                ++fixedFirstLabel;
            else
                ++unanchored[source.category()];
            if (text.contains(QLatin1Char('/')))
                ++withPath;
        }
        // 459 + 4 + 7 + 21 gives 491, so each row falls into exactly one of the groups.
        QCOMPARE(anchoredWithWww, 459);
        QCOMPARE(fixedFirstLabel, 4);
        QCOMPARE(unanchored.value(MailService), 7);
        QCOMPARE(unanchored.value(SearchEngine), 21);
        QCOMPARE(unanchored.size(), 2);
        QCOMPARE(withPath, 1);
    }

    void queryKeys()
    {
        QHash<int, int> rowsWithKeys;
        QHash<QString, int> keyUse;
        for (const ReferrerSource& source : ReferrerSourceTable::instance().sources()) {
            // An empty key text splits into one empty piece, not into an empty list; this is how a
            // row without search keys looks.
            if (source.queryKeys() == QStringList{QString()})
                continue;
            ++rowsWithKeys[source.category()];
            for (const QString& key : source.queryKeys()) {
                // Guards against a stray separator: "q||p" would add an empty key, which takes the
                // value of a piece such as "=x".
                QVERIFY2(!key.isEmpty(), qPrintable(source.name()));
                ++keyUse[key];
            }
        }
        QCOMPARE(rowsWithKeys.value(Advertisement), 3);
        QCOMPARE(rowsWithKeys.value(SearchEngine), 205);
        QCOMPARE(rowsWithKeys.value(SocialNetwork), 3);
        QCOMPARE(rowsWithKeys.value(MailService) + rowsWithKeys.value(TopSite), 0);
        QCOMPARE(keyUse.size(), 39);
        QCOMPARE(keyUse.value(QStringLiteral("q")), 138);
        QCOMPARE(keyUse.value(QStringLiteral("query")), 27);
        QCOMPARE(keyUse.value(QStringLiteral("p")), 8);
    }

    // Row numbers follow the blocks: 1 to 3 are advertising, 4 to 10 mail, 11 to 217 search.
    // Inserting a row shifts every number after it.
    void find_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row"); // 1-based; 0 for none
        QTest::newRow("ad click path before search") << "www.google.com/aclk" << 2;
        QTest::newRow("ad click path with slash") << "google.co.uk/aclk/" << 2;
        // The advertising pattern allows nothing but a slash after "aclk", so this key falls
        // through to the search row.
        QTest::newRow("longer path is search") << "www.google.com/aclk/x" << 12;
        QTest::newRow("search page") << "www.google.com/search" << 12;
        QTest::newRow("AOL mail before AOL search") << "mail.aol.com" << 9;
        QTest::newRow("AOL search") << "search.aol.com/aol/search" << 20;
        QTest::newRow("sign-in page") << "www.google.com/servicelogin" << 0;
        QTest::newRow("sign-in page with slash") << "google.de/servicelogin/" << 0;
        QTest::newRow("history page") << "google.com/history/find" << 0;
        // find() also turns down a key that holds the text of a special-page expression, in either
        // case, as a plain substring.
        QTest::newRow("special page text inside the key")
            << "x.org/^(WWW\\.)?GOOGLE\\.\\S+/SERVICELOGIN/?$" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("capitals") << "WWW.GOOGLE.COM" << 0;
        QTest::newRow("anchored pattern inside another host") << "notgoogle.com" << 0;
    }
    void find()
    {
        QFETCH(QString, key);
        QFETCH(int, row);
        const ReferrerSourceTable& table = ReferrerSourceTable::instance();
        const ReferrerSource* found = table.find(key);
        if (row == 0) {
            QCOMPARE(found, nullptr);
        } else {
            QVERIFY(found);
            // find() returns a pointer into the table's own list, so its distance from the first
            // element plus one is the row number.
            QCOMPARE(found - table.sources().constData() + 1, qptrdiff(row));
        }
    }

    // Rows are passed over by a literal prefix before their expression runs; that
    // must never change what a row matches. Keys are made from the patterns
    // themselves, so they sit right at the edges.
    void prefilterAgreesWithTheExpression()
    {
        const QList<ReferrerSource>& sources = ReferrerSourceTable::instance().sources();
        QStringList keys = {QString(),
                            QStringLiteral("www."),
                            QStringLiteral("www.www.google.com"),
                            QStringLiteral("wwwxgoogle.com"),
                            QStringLiteral("mail.aol.com"),
                            QStringLiteral("google.com/aclk"),
                            QStringLiteral("de.search.yahoo.com")};
        static const QRegularExpression meta(QStringLiteral(R"([\^$()?*+{}\[\]|]|\\S)"));
        for (int i = 0; i < sources.size(); i += 2) {
            // The www prefix goes first, while it is still whole, then the other operators, and
            // last the escaped dots: ^(www\.)?google\.\S+ leaves "google.".
            QString host = sources.at(i).pattern().pattern();
            host.remove(QStringLiteral(R"(^(www\.)?)"))
                .remove(meta)
                .replace(QStringLiteral("\\."), QStringLiteral("."));
            keys << host << QStringLiteral("www.") + host << QStringLiteral("x") + host
                 << host.left(host.size() / 2) << host + QStringLiteral("com/search");
        }
        for (const ReferrerSource& source : sources) {
            for (const QString& key : std::as_const(keys)) {
                QVERIFY2(source.matches(key) == source.pattern().match(key).hasMatch(),
                         qPrintable(source.pattern().pattern() + QStringLiteral(" on ") + key));
            }
        }
        // The filter is not idle: most keys meet some row, but not all.
        int matched = 0;
        for (const QString& key : std::as_const(keys))
            matched += ReferrerSourceTable::instance().find(key) != nullptr;
        QVERIFY(matched > keys.size() / 2);
        QVERIFY(matched < keys.size());
    }

    // Each pattern is one where a careless prefix could ask for too much. The expression is the
    // judge, so a row states no expected result; "www twice" is a case where both must say no.
    void prefilterOnCraftedPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("key");
        // The c may be absent, so the required text ends at "ab"; asking for "abc" would lose
        // "abd".
        QTest::newRow("optional last letter") << R"(^abc?d)"
                                              << "abd";
        QTest::newRow("starred last letter") << R"(^(www\.)?ab*c)"
                                             << "www.ac";
        QTest::newRow("counted last letter") << R"(ab{0,1}c)"
                                             << "xac";
        QTest::newRow("optional escaped dot") << R"(^a\.?b)"
                                              << "ab";
        // The bar is outside a group, so "^" binds only "abc" and "xyz" may stand anywhere:
        // neither anchor nor prefix can be required.
        QTest::newRow("alternative outside a group") << R"(^abc|xyz)"
                                                     << "1xyz";
        QTest::newRow("alternative inside a group") << R"(^a(b|c)d)"
                                                    << "acd";
        QTest::newRow("escaped bar is no alternative") << R"(^a\|b|zz)"
                                                       << "zz";
        QTest::newRow("one or more") << R"(^ab+c)"
                                     << "abbc";
        QTest::newRow("after www") << R"(^(www\.)?a\.b)"
                                   << "www.a.b";
        QTest::newRow("www twice") << R"(^(www\.)?a\.b)"
                                   << "www.www.a.b";
        QTest::newRow("escaped hyphen and slash") << R"(a\-b\/c)"
                                                  << "xa-b/c";
        QTest::newRow("capital letter") << R"(^aB)"
                                        << "aB";
    }
    void prefilterOnCraftedPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, key);
        const ReferrerSource source(QString(), QString(), pattern, QString(), 0);
        QCOMPARE(source.matches(key), source.pattern().match(key).hasMatch());
    }

    void firstMatchWinsAndBadPatternsNeverMatch()
    {
        // Without built-in rows, positions 0 to 2 are the three rows appended here.
        ReferrerSourceTable table;
        {
            MessageRecorder recorder;
            QTest::ignoreMessage(
                QtCriticalMsg, QRegularExpression(QStringLiteral("^No images found by fileName:")));
            table.append(QString(), QStringLiteral("Broken"), QStringLiteral("(unclosed"),
                         QString(), TopSite);
            table.append(QString(), QStringLiteral("First"), QStringLiteral("example"),
                         QStringLiteral("a|b"), SearchEngine);
            // No icon file exists for this id, which causes the one critical message; the row
            // itself is still added.
            table.append(QStringLiteral("second"), QStringLiteral("Second"),
                         QStringLiteral("^(www\\.)?example\\."), QString(), TopSite);
            QVERIFY(table.find(QStringLiteral("(unclosed")) == nullptr);
            QCOMPARE(recorder.criticals(), 1); // the missing icon, not the pattern
        }
        QCOMPARE(table.find(QStringLiteral("www.example.org"))->name(), QStringLiteral("First"));
        QCOMPARE(table.sources().at(1).queryKeys(),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(table.sources().at(2).queryKeys(), QStringList{QString()});
        QVERIFY(table.sources().at(2).iconPath().startsWith(
            QStringLiteral(":/referrer_http_header_parser/top-site-icons/")));
        const ReferrerSource noFolder(QStringLiteral("x"), QString(), QString(), QString(), 9);
        QVERIFY(noFolder.iconPath().isEmpty());
    }

    // A picture of every icon at ratio 1 and 2, for a person to look at.
    void drawIconSheet()
    {
        // The set removes duplicates while the list keeps table order, which a set alone would
        // not.
        QSet<QString> seen;
        QStringList paths;
        for (const ReferrerSource& source : ReferrerSourceTable::instance().sources()) {
            if (!source.id().isEmpty() && !seen.contains(source.iconPath())) {
                seen.insert(source.iconPath());
                paths << source.iconPath();
            }
        }
        constexpr int columns = 20;
        // Rounds up, so a last row that is not full still gets space: 400 paths need 20 rows, 401
        // need 21.
        const int rows = int((paths.size() + columns - 1) / columns);
        QImage sheet(columns * 56, rows * 40, QImage::Format_ARGB32);
        sheet.fill(QColor(0xe8, 0xe8, 0xe8));
        QPainter painter(&sheet);
        for (int i = 0; i < paths.size(); ++i) {
            const QPoint origin((i % columns) * 56, (i / columns) * 40);
            painter.drawImage(origin + QPoint(4, 12),
                              ReferrerSourceTable::loadIcon(DpiInfo(), paths[i]));
            QImage large = ReferrerSourceTable::loadIcon(DpiInfo(96, 96, 2.0), paths[i]);
            // At ratio 2 the painter would draw the 32 pixels as 16; ratio 1 shows each of them.
            large.setDevicePixelRatio(1.0);
            painter.drawImage(origin + QPoint(22, 4), large);
        }
        painter.end();
        QVERIFY(sheet.save(QDir::current().absoluteFilePath(QStringLiteral("referrer_icons.png"))));
    }
};

QTEST_MAIN(ReferrerSourceTableTest)
#include "tst_referrer_source_table.moc"

/*
 * Tests the cheap check that spares a rule its regular expression. requiredLiterals() takes from a
 * pattern lower-case pieces of which a matching text must contain at least one, and LowerCaseText
 * holds the lowered header in which they are searched. The check may let a header through in vain,
 * but it must not turn away one that the expression would match. The small tables pin the single
 * steps, and the last test compares the check with the real expressions of both matcher lists.
 */
#include "impl/matcher_lists.h"
#include "impl/required_literals.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace user_agent_http_header_parser;

class RequiredLiteralsTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty list means that no piece could be proved necessary, so nothing can be ruled out by
    // it.
    void literals_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("literals");

        QTest::newRow("plain, lower-cased") << "FreeBSD" << QStringList{"freebsd"};
        QTest::newRow("top-level alternation") << "googletv|gtv" << QStringList{"googletv", "gtv"};
        QTest::newRow("group alternation") << "(Warp|OS/2)" << QStringList{"warp", "os/2"};
        // The pattern breaks into win, nt, 10 and 0, since an unescaped dot stands for any
        // character. The longest run is kept.
        QTest::newRow("longest run of a branch") << "Win\\w*\\s*NT\\s*10.0" << QStringList{"win"};
        // The optional letter splits the word into b and idubrowser, because a text may match
        // without the a.
        QTest::newRow("optional letter dropped") << "ba?idubrowser" << QStringList{"idubrowser"};
        QTest::newRow("optional leading letter") << "m?qq(browser)?" << QStringList{"qq"};
        // One e is certain, so it stays in the run, but their number is open and the run ends
        // there. Edge is shorter than mobile and is dropped.
        QTest::newRow("repeated letter kept once") << "Mobile+.+Edge" << QStringList{"mobile"};
        QTest::newRow("escaped dot is literal")
            << "(Win\\s+9(\\.)?x 4\\.90|Win\\w*\\s*ME)" << QStringList{"x 4.90", "win"};
        QTest::newRow("any-character dot ends a run")
            << "(MSIE|Trident/7.0)" << QStringList{"msie", "trident/7"};
        QTest::newRow("group inside a group")
            << "(uc?\\s*browser|ucweb)" << QStringList{"browser", "ucweb"};
        QTest::newRow("character class") << "ibrowse[^r]" << QStringList{"ibrowse"};
        QTest::newRow("bounded repeat from zero") << "K.{0,1}Meleon" << QStringList{"meleon"};
        // One branch matches digits alone. Giving abc for the other would wrongly turn away a text
        // such as 42.
        QTest::newRow("branch without literal") << "abc|\\d+" << QStringList{};
        QTest::newRow("optional group only") << "(abc)?\\d" << QStringList{};
        QTest::newRow("look-around gives up") << "(?i)abc" << QStringList{};
        QTest::newRow("unbalanced gives up") << "abc)" << QStringList{};
        QStringList many;
        // Builds k0 to k256, that is 257 alternatives. The row shows that this is too many, not
        // where the limit lies.
        for (int i = 0; i < 257; ++i)
            many.append(QStringLiteral("k%1").arg(i));
        QTest::newRow("too many alternatives") << many.join(QLatin1Char('|')) << QStringList{};
        QTest::newRow("device table")
            << "(android|MB300|S7-312u)" << QStringList{"android", "mb300", "s7-312u"};
    }

    void literals()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, literals);
        // The comparison includes the order, so the pieces must come in the order of the branches.
        QCOMPARE(requiredLiterals(pattern), literals);
    }

    void asciiLowerCaseOnlyForAscii()
    {
        QCOMPARE(asciiLowerCase(QStringLiteral("Mozilla/5.0 (X11)")),
                 QStringLiteral("mozilla/5.0 (x11)"));
        // isEmpty() is also true for a null string. The check below asks for isNull(), because
        // null marks a text whose caseless matches ASCII rules cannot cover.
        QVERIFY(asciiLowerCase(QString()).isEmpty());
        // U+212A KELVIN SIGN matches "k" caselessly.
        QVERIFY(asciiLowerCase(QString::fromUtf8("\u212Aonqueror")).isNull());
    }

    void lowerCaseTextContains_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<bool>("contains");
        QTest::newRow("found in another case") << "Mozilla/5.0 (X11; FreeBSD)"
                                               << "freebsd" << true;
        // The pairs ab and bc both occur in abxbc, yet abc does not. Finding the pairs must
        // therefore not count as finding the literal.
        QTest::newRow("pairs present, text absent") << "abxbc"
                                                    << "abc" << false;
        // A literal of one character contains no pair, so it needs an answer of its own.
        QTest::newRow("one character") << "x11"
                                       << "x" << true;
        QTest::newRow("one character absent") << "x11"
                                              << "y" << false;
        QTest::newRow("two characters") << "Win64"
                                        << "wi" << true;
        QTest::newRow("at the very end") << "Opera OPR"
                                         << "opr" << true;
    }

    void lowerCaseTextContains()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QFETCH(bool, contains);
        const LowerCaseText lower(text);
        QVERIFY(lower.isKnown());
        QCOMPARE(lower.contains(literal), contains);
        QCOMPARE(containsAnyLiteral(lower, {literal}), contains);
        // The added Kelvin sign makes the text unknown. The answer must then be true even in the
        // rows that expect false, so that the expression itself decides.
        QVERIFY(containsAnyLiteral(LowerCaseText(text + QChar(0x212a)), {literal}));
    }

    // Whenever a rule's expression is found, the cheap test lets it through.
    void neverRulesOutAMatch()
    {
        // The variable must be set by whoever runs the test. The path is relative to it, and a
        // file that is not found fails the test at open().
        QFile file(qEnvironmentVariable("QM_TEST_SOURCE_DIR") +
                   QStringLiteral("/../benchmarks/user_agents.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList userAgents = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A short or empty file would let the loops below pass with hardly anything checked.
        QVERIFY(userAgents.size() > 300);
        QRandomGenerator random(4711);
        // Taken before the loop because the loop appends to the same list. With size() in the
        // condition it would not end.
        const qsizetype realistic = userAgents.size();
        for (qsizetype i = 0; i < realistic; ++i) {
            QString scrambled = userAgents.at(i);
            for (QChar& c : scrambled) {
                // Turns about half of the letters into capitals, which caseless expressions still
                // match. The fixed seed gives the same mixture in each run.
                if (random.bounded(2))
                    c = c.toUpper();
            }
            userAgents.append(scrambled);
        }
        const MatcherLists& lists = MatcherLists::instance();
        QList<const Matcher*> matchers;
        for (const OsMatcher* matcher : lists.osMatchers().matchers())
            matchers.append(matcher);
        for (const BrowserMatcher* matcher : lists.browserMatchers().matchers())
            matchers.append(matcher);
        int found = 0;
        for (const Matcher* matcher : std::as_const(matchers)) {
            const QRegularExpression regExp(matcher->pattern(), matchPatternOptions);
            for (const QString& userAgent : std::as_const(userAgents)) {
                // A header that the expression does not match is skipped, since letting it through
                // costs time but no correctness.
                if (!regExp.match(userAgent).hasMatch())
                    continue;
                ++found;
                QVERIFY2(matcher->mayMatch(LowerCaseText(userAgent)),
                         qPrintable(matcher->name() + QStringLiteral(": ") + userAgent));
            }
        }
        // Proves that the check above really ran for many pairs of rule and header, and was not
        // skipped throughout.
        QVERIFY(found > 1000);
    }
};

QTEST_GUILESS_MAIN(RequiredLiteralsTest)
#include "tst_required_literals.moc"

/*
 * Fixes the exact results of a set of string helpers: hashing, reading and writing CSV lines and
 * number lists, parsing numbers, trimming, splitting, decoding HTML entities, taking class names
 * from method names, and edit distance. Each helper is called directly and shares no state with
 * the others, so the tests can run in any order. Most use tables of rows. Others compare a helper
 * with a plain reference, either a simple loop or Qt's own conversion, and several preload an
 * output to see that a failed call leaves it alone.
 */
#include "prime/string_util.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

class StringUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void hashCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hash");
        QTest::addColumn<qint64>("hash64");
        QTest::newRow("empty") << QString() << 0 << qint64(0);
        // Worked out by hand: 97 * 961 + 98 * 31 + 99 = 96354, which fits in 32 bits, so both
        // hashes agree.
        QTest::newRow("abc") << "abc" << 96354 << qint64(96354);
        // The 64-bit sum is 2486844374, past the largest int. Keeping the low 32 bits as a signed
        // number gives 2486844374 - 4294967296 = -1808122922.
        QTest::newRow("Straße wraps negative")
            << QStringLiteral("Straße") << -1808122922 << qint64(2486844374);
        // Units, not code points: U+1F600 is hashed as its two surrogates.
        QTest::newRow("surrogate pair")
            << QStringLiteral("\U0001F600") << 1772899 << qint64(1772899);
    }
    void hashCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, hash);
        QFETCH(qint64, hash64);
        QCOMPARE(StringUtil::hashCode(text), hash);
        QCOMPARE(StringUtil::int64HashCode(text), hash64);
    }

    // The hashes are computed several units per step; they must equal the one-unit
    // definition h = h * 31 + u for every length, whatever is left over after the last step.
    void hashCodesMatchTheOneUnitDefinition()
    {
        // The fixed seed makes each run use the same strings, so a failure can be repeated.
        QRandomGenerator random(7331);
        // Consecutive lengths from 0 up leave every possible remainder for whatever number of
        // units one step handles, as long as a step is not longer than 64.
        for (int length = 0; length <= 64; ++length) {
            for (int round = 0; round < 200; ++round) {
                QString text(length, Qt::Uninitialized);
                // Half the strings use every unit value, half stay in ASCII.
                const quint32 bound = round % 2 ? 0x10000 : 0x80;
                for (QChar& unit : text)
                    unit = QChar(char16_t(random.bounded(bound)));
                // Unsigned on purpose: overflow wraps by definition, whereas in a signed int it
                // would be undefined. Only the final value is cast to the signed result.
                quint32 h = 0;
                quint64 h64 = 0;
                for (QChar unit : text) {
                    h = h * 31u + unit.unicode();
                    h64 = h64 * 31u + unit.unicode();
                }
                QCOMPARE(StringUtil::hashCode(text), static_cast<int>(h));
                QCOMPARE(StringUtil::int64HashCode(text), static_cast<qint64>(h64));
            }
        }
    }

    void hashCodePrintsSigned()
    {
        QCOMPARE(QString::number(StringUtil::hashCode(QStringLiteral("Straße"))),
                 QStringLiteral("-1808122922"));
    }

    void parseCsvLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("blank") << "   " << QStringList();
        // A comma always opens another field, so one at the end adds an empty field and a lone
        // comma gives two.
        QTest::newRow("trailing comma") << "a," << QStringList{"a", ""};
        QTest::newRow("lone comma") << "," << QStringList{"", ""};
        // Blanks are dropped before an unquoted field but kept behind it, so the first field is "a
        // " with its blank.
        QTest::newRow("leading space dropped, inner kept") << " a , b" << QStringList{"a ", "b"};
        QTest::newRow("quoted comma") << "\"x, y\",z" << QStringList{"x, y", "z"};
        QTest::newRow("doubled quote") << "\"a\"\"b\"" << QStringList{"a\"b"};
        // Blanks between a closing quote and the next opening one do not stop the two from
        // counting as a doubled quote, so this reads like the row above with one quote inside the
        // field.
        QTest::newRow("doubled quote with space") << "\"a\" \"b\"" << QStringList{"a\"b"};
        // The end of the line closes an open quote; this is not an error.
        QTest::newRow("unclosed quote") << "\"abc" << QStringList{"abc"};
        // An empty quoted field alone on the line gives no fields at all. After a comma, as in the
        // next row, the same quotes do give an empty field.
        QTest::newRow("empty quotes") << "\"\"" << QStringList();
        QTest::newRow("empty quotes after a field") << "a,\"\"" << QStringList{"a", ""};
        QTest::newRow("space after closing quote") << "\"a\"  ,b" << QStringList{"a", "b"};
        QTest::newRow("quoted line break") << "\"a\nb\",c" << QStringList{"a\nb", "c"};
    }
    void parseCsvLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        // The preloaded entry shows that a successful parse replaces the list and does not append
        // to it, even when the line has no fields.
        QStringList out{"untouched"};
        QVERIFY(StringUtil::parseCsvLine(line, out));
        QCOMPARE(out, fields);
    }

    void malformedCsvLineLeavesOutput_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("text after closing quote") << "\"a\"b";
        QTest::newRow("quote inside unquoted field") << "a\"b";
        // The error comes after "x" has been read. The output must still be untouched, so fields
        // can't be written to it as they are found.
        QTest::newRow("in a later field") << "x,\"a\" b,c";
    }
    void malformedCsvLineLeavesOutput()
    {
        QFETCH(QString, line);
        QStringList out{"untouched"};
        QVERIFY(!StringUtil::parseCsvLine(line, out));
        QCOMPARE(out, QStringList{"untouched"});
    }

    void toCsvLine_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty field between") << QStringList{"a", "", "b"} << "a,,b";
        QTest::newRow("empty first field") << QStringList{"", "b"} << ",b";
        // Quoted because the parser drops leading blanks of an unquoted field; without the quotes
        // the field would come back as "a".
        QTest::newRow("leading space") << QStringList{" a"} << "\" a\"";
        QTest::newRow("quote") << QStringList{"a\"b"} << "\"a\"\"b\"";
        QTest::newRow("comma and line break")
            << QStringList{"a,b", "c\r\nd"} << "\"a,b\",\"c\r\nd\"";
        QTest::newRow("no fields") << QStringList() << "";
    }
    void toCsvLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(StringUtil::toCsvLine(fields), line);
        // The written line must parse back to the same fields, so the writer's quoting rules have
        // to follow any change in the parser.
        QStringList back;
        QVERIFY(StringUtil::parseCsvLine(line, back));
        QCOMPARE(back, fields);
    }

    void numberLists()
    {
        // Starts with a value so that the next line shows success replacing the list, not
        // extending it.
        QList<qint64> numbers{42};
        QVERIFY(StringUtil::parseNumberList("1,-2,3", numbers, 10));
        QCOMPARE(numbers, (QList<qint64>{1, -2, 3}));
        // The 1 is readable but the x is not. The list keeps all its earlier numbers and does not
        // take the 1.
        QVERIFY(!StringUtil::parseNumberList("1,x", numbers, 10));
        QCOMPARE(numbers, (QList<qint64>{1, -2, 3}));
        // Fails on the CSV form, text after a closing quote, rather than on a number.
        QVERIFY(!StringUtil::parseNumberList("1,\"2\"x", numbers, 10));
        QCOMPARE(numbers, (QList<qint64>{1, -2, 3}));
        // Empty text is a valid list of no numbers: the call succeeds and clears the list, unlike
        // the failures above.
        QVERIFY(StringUtil::parseNumberList("", numbers, 10));
        QVERIFY(numbers.isEmpty());
        QCOMPARE(StringUtil::joinNumbers({255, -1}, 16), QStringLiteral("ff,-1"));
        QCOMPARE(StringUtil::joinNumbers({}, 10), QString());
    }

    // Written without QString::number, so checked against it at the extremes.
    void joinedNumbersReadAsQtWritesThem()
    {
        // 35 is the single digit z in base 36, and -36 is -10 there. The smallest qint64 has no
        // positive counterpart, so code that simply negates a number before writing its digits
        // would overflow on it.
        const QList<qint64> numbers{0,
                                    1,
                                    -1,
                                    35,
                                    -36,
                                    std::numeric_limits<qint64>::max(),
                                    std::numeric_limits<qint64>::min(),
                                    std::numeric_limits<qint64>::min() + 1};
        // Base 2 needs the most room: the smallest qint64 takes a sign and 64 digits, 65
        // characters in all.
        for (int base = 2; base <= 36; ++base) {
            QStringList expected;
            for (qint64 number : numbers)
                expected.append(QString::number(number, base));
            QCOMPARE(StringUtil::joinNumbers(numbers, base), expected.join(','));
        }
        QCOMPARE(StringUtil::joinNumbers({7}, 10), QStringLiteral("7"));
    }

    void parsersWriteOnlyOnSuccess()
    {
        int i = 7;
        // One past the largest int. It must fail and not wrap, and the 7 stays through this and
        // the empty text.
        QVERIFY(!StringUtil::parseInt32("2147483648", i));
        QVERIFY(!StringUtil::parseInt32("", i));
        QCOMPARE(i, 7);
        // The optional base goes up to 36, where z is the digit for 35.
        QVERIFY(StringUtil::parseInt32("z", i, 36));
        QCOMPARE(i, 35);
        quint16 u = 7;
        // One past the largest quint16; cut to 16 bits it would wrongly read as 0.
        QVERIFY(!StringUtil::parseUInt16("65536", u));
        QCOMPARE(u, quint16(7));
        qint64 l = 7;
        QVERIFY(!StringUtil::parseInt64("1.5", l));
        QCOMPARE(l, qint64(7));
        double d = 7;
        QVERIFY(!StringUtil::parseDouble("x", d));
        QCOMPARE(d, 7.0);
        QVERIFY(StringUtil::parseDouble("2.5", d));
        QCOMPARE(d, 2.5);
        float f = 7;
        QVERIFY(!StringUtil::parseFloat("x", f));
        QCOMPARE(f, 7.0f);
    }

    // The parsers answer as Qt's decimal reader does, for the plain numbers the
    // server sends and for every form next to them.
    void decimalParsersAgreeWithQt_data()
    {
        QTest::addColumn<QString>("text");
        // The rows hold no expected result. The test asks Qt for it at run time, so a row only has
        // to name a form worth comparing.
        QTest::newRow("zero") << "0";
        QTest::newRow("negative zero") << "-0";
        QTest::newRow("leading zeros") << "007";
        QTest::newRow("plain") << "1234567";
        QTest::newRow("negative") << "-42";
        QTest::newRow("plus sign") << "+5";
        QTest::newRow("blanks around") << " 5 ";
        QTest::newRow("empty") << "";
        QTest::newRow("minus alone") << "-";
        QTest::newRow("double minus") << "--5";
        QTest::newRow("letter inside") << "12a";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("largest int32") << "2147483647";
        QTest::newRow("past int32") << "2147483648";
        QTest::newRow("smallest int32") << "-2147483648";
        QTest::newRow("below int32") << "-2147483649";
        // Any number of eighteen digits fits in 64 bits, but not every one of nineteen does. The
        // rows around this one sit on both sides of that border.
        QTest::newRow("eighteen digits") << "999999999999999999";
        QTest::newRow("largest int64") << "9223372036854775807";
        QTest::newRow("past int64") << "9223372036854775808";
        QTest::newRow("smallest int64") << "-9223372036854775808";
        // Longer than any 64-bit number, yet its value is 1. The count of digits alone can't
        // decide that a text is out of range.
        QTest::newRow("twenty digits") << "00000000000000000001";
        QTest::newRow("other script digits") << QString::fromUtf8("\u0663");
        QTest::newRow("full-width digit") << QString::fromUtf8("\uff15");
        // A QString may hold a NUL anywhere, so the parser must go by the length and not take the
        // NUL for the end of the text.
        QTest::newRow("NUL after digits") << QString(QStringLiteral("12") + QChar(0));
        QTest::newRow("NUL before digits") << QString(QChar(0) + QStringLiteral("12"));
        QTest::newRow("no-break space after digits") << QString::fromUtf8("12\u00a0");
        // U+2212 looks like a minus but is not the ASCII hyphen, so a parser checking only for the
        // latter could differ from Qt here.
        QTest::newRow("minus sign character") << QString::fromUtf8("\u22125");
        QTest::newRow("negative with nineteen digits") << "-0000000000000000042";
        QTest::newRow("hexadecimal") << "0x10";
        QTest::newRow("thousands separator") << "1,000";
    }

    void decimalParsersAgreeWithQt()
    {
        QFETCH(QString, text);
        bool qtOk = false;
        const qint64 qtValue = text.toLongLong(&qtOk, 10);
        // No row has the value -7, so finding it afterwards proves that nothing was written.
        qint64 value = -7;
        QCOMPARE(StringUtil::parseInt64(text, value), qtOk);
        QCOMPARE(value, qtOk ? qtValue : qint64(-7));

        // Asked separately because the verdict depends on the width: 2147483648 is a good 64-bit
        // number but fails here.
        bool qtOk32 = false;
        const int qtValue32 = text.toInt(&qtOk32, 10);
        int value32 = -7;
        QCOMPARE(StringUtil::parseInt32(text, value32), qtOk32);
        QCOMPARE(value32, qtOk32 ? qtValue32 : -7);
    }

    void trimChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("both");
        QTest::newRow("runs at both ends") << "--a-b--"
                                           << "-"
                                           << "a-b--"
                                           << "--a-b"
                                           << "a-b";
        // When everything is trimmed, the result is an empty string from either side.
        QTest::newRow("all trimmed") << "---"
                                     << "-"
                                     << ""
                                     << ""
                                     << "";
        // An empty set trims nothing, not even blanks; there is no default set of white space.
        QTest::newRow("no chars") << " a "
                                  << ""
                                  << " a "
                                  << " a "
                                  << " a ";
        // The characters are a set and not a prefix. The left side loses ":" and then "/", against
        // their order in the set, and stops at x.
        QTest::newRow("set of chars") << ":/x/:"
                                      << "/:"
                                      << "x/:"
                                      << ":/x"
                                      << "x";
    }
    void trimChars()
    {
        QFETCH(QString, text);
        QFETCH(QString, chars);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, both);
        QCOMPARE(StringUtil::trimLeftChars(text, chars), left);
        QCOMPARE(StringUtil::trimRightChars(text, chars), right);
        QCOMPARE(StringUtil::trimChars(text, chars), both);
    }

    void containsAnyChar()
    {
        QVERIFY(StringUtil::containsAnyChar("a,b", ";,"));
        QVERIFY(!StringUtil::containsAnyChar("abc", "ABC"));
        // An empty set matches nothing, so the answer is false for a text with characters in it.
        QVERIFY(!StringUtil::containsAnyChar("abc", ""));
    }

    void splitLinesAndReversed()
    {
        // CR LF counts as one break, a lone CR or LF as one each. The break at the end leaves an
        // empty last line, which is kept.
        QCOMPARE(StringUtil::splitLines("a\r\nb\rc\n"), (QStringList{"a", "b", "c", ""}));
        // An LF followed by CR LF makes two breaks, hence three empty lines.
        QCOMPARE(StringUtil::splitLines("\n\r\n"), (QStringList{"", "", ""}));
        // Reversal works on UTF-16 units, so the two halves of the surrogate pair come out swapped
        // and no longer form the character.
        QCOMPARE(StringUtil::reversed(QStringLiteral("ab\U0001F600")),
                 QString(QChar(0xDE00)) + QChar(0xD83D) + "ba");
    }

    void unescapeHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the five") << "&lt;a&gt; &amp; &quot;b&quot;&nbsp;c"
                                  << "<a> & \"b\" c";
        QTest::newRow("case matters") << "&LT;"
                                      << "&LT;";
        // Decoding &amp; first leaves &quot;, which is then decoded as well.
        QTest::newRow("escaped quot decodes twice") << "&amp;quot;"
                                                    << "\"";
        QTest::newRow("escaped nbsp decodes twice") << "&amp;nbsp;"
                                                    << " ";
        // Here the decoded &amp; leaves &lt;, which is not looked at again. Together with the two
        // rows above this fixes the order: &lt; before &amp;, and &quot; and &nbsp; after it.
        // Reordering the replacements changes these results.
        QTest::newRow("escaped lt stays escaped") << "&amp;lt;"
                                                  << "&lt;";
        QTest::newRow("numeric reference kept") << "&#65;"
                                                << "&#65;";
    }
    void unescapeHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtil::unescapeHtml(text), expected);
    }

    void classNames()
    {
        // The last part is the method and the one before it the class; the short form drops the
        // namespace, the full form keeps it.
        QCOMPARE(StringUtil::shortClassNameFromFullMethodName("ns::A::f"), QStringLiteral("A"));
        QCOMPARE(StringUtil::shortClassNameFromFullMethodName("ChatWebConfig::toString"),
                 QStringLiteral("ChatWebConfig"));
        // Empty parts between doubled separators are dropped, so a, b and f remain and the class
        // is a::b.
        QCOMPARE(StringUtil::fullClassNameFromFullMethodName("a::::b::f"), QStringLiteral("a::b"));
        QCOMPARE(StringUtil::fullClassNameFromFullMethodName(
                     "main_window_impl::MainWindowImpl::MainWindowImpl"),
                 QStringLiteral("main_window_impl::MainWindowImpl"));

        // Each expected message is registered before the call that logs it. "Foo" is a method name
        // with no class in front, so the result is an empty string.
        QTest::ignoreMessage(QtCriticalMsg, "Wrong fullMethodName: \"Foo\"");
        QCOMPARE(StringUtil::shortClassNameFromFullMethodName("Foo"), QString());
        // Without its empty parts this is only f, again a method with no class. An empty name has
        // a message of its own below.
        QTest::ignoreMessage(QtCriticalMsg, "Wrong fullMethodName: \"::f::\"");
        QCOMPARE(StringUtil::fullClassNameFromFullMethodName("::f::"), QString());
        QTest::ignoreMessage(QtCriticalMsg, "fullMethodName is empty");
        QCOMPARE(StringUtil::fullClassNameFromFullMethodName(""), QString());
    }

    void levenshteinDistance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("empty") << ""
                               << "abc" << 3;
        QTest::newRow("both empty") << ""
                                    << "" << 0;
        QTest::newRow("equal") << "word"
                               << "word" << 0;
        // Swapping two neighbouring characters costs one edit, not the two that separate
        // substitutions would.
        QTest::newRow("transposition") << "ab"
                                       << "ba" << 1;
        // Swapping a and c once b is deleted would take 2 edits, but a swap is allowed only
        // between characters adjacent in the original text. That makes the answer 3.
        QTest::newRow("no second edit of a transposed pair") << "abc"
                                                             << "ca" << 3;
        QTest::newRow("inner transposition") << "abcd"
                                             << "acbd" << 1;
        // k becomes s, e becomes i, and g is added at the end.
        QTest::newRow("substitution") << "kitten"
                                      << "sitting" << 3;
        QTest::newRow("case matters") << "Word"
                                      << "word" << 1;
        // All but one of the 70000 letters are deleted. The result 69999 is beyond 65535, so
        // 16-bit counters would wrap.
        QTest::newRow("longer than 16-bit cells") << QString(70000, 'a') << QString("a") << 69999;
    }
    void levenshteinDistance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(StringUtil::levenshteinDistance(a, b), distance);
        // The distance must not depend on the argument order, so each row also runs with the
        // longer text on the other side.
        QCOMPARE(StringUtil::levenshteinDistance(b, a), distance);
    }
};

QTEST_GUILESS_MAIN(StringUtilTest)
#include "tst_string_util.moc"

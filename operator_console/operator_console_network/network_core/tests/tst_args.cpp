/*
 * Tests how Args writes a list of strings as one line of text and reads it back, and how its typed
 * getters convert single arguments. Arguments are separated by a blank; one that is empty or
 * contains a dot or certain white space is written as .length.text, with the length in UTF-16
 * units. Most tests are table driven: a _data slot supplies rows and the slot of the same name
 * checks each. Results are compared through the helpers below, and the log is checked too, since
 * some failures must log one exact line and others must stay silent.
 */
#include "args.h"

#include "message_recorder.h"
#include "prime/string_to_string_serial_map.h"

#include <QTest>

#include <limits>
#include <memory>

namespace {

// Goes through add() for each string, so the tests exercise the same path as a caller that builds
// a command argument by argument.
Args argsOf(const QStringList& list)
{
    Args args;
    for (const QString& arg : list)
        args.add(arg);
    return args;
}

QStringList listOf(const Args& args)
{
    QStringList list;
    for (int i = 0; i < args.size(); ++i) {
        QString arg;
        // A failed read replaces the whole result with one marker, so a comparison fails visibly
        // instead of passing on a list that is merely shorter.
        if (!args.getString(i, &arg))
            return {QStringLiteral("<unreadable>")};
        list.append(arg);
    }
    return list;
}

using Map = StringToStringSerialMap;

// Every list passed to it here has distinct keys, so the expected maps do not depend on what
// append() does with a repeated one.
Map mapOf(const QList<QPair<QString, QString>>& pairs)
{
    Map map;
    for (const auto& pair : pairs)
        map.append(pair.first, pair.second);
    return map;
}

} // namespace

// Makes the map usable as a column type in the data tables. The macro specializes a template of
// the global namespace, so it has to stand outside the anonymous one.
Q_DECLARE_METATYPE(StringToStringSerialMap)

// Printed by QCOMPARE on a mismatch.
char* toString(const StringToStringSerialMap& map)
{
    // Qt Test releases this text with delete[], which matches qstrdup; the UTF-8 bytes themselves
    // are a temporary that is gone after the statement.
    return qstrdup(map.toString().toUtf8().constData());
}

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table for the slot named before the suffix. Column names and types must agree with the QFETCH
// lines there, and values are streamed in column order.
class ArgsTest : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("argsString");

        const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
        const QString longText = QString(5000, QLatin1Char('x')) + QLatin1Char(' ');

        // The plain literals streamed for argsString become QString, which is why they fit a
        // QString column.
        QTest::newRow("no arguments") << QStringList() << "";
        QTest::newRow("command name") << QStringList{"JOIN_CHAT"} << "JOIN_CHAT";
        // The blank inside the second argument would end a plain token, so it gets a prefix:
        // "hello world" has 11 units, giving .11. before it. The number has neither blank nor dot
        // and stays plain.
        QTest::newRow("number and blank text")
            << QStringList{"12", "hello world"} << "12 .11.hello world";
        // A dot would be read as the start of a prefix, so "a.b" is written with its length 3. The
        // empty string needs .0. because a plain empty token would vanish between separators.
        QTest::newRow("dot and empty") << QStringList{"a.b", ""} << ".3.a.b .0.";
        QTest::newRow("only empties") << QStringList{"", "", ""} << ".0. .0. .0.";
        QTest::newRow("dots") << QStringList{".", "..", "3.14", "x."} << ".1.. .2... .4.3.14 .2.x.";
        // After .1. come two blanks: the first is the argument itself, the second the separator.
        // Only the length tells them apart.
        QTest::newRow("blanks") << QStringList{" ", "  lead", "trail ", "a b"}
                                << ".1.  .6.  lead .6.trail  .3.a b";
        QTest::newRow("tab") << QStringList{"a\tb"} << ".3.a\tb";
        QTest::newRow("line feed") << QStringList{"a\nb"} << ".3.a\nb";
        QTest::newRow("carriage return") << QStringList{"\r"} << ".1.\r";
        QTest::newRow("form feed") << QStringList{"\f", "x"} << ".1.\f x";
        // A no-break space and a vertical tab do not separate arguments, so neither calls for a
        // prefix.
        QTest::newRow("other white space travels plain")
            << QStringList{QStringLiteral("a\u00A0b"), "a\vb"} << QStringLiteral("a\u00A0b a\vb");
        QTest::newRow("non-ASCII plain")
            << QStringList{QStringLiteral("Grüße"), QStringLiteral("привет"),
                           QStringLiteral("中文")}
            << QStringLiteral("Grüße привет 中文");
        QTest::newRow("non-ASCII with blank")
            << QStringList{QStringLiteral("中 文")} << QStringLiteral(".3.中 文");
        QTest::newRow("surrogate pair plain") << QStringList{grinning} << grinning;
        // The emoji counts as two units, so a, emoji, blank and b add up to 5, not 4. Counting
        // code points would make the reader stop one unit early.
        QTest::newRow("surrogate pair counted as two units")
            << QStringList{QStringLiteral("a") + grinning + QStringLiteral(" b")}
            << QStringLiteral(".5.a") + grinning + QStringLiteral(" b");
        // An argument that itself reads like a prefix must come back unchanged: ".3.abc" is
        // wrapped with its own length 6, and the reader takes those 6 units without looking inside
        // them.
        QTest::newRow("text that looks like a prefix")
            << QStringList{".3.abc", "3."} << ".6..3.abc .2.3.";
        QTest::newRow("numbers") << QStringList{"-5", "0", "+7"} << "-5 0 +7";
        // 5000 letters and the trailing blank make 5001 units; the blank also forces the prefix.
        QTest::newRow("length of several digits")
            << QStringList{longText, "y"} << QStringLiteral(".5001.") + longText + " y";
    }
    void writeThenRead()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, argsString);

        const Args written = argsOf(list);
        // QString compares null and empty as equal, so the row without arguments passes whichever
        // of them is returned; nestedArgs() checks for null.
        QCOMPARE(written.toArgsString(), argsString);

        MessageRecorder messages;
        Args read;
        // Loading must replace the earlier content, so this argument may not show up in the list
        // read.
        read.add(QStringLiteral("previous"));
        QVERIFY(read.loadFromArgsString(argsString));
        QCOMPARE(listOf(read), list);
        QCOMPARE(read.size(), list.size());
        QCOMPARE(read.isEmpty(), list.isEmpty());
        QCOMPARE(messages.count(), 0);
    }

    // Text that the writer would not produce but the reader must accept, without logging anything.
    void readLenient_data()
    {
        QTest::addColumn<QString>("argsString");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("spaces around and between") << "  a  b " << QStringList{"a", "b"};
        QTest::newRow("only spaces") << "   " << QStringList();
        // A dot ends a plain token even without a blank: "abc" is complete at the dot, and .3.
        // then takes "xyz".
        QTest::newRow("prefix ends a plain token") << "abc.3.xyz" << QStringList{"abc", "xyz"};
        QTest::newRow("prefixes back to back") << ".2.ab.3.cde f" << QStringList{"ab", "cde", "f"};
        // Five units are claimed and two are left, so the argument is cut to what is there instead
        // of the text being refused.
        QTest::newRow("length past the end") << ".5.ab" << QStringList{"ab"};
        // The largest 32-bit length is still accepted. Adding it to the position after the prefix
        // would overflow an int, so the reader has to clip it against the units that remain.
        QTest::newRow("largest length") << ".2147483647.ab" << QStringList{"ab"};
        QTest::newRow("length to the end exactly") << ".0." << QStringList{""};
        QTest::newRow("empties back to back") << ".0..0." << QStringList{"", ""};
        QTest::newRow("tab inside a plain token") << "a\tb c" << QStringList{"a\tb", "c"};
        // Length forms beside the plain one read as they always have.
        QTest::newRow("length with a plus sign") << ".+2.abc" << QStringList{"ab", "c"};
        QTest::newRow("length with leading zeros") << ".002.abc" << QStringList{"ab", "c"};
        // Leading zeros do not count towards overflow: twenty digits with the value 2 are fine,
        // while twenty nines fail in readMalformed().
        QTest::newRow("length with twenty digits")
            << ".00000000000000000002.abc" << QStringList{"ab", "c"};
        QTest::newRow("length with blanks around") << ". 2\t.abc" << QStringList{"ab", "c"};
        // Minus zero is not a negative length. It yields an empty argument, and "abc" follows as a
        // plain token.
        QTest::newRow("negative zero length") << ".-0.abc" << QStringList{"", "abc"};
        // The NUL is added as a QChar because a plain C string literal would end there. The length
        // text is then "2" and a NUL, and must read as 2.
        QTest::newRow("length cut at a NUL")
            << QString(QStringLiteral(".2") + QChar(0) + QStringLiteral(".abc"))
            << QStringList{"ab", "c"};
        QTest::newRow("NUL inside a plain token")
            << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b c"))
            << QStringList{QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), "c"};
    }
    void readLenient()
    {
        QFETCH(QString, argsString);
        QFETCH(QStringList, list);
        MessageRecorder messages;
        Args args;
        QVERIFY(args.loadFromArgsString(argsString));
        QCOMPARE(listOf(args), list);
        QCOMPARE(messages.count(), 0);
    }

    // Text that must be refused as a whole, each row with the exact critical line expected. The
    // three kinds of message are a prefix without its closing dot, a length that is no int32, and
    // a negative length.
    void readMalformed_data()
    {
        QTest::addColumn<QString>("argsString");
        QTest::addColumn<QByteArray>("logLine");
        // The token "3" ends at the dot, and ".14" then opens a prefix that is never closed. This
        // is why the writer gives decimals a length.
        QTest::newRow("decimal as plain token")
            << "3.14"
            << QByteArray("Missing trailing dot in length prefix of commandString: \"3.14\"");
        QTest::newRow("lone dot at the end")
            << "a b ."
            << QByteArray("Missing trailing dot in length prefix of commandString: \"a b .\"");
        QTest::newRow("dot after a prefixed argument")
            << ".2.ab."
            << QByteArray("Missing trailing dot in length prefix of commandString: \".2.ab.\"");
        QTest::newRow("letters as length")
            << ".x.ab"
            << QByteArray("Cannot parse string as int32: \"x\"; commandString: \".x.ab\"");
        QTest::newRow("no length digits")
            << "..ab" << QByteArray("Cannot parse string as int32: \"\"; commandString: \"..ab\"");
        // One more than the largest int32, which readLenient() shows to be accepted.
        QTest::newRow("length over 32 bits")
            << ".2147483648.ab"
            << QByteArray("Cannot parse string as int32: \"2147483648\"; commandString: "
                          "\".2147483648.ab\"");
        QTest::newRow("length over 64 bits")
            << ".99999999999999999999.ab"
            << QByteArray("Cannot parse string as int32: \"99999999999999999999\"; commandString: "
                          "\".99999999999999999999.ab\"");
        QTest::newRow("hexadecimal length")
            << ".0x2.ab"
            << QByteArray("Cannot parse string as int32: \"0x2\"; commandString: \".0x2.ab\"");
        // As a floating-point number this would be 2, but a length must be a plain integer.
        QTest::newRow("length with an exponent")
            << ".2e0.ab"
            << QByteArray("Cannot parse string as int32: \"2e0\"; commandString: \".2e0.ab\"");
        // The character is a digit two in Unicode terms, so a test by character class would let it
        // through; only ASCII digits count.
        QTest::newRow("length in other-script digits")
            << QString::fromUtf8(".\u0662.ab")
            << QByteArray(
                   "Cannot parse string as int32: \"\u0662\"; commandString: \".\u0662.ab\"");
        QTest::newRow("length in full-width digits")
            << QString::fromUtf8(".\uff12.ab")
            << QByteArray(
                   "Cannot parse string as int32: \"\uff12\"; commandString: \".\uff12.ab\"");
        QTest::newRow("length followed by a no-break space")
            << QString::fromUtf8(".2\u00a0.ab")
            << QByteArray("Cannot parse string as int32: \"2\u00a0\"; commandString: "
                          "\".2\u00a0.ab\"");
        // This value has no positive counterpart in 32 bits. It parses as an int32, so it must be
        // refused as negative and not as unparsable.
        QTest::newRow("smallest int32 as length")
            << ".-2147483648.ab"
            << QByteArray("Negative length in length prefix of commandString: \".-2147483648.ab\"");
        QTest::newRow("negative length")
            << ".-1.ab"
            << QByteArray("Negative length in length prefix of commandString: \".-1.ab\"");
        // The text after the prefix starts at index 8; adding -6 would take the reader back to
        // index 2, inside "abc", to read the same text again.
        QTest::newRow("negative length reaching back")
            << "abc .-6.def"
            << QByteArray("Negative length in length prefix of commandString: \"abc .-6.def\"");
    }
    void readMalformed()
    {
        QFETCH(QString, argsString);
        QFETCH(QByteArray, logLine);
        Args args = argsOf({"keep", "me"});
        // The test also fails when the announced line does not arrive, so this checks the logging
        // and does not just hide it.
        QTest::ignoreMessage(QtCriticalMsg, logLine.constData());
        QVERIFY(!args.loadFromArgsString(argsString));
        // Loading is all or nothing: even rows whose first arguments are readable, such as "a b
        // .", leave the earlier list intact.
        QCOMPARE(listOf(args), (QStringList{"keep", "me"}));
    }

    void nestedArgs()
    {
        Args inner = argsOf({"a", "b"});
        Args outer;
        outer.add(QStringLiteral("1"));
        // The inner list travels as one argument. Its text "a b" contains a blank, so the outer
        // list wraps it as .3.a b, and reading takes two loads, one for each level.
        outer.addArgs(inner);
        QCOMPARE(outer.toArgsString(), QStringLiteral("1 .3.a b"));

        Args read;
        QVERIFY(read.loadFromArgsString(outer.toArgsString()));
        QString innerString;
        QVERIFY(read.getString(1, &innerString));
        Args innerRead;
        QVERIFY(innerRead.loadFromArgsString(innerString));
        QCOMPARE(listOf(innerRead), (QStringList{"a", "b"}));

        Args emptyInner;
        Args withEmpty;
        withEmpty.addArgs(emptyInner);
        QCOMPARE(withEmpty.toArgsString(), QStringLiteral(".0."));
        // Null, not merely empty: callers may tell "no arguments" from "".
        QVERIFY(emptyInner.toArgsString().isNull());
    }

    // Read arguments point into the text they were read from: what a getter
    // gives must stay valid when the list, a copy of it and that text are gone,
    // and a text that does not own its characters must not be leaned on.
    void readArgumentsOutliveTheirSource()
    {
        QString text;
        QString map;
        {
            // The source text lives on the heap so that it can be destroyed before the getters
            // run. Its arguments are "word", "a b.c", "1", "key" and "value", which puts the map's
            // count at index 2.
            auto argsString =
                std::make_unique<QString>(QStringLiteral("word .5.a b.c 1 key value"));
            Args args;
            QVERIFY(args.loadFromArgsString(*argsString));
            const Args copy = args;
            argsString.reset();
            // After this only the copy still holds the arguments, so the reads below show that it
            // keeps alive what it needs.
            args = Args();
            QVERIFY(copy.getString(1, &text));
            Map read;
            QVERIFY(copy.getSerialMap(2, &read));
            map = read.pairs().first().first + QLatin1Char('=') + read.pairs().first().second;
        }
        QCOMPARE(text, QStringLiteral("a b.c"));
        QCOMPARE(map, QStringLiteral("key=value"));

        QString buffer = QStringLiteral("first second");
        Args fromRaw;
        QVERIFY(
            fromRaw.loadFromArgsString(QString::fromRawData(buffer.constData(), buffer.size())));
        buffer.fill(QLatin1Char('x'));
        QCOMPARE(listOf(fromRaw), (QStringList{"first", "second"}));
    }

    void addInt64()
    {
        Args args;
        args.addInt64(0);
        args.addInt64(-42);
        // The smallest qint64 cannot be negated, so code that formats or parses the digits first
        // and applies the sign later would break on it.
        args.addInt64(std::numeric_limits<qint64>::min());
        QCOMPARE(args.toArgsString(), QStringLiteral("0 -42 -9223372036854775808"));
        qint64 value = 0;
        QVERIFY(args.getInt64(2, &value));
        QCOMPARE(value, std::numeric_limits<qint64>::min());
    }

    void toStringShowsRawArguments()
    {
        // Arguments appear without length prefixes, so an empty one leaves just its separators.
        // The form is for people, as in the log lines of serialMapInvalid(), and cannot be read
        // back.
        QCOMPARE(argsOf({"a", "", "b c", "."}).toString(), QStringLiteral("Args[a, , b c, .]"));
        QCOMPARE(Args().toString(), QStringLiteral("Args[]"));
    }

    void gettersConvert_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value"); // what the out argument holds afterwards
        // Arguments: "2", "0", "yes", "-7", "2147483648", "3.5", "1,2,-3", "1,x", "".
        // A failed read leaves the out argument's earlier value ("kept").
        QTest::newRow("bool from 2") << "bool" << 0 << true << "true";
        QTest::newRow("bool from 0") << "bool" << 1 << true << "false";
        QTest::newRow("bool from a word") << "bool" << 2 << false << "kept";
        QTest::newRow("bool from -7") << "bool" << 3 << true << "true";
        QTest::newRow("int") << "int" << 3 << true << "-7";
        // 2147483648 is one past the largest int: getInt() must refuse it rather than wrap, while
        // getInt64() reads the same argument.
        QTest::newRow("int past 32 bits") << "int" << 4 << false << "kept";
        QTest::newRow("int from empty") << "int" << 8 << false << "kept";
        QTest::newRow("int64 past 32 bits") << "int64" << 4 << true << "2147483648";
        QTest::newRow("int64 from a word") << "int64" << 2 << false << "kept";
        QTest::newRow("float") << "float" << 5 << true << "3.5";
        QTest::newRow("float from a word") << "float" << 2 << false << "kept";
        QTest::newRow("int64 list") << "list" << 6 << true << "1,2,-3";
        // One bad element fails the whole list; the 1 before it must not reach the caller.
        QTest::newRow("int64 list with a word") << "list" << 7 << false << "kept";
    }
    void gettersConvert()
    {
        QFETCH(QString, getter);
        QFETCH(int, index);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        const Args args = argsOf({"2", "0", "yes", "-7", "2147483648", "3.5", "1,2,-3", "1,x", ""});
        MessageRecorder messages;
        bool read = false;
        QString actual;
        if (getter == "bool") {
            bool flag = true;
            read = args.getBool(index, &flag);
            // The flag starts out true, so a failed read counts as "kept" only if it is still
            // true. A failed read that cleared it gives "false" and misses the expected value.
            actual = !read && flag ? "kept" : flag ? "true" : "false";
        } else if (getter == "int") {
            int number = 99;
            read = args.getInt(index, &number);
            // 99 marks an untouched variable here and in the branches below; it works because no
            // argument converts to 99.
            actual = number == 99 ? "kept" : QString::number(number);
        } else if (getter == "int64") {
            qint64 number = 99;
            read = args.getInt64(index, &number);
            actual = number == 99 ? "kept" : QString::number(number);
        } else if (getter == "float") {
            float number = 99;
            read = args.getFloat(index, &number);
            actual = number == 99 ? "kept" : QString::number(number);
        } else {
            QList<qint64> numbers{99};
            read = args.getInt64List(index, &numbers);
            QStringList texts;
            for (qint64 n : numbers)
                texts << QString::number(n);
            actual = numbers == QList<qint64>{99} ? "kept" : texts.join(u',');
        }
        QCOMPARE(read, ok);
        QCOMPARE(actual, value);
        // Failed conversions are silent, unlike a failed getSerialMap(), which logs the arguments.
        QCOMPARE(messages.count(), 0);
    }

    void gettersOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("size") << 2;
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max();
    }
    void gettersOutOfRange()
    {
        QFETCH(int, index);
        // Every getter can convert "1", so the index alone can make these reads fail. The starting
        // values below all differ from 1 or true, so a stray write would show.
        const Args args = argsOf({"1", "1"});
        MessageRecorder messages;
        QString text = QStringLiteral("untouched");
        int number = 5;
        qint64 bigNumber = 6;
        bool flag = false;
        float real = 7;
        QList<qint64> numbers{8};
        QVERIFY(!args.getString(index, &text));
        QVERIFY(!args.getInt(index, &number));
        QVERIFY(!args.getInt64(index, &bigNumber));
        QVERIFY(!args.getBool(index, &flag));
        QVERIFY(!args.getFloat(index, &real));
        QVERIFY(!args.getInt64List(index, &numbers));
        QCOMPARE(text, QStringLiteral("untouched"));
        QCOMPARE(number, 5);
        QCOMPARE(bigNumber, Q_INT64_C(6));
        QCOMPARE(flag, false);
        QCOMPARE(real, 7.0f);
        QCOMPARE(numbers, QList<qint64>{8});
        QCOMPARE(messages.count(), 0);
    }

    // A map is laid out as a count followed by that many key and value arguments, beginning at the
    // index given.
    void serialMap_data()
    {
        QTest::addColumn<QString>("argsString");
        QTest::addColumn<int>("index");
        QTest::addColumn<Map>("expected");
        QTest::newRow("two pairs") << "2 a x b y" << 0 << mapOf({{"a", "x"}, {"b", "y"}});
        QTest::newRow("repeated key takes the later value")
            << "2 k v k w" << 0 << mapOf({{"k", "w"}});
        // "b" comes first and again last: it keeps its first place and takes the value 3, so the
        // order is b, a.
        QTest::newRow("first-seen order kept")
            << "3 b 1 a 2 b 3" << 0 << mapOf({{"b", "3"}, {"a", "2"}});
        QTest::newRow("count 0") << "0" << 0 << Map();
        // A negative count is read as an empty map and succeeds; it is not treated as an error.
        QTest::newRow("negative count") << "-3 a b" << 0 << Map();
        // The count sits at index 2, after two unrelated arguments. The key "the key" has 7 units
        // and the value is empty.
        QTest::newRow("map after other arguments")
            << "ROOM 7 1 .7.the key .0." << 2 << mapOf({{"the key", ""}});
        QTest::newRow("extra arguments after the map") << "1 a b c" << 0 << mapOf({{"a", "b"}});
    }
    void serialMap()
    {
        QFETCH(QString, argsString);
        QFETCH(int, index);
        QFETCH(Map, expected);
        Args args;
        QVERIFY(args.loadFromArgsString(argsString));
        // A successful read must replace the content, including for a count of 0, so this entry
        // may not survive.
        Map map = mapOf({{"stale", "entry"}});
        MessageRecorder messages;
        QVERIFY(args.getSerialMap(index, &map));
        QCOMPARE(map, expected);
        QCOMPARE(messages.count(), 0);
    }

    // The count and the keys come from the server: a long map with distinct
    // keys must not cost a comparison per pair already read.
    void serialMapWithManyKeys()
    {
        // Comparing every key with all earlier ones would take about 20 billion comparisons for
        // this many pairs.
        const int count = 200000;
        Args args;
        args.addInt64(count);
        for (int i = 0; i < count; ++i) {
            args.add(QStringLiteral("key%1").arg(i));
            args.add(QString::number(i));
        }
        // This pair lies behind the 400000 arguments that the count covers; a key repeated within
        // the count is tried further down.
        args.add(QStringLiteral("key7"));
        args.add(QStringLiteral("later"));
        // Its cost is measured by bench_args; quadratic work would outlast the test's time-out.
        Map map;
        QVERIFY(args.getSerialMap(0, &map));
        QCOMPARE(map.size(), count);
        QCOMPARE(map.pairs().first(), qMakePair(QStringLiteral("key0"), QStringLiteral("0")));
        QCOMPARE(map.pairs().last(),
                 qMakePair(QStringLiteral("key199999"), QStringLiteral("199999")));

        // A repeated key keeps its first place and takes the later value.
        args = argsOf({"3", "key7", "a", "key8", "b", "key7", "c"});
        // The map still holds the 200000 pairs from above, so the comparison also shows that they
        // are replaced.
        QVERIFY(args.getSerialMap(0, &map));
        QCOMPARE(map, mapOf({{"key7", "c"}, {"key8", "b"}}));
    }

    void serialMapInvalid_data()
    {
        QTest::addColumn<QString>("argsString");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("logLine");
        // Two pairs need four arguments after the count, and only three are there.
        QTest::newRow("pair missing its value")
            << "2 a x b" << 0 << QByteArray("Invalid args: Args[2, a, x, b]");
        QTest::newRow("count is not a number")
            << "x a b" << 0 << QByteArray("Invalid args: Args[x, a, b]");
        QTest::newRow("index past the end")
            << "1 a b" << 3 << QByteArray("Invalid args: Args[1, a, b]");
        QTest::newRow("negative index")
            << "1 a b" << -1 << QByteArray("Invalid args: Args[1, a, b]");
        // Twice this count is 4294967294, which does not fit an int, so the check against the
        // arguments present must not wrap around and let the count pass.
        QTest::newRow("huge count")
            << "2147483647 a b" << 0 << QByteArray("Invalid args: Args[2147483647, a, b]");
    }
    void serialMapInvalid()
    {
        QFETCH(QString, argsString);
        QFETCH(int, index);
        QFETCH(QByteArray, logLine);
        Args args;
        QVERIFY(args.loadFromArgsString(argsString));
        Map map = mapOf({{"stale", "entry"}});
        QTest::ignoreMessage(QtCriticalMsg, logLine.constData());
        QVERIFY(!args.getSerialMap(index, &map));
        // A failed read leaves the caller's map as it was, even where the first pair was complete.
        QCOMPARE(map, mapOf({{"stale", "entry"}}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after the class because a Q_OBJECT class defined in a .cpp file has no header through which moc
// could be run.
QTEST_GUILESS_MAIN(ArgsTest)
#include "tst_args.moc"

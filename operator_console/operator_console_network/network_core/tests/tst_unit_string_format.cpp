/*
 * Checks the text format of the chat connection layer by layer and then as a whole. Script blocks
 * give commands, a command gives a ping id or an encoded unit string, and the decoded string is
 * parsed into an acknowledgement or a data frame, whose payload can become an event with
 * arguments. Tables pin the results and log lines of each step. Random texts then compare the fast
 * scanner with a slow reference, send units through encoding and back, and feed damaged input to
 * the readers. Expected log lines have to be announced before the call that writes them.
 */
#include "args.h"
#include "impl/chat_server_network_event_factory.h"
#include "impl/data_frame.h"
#include "impl/http_channel_util.h"
#include "impl/network_unit_string_encoder.h"
#include "impl/network_unit_string_praser.h"
#include "network_event.h"
#include "prime/log_text.h"
#include "prime/string_util.h"
#include "tokenizers/string_tokenizer.h"

#include "message_recorder.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace network_core_impl;

namespace {

// Drops the success flag, so it suits only well-formed input: from a malformed text the caller
// would get the readable rest and no sign of the failure.
QString decoded(const QString& encoded)
{
    QString result;
    NetworkUnitStringEncoder::decode(encoded, &result);
    return result;
}

// Announces one exact critical line. Qt Test fails the test if the line does not come, so this is
// called once for each expected line, before the code that logs it.
void ignoreCritical(const QString& text)
{
    QTest::ignoreMessage(QtCriticalMsg, text.toUtf8().constData());
}

// The extraction rule as written: cut at both tags with the tokenizer, then a
// "<script>" must be followed by code and "</script>". The fast scanner of
// HttpChannelUtil must agree with it on any text.
QList<QString> referenceCommands(const QString& html, bool* stopped)
{
    QList<QString> commands;
    StringTokenizer tokenizer(html, '|', QStringLiteral("<script>|</script>"), true);
    // The pieces are collected first, each with a flag that tells a tag from text, because the
    // rule below looks two pieces ahead.
    QList<QPair<QString, bool>> tokens;
    QString piece;
    bool isDelimiter = false;
    while (tokenizer.nextTokenOrDelimiter(piece, isDelimiter))
        tokens.append({piece, isDelimiter});
    *stopped = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Text outside blocks and stray closing tags are passed over without ending the walk; only
        // an opening tag starts the check below.
        if (!tokens[i].second || tokens[i].first != QLatin1String("<script>"))
            continue;
        // An opening tag needs two more pieces: code, then a closing tag. An empty block has a tag
        // where the code should be, and a block left open at the end has too few pieces. Both end
        // the walk, but the commands found before them stay.
        if (i + 2 >= tokens.size() || tokens[i + 1].second ||
            tokens[i + 2].first != QLatin1String("</script>")) {
            *stopped = true;
            break;
        }
        // White space goes first and semicolons second, with no further trimming: a blank between
        // the closing bracket and the first semicolon stays in the command.
        commands.append(
            StringUtil::trimRightChars(tokens[i + 1].first.trimmed(), QStringLiteral(";")));
        // Skips the code and the closing tag; the step of the loop then moves on to the piece
        // behind the block.
        i += 2;
    }
    return commands;
}

// Runs a script text through everything that reads server data.
void decodeAll(QString buffer)
{
    // The buffer was passed by value because taking commands cuts it, while the caller goes on to
    // use the same text.
    QList<QString> commands;
    HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
    for (const QString& command : std::as_const(commands)) {
        // Both readings are tried on each command, whatever its name, and their results are not
        // looked at. A failed one leaves unitString empty, so the parser gets empty input as well.
        qint64 pingId = 0;
        HttpChannelUtil::extractPingId(command, &pingId);
        QString unitString;
        HttpChannelUtil::extractNetworkUnitString(command, &unitString);
        std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
        // Only data frames may be cast to DataFrame below; an acknowledgement is a unit of another
        // type and carries no payload.
        if (!unit || unit->type() != NetworkUnit::DataFrameUnit)
            continue;
        ChatServerNetworkEvent event(QString(), 0, QString());
        const auto* frame = static_cast<const DataFrame*>(unit.get());
        if (ChatServerNetworkEventFactory::createChatServerNetworkEvent(frame->networkString(),
                                                                        &event)) {
            Args args;
            args.loadFromArgsString(event.argsString());
        }
    }
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with the suffix _data has
// filled in. Column names and types there must match the QFETCH lines of the test, or the fetch
// fails at run time.
class UnitStringFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<QString>("unitString");
        QTest::addColumn<QString>("expectedUnitString");
        QTest::addColumn<QString>("expectedEncoded");

        // A unit is an id, a payload and a checksum with blanks between them. Encoding turns each
        // blank into a hyphen and the minus sign of the checksum into _2D, so the two cannot be
        // mixed up when the text is read back.
        QTest::newRow("logout command in a data frame")
            << DataFrame(1712345678901, QStringLiteral("OPLOGOUT 7"), false).toNetworkUnitString()
            << "1712345678901 OPLOGOUT 7 -1697999086"
            << "1712345678901-OPLOGOUT-7-_2D1697999086";
        // The checksum is the hash of the text before it: for 42 OK the steps are 52, 1662, 51554,
        // 1598253 and 49545918.
        QTest::newRow("acknowledgement of frame 42")
            << NetworkUnit(42).toNetworkUnitString() << "42 OK 49545918"
            << "42-OK-49545918";
        // The accent fits two hex digits and becomes _E9, the euro sign needs four and becomes
        // *20AC. The sum for this text outgrows 32 bits and wraps around, which is how the
        // checksum comes out negative.
        QTest::newRow("hyphen, accent and euro sign")
            << DataFrame(7, QStringLiteral("a-b \u00e9\u20ac"), false).toNetworkUnitString()
            << QStringLiteral("7 a-b \u00e9\u20ac -1772780714") << "7-a_2Db-_E9*20AC-_2D1772780714";
    }

    void workedExamples()
    {
        QFETCH(QString, unitString);
        QFETCH(QString, expectedUnitString);
        QFETCH(QString, expectedEncoded);

        QCOMPARE(unitString, expectedUnitString);
        // Each direction is held against the fixed text and not just against the other, so a
        // mistake made alike in both would still show.
        QCOMPARE(NetworkUnitStringEncoder::encode(unitString), expectedEncoded);
        QCOMPARE(decoded(expectedEncoded), unitString);
        // Pins the hash behind the checksum, where each step multiplies by 31 and adds the next
        // unit: 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
        QCOMPARE(StringUtil::hashCode(QStringLiteral("abc")), 96354);
    }

    // Every kind of character, at the edges of each escape's range, with the
    // text's length changing as each is written.
    void encodeEachKindOfCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedEncoded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain letters, digits and dot") << "azAZ09."
                                                       << "azAZ09.";
        QTest::newRow("spaces only") << "   "
                                     << "---";
        // These three signs have a meaning in the encoded text, so they must be escaped
        // themselves; left as they are, they would be decoded as a blank or as the start of an
        // escape.
        QTest::newRow("signs of the escapes") << "-_*"
                                              << "_2D_5F_2A";
        QTest::newRow("NUL") << QString(QChar(0)) << "_00";
        // 0xFF is the last value that two digits can hold. From 0x100 on, a star and four digits
        // are written, with leading zeros so that the length is fixed.
        QTest::newRow("last one-byte unit") << QString(QChar(0xff)) << "_FF";
        QTest::newRow("first two-byte unit") << QString(QChar(0x100)) << "*0100";
        // Units are escaped one by one without a look at their neighbours, so half of a pair
        // survives the way there and back just as a whole pair does.
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << "*D800";
        QTest::newRow("last unit") << QString(QChar(0xffff)) << "*FFFF";
        QTest::newRow("surrogate pair") << QString::fromUtf8("\U0001F600") << "*D83D*DE00";
        // Seven units grow to 15 characters: four take one character each, the accent and the NUL
        // take three each, and the euro sign takes five.
        QTest::newRow("mixed") << QString(QStringLiteral("a \u00e9.") + QChar(0) +
                                          QStringLiteral("\u20acz"))
                               << "a-_E9._00*20ACz";
    }

    void encodeEachKindOfCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expectedEncoded);
        const QString encoded = NetworkUnitStringEncoder::encode(text);
        QCOMPARE(encoded, expectedEncoded);
        QCOMPARE(decoded(encoded), text);
    }

    void replyWithPingAndFrame()
    {
        // Takes one reply from its script text to a parsed unit. The blanks and the semicolon
        // inside the blocks must be gone before the commands are compared.
        QString buffer = QStringLiteral("<script> top.ping(5); </script><br>"
                                        "<script>top.frame(\"42-OK-49545918\");</script>");
        QList<QString> commands;
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QCOMPARE(commands, QList<QString>({"top.ping(5)", "top.frame(\"42-OK-49545918\")"}));
        // The line break between the blocks is used up too, so nothing is carried over to the next
        // read.
        QVERIFY(buffer.isEmpty());

        qint64 pingId = 0;
        QVERIFY(HttpChannelUtil::extractPingId(commands[0], &pingId));
        QCOMPARE(pingId, 5);

        QString unitString;
        QVERIFY(HttpChannelUtil::extractNetworkUnitString(commands[1], &unitString));
        QCOMPARE(unitString, QStringLiteral("42 OK 49545918"));
        // The parser returns a plain pointer that the caller owns, hence the unique_ptr around it.
        std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
        QVERIFY(unit);
        QCOMPARE(unit->type(), NetworkUnit::OkUnit);
        QCOMPARE(unit->dataFrameId(), 42);
    }

    void takeKeepsIncompleteTail()
    {
        QString buffer = QStringLiteral("<script>top.ping(1)</script><scr");
        QList<QString> commands;
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QCOMPARE(commands, QList<QString>({"top.ping(1)"}));
        QCOMPARE(buffer, QStringLiteral("<scr"));

        // New text is appended to what the last call left, as a stream of reads would do it. The
        // closing tag is still incomplete, so the list must not grow yet.
        buffer += QStringLiteral("ipt>top.ping(2)</scri");
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QCOMPARE(commands.size(), 1);
        buffer += QStringLiteral("pt><b");
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        // Commands are added behind those of the earlier calls, so the list keeps the order of the
        // text over all reads.
        QCOMPARE(commands, QList<QString>({"top.ping(1)", "top.ping(2)"}));
        // A line break split over two reads is removed once it is whole.
        buffer += QStringLiteral("r>");
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QVERIFY(buffer.isEmpty());
    }

    void takeDropsOverlongTail()
    {
        // The opening tag and the start of the call add 19 characters to a text that already has
        // the full permitted length, so the tail is just beyond the bound. It is dropped with a
        // warning and leaves no entry, whereas ScriptBlockReader puts the head of such a block
        // into the list.
        QString buffer = QStringLiteral("<script>top.frame(\"") +
                         QString(HttpChannelUtil::maxPendingScriptLength, QLatin1Char('a'));
        QList<QString> commands;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Script block longer than"));
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QVERIFY(buffer.isEmpty());
        QVERIFY(commands.isEmpty());
    }

    void extractCommands_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QList<QString>>("expected");
        QTest::addColumn<bool>("logged");

        // The closing tag at the end has no opening one. That is treated as plain text and is not
        // worth a log line.
        QTest::newRow("text outside blocks ignored")
            << "<html>x<script>a()</script>y</script>" << QList<QString>{"a()"} << false;
        // The blank before the first semicolon stays, because white space is trimmed before the
        // semicolons are taken off and not again afterwards.
        QTest::newRow("trailing semicolons and white space")
            << "<script>\n a(1) ;;;\t</script>" << QList<QString>{"a(1) "} << false;
        // The walk ends at the first malformed block, so b() is lost here although it is well
        // formed. Callers that want to lose only the bad block go through takeJavaScriptCommands,
        // which handles the text piece by piece.
        QTest::newRow("empty block stops the text")
            << "<script>a()</script><script></script><script>b()</script>" << QList<QString>{"a()"}
            << true;
        QTest::newRow("upper-case tags") << "<SCRIPT>a()</SCRIPT>" << QList<QString>{} << false;
        // The first opening tag meets another opening tag instead of a closing one. The text is
        // given up there, and the complete inner block is not looked at.
        QTest::newRow("open tag inside code stops")
            << "<script>a(<script>b()</script>" << QList<QString>{} << true;
        QTest::newRow("unclosed block") << "<script>a()" << QList<QString>{} << true;
        QTest::newRow("open tag at the end")
            << "<script>a()</script><script>" << QList<QString>{"a()"} << true;
        // Tags are compared as exact text. An opening tag with attributes, or in capitals as in an
        // earlier row, is therefore ordinary text, and without a block there is nothing to
        // complain about.
        QTest::newRow("attributes are no tag")
            << "<script type=x>a()</script>" << QList<QString>{} << false;
    }

    void extractCommands()
    {
        QFETCH(QString, html);
        QFETCH(QList<QString>, expected);
        QFETCH(bool, logged);

        // The line quotes the text from its start, even when blocks before the bad one were read
        // without trouble.
        if (logged)
            ignoreCritical(QStringLiteral("Cannot extract JavaScript code from: ") + html);
        MessageRecorder recorder;
        QList<QString> commands;
        HttpChannelUtil::extractJavaScriptCommands(html, commands);
        QCOMPARE(commands, expected);
        // A malformed text must log one line, and a good one must stay silent; ignoring the
        // expected line alone would not show extra ones.
        QCOMPARE(recorder.count(), logged ? 1 : 0);
    }

    void lineBreaksRemovedBeforeExtraction()
    {
        // The break leaves no gap behind: 1 and 2 join to 12, since breaks are taken out before
        // the code is cut from its block.
        QString buffer = QStringLiteral("<script>top.ping(1<br>2)</script>");
        QList<QString> commands;
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QCOMPARE(commands, QList<QString>({"top.ping(12)"}));
    }

    void malformedBlockLosesOnlyItsPiece()
    {
        // Each "</script>" ends its own piece for the stop rule.
        QString buffer = QStringLiteral("<script></script><script>a()</script>");
        QList<QString> commands;
        // Only the first piece is named in the message. Handed over as one text, the buffer would
        // have been given up before a() was reached.
        ignoreCritical(QStringLiteral("Cannot extract JavaScript code from: <script></script>"));
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QCOMPARE(commands, QList<QString>({"a()"}));
    }

    // A server text of megabytes in one block: the line keeps its start and says
    // its length.
    void longMalformedBlockIsCutInTheLog()
    {
        // The text ends with a second opening tag where a closing one is due, which makes it
        // malformed however long the code is.
        const QString html = "<script>" + QString(3 * 1024 * 1024, QLatin1Char('a')) + "<script>";
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        QList<QString> commands;
        HttpChannelUtil::extractJavaScriptCommands(html, commands);
        QVERIFY(commands.isEmpty());
        QCOMPARE(recorder.criticals(), 1);
        const QString line = recorder.texts(QtCriticalMsg).constFirst();
        // The first 2048 characters are kept, the opening tag among them. The length is that of
        // the whole text: 3 * 1024 * 1024 + 16 = 3145744 characters.
        QCOMPARE(line, "Cannot extract JavaScript code from: " + html.left(2048) + "... (" +
                           QString::number(html.size()) + " characters)");
    }

    void scannerAgreesWithTokenizerRule()
    {
        // Besides whole tags there are halves that can join into one, such as the opening tag
        // without its bracket followed by a bracket. Random texts thus often come close to a tag,
        // where a scanner and a tokenizer are most likely to differ.
        const QList<QString> parts = {"<script>", "</script>", "<script", "</scr", "<",
                                      ">",        "a()",       " ",       ";",     "x"};
        QRandomGenerator random(15);
        // Held for the whole loop, since many of the random texts are malformed and each of these
        // would log a line.
        SilentMessages silent;
        for (int round = 0; round < 3000; ++round) {
            QString html;
            // Draws 0 to 11 parts, so the empty text is tried as well.
            const int count = random.bounded(12);
            for (int i = 0; i < count; ++i)
                html += parts[random.bounded(int(parts.size()))];
            bool stopped = false;
            const QList<QString> expected = referenceCommands(html, &stopped);
            QList<QString> commands;
            HttpChannelUtil::extractJavaScriptCommands(html, commands);
            // The failing text is printed instead of the two lists, so that it can be copied into
            // a row of its own.
            if (commands != expected)
                QFAIL(qPrintable(QStringLiteral("differs for: ") + html));
        }
    }

    void commandArgs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QString>>("expected");

        // Blanks around an argument go, but its quotes stay; extractNetworkUnitString takes them
        // off later.
        QTest::newRow("quotes and inner spaces kept")
            << "f( \"a b\" , 'c' )" << QList<QString>{"\"a b\"", "'c'"};
        QTest::newRow("empty pieces dropped") << "f(a,,b,)" << QList<QString>{"a", "b"};
        QTest::newRow("no arguments") << "f()" << QList<QString>{};
        // Brackets are not matched in pairs. The list ends at the first closing one, so g(b loses
        // its bracket and c is not read at all.
        QTest::newRow("up to the first closing bracket")
            << "f(a, g(b), c)" << QList<QString>{"a", "g(b"};
    }

    void commandArgs()
    {
        QFETCH(QString, command);
        QFETCH(QList<QString>, expected);
        // The stale entry shows that the list is replaced and not added to. A command without
        // arguments is no failure: it returns true and an empty list.
        QList<QString> args = {"stale"};
        QVERIFY(HttpChannelUtil::extractJSCommandArgs(command, &args));
        QCOMPARE(args, expected);
    }

    void commandArgsRejected_data()
    {
        QTest::addColumn<QString>("command");
        // Both brackets are present, but in the wrong order, so finding them is not enough.
        QTest::newRow("closing before opening") << "f)a(";
        QTest::newRow("no closing") << "f(a";
        QTest::newRow("no brackets") << "f";
    }

    void commandArgsRejected()
    {
        QFETCH(QString, command);
        ignoreCritical(QStringLiteral("Cannot extract command arguments from jsCommand=") +
                       command);
        QList<QString> args;
        QVERIFY(!HttpChannelUtil::extractJSCommandArgs(command, &args));
    }

    void unitStringFromCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<QString>>("logs");

        QTest::newRow("quoted") << "top.frame(\"42-OK-49545918\")" << true << "42 OK 49545918"
                                << QList<QString>{};
        // Only the first argument counts, with or without quotes. The name of the command is not
        // checked here, so conf is read just like frame.
        QTest::newRow("unquoted conf")
            << "top.conf(42-OK-49545918, x)" << true << "42 OK 49545918" << QList<QString>{};
        // A checksum may be wrong but must be a number: 1 is accepted with a complaint, while the
        // next row, which has OK in its place, is refused.
        QTest::newRow("wrong checksum still accepted")
            << "top.frame(\"42-OK-1\")" << true << "42 OK 1"
            << QList<QString>{"Wrong checksum of networkUnitString=42 OK 1:1. Expected checksum "
                              "is 49545918."};
        // What follows the last blank is taken for the checksum, here the word OK. A refusal logs
        // two lines, the cause and the verdict.
        QTest::newRow("missing checksum")
            << "top.frame(\"42-OK\")" << false << QString()
            << QList<QString>{"Cannot parse checksumStr=OK. int32 expected.",
                              "Wrong checksum of networkUnitString=42 OK"};
        QTest::newRow("no space at all")
            << "top.frame(\"42\")" << false << QString()
            << QList<QString>{"Cannot extract checksum from networkUnitString 42; Space "
                              "character expected.",
                              "Wrong checksum of networkUnitString=42"};
        // 4294967296 is 2 to the power of 32. It must be refused as too large and not cut down to
        // its lower 32 bits, which would be 0.
        QTest::newRow("checksum beyond 32 bits")
            << "top.frame(\"42-OK-4294967296\")" << false << QString()
            << QList<QString>{"Cannot parse checksumStr=4294967296. int32 expected.",
                              "Wrong checksum of networkUnitString=42 OK 4294967296"};
        // The server sends the same text again: refusing it would lose the event.
        QTest::newRow("malformed escape is dropped and the unit read")
            << "top.frame(\"42-OK_-149545918\")" << true << QString("42 OK 149545918")
            << QList<QString>{"Error happen while Int64::ParseInt64(-1, 16, &digit); "
                              "str=42-OK_-149545918",
                              "Wrong checksum of networkUnitString=42 OK 149545918:149545918. "
                              "Expected checksum is 49545918."};
        QTest::newRow("no argument")
            << "top.frame()" << false << QString()
            << QList<QString>{"Cannot extract js command args jsCommand=top.frame()"};
        // Empty entries are dropped before the first argument is picked, so commas alone amount to
        // no argument.
        QTest::newRow("only commas")
            << "top.frame(,,)" << false << QString()
            << QList<QString>{"Cannot extract js command args jsCommand=top.frame(,,)"};
        QTest::newRow("empty entries before the first argument")
            << "top.frame(,,\"42-OK-49545918\", \"1-OK-0\")" << true << QString("42 OK 49545918")
            << QList<QString>();
        // An entry made of a blank is not an empty one: it is kept, trimmed to nothing and taken
        // as the first argument. The valid text behind it is not tried instead.
        QTest::newRow("blank first argument")
            << "top.frame( ,\"42-OK-49545918\")" << false << QString()
            << QList<QString>{"Cannot extract checksum from networkUnitString ; Space "
                              "character expected.",
                              "Wrong checksum of networkUnitString="};
        // The failure comes from the step that cuts out the arguments, and the caller adds a line
        // of its own, so two lines are due.
        QTest::newRow("no brackets")
            << "top.frame" << false << QString()
            << QList<QString>{"Cannot extract command arguments from jsCommand=top.frame",
                              "Error happen while ChannelUtil::extractJSCommandArgs(top.frame, "
                              "&args)"};
    }

    void unitStringFromCommand()
    {
        QFETCH(QString, command);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        QFETCH(QList<QString>, logs);

        for (const QString& log : logs)
            ignoreCritical(log);
        // The start value shows that a refused command leaves the caller's string alone, so it
        // must not be read without a look at the result.
        QString unitString = QStringLiteral("untouched");
        QCOMPARE(HttpChannelUtil::extractNetworkUnitString(command, &unitString), ok);
        QCOMPARE(unitString, ok ? expected : QStringLiteral("untouched"));
    }

    // The encoded text goes to the debug log as it came; a NUL ends the line.
    void encodedTextIsLogged_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("logged");
        QTest::addColumn<int>("criticals");
        QTest::newRow("plain") << "top.frame(\"42-OK-49545918\")"
                               << QByteArray("encodedNetworkUnitString=42-OK-49545918") << 0;
        // More than one quote at each end is taken off, along with the blanks outside them.
        QTest::newRow("quotes and blanks taken off")
            << "top.frame( \"\"42-OK-49545918\"\" )"
            << QByteArray("encodedNetworkUnitString=42-OK-49545918") << 0;
        // The debug line ends at the NUL, behind 4954, while the reading of the command goes on
        // and succeeds with one critical line.
        QTest::newRow("NUL inside") << QString(QStringLiteral("top.frame(\"42-OK-4954") + QChar(0) +
                                               QStringLiteral("5918\")"))
                                    << QByteArray("encodedNetworkUnitString=42-OK-4954") << 1;
    }

    void encodedTextIsLogged()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, logged);
        QFETCH(int, criticals);
        QTest::ignoreMessage(QtDebugMsg, logged.constData());
        // The pattern accepts a critical line of any wording, because this test only cares about
        // the debug line and the number of complaints.
        for (int i = 0; i < criticals; ++i)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".")));
        QString unitString;
        // A wrong checksum is logged, and the unit still read.
        QVERIFY(HttpChannelUtil::extractNetworkUnitString(command, &unitString));
    }

    void pingId_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("number") << "top.ping(75000)" << true << qint64(75000);
        // This id does not fit 32 bits, so it has to be read as a 64-bit number; the blanks around
        // it do no harm.
        QTest::newRow("64-bit") << "top.ping( 1712345678901 )" << true << qint64(1712345678901);
        QTest::newRow("not a number") << "top.ping(x)" << false << qint64(-1);
        QTest::newRow("no argument") << "top.ping()" << false << qint64(-1);
        QTest::newRow("no brackets") << "top.ping" << false << qint64(-1);
        QTest::newRow("closing before opening") << "top.ping)1(" << false << qint64(-1);
    }

    void pingId()
    {
        QFETCH(QString, command);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        MessageRecorder recorder;
        // The start value must survive a failed reading, which is why the rejected rows expect -1.
        qint64 id = -1;
        QCOMPARE(HttpChannelUtil::extractPingId(command, &id), ok);
        QCOMPARE(id, expected);
        // Unlike the reading of a unit string, a failed reading of a ping id says nothing, not
        // even when the brackets are missing.
        QCOMPARE(recorder.count(), 0);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("ok");

        QTest::newRow("hyphen is a space") << "a-b"
                                           << "a b" << true;
        QTest::newRow("escaped hyphen") << "_2D"
                                        << "-" << true;
        // The encoder writes capitals, but the decoder takes digits of either case.
        QTest::newRow("lower-case digits") << "*20ac_e9" << QStringLiteral("\u20ac\u00e9") << true;
        // At the end of the text an escape may have fewer digits than usual: _4 is read as 0x04
        // and counts as well formed.
        QTest::newRow("short escape at the end") << "a_4" << QStringLiteral("a\u0004") << true;
        QTest::newRow("line feed kept") << "a\nb"
                                        << "a\nb" << true;
        // Only the escape sign is dropped. The characters behind it are read again as ordinary
        // text, so zz stays.
        QTest::newRow("no hex digits") << "_zz"
                                       << "zz" << false;
        // A plain number parser would accept -1. Here the underscore is dropped, and the hyphen
        // behind it is then read by the usual rule as a blank.
        QTest::newRow("sign is no hex digit") << "_-1"
                                              << " 1" << false;
        // The four characters behind the star begin with a blank, which many number parsers would
        // skip. The escape is refused, and all four stay as they are.
        QTest::newRow("white space is no hex digit") << "* 20A"
                                                     << " 20A" << false;
        QTest::newRow("escape alone at the end") << "ab*"
                                                 << "ab" << false;
    }

    void decode()
    {
        QFETCH(QString, encoded);
        QFETCH(QString, expected);
        QFETCH(bool, ok);
        if (!ok) {
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("^Error happen while Int64::ParseInt64\\("));
        }
        QString result;
        // A failed decoding still fills in the readable rest, so the result is compared for these
        // rows too.
        QCOMPARE(NetworkUnitStringEncoder::decode(encoded, &result), ok);
        QCOMPARE(result, expected);
    }

    // Each line of the malformed-escape log carries the whole text: one line per
    // escape would let a long unit full of bad escapes write its square to the log.
    void manyMalformedEscapesLogTheTextOnce()
    {
        const QString encoded = QStringLiteral("a") + QString(2000, QLatin1Char('_'));
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        QString result;
        QVERIFY(!NetworkUnitStringEncoder::decode(encoded, &result));
        QCOMPARE(result, QStringLiteral("a"));
        const QStringList criticals = recorder.texts(QtCriticalMsg);
        // Each of the 2000 underscores is a bad escape, since another underscore or the end of the
        // text follows it. The first gets the full line and the other 1999 share one; a full line
        // for each would come to about four million characters.
        QCOMPARE(criticals.size(), 2);
        QVERIFY(criticals[0].startsWith(QLatin1String("Error happen while Int64::ParseInt64(")));
        QVERIFY(criticals[0].endsWith(QLatin1String("str=") + encoded));
        QCOMPARE(criticals[1], QStringLiteral("1999 more malformed escapes in the same text."));
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("space") << " "
                               << "-";
        QTest::newRow("hyphen") << "-"
                                << "_2D";
        QTest::newRow("plain") << "Az09."
                               << "Az09.";
        // Unlike the dot, these signs are replaced by their hex codes. The line feed shows the
        // leading zero of a one-digit code.
        QTest::newRow("punctuation and controls") << "_*!\"\n"
                                                  << "_5F_2A_21_22_0A";
        QTest::newRow("latin-1") << QStringLiteral("\u00e9\u00ff") << "_E9_FF";
        QTest::newRow("euro sign") << QStringLiteral("\u20ac") << "*20AC";
        // Less 0x10000 the character is 0xF600. Its upper bits 0x3D give D83D and its lower ten
        // bits 0x200 give DE00, and each half is escaped separately.
        QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U0001F600") << "*D83D*DE00";
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(NetworkUnitStringEncoder::encode(text), expected);
        QCOMPARE(decoded(expected), text);
    }

    void prase_data()
    {
        QTest::addColumn<QString>("unitString");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("networkString");
        QTest::addColumn<bool>("synchronized");

        QTest::newRow("acknowledgement")
            << "42 OK 49545918" << int(NetworkUnit::OkUnit) << qint64(42) << QString() << false;
        // 5 is not the checksum of this text, yet the unit is read: the parser cuts the last field
        // off and leaves the comparison to others. The mark in front of OK changes neither the
        // type nor the id.
        QTest::newRow("synchronized mark before OK ignored")
            << "42 !OK 5" << int(NetworkUnit::OkUnit) << qint64(42) << QString() << false;
        QTest::newRow("ok is case-sensitive")
            << "42 ok 5" << int(NetworkUnit::DataFrameUnit) << qint64(42) << "ok" << false;
        // The id ends at the first blank behind it, and the checksum starts at the last blank of
        // the text. Blanks around the payload go, but the two inside it belong to the event and
        // stay.
        QTest::newRow("data frame with spaces")
            << "  7   MessageCreatedEvent 12  a b   -5" << int(NetworkUnit::DataFrameUnit)
            << qint64(7) << "MessageCreatedEvent 12  a b" << false;
        // The mark is turned into a flag and is no longer part of the payload.
        QTest::newRow("synchronized frame")
            << "7 !x y 1" << int(NetworkUnit::DataFrameUnit) << qint64(7) << "x y" << true;
        QTest::newRow("negative id")
            << "-3 E 1 0" << int(NetworkUnit::DataFrameUnit) << qint64(-3) << "E 1" << false;
    }

    void prase()
    {
        QFETCH(QString, unitString);
        QFETCH(int, type);
        QFETCH(qint64, id);
        QFETCH(QString, networkString);
        QFETCH(bool, synchronized);

        // Passed while shared, the caller's string stays as it was; moved in
        // unshared, the payload is cut from it in place. Both read alike.
        const QString shared = unitString;
        // Building the string from data and size copies the characters. An ordinary copy would
        // share the buffer, and the moved case would then not be tested.
        QString unshared(unitString.constData(), unitString.size());
        // The shared reading comes first and the moved one second, so the string is moved from
        // only once.
        for (const bool moved : {false, true}) {
            std::unique_ptr<NetworkUnit> unit(
                moved ? NetworkUnitStringPraser::prase(std::move(unshared))
                      : NetworkUnitStringPraser::prase(unitString));
            QCOMPARE(unitString, shared);
            QVERIFY(unit);
            QCOMPARE(int(unit->type()), type);
            QCOMPARE(unit->dataFrameId(), id);
            // Only a data frame has the fields below, so the cast has to wait for this check.
            if (type == NetworkUnit::DataFrameUnit) {
                const auto* frame = static_cast<const DataFrame*>(unit.get());
                QCOMPARE(frame->networkString(), networkString);
                QCOMPARE(frame->isSynchronized(), synchronized);
                // The counters of sending belong to frames on their way out; a parsed frame starts
                // with both at zero.
                QCOMPARE(frame->sendCounter(), 0);
                QCOMPARE(frame->lastSendAttemptTimeMillis(), 0);
            }
        }
    }

    void praseRejects_data()
    {
        QTest::addColumn<QString>("unitString");
        QTest::addColumn<QString>("reason");

        // This reason and the next differ by one blank behind the colon. They stand for separate
        // cases, no blank at all and a single one, so the two texts are not interchangeable.
        QTest::newRow("no space") << "42"
                                  << "At the least two space chars expected:first space char "
                                     "after dataFrameId and last space char before checksum.";
        // The blank in front does not count. The one that remains cannot end the id and start the
        // checksum at the same time.
        QTest::newRow("one space") << " 42 5"
                                   << "At the least two space chars expected: first space char "
                                      "after dataFrameId and last space char before checksum.";
        QTest::newRow("id is no number") << "x OK 5"
                                         << "An error happen during parsing of dataFrameIdStr=x.";
        // The number has 20 digits, while the largest signed 64-bit value has 19.
        QTest::newRow("id beyond 64 bits")
            << "99999999999999999999 OK 5"
            << "An error happen during parsing of dataFrameIdStr=99999999999999999999.";
        QTest::newRow("only the mark") << "7 ! 5"
                                       << "Data frame string or \"OK\" expected.";
        // Behind the mark there is only a tab, and white space alone is no payload.
        QTest::newRow("mark and white space") << "7 !\t 5"
                                              << "Data frame string or \"OK\" expected.";
        // The id ends at the first blank, so the reason names a single x although the text has
        // more than a million characters.
        QTest::newRow("megabytes with no number for an id")
            << QStringLiteral("x ").repeated(512 * 1024) + QStringLiteral("OK 5")
            << "An error happen during parsing of dataFrameIdStr=x.";
    }

    void praseRejects()
    {
        QFETCH(QString, unitString);
        QFETCH(QString, reason);
        // A long unit is logged by its head.
        ignoreCritical(QStringLiteral("Unable to parse networkUnitString=") +
                       LogText::cut(unitString) + QLatin1Char(';') + reason);
        // A refusal is a null pointer, so there is nothing to delete here.
        QVERIFY(!NetworkUnitStringPraser::prase(unitString));
    }

    void chatServerEvent_data()
    {
        QTest::addColumn<QString>("networkString");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("transactionId");
        QTest::addColumn<QString>("argsString");

        // An event without arguments is complete, even with no blank behind the id.
        QTest::newRow("name and id only") << "Ping 5"
                                          << "Ping" << qint64(5) << QString();
        // Runs of blanks between the fields and white space at the end go. The two blanks inside
        // the arguments stay, since the argument text is handed on as it came.
        QTest::newRow("spaces everywhere") << "  MessageCreatedEvent   12   a  .3.b c  \t "
                                           << "MessageCreatedEvent" << qint64(12) << "a  .3.b c";
    }

    void chatServerEvent()
    {
        QFETCH(QString, networkString);
        QFETCH(QString, name);
        QFETCH(qint64, transactionId);
        QFETCH(QString, argsString);
        // As with the units: a shared string stays, a moved one is cut in place.
        const QString shared = networkString;
        QString unshared(networkString.constData(), networkString.size());
        for (const bool moved : {false, true}) {
            ChatServerNetworkEvent event(QString(), 0, QString());
            QVERIFY(ChatServerNetworkEventFactory::createChatServerNetworkEvent(
                moved ? std::move(unshared) : networkString, &event));
            QCOMPARE(networkString, shared);
            QCOMPARE(event.type(), NetworkEvent::TypeChatServerNetworkEvent);
            QCOMPARE(event.name(), name);
            QCOMPARE(event.transactionId(), transactionId);
            QCOMPARE(event.argsString(), argsString);
        }
    }

    void chatServerEventRejected_data()
    {
        QTest::addColumn<QString>("networkString");
        QTest::addColumn<QString>("log");
        QTest::newRow("empty") << ""
                               << "Wrong networkString=. Event name expected.";
        // The text is quoted as it came, with its blanks, and not in trimmed form.
        QTest::newRow("spaces only") << "   "
                                     << "Wrong networkString=   . Event name expected.";
        QTest::newRow("no transaction id") << "Ping "
                                           << "Wrong networkString=Ping . Transaction id expected.";
        // For a bad number the line only quotes the text and gives no reason behind it, unlike the
        // rows for missing fields.
        QTest::newRow("transaction id no number") << "Ping x1 a"
                                                  << "Wrong networkString=Ping x1 a";
        const QString longString =
            QStringLiteral("Ping x1 ") + QStringLiteral("a").repeated(1 << 20);
        QTest::newRow("megabytes after a bad transaction id")
            << longString << QStringLiteral("Wrong networkString=") + LogText::cut(longString);
    }

    void chatServerEventRejected()
    {
        QFETCH(QString, networkString);
        QFETCH(QString, log);
        ignoreCritical(log);
        // The name set here shows that a refused text does not overwrite the name in the caller's
        // event.
        ChatServerNetworkEvent event(QStringLiteral("kept"), 1, QString());
        QVERIFY(
            !ChatServerNetworkEventFactory::createChatServerNetworkEvent(networkString, &event));
        QCOMPARE(event.name(), QStringLiteral("kept"));
    }

    void commandNetworkString()
    {
        // One counter for the whole process: two profiles draw in turn from it.
        const QString first =
            HttpChannelUtil::createCommandNetworkString(QStringLiteral("OPLOGOUT"), Args());
        // Two fields also mean that no blank is left at the end when there are no arguments; the
        // split would give a third, empty field otherwise.
        const QStringList fields = first.split(QLatin1Char(' '));
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0], QStringLiteral("OPLOGOUT"));
        const qint64 id = fields[1].toLongLong();
        // The exact number depends on what has already drawn from the counter in this process, so
        // the checks below count on from it.
        QVERIFY(id >= 1);

        Args args;
        args.add(QStringLiteral("hello world"));
        args.addInt64(3);
        // Each call takes one number, so the order of the calls matters: this one gets id + 1 and
        // the next, with another command name, id + 2.
        QCOMPARE(HttpChannelUtil::createCommandNetworkString(QStringLiteral("SEND"), args),
                 QStringLiteral("SEND %1 %2").arg(id + 1).arg(args.toArgsString()));
        QCOMPARE(HttpChannelUtil::createCommandNetworkString(QStringLiteral("X"), Args()),
                 QStringLiteral("X %1").arg(id + 2));
    }

    void randomUnitsRoundTrip()
    {
        SilentMessages silent;
        QRandomGenerator random(1501);
        for (int round = 0; round < 2000; ++round) {
            // The payload starts with E, so it can be neither the word OK nor begin with the mark
            // for synchronized frames. Either would come back as something else.
            QString networkString = QStringLiteral("E%1 %2 ").arg(round).arg(random.bounded(1000));
            const int length = random.bounded(200);
            for (int i = 0; i < length; ++i) {
                // Mostly ASCII, some Latin-1, some BMP and a few surrogate halves.
                const int pick = random.bounded(10);
                // Six picks in ten give printable ASCII, two give 0x80 to 0xFF and two the rest of
                // the 16-bit range. The upper limit of each range is excluded.
                networkString += QChar(char16_t(pick < 6   ? random.bounded(0x20, 0x7f)
                                                : pick < 8 ? random.bounded(0x80, 0x100)
                                                           : random.bounded(0x100, 0x10000)));
            }
            // The parser drops white space around the payload. Left in, it would not come back,
            // and the comparison at the end would fail.
            networkString = networkString.trimmed();
            // The shift clears the top bit, so the id is never negative and fits the signed type.
            const qint64 id = qint64(random.generate64() >> 1);
            const QString unit = DataFrame(id, networkString, false).toNetworkUnitString();
            const QString encoded = NetworkUnitStringEncoder::encode(unit);
            // Nothing may be left that could end the script block, the quoted string or the
            // argument list around the unit: no angle bracket, quote, comma or blank.
            QVERIFY(!encoded.contains(QRegularExpression(QStringLiteral("[^-A-Za-z0-9._*]"))));

            QString buffer = QStringLiteral("<script>top.frame(\"%1\");</script>").arg(encoded);
            QList<QString> commands;
            HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
            QCOMPARE(commands.size(), 1);
            QString unitString;
            QVERIFY(HttpChannelUtil::extractNetworkUnitString(commands[0], &unitString));
            QCOMPARE(unitString, unit);
            std::unique_ptr<NetworkUnit> parsed(NetworkUnitStringPraser::prase(unitString));
            QVERIFY(parsed);
            QCOMPARE(parsed->dataFrameId(), id);
            // The cast needs no look at the type here, because a payload that starts with E cannot
            // be an acknowledgement.
            QCOMPARE(static_cast<const DataFrame*>(parsed.get())->networkString(), networkString);
        }
    }

    void mutatedUnitsNeverCrash()
    {
        QRandomGenerator random(1502);
        // Holds the characters with a meaning in one of the layers, such as tag letters, brackets,
        // quotes, escape signs and digits, so that random changes often hit the rules of the
        // format.
        const QString alphabet = QStringLiteral("<>/scriptbr()\"-_*!,; .0123456789ABCDEFOKz\n\t");
        QList<QString> samples;
        for (int i = 0; i < 20; ++i) {
            Args args;
            args.add(QStringLiteral("text with spaces %1").arg(i));
            args.addInt64(i);
            // One event in three is synchronized, so the samples contain the mark too.
            const QString unit =
                DataFrame(i, QStringLiteral("Event %1 ").arg(i) + args.toArgsString(), i % 3 == 0)
                    .toNetworkUnitString();
            samples.append(QStringLiteral("<script>top.frame(\"%1\");</script><br>")
                               .arg(NetworkUnitStringEncoder::encode(unit)));
        }
        SilentMessages silent;
        for (int round = 0; round < 20000; ++round) {
            QString text;
            // One round in four uses a wholly random text. The others damage two valid blocks in a
            // row, which leaves enough of the format intact to reach the later layers.
            if (round % 4 == 0) {
                const int length = random.bounded(300);
                for (int i = 0; i < length; ++i)
                    text += random.bounded(8) == 0 ? QChar(char16_t(random.bounded(0x10000)))
                                                   : alphabet[random.bounded(int(alphabet.size()))];
            } else {
                text = samples[random.bounded(int(samples.size()))] +
                       samples[random.bounded(int(samples.size()))];
                const int mutations = 1 + random.bounded(6);
                // Cutting at position 0 can empty the text, and then there is no position left to
                // change.
                for (int m = 0; m < mutations && !text.isEmpty(); ++m) {
                    const int at = random.bounded(int(text.size()));
                    switch (random.bounded(4)) {
                    case 0:
                        text[at] = alphabet[random.bounded(int(alphabet.size()))];
                        break;
                    case 1:
                        // Asks for 1 to 19 characters; QString takes off what there is when fewer
                        // are left.
                        text.remove(at, random.bounded(1, 20));
                        break;
                    case 2:
                        text.insert(at, alphabet[random.bounded(int(alphabet.size()))]);
                        break;
                    default:
                        text.truncate(at);
                    }
                }
            }
            decodeAll(text);
            // The same text as a decoded unit string and as a network string.
            delete NetworkUnitStringPraser::prase(text);
            // The results are not looked at, since a damaged text may still be valid. What counts
            // is that each reader comes back.
            HttpChannelUtil::isChecksumOk(text);
            ChatServerNetworkEvent event(QString(), 0, QString());
            ChatServerNetworkEventFactory::createChatServerNetworkEvent(text, &event);
        }
    }
};

// Runs the tests with a core application only, so they need no display.
QTEST_GUILESS_MAIN(UnitStringFormatTest)
#include "tst_unit_string_format.moc"

/*
 * Feeds script text to the block reader in pieces of many sizes and checks that the commands taken
 * out do not depend on where the pieces begin and end. A helper does this for whole texts with a
 * fresh reader each time; the cases that look at the pending text between reads drive a reader by
 * hand. In both, each append is followed by a take, which adds to the caller's list and leaves
 * unfinished text in the reader. One case does the same with the HttpChannelUtil function that
 * works on a plain string.
 */
#include "impl/http_channel_util.h"
#include "impl/script_block_reader.h"

#include "message_recorder.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using network_core_impl::HttpChannelUtil;
using network_core_impl::ScriptBlockReader;

namespace {

// Reads `text` in the given pieces and returns every command found.
QList<QString> readInPieces(const QString& text, const QList<qsizetype>& cuts,
                            QString* pending = nullptr)
{
    ScriptBlockReader reader;
    QList<QString> commands;
    qsizetype from = 0;
    // The cuts are rising offsets into the whole text, not piece lengths: a single cut of 10 gives
    // characters 0 to 9 and then the rest.
    for (qsizetype cut : cuts) {
        reader.append(QStringView(text).mid(from, cut - from));
        reader.takeJavaScriptCommands(commands);
        from = cut;
    }
    reader.append(QStringView(text).mid(from));
    reader.takeJavaScriptCommands(commands);
    // The reader ends with this function, so what it still holds has to be copied out here.
    if (pending)
        *pending = reader.pendingText();
    return commands;
}

} // namespace

class TestScriptBlockReader : public QObject
{
    Q_OBJECT

private slots:
    void blocksSplitAnywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("ping and frame")
            << "<script>top.ping(5);</script><br><script>top.frame(\"42-OK-49545918\");</script>"
            << QList<QString>{"top.ping(5)", "top.frame(\"42-OK-49545918\")"};
        QTest::newRow("line break inside a tag")
            << "<scr<br>ipt>top.ping(1)</sc<br>ript>" << QList<QString>{"top.ping(1)"};
        QTest::newRow("line break inside the code")
            << "<script>top.ping(1<br>2)</script>" << QList<QString>{"top.ping(12)"};
        // Taking out the inner break joins the characters around it into a new one. Removal is not
        // repeated, so the new one belongs to the code.
        QTest::newRow("line break made of a removed one stays")
            << "<script>a(<<br>br>)</script>" << QList<QString>{"a(<br>)"};
        QTest::newRow("text around blocks")
            << "<html>x<script>a()</script>y<br>z" << QList<QString>{"a()"};
        // The last character takes two UTF-16 units, so one of the cuts falls between its halves.
        QTest::newRow("non-ASCII code")
            << QStringLiteral("<script>a(\u00e9\u20ac\U0001F600)</script>")
            << QList<QString>{QStringLiteral("a(\u00e9\u20ac\U0001F600)")};
    }

    // However the stream cuts its text into reads, the commands are the same.
    void blocksSplitAnywhere()
    {
        QFETCH(QString, text);
        QFETCH(QList<QString>, expected);
        QCOMPARE(readInPieces(text, {}), expected);
        for (qsizetype cut = 1; cut < text.size(); ++cut)
            QCOMPARE(readInPieces(text, {cut}), expected);
        // The fixed seed repeats the same cuts on each run. Steps are 1 to 4 characters, so a tag
        // of eight is spread over at least two reads.
        QRandomGenerator random(7);
        for (int round = 0; round < 200; ++round) {
            QList<qsizetype> cuts;
            for (qsizetype pos = 0; pos < text.size(); pos += 1 + random.bounded(4))
                cuts.append(pos);
            QCOMPARE(readInPieces(text, cuts), expected);
        }
    }

    void unfinishedBlockWaits()
    {
        ScriptBlockReader reader;
        QList<QString> commands;
        reader.append(u"<script>top.ping(1)</script><scr");
        reader.takeJavaScriptCommands(commands);
        QCOMPARE(commands, QList<QString>{"top.ping(1)"});
        QCOMPARE(reader.pendingText(), QStringLiteral("<scr"));
        reader.append(u"ipt>top.ping(2)</scri");
        reader.takeJavaScriptCommands(commands);
        // The closing tag still lacks its last three characters, so the second command must wait.
        QCOMPARE(commands.size(), 1);
        reader.append(u"pt><b");
        reader.takeJavaScriptCommands(commands);
        QCOMPARE(commands, QList<QString>({"top.ping(1)", "top.ping(2)"}));
        // These two characters may yet become a line break, so they are kept although no block is
        // open.
        QCOMPARE(reader.pendingText(), QStringLiteral("<b"));
    }

    void malformedBlockLosesOnlyItself()
    {
        // The cut at 10 falls behind the slash of the first closing tag, yet the message shows the
        // block whole: it is judged only once its pieces are joined.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Cannot extract JavaScript code from: <script></script>");
        QCOMPARE(readInPieces("<script></script><script>a()</script>", {10}),
                 QList<QString>{"a()"});
    }

    // A block beyond the bound is not held: the rest of it is skipped as it
    // comes, and its head stands in its place among the commands.
    void overlongBlockLeavesItsHeadInItsPlace()
    {
        ScriptBlockReader reader;
        QList<QString> commands;
        const QString head = QStringLiteral("top.frame(\"7-MessageCreatedEvent-3-");
        reader.append(u"<script>top.ping(1)</script><script>");
        reader.append(head);
        // Three such pieces stay within the bound and remain pending; the fourth goes beyond it,
        // and from then on nothing is held.
        const QString piece(1024 * 1024, QLatin1Char('a'));
        for (int i = 0; i < 3; ++i) {
            reader.append(piece);
            reader.takeJavaScriptCommands(commands);
        }
        QVERIFY(!reader.pendingText().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Script block longer than"));
        for (int i = 0; i < 3; ++i) {
            reader.append(piece);
            reader.takeJavaScriptCommands(commands);
            QVERIFY(reader.pendingText().isEmpty());
        }
        // The skipped block has no entry yet. It turns up in the takes below, between its two
        // neighbours.
        QCOMPARE(commands, QList<QString>{"top.ping(1)"});
        // Its end may come split like any other.
        reader.append(u"\")</scr");
        reader.takeJavaScriptCommands(commands);
        reader.append(u"ipt><script>top.ping(3)</script>");
        reader.takeJavaScriptCommands(commands);
        QCOMPARE(commands.size(), 3);
        QString oversizedHead;
        QVERIFY(HttpChannelUtil::isOversizedCommand(commands[1], &oversizedHead));
        // The head is counted from the code, without the opening tag, and filled up with the first
        // characters of the long argument.
        QCOMPARE(oversizedHead,
                 head + QString(ScriptBlockReader::oversizedHeadLength - head.size(), 'a'));
        QCOMPARE(commands[2], QStringLiteral("top.ping(3)"));
        QVERIFY(!HttpChannelUtil::isOversizedCommand(commands[2], &oversizedHead));
    }

    void longBlocksGiveTheSameCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QString>>("expected");
        QTest::addColumn<QString>("pending");

        // The argument alone has the full length, so the code is 13 characters longer and the
        // block counts as long with or without its tags.
        const qsizetype length = ScriptBlockReader::movedBlockLength;
        const QString code = "top.frame(\"" + QString(length, 'a') + "\")";
        QTest::newRow("alone") << "<script>" + code + ";</script>" << QList<QString>{code}
                               << QString();
        QTest::newRow("text and line breaks before and in it")
            << "<html>x<br><script> " + code.left(20) + "<br>" + code.mid(20) + " </script>"
            << QList<QString>{code} << QString();
        QTest::newRow("blocks after it, the last unfinished")
            << "<script>" + code + "</script><br><script>top.ping(2)</script><script>top.pi"
            << QList<QString>{code, "top.ping(2)"} << QStringLiteral("<script>top.pi");
        QTest::newRow("after a short block")
            << "<script>top.ping(1)</script><script>" + code + "</script>"
            << QList<QString>{"top.ping(1)", code} << QString();
        // The second opening tag comes before a closing one, so the complete code behind it is
        // lost too and nothing stays pending.
        QTest::newRow("one unfinished inside it")
            << "<script>x" + QString(length, 'b') + "<script>" + code + "</script>"
            << QList<QString>{} << QString();
    }

    // A long block that begins the text leaves in the reader's own buffer: the
    // commands and what stays are those of any other block.
    void longBlocksGiveTheSameCommands()
    {
        QFETCH(QString, text);
        QFETCH(QList<QString>, expected);
        QFETCH(QString, pending);
        // Only the malformed row expects no commands. The message must be announced before the
        // read, and the test fails if it does not come.
        if (expected.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("^Cannot extract JavaScript code from: "));
        // As the stream reads: 16 K characters at a time.
        QList<qsizetype> cuts;
        for (qsizetype cut = 16 * 1024; cut < text.size(); cut += 16 * 1024)
            cuts.append(cut);
        QString left;
        QCOMPARE(readInPieces(text, cuts, &left), expected);
        QCOMPARE(left, pending);
    }

    void takeFromBufferKeepsTail()
    {
        // The caller's string is cut in place: the finished block and the break go, the open block
        // stays for the next call.
        QString buffer = QStringLiteral("<script>a()</script><br><script>b(");
        QList<QString> commands;
        HttpChannelUtil::takeJavaScriptCommands(buffer, commands);
        QCOMPARE(commands, QList<QString>{"a()"});
        QCOMPARE(buffer, QStringLiteral("<script>b("));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included behind
// it.
QTEST_GUILESS_MAIN(TestScriptBlockReader)
#include "tst_script_block_reader.moc"

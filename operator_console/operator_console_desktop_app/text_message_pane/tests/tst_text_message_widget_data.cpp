/*
 * Checks how a chat message is turned into the record that its widget shows: look, kind of
 * content, text, translation and times. Rows of messages with their expected records go through
 * fromTextMessage(), while forMessage() is tried with lookups by room and id. System messages
 * bring markup with them and become either a text behind a time prefix or, if they hold a download
 * link, a row of links with picture previews. Further tests measure that text against
 * QTextDocument, watch that reading it opens no local file, and follow undelivered messages into
 * the notice that lists them.
 */
#include "impl/message_anchor.h"
#include "impl/text_message_widget_data.h"

#include "message_pane_test_fixture.h"

#include "args.h"
#include "controller_texts.h"
#include "fake_network.h"
#include "undelivered_command_handler.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <sys/inotify.h>
#include <unistd.h>

using namespace text_message_pane_impl;
using namespace message_pane_test;

namespace record_test {

QString host()
{
    return QStringLiteral("https://files.quillmere.example");
}
// The upper-case ending makes the preview rows show that pictures are recognised in either case.
// What marks a download is the path: a picture elsewhere on the same host does not count as one.
QString pngDownload()
{
    return host() + QStringLiteral("/file-transfer/download/1/Cat.PNG");
}
QString zipDownload()
{
    return host() + QStringLiteral("/file-transfer/download/2/notes.zip");
}

// Start of a system text without downloads: the information sign U+2139, a blank, the time and two
// non-breaking blanks. These are written as entities because the record's text is HTML here. It
// fits only messages created at noon.
QString timePrefix()
{
    return QChar(0x2139) + QLatin1Char(' ') + shortTimeAt(noon) + QStringLiteral("&nbsp;&nbsp;");
}

// Filling both places in one call keeps a "%2" inside the address from being taken for the second
// place. The text goes in as it is, so callers pass it already escaped.
QString anchor(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, text);
}

// Records are compared as strings, so this has to match character for character, down to the
// single and double quotes.
QString preview(const QString& src)
{
    return QStringLiteral("<div style='margin: 4px 0 4px 0;'><img src=\"%1\"/></div>").arg(src);
}

// Two links, the picture previewed under them.
QString twoDownloadsHtml()
{
    // The words around the links, such as "Files:" and "and", are dropped, and the links follow
    // each other without a blank. The archive gets a link but no preview.
    return QChar(0x2B07) + QStringLiteral("&nbsp;&nbsp;") + anchor(pngDownload(), "Cat.PNG") +
           anchor(zipDownload(), "notes.zip") + preview(pngDownload());
}

// One message to feed in and the record expected from it. The rows fill the fields by position, so
// a new field has to be added to them at the same place; one added at the end and forgotten in a
// row would silently be zero or empty.
struct Row
{
    TextMessageType type;
    qint64 sender;
    QString text;
    QString translation;
    TextMessageWidgetLook look;
    TextMessageContentKind kind;
    QString expectedText;
    QString expectedTranslation;
    bool fileTransfer;
};

} // namespace record_test

// Lets a Row be stored in the test's data table. It has to stand outside any namespace and after
// the complete type.
Q_DECLARE_METATYPE(record_test::Row)

class TextMessageWidgetDataTest : public QObject
{
    Q_OBJECT

private slots:
    void recordOfAMessage_data()
    {
        using record_test::Row;
        using L = TextMessageWidgetLook;
        using K = TextMessageContentKind;
        using T = TextMessageType;
        const QString files =
            QStringLiteral("Files: ") + record_test::anchor(record_test::pngDownload(), "Cat.PNG") +
            " and " + record_test::anchor(record_test::zipDownload(), "notes.zip") + " sent.";
        QTest::addColumn<Row>("row");
        // Typed text is kept unescaped. The kind PlainText is what tells that its <b> is meant as
        // characters, so whoever shows the record must heed the kind.
        QTest::newRow("visitor text stays as typed")
            << Row{T::Visitor, strangerNumber, "Hi <b>there</b>", {},
                   L::Visitor, K::PlainText,   "Hi <b>there</b>", {},
                   false};
        QTest::newRow("operator text stays as typed")
            << Row{T::Operator, colleagueNumber, "On it & done", {},
                   L::Operator, K::PlainText,    "On it & done", {},
                   false};
        // Paragraphs end up as lines with one line feed between them, and the prefix appears once,
        // not once per paragraph.
        QTest::newRow("system paragraphs: time prefix, one text")
            << Row{T::System,
                   -1,
                   "<p>Chat started.</p><p>Ann joined.</p>",
                   {},
                   L::System,
                   K::Html,
                   record_test::timePrefix() + "Chat started.\nAnn joined.",
                   {},
                   false};
        // The record is HTML, so the brackets must still be entities in it. Left decoded, the
        // notice would show a bold "hi" instead of the tags.
        QTest::newRow("system entity-encoded markup stays characters")
            << Row{T::System,
                   -1,
                   "Say &lt;b&gt;hi&lt;/b&gt;",
                   {},
                   L::System,
                   K::Html,
                   record_test::timePrefix() + "Say &lt;b&gt;hi&lt;/b&gt;",
                   {},
                   false};
        // With a download link the sender decides the look of a system message: the own and a
        // colleague's number give the operator's look, a stranger's and -1 the visitor's. An arrow
        // then takes the place of the time prefix.
        QTest::newRow("own downloads: links and one preview") << Row{
            T::System, myNumber, files, {}, L::Operator, K::Html, record_test::twoDownloadsHtml(),
            {},        true};
        QTest::newRow("colleague's downloads look like an operator's")
            << Row{T::System,
                   colleagueNumber,
                   files,
                   {},
                   L::Operator,
                   K::Html,
                   record_test::twoDownloadsHtml(),
                   {},
                   true};
        QTest::newRow("a stranger's downloads look like a visitor's")
            << Row{T::System,
                   strangerNumber,
                   files,
                   {},
                   L::Visitor,
                   K::Html,
                   record_test::twoDownloadsHtml(),
                   {},
                   true};
        // Without a download the link itself is lost and only its words remain, behind the time
        // prefix.
        QTest::newRow("a picture link without a download has no preview")
            << Row{T::System,
                   -1,
                   record_test::anchor(record_test::host() + "/cat.png", "a cat"),
                   {},
                   L::System,
                   K::Html,
                   record_test::timePrefix() + "a cat",
                   {},
                   false};
        // One download is enough to turn the whole message into links and previews. The other
        // picture is shown by its preview alone and gets no link.
        QTest::newRow("a picture beside a download is previewed too")
            << Row{T::System,
                   -1,
                   record_test::anchor(record_test::zipDownload(), "notes.zip") +
                       record_test::anchor(record_test::host() + "/cat.png", "a cat"),
                   {},
                   L::Visitor,
                   K::Html,
                   QChar(0x2B07) + QStringLiteral("&nbsp;&nbsp;") +
                       record_test::anchor(record_test::zipDownload(), "notes.zip") +
                       record_test::preview(record_test::host() + "/cat.png"),
                   {},
                   true};
        // The second link breaks off inside its address. The complete one before it still counts,
        // and no preview appears for the picture that was cut off.
        QTest::newRow("an unterminated anchor ends the search")
            << Row{T::System,
                   -1,
                   record_test::anchor(record_test::zipDownload(), "notes.zip") + " <a href=\"" +
                       record_test::pngDownload(),
                   {},
                   L::Visitor,
                   K::Html,
                   QChar(0x2B07) + QStringLiteral("&nbsp;&nbsp;") +
                       record_test::anchor(record_test::zipDownload(), "notes.zip"),
                   {},
                   true};
        // Here the opening tag is complete and only the end tag is absent. That is no link either,
        // so the message keeps the system look and its words.
        QTest::newRow("only an unterminated anchor: the text")
            << Row{T::System,
                   -1,
                   "see <a href=\"" + record_test::pngDownload() + "\">Cat",
                   {},
                   L::System,
                   K::Html,
                   record_test::timePrefix() + "see Cat",
                   {},
                   false};
        // The address has to come out with a single "&amp;". Escaped once too often it would hold
        // "&amp;amp;" and point elsewhere.
        QTest::newRow("an escaped ampersand in a download address")
            << Row{T::System,
                   -1,
                   "<a href=\"" + record_test::zipDownload() + "?a=1&amp;b=2\">notes.zip</a>",
                   {},
                   L::Visitor,
                   K::Html,
                   QChar(0x2B07) + QStringLiteral("&nbsp;&nbsp;") + "<a href=\"" +
                       record_test::zipDownload() + "?a=1&amp;b=2\">notes.zip</a>",
                   {},
                   true};
        // Link text is decoded while it is read. Without escaping it again, the words would become
        // a real picture element in the pane.
        QTest::newRow("markup in link text is escaped again")
            << Row{T::System,
                   -1,
                   "<a href=\"" + record_test::zipDownload() + "\">&lt;img src=x&gt;</a>",
                   {},
                   L::Visitor,
                   K::Html,
                   QChar(0x2B07) + QStringLiteral("&nbsp;&nbsp;") + "<a href=\"" +
                       record_test::zipDownload() + "\">&lt;img src=x&gt;</a>",
                   {},
                   true};
        // Each CR LF pair becomes one line feed, so a two-line message does not grow a stray
        // character or an empty line.
        QTest::newRow("CR LF as LF, translation too")
            << Row{T::Visitor,   strangerNumber, "one\r\ntwo", "eins\r\nzwei", L::Visitor,
                   K::PlainText, "one\ntwo",     "eins\nzwei", false};
        QTest::newRow("translation kept")
            << Row{T::Operator,  myNumber, "Hello", "Hallo", L::Operator,
                   K::PlainText, "Hello",  "Hallo", false};
    }
    void recordOfAMessage()
    {
        QFETCH(record_test::Row, row);
        PaneFixture f;
        // Id 7 and an edit five seconds after noon differ from the other values, so a mix-up of
        // fields would show in the checks below.
        const TextMessage message =
            messageOf(7, row.type, row.sender, row.text, 0, roomA, row.translation, noon + 5000);
        const TextMessageWidgetData data =
            TextMessageWidgetData::fromTextMessage(f.context(), message);
        QVERIFY(!data.m_isNull);
        QCOMPARE(data.m_look, row.look);
        QCOMPARE(data.m_contentKind, row.kind);
        QCOMPARE(data.m_text, row.expectedText);
        QCOMPARE(data.m_translatedText, row.expectedTranslation);
        QCOMPARE(data.m_hasFileTransferLinks, row.fileTransfer);
        QCOMPARE(data.m_textMessageId, 7);
        QCOMPARE(data.m_senderNumber, row.sender);
        // The fixture's messages carry ten times the sender's number as session id, so a sender of
        // -1 gives -10.
        QCOMPARE(data.m_senderSessionId, row.sender * 10);
        QCOMPARE(data.m_createdUtcMillis, noon);
        QCOMPARE(data.m_editedUtcMillis, noon + 5000);
    }

    // Shows what counts as a link: the tag name matches in either case, and the end tag is
    // required. text() drops inner tags and decodes entities, while html() returns the source
    // untouched.
    void anchorsOfAText()
    {
        const QList<MessageAnchor> anchors =
            MessageAnchor::parseAll("x <A HREF=\"u1\">one</A> y <a href=\"u2.Svg\"><b>two</b> "
                                    "&amp; more</a> <a href=\"u3\">");
        // Three links are opened here but the last is never closed, so two are found.
        QCOMPARE(anchors.size(), 2);
        // Only the lower-case attribute counts.
        QCOMPARE(anchors[0].href(), QString());
        QCOMPARE(anchors[0].text(), "one");
        QCOMPARE(anchors[1].href(), "u2.Svg");
        QCOMPARE(anchors[1].text(), "two & more");
        // The ending ".Svg" makes it a picture in spite of the capital letter, and the address
        // without a download path keeps it from being a download.
        QVERIFY(anchors[1].isImage());
        QVERIFY(!anchors[1].isFileTransferDownload());
        QCOMPARE(anchors[1].html(), "<a href=\"u2.Svg\"><b>two</b> &amp; more</a>");
    }

    void nullRecordForMissingRoomOrMessage()
    {
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, "hi"));
        QVERIFY(!TextMessageWidgetData::forMessage(f.context(), roomA, 1).m_isNull);
        // The two ways to miss: an unknown message in an existing room, and an unknown room with
        // an id that exists elsewhere.
        for (const auto& [roomId, messageId] : {std::pair<qint64, qint64>{roomA, 2}, {999, 1}}) {
            const TextMessageWidgetData data =
                TextMessageWidgetData::forMessage(f.context(), roomId, messageId);
            QVERIFY(data.m_isNull);
            // A null record can still be read: its enums are 0 rather than left unset, and its
            // texts are empty.
            QCOMPARE(int(data.m_look), 0);
            QCOMPARE(int(data.m_contentKind), 0);
            QVERIFY(data.m_text.isEmpty());
            QCOMPARE(data.headerLine(), QString());
        }
    }

    // Server markup may name a local file as a background; reading the text of
    // a notice must not open it (a device file would never end).
    void noticeMarkupOpensNoLocalFile_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("css background") << "<p style=\"background-image: url(%1)\">hi</p>";
        QTest::newRow("table background")
            << "<table background=\"%1\"><tr><td>hi</td></tr></table>";
        QTest::newRow("body background") << "<body background=\"%1\">hi</body>";
        QTest::newRow("inside a download link")
            << "<a href=\"" + record_test::zipDownload() +
                   "\"><span style=\"background-image: url(%1)\">hi</span></a>";
    }
    // Puts the address of a real picture into the markup and lets the kernel report whether the
    // file is opened while the record is made.
    void noticeMarkupOpensNoLocalFile()
    {
        QFETCH(QString, markup);
        QTemporaryDir dir;
        // The file exists and holds a valid picture, so code that followed the address would find
        // something to open.
        const QString path = dir.path() + "/secret.png";
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        // Non-blocking, so that read() returns -1 at once when nothing has happened instead of
        // waiting forever. The watch starts only after the picture is saved, as saving opens the
        // file too.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_OPEN) >= 0);
        PaneFixture f;
        const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
            f.context(), messageOf(1, TextMessageType::System, myNumber,
                                   markup.arg(QUrl::fromLocalFile(path).toString())));
        char events[4096];
        // The kernel queues an event at the moment of opening, so one caused by the call above can
        // already be read here.
        const ssize_t read = ::read(watch, events, sizeof events);
        ::close(watch);
        QVERIFY2(read <= 0, "the local file was opened");
        // The words must still come through, so skipping the markup altogether would not pass.
        QVERIFY(data.m_text.contains("hi"));
    }

    // A notice shows what a text document makes of its markup, read without
    // one: white space as the pane shows it, one blank per run.
    void noticeShowsTheTextOfItsMarkup_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("inline elements join words") << "<b>bo</b>ld <i>and</i> <u>more</u>";
        QTest::newRow("blocks and line breaks") << "<p>one</p><div>two<br>three</div><h1>four</h1>";
        QTest::newRow("lists and tables")
            << "<ul><li>a</li><li>b</li></ul><table><tr><td>c</td><td>d</td></tr></table>";
        QTest::newRow("named, numeric and hex references")
            << "Tom &amp; Jerry &lt;3 &quot;q&quot; &eacute;t&eacute; &#65;&#x42; &#x1F600; "
               "&copy;";
        QTest::newRow("non-breaking spaces") << "a&nbsp;&nbsp;b";
        // What these should read as is not spelled out; the document's own reading of them is the
        // measure.
        QTest::newRow("unknown or unfinished references") << "&bogus; &amp &#; &#xZZ; & x";
        QTest::newRow("comments, head, style, script and title")
            << "<html><head><title>T</title><style>p{color:red}</style></head><body>"
               "<!-- hidden -->shown<script>var x = '<b>';</script> too</body></html>";
        QTest::newRow("quoted greater-than in an attribute")
            << "<span title=\"a>b\" class='c>d'>text</span> after";
        QTest::newRow("upper-case tags") << "<P>one</P><DIV>two</DIV><BR>three";
        QTest::newRow("white space runs") << "  lead\t\n  and   \r\n trail  ";
        QTest::newRow("a picture between words") << "before<img src=\"x.png\">after";
        // Two hundred levels deep with almost nothing closed, to try reading that depends on
        // matching end tags or on shallow nesting.
        QTest::newRow("unclosed nested elements")
            << QString("<div><b>").repeated(200) + "deep" + QString("</b>").repeated(3);
        QTest::newRow("an unclosed comment") << "text <!-- never closed";
        QTest::newRow("an unclosed tag") << "text <b class=\"x";
    }
    // The expected text is taken from a QTextDocument given the same markup. The record's text is
    // HTML, so it goes through a document as well before the two are compared. White space is
    // reduced on both sides: "a&nbsp;&nbsp;b" counts as "a b" in each.
    void noticeShowsTheTextOfItsMarkup()
    {
        QFETCH(QString, markup);
        QTextDocument document;
        document.setHtml(markup);
        // A document keeps a picture as one placeholder character. As a blank it separates the
        // words around it, so "before" and "after" must not run together in the notice.
        const QString shown =
            document.toPlainText().replace(QChar::ObjectReplacementCharacter, u' ').simplified();
        PaneFixture f;
        const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
            f.context(), messageOf(1, TextMessageType::System, myNumber, markup));
        QVERIFY(data.m_text.startsWith(record_test::timePrefix()));
        QTextDocument pane;
        // The prefix can be cut off by its length because the check above has made sure that it is
        // there.
        pane.setHtml(data.m_text.mid(record_test::timePrefix().size()));
        QCOMPARE(pane.toPlainText().replace(QChar::Nbsp, u' ').simplified(), shown);
    }

    // A text document reads "< 2" as the start of an element and drops the
    // rest; without a tag name it is text.
    void lessThanSignsThatStartNoTagAreShown()
    {
        PaneFixture f;
        const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
            f.context(), messageOf(1, TextMessageType::System, myNumber, "1 < 2, 3 <= 4 <3"));
        // A blank, an equals sign and a digit follow the three signs. None of them can begin a tag
        // name, so each sign is kept and escaped.
        QCOMPARE(data.m_text, record_test::timePrefix() + "1 &lt; 2, 3 &lt;= 4 &lt;3");
    }

    void headerLineHasNicknameAndIsolatedTime()
    {
        PaneFixture f;
        const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
            f.context(), messageOf(1, TextMessageType::Operator, colleagueNumber, "hi"));
        // The mark U+2066 belongs to the header line, between the blank and the time; a comparison
        // without it would fail although both look the same.
        QCOMPARE(data.headerLine(), "Bob " + QString(QChar(0x2066)) + shortTimeAt(noon));
    }

    // What the connection gave up on comes back as the console's own notice in
    // the room; its record lists the typed texts one a line, markup as typed.
    void undeliveredMessagesNoteListsTheTexts()
    {
        PaneFixture f;
        UndeliveredCommandHandler* handler = f.views.network()->undeliveredCommandHandler();
        QVERIFY(handler);
        // Packs the arguments as the command would carry them, with the room first and the typed
        // text third.
        const auto message = [](const QString& text) {
            Args args;
            args.add(QString::number(roomA));
            args.add(QStringLiteral("1700000000000"));
            args.add(text);
            return UndeliveredCommand{QStringLiteral("MESSAGE"), args.toArgsString()};
        };
        // Has to be announced before the call that logs it. The test also fails if this exact
        // warning does not come, so the room and the count of two are checked as well.
        QTest::ignoreMessage(QtWarningMsg, "Undelivered messages listed in room 100: 2");
        handler->onCommandsUndelivered({message("first"), message("a <b> c")}, {});
        const QList<qint64> ids = f.room()->textMessagePool()->textMessageIds();
        // Two commands of one room share a single notice.
        QCOMPARE(ids.size(), 1);
        const TextMessageWidgetData data =
            TextMessageWidgetData::forMessage(f.context(), roomA, ids.first());
        QCOMPARE(data.m_look, TextMessageWidgetLook::System);
        QCOMPARE(data.m_contentKind, TextMessageContentKind::Html);
        // The typed texts are escaped and joined by line breaks, so "a <b> c" shows its brackets.
        // The heading is escaped too, since the whole notice is HTML.
        QVERIFY2(data.m_text.endsWith(ControllerTexts::messagesNotDelivered().toHtmlEscaped() +
                                      "<br/>first<br/>a &lt;b&gt; c"),
                 qPrintable(data.m_text));
        // Only the sign is checked, not the whole timePrefix(), which holds just for messages
        // created at noon.
        QVERIFY(data.m_text.startsWith(QChar(0x2139)));
        QVERIFY(!data.m_hasFileTransferLinks);
    }
};

QTEST_MAIN(TextMessageWidgetDataTest)
#include "tst_text_message_widget_data.moc"

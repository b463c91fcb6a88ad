/*
 * Qt Test checks of the widget that shows the content of one message: its links, the width it asks
 * for, and how system text, translations, emoji and pictures end up in its document. ShownContent
 * turns a message into widget data, offers the widget a width, sizes it to its hint and shows it.
 * The tests then send mouse events or read the size hint and the QTextDocument. Opened links go
 * through LinkOpener, whose backend is shared by the whole process, so tests install a recording
 * function and cleanup() removes it again.
 */
#include "impl/text_message_content_widget.h"
#include "impl/text_message_widget_data.h"

#include "message_pane_test_fixture.h"

#include "emoticon_text_util.h"

#include "links/link_opener.h"
#include "palette/m_palette.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

using namespace text_message_pane_impl;
using namespace message_pane_test;

namespace content_test {

// A content widget of the message alone in a shown window, `width` offered.
struct ShownContent
{
    // The order matters: the size hint depends on the offered width, so the offer comes first. The
    // window has no layout, so the content has to be resized by hand.
    ShownContent(ViewContext* context, const TextMessage& message, int width = 400)
    {
        window.resize(width, 400);
        content = new TextMessageContentWidget(
            roomA, context, TextMessageWidgetData::fromTextMessage(context, message), &window);
        content->setAvailableWidth(width);
        content->resize(content->sizeHint());
        window.show();
    }

    // The middle of the text's first character after `text` begins.
    QPoint pointOf(const QString& text) const
    {
        QTextDocument* document = content->document();
        // One past the start: with the text at index 10 this is 11, the boundary after its first
        // character, so the point lies within the text and not on its edge. A text that is missing
        // gives -1 and so position 0, the start of the document.
        const int position = int(document->toPlainText().indexOf(text)) + 1;
        const QTextBlock block = document->findBlock(position);
        // QTextLayout counts from the start of its block, while the cursor position counts from
        // the start of the document, hence the subtraction here and for cursorToX().
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        // This rectangle is in document coordinates. The callers use the result as a point of the
        // widget, which holds as long as the document is drawn from the widget's top left corner.
        const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
        const qreal x = line.cursorToX(position - block.position());
        return QPointF(blockRect.left() + x + 1, blockRect.top() + line.y() + line.height() / 2)
            .toPoint();
    }

    QWidget window;
    // Owned by `window` as its child, so it goes when this struct goes.
    TextMessageContentWidget* content;
};

QString longText()
{
    // word0 to word59 joined by blanks, 409 characters: far too long for one line at the widths of
    // 200 and 321 that the tests offer.
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words.join(u' ');
}

} // namespace content_test

// The tests share no fixture member; each builds its PaneFixture first, since the content needs
// its context.
class TextMessageContentWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // The installed functions capture locals of a test by reference, so they must not stay in
    // place once that test has returned.
    void cleanup() { LinkOpener::setBackend({}); }

    void clickOpensLinksThroughTheOpener_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clickOn");
        // Holds the scheme the opener is expected to complain about. It is empty in the rows where
        // the link opens, and `opened` is empty in the rows where it must not.
        QTest::addColumn<QString>("refusedScheme");
        QTest::addColumn<QString>("opened");
        // The three system rows share this path and differ in what stands before it, so the scheme
        // decides whether the link opens.
        const QString download = QStringLiteral("/file-transfer/download/1/a.zip");
        QTest::newRow("www address as a web address")
            << int(TextMessageType::Visitor) << "see www.quillmere.example now"
            << "www.quillmere" << QString() << "http://www.quillmere.example";
        QTest::newRow("e-mail address as mailto")
            << int(TextMessageType::Visitor) << "write to ann@quillmere.example please"
            << "ann@" << QString() << "mailto:ann@quillmere.example";
        QTest::newRow("download link")
            << int(TextMessageType::System)
            << "<a href=\"https://files.quillmere.example" + download + "\">a.zip</a>"
            << "a.zip" << QString() << "https://files.quillmere.example" + download;
        QTest::newRow("file link opens nothing")
            << int(TextMessageType::System) << "<a href=\"file:///tmp" + download + "\">a.zip</a>"
            << "a.zip"
            << "file" << QString();
        QTest::newRow("script link opens nothing")
            << int(TextMessageType::System)
            << "<a href=\"javascript:alert(1)//" + download + "\">a.zip</a>"
            << "a.zip"
            << "javascript" << QString();
    }
    void clickOpensLinksThroughTheOpener()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, clickOn);
        QFETCH(QString, refusedScheme);
        QFETCH(QString, opened);
        PaneFixture f;
        QList<QUrl> urls;
        // Stands in for the system's handler: nothing is launched, and returning true reports the
        // link as opened.
        LinkOpener::setBackend([&urls](const QUrl& url) {
            urls.append(url);
            return true;
        });
        content_test::ShownContent shown(f.context(),
                                         messageOf(1, TextMessageType(type), strangerNumber, text));
        const QPoint point = shown.pointOf(clickOn);
        // Makes sure that the click will hit a link. Otherwise an empty list in the refused rows
        // could simply mean that the click missed.
        QVERIFY(!shown.content->anchorAt(point).isEmpty());
        // Must be set up before the click. QTest also fails the test when an announced message
        // does not come, so this checks that the refusal is logged.
        if (!refusedScheme.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable("Link not opened, scheme not allowed: \"" + refusedScheme + "\""));
        QTest::mouseClick(shown.content, Qt::LeftButton, {}, point);
        // Compares the whole list, so a link opened twice fails as well.
        QCOMPARE(urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }

    // A selection dragged over a message and let go on a link opens nothing,
    // and nor does a press beside the link.
    void onlyAClickOnTheLinkItselfOpensIt()
    {
        PaneFixture f;
        int opened = 0;
        LinkOpener::setBackend([&opened](const QUrl&) {
            ++opened;
            return true;
        });
        content_test::ShownContent shown(f.context(),
                                         messageOf(1, TextMessageType::Visitor, strangerNumber,
                                                   "some words before www.quillmere.example"));
        const QPoint link = shown.pointOf("www.quillmere");
        const QPoint words = shown.pointOf("some");
        // The press lands on plain words and the release on the link, as at the end of a
        // selection.
        QTest::mousePress(shown.content, Qt::LeftButton, {}, words);
        QTest::mouseRelease(shown.content, Qt::LeftButton, {}, link);
        QCOMPARE(opened, 0);
        // With a drag distance of 10 pixels the release comes 12 pixels to the right. The check
        // below makes sure that this is still on the link, so the distance alone makes the gesture
        // a drag.
        const QPoint farther = link + QPoint(QApplication::startDragDistance() + 2, 0);
        QVERIFY(!shown.content->anchorAt(farther).isEmpty());
        QTest::mousePress(shown.content, Qt::LeftButton, {}, link);
        QTest::mouseRelease(shown.content, Qt::LeftButton, {}, farther);
        QCOMPARE(opened, 0);
        // A plain click at the same point does open the link, which shows that the zeros above are
        // not due to a wrong point or a dead backend.
        QTest::mouseClick(shown.content, Qt::LeftButton, {}, link);
        QCOMPARE(opened, 1);
    }

    void linksAreColouredAndUnderlined()
    {
        PaneFixture f;
        content_test::ShownContent shown(
            f.context(),
            messageOf(1, TextMessageType::Visitor, strangerNumber, "plain www.quillmere.example"));
        QTextCursor cursor(shown.content->document());
        // charFormat() describes the character before the cursor, so one past the start of "www"
        // gives the format of its first letter. Position 2 below gives that of the "l" in "plain".
        cursor.setPosition(int(shown.content->document()->toPlainText().indexOf("www")) + 1);
        QCOMPARE(cursor.charFormat().foreground().color(),
                 MPalette::forObject(shown.content)->link());
        QCOMPARE(cursor.charFormat().underlineStyle(), QTextCharFormat::SingleUnderline);
        cursor.setPosition(2);
        QVERIFY(!cursor.charFormat().isAnchor());
        QCOMPARE(cursor.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
    }

    void narrowMessageKeepsItsWidthLongOneWraps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offered");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("narrow, wide space") << "Hello" << 400 << false;
        // The rows cover text that fits, text that breaks at blanks, and a single word of 300
        // letters that has to be broken inside to stay within 150.
        QTest::newRow("long, narrow space") << content_test::longText() << 200 << true;
        QTest::newRow("long, wider space") << content_test::longText() << 321 << true;
        QTest::newRow("one long word") << QString(300, u'x') << 150 << true;
    }
    void narrowMessageKeepsItsWidthLongOneWraps()
    {
        QFETCH(QString, text);
        QFETCH(int, offered);
        QFETCH(bool, wraps);
        PaneFixture f;
        content_test::ShownContent shown(
            f.context(), messageOf(1, TextMessageType::Visitor, strangerNumber, text), offered);
        // A measure made apart from the widget: same font, no margin and no text width set, so
        // idealWidth() is the width of the unbroken line and size() has the height of one line.
        QTextDocument oneLine;
        oneLine.setDocumentMargin(0);
        oneLine.setDefaultFont(shown.content->font());
        oneLine.setPlainText(text);
        const int natural = qRound(oneLine.idealWidth());
        const QSize hint = shown.content->sizeHint();
        QVERIFY2(hint.width() <= offered, qPrintable(QString::number(hint.width())));
        if (wraps) {
            QVERIFY(hint.height() > qRound(oneLine.size().height()));
            // Wrapping must still make use of the offer: the hint has to exceed 133 of 200, 214 of
            // 321 and 100 of 150.
            QVERIFY(hint.width() > offered * 2 / 3);
        } else {
            // One pixel is allowed for rounding.
            QVERIFY(qAbs(hint.width() - natural) <= 1);
            QCOMPARE(hint.height(), qRound(oneLine.size().height()));
        }
        // Offered more again, it takes only what it needs.
        shown.content->setAvailableWidth(10000);
        // Holds for the wrapped rows too: the earlier narrow layout must leave no trace in the
        // hint.
        QVERIFY(qAbs(shown.content->sizeHint().width() - natural) <= 1);
        QCOMPARE(shown.content->sizeHint().height(), qRound(oneLine.size().height()));
    }

    // A row that only changes its height offers its content the same width
    // again: the lines stay as they are laid out.
    void sameOfferLaysNothingOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offered");
        QTest::newRow("wrapped") << content_test::longText() << 200;
        QTest::newRow("on one line") << "Hello" << 400;
    }
    void sameOfferLaysNothingOut()
    {
        QFETCH(QString, text);
        QFETCH(int, offered);
        PaneFixture f;
        content_test::ShownContent shown(
            f.context(), messageOf(1, TextMessageType::Visitor, strangerNumber, text), offered);
        const QSize hint = shown.content->sizeHint();
        // Connected after the first layout, so that one is not counted. The layout emits update()
        // when it lays text out, which makes the count a measure of work done.
        QSignalSpy laidOut(shown.content->document()->documentLayout(),
                           &QAbstractTextDocumentLayout::update);
        shown.content->setAvailableWidth(offered);
        QCOMPARE(laidOut.count(), 0);
        QCOMPARE(shown.content->sizeHint(), hint);
        // Another width is laid out.
        shown.content->setAvailableWidth(offered - 50);
        // The row with "Hello" is offered 350 instead of 400 here and counts as well, although its
        // line still fits.
        QVERIFY(laidOut.count() > 0);
    }

    void systemParagraphsShowAsOneParagraph()
    {
        PaneFixture f;
        content_test::ShownContent shown(
            f.context(), messageOf(1, TextMessageType::System, -1,
                                   "<p>Chat started.</p><p>Ann <i>joined</i>.</p>"));
        // The two paragraphs must end up in one block, joined by a blank. Expected before the text
        // are the sign U+2139, a blank, the time and two no-break spaces; the italic tags leave
        // only their word.
        QCOMPARE(shown.content->document()->blockCount(), 1);
        QCOMPARE(shown.content->plainText(), QChar(0x2139) + QString(" ") + shortTimeAt(noon) +
                                                 QString(2, QChar(0xA0)) +
                                                 "Chat started. Ann joined.");
    }

    void translationUnderARule()
    {
        PaneFixture f;
        content_test::ShownContent shown(f.context(),
                                         messageOf(1, TextMessageType::Visitor, strangerNumber,
                                                   "Guten Tag", 0, roomA, "Good <day>"));
        QTextDocument* document = shown.content->document();
        bool rule = false;
        // A rule is a property of a block and has no character in the text, so it is found by
        // walking the blocks.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            rule = rule ||
                   block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        QVERIFY(rule);
        QVERIFY(shown.content->plainText().startsWith("Guten Tag\n"));
        // The angle brackets must survive: inserted as HTML, "<day>" would be taken for a tag and
        // vanish.
        QVERIFY(shown.content->plainText().endsWith("Good <day>"));
    }

    void emojiBecomeEmoticonObjects()
    {
        PaneFixture f;
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        content_test::ShownContent shown(
            f.context(), messageOf(1, TextMessageType::Visitor, strangerNumber, "hi " + smile));
        const QString raw = shown.content->document()->toRawText();
        // The emoji takes two UTF-16 units in the message but a single object character in the
        // document. After "hi " it stands at index 3, so the cursor at 4 below reads its format,
        // and plainText() has to turn it back into the emoji.
        QCOMPARE(raw, "hi " + QString(QChar::ObjectReplacementCharacter));
        QTextCursor cursor(shown.content->document());
        cursor.setPosition(4);
        QCOMPARE(cursor.charFormat().objectType(), EmoticonTextUtil::ObjectType);
        QCOMPARE(shown.content->plainText(), "hi " + smile);
    }

    // A download address that names a local picture shows the placeholder:
    // neither the document nor the preview code reads the file.
    void localPictureShowsThePlaceholder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("file-transfer/download"));
        const QString path = dir.path() + "/file-transfer/download/secret.png";
        // A picture that really exists and can be read, in a size and a colour the placeholder
        // does not have, so that using the file would show in the checks below.
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        const QString url = QUrl::fromLocalFile(path).toString();
        PaneFixture f;
        // Announced before the content is built, since the picture may be asked for during
        // construction. The test fails if this message does not come.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Cannot download resource: " + url));
        content_test::ShownContent shown(f.context(),
                                         messageOf(1, TextMessageType::System, myNumber,
                                                   "<a href=\"" + url + "\">secret.png</a>"));
        QCOMPARE(shown.content->imageFragments().size(), 1);
        const QImage shownImage = shown.content->document()
                                      ->resource(QTextDocument::ImageResource, QUrl(url))
                                      .value<QImage>();
        // The size of the placeholder; the file itself is 40 by 30.
        QCOMPARE(shownImage.size(), QSize(245, 140));
        QCOMPARE(shown.content->maxImageWidth(), 245);
        const QImage argb = shownImage.convertToFormat(QImage::Format_ARGB32);
        // Samples every seventh pixel both ways, 35 by 20 points or 700 in all. That is dense
        // enough to meet a picture of 40 by 30 drawn anywhere inside.
        for (int y = 0; y < argb.height(); y += 7)
            for (int x = 0; x < argb.width(); x += 7)
                QVERIFY(argb.pixelColor(x, y) != QColor(Qt::red));
    }
};

QTEST_MAIN(TextMessageContentWidgetTest)
#include "tst_text_message_content_widget.moc"

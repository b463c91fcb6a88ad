// Emoticon objects in documents: exporting a selection as text, finding
// objects, typed codes and emoji, and replacing emoji by objects.

#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_test_util.h"
#include "emoticon_text_util.h"
#include "impl/emoticon_text_object.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QWidget>

using emoticon_test::byName;
using emoticon_test::nameOf;
using emoticon_test::ucs4;

namespace {

QTextCursor selectAll(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    return cursor;
}

// The anchor is set at from and the cursor moves to to, so passing from greater than to makes a
// backwards selection. The end position is exclusive.
QTextCursor select(QTextDocument* document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

// "Hi <angel typed as (A)>" and "yo <red heart, no symbolic text>" in two
// paragraphs, with an image object after the heart.
void fillTwoParagraphs(QTextDocument* document)
{
    // The resulting positions are used throughout the tests: "Hi " at 0 to 2, the angel at 3, the
    // paragraph break at 4, "yo " at 5 to 7, the heart at 8, the image at 9 and "!" at 10.
    QTextCursor cursor(document);
    cursor.insertText(QStringLiteral("Hi "));
    EmoticonTextUtil::insertEmoticonObject(cursor, byName("smiling-face-with-halo"), "(A)");
    // Puts the next insert behind the object, wherever the call has left the cursor.
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("yo "));
    EmoticonTextUtil::insertEmoticonObject(cursor, byName("red-heart"), QString());
    cursor.movePosition(QTextCursor::End);
    QTextImageFormat image;
    image.setName(QStringLiteral("picture.png"));
    // An image is also held in the text as an object replacement character, so it checks that
    // exports and searches tell emoticon objects from other objects.
    cursor.insertImage(image);
    cursor.insertText(QStringLiteral("!"));
}

// Writes each occurrence as name@position:text so that a whole list compares as strings. A code
// that begins with a colon shows two in a row: ":)" at 3 becomes "slightly-smiling-face@3::)".
QStringList describe(const QList<EmoticonOccurrence>& occurrences)
{
    QStringList described;
    for (const EmoticonOccurrence& occurrence : occurrences)
        described.append(QStringLiteral("%1@%2:%3")
                             .arg(nameOf(occurrence.emoticon), QString::number(occurrence.position),
                                  occurrence.text));
    return described;
}

} // namespace

class EmoticonTextUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void exportsTwoParagraphs()
    {
        QTextDocument document;
        fillTwoParagraphs(&document);
        const QTextCursor all = selectAll(&document);
        // The image leaves no trace in the export, and the paragraph break comes out as "\n".
        QCOMPARE(EmoticonTextUtil::toPlainText(all),
                 "Hi " + ucs4(0x1F607) + "\nyo " + ucs4(0x2764) + "!");
        // The heart was inserted without symbolic text: its first code stands in.
        QCOMPARE(EmoticonTextUtil::toSymbolicText(all), QStringLiteral("Hi (A)\nyo (L)!"));
        // Part of the document: from the angel to before the image.
        QCOMPARE(EmoticonTextUtil::toSymbolicText(select(&document, 3, 9)),
                 QStringLiteral("(A)\nyo (L)"));
    }

    void noSelectionGivesNullAndNothing()
    {
        QTextDocument document;
        fillTwoParagraphs(&document);
        QTextCursor cursor(&document);
        // Sets position and anchor together, so the cursor stands in the document but selects
        // nothing.
        cursor.setPosition(4);
        // isNull is stricter than isEmpty: an empty string that isn't null would fail here.
        QVERIFY(EmoticonTextUtil::toPlainText(cursor).isNull());
        QVERIFY(EmoticonTextUtil::toSymbolicText(cursor).isNull());
        QVERIFY(EmoticonTextUtil::findEmoticonObjects(cursor).isEmpty());
        QVERIFY(EmoticonTextUtil::matchEmoticonCodes(cursor).isEmpty());
        QVERIFY(EmoticonTextUtil::searchEmoticonCodes(cursor).isEmpty());
        // A default cursor belongs to no document, and must be handled like an empty selection.
        QVERIFY(EmoticonTextUtil::toPlainText(QTextCursor()).isNull());
        QVERIFY(EmoticonTextUtil::searchEmoticonCodes(QTextCursor()).isEmpty());
    }

    void findsObjectsInTwoParagraphs()
    {
        QTextDocument document;
        fillTwoParagraphs(&document);
        const QList<EmoticonOccurrence> objects =
            EmoticonTextUtil::findEmoticonObjects(selectAll(&document));
        // The heart was inserted with an empty symbolic text, yet its occurrence reports "(L)",
        // the same code that toSymbolicText falls back to.
        QCOMPARE(describe(objects),
                 QStringList({"smiling-face-with-halo@3:(A)", "red-heart@8:(L)"}));
        QCOMPARE(objects.at(0).format.objectType(), EmoticonTextUtil::ObjectType);
        QCOMPARE(objects.at(0).format.verticalAlignment(), QTextCharFormat::AlignBottom);
    }

    void symbolicTextOfAnEmoticonWithoutCodesStaysEmpty()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        EmoticonTextUtil::insertEmoticonObject(cursor, byName("grinning-face"), QString());
        EmoticonTextUtil::insertEmoticonObject(cursor, byName("slightly-smiling-face"), QString());
        const QList<EmoticonOccurrence> objects =
            EmoticonTextUtil::findEmoticonObjects(selectAll(&document));
        // The grinning face has no typed code to fall back to, so nothing follows its colon. The
        // other takes ":-)", the first of its codes, although ":)" also finds it when typed.
        QCOMPARE(describe(objects),
                 QStringList({"grinning-face@0:", "slightly-smiling-face@1::-)"}));
        // Nothing to insert without an emoticon.
        EmoticonTextUtil::insertEmoticonObject(cursor, nullptr, "x");
        // Two objects and the paragraph end that every document has make 3. The call with a null
        // emoticon added nothing.
        QCOMPARE(document.characterCount(), 3);
    }

    void formatWithoutAnEmoticon()
    {
        // The object type alone doesn't make a format an emoticon: the property must also hold
        // one. It is tried missing, then as a string, which isn't looked up as a name, and then as
        // a number.
        QTextCharFormat format;
        format.setObjectType(EmoticonTextUtil::ObjectType);
        QCOMPARE(EmoticonTextUtil::emoticonFromFormat(format), nullptr);
        format.setProperty(EmoticonTextUtil::EmoticonProperty, QStringLiteral("grinning-face"));
        QCOMPARE(EmoticonTextUtil::emoticonFromFormat(format), nullptr);
        format.setProperty(EmoticonTextUtil::EmoticonProperty, 42);
        QCOMPARE(EmoticonTextUtil::emoticonFromFormat(format), nullptr);
    }

    void searchesTypedCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("smile") << "hi :)" << QStringList{"slightly-smiling-face@3::)"};
        QTest::newRow("tongue") << ":P" << QStringList{"face-with-tongue@0::P"};
        // Codes are matched by exact case and only as listed: ":P" is found above, but ":-p" is
        // not.
        QTest::newRow("lower-case variant not listed") << ":-p" << QStringList{};
        QTest::newRow("upper-case snail not listed") << "(SN)" << QStringList{};
        // The frowning face uses up the "(", so the search goes on at "A)" and no "(A)" is left to
        // find.
        QTest::newRow("no overlap") << ":-(A)" << QStringList{"frowning-face@0::-("};
        // Codes need no space around them: "(sn)" fills 0 to 3, so ":)" follows directly at 4, and
        // "(L)" comes at 9.
        QTest::newRow("several") << "(sn):) x (L)"
                                 << QStringList{"snail@0:(sn)", "slightly-smiling-face@4::)",
                                                "red-heart@9:(L)"};
        QTest::newRow("one character") << ")" << QStringList{};
        // Text pasted or received may hold a broken surrogate pair.
        QTest::newRow("beside a broken surrogate")
            << QString(QChar(0xd800)) + QStringLiteral(" :) ") + QChar(0xdc00)
            << QStringList{"slightly-smiling-face@2::)"};
    }

    void searchesTypedCodes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QTextDocument document(text);
        const QList<EmoticonOccurrence> codes =
            EmoticonTextUtil::searchEmoticonCodes(selectAll(&document));
        QCOMPARE(describe(codes), found);
        // Each occurrence carries a format that is ready for inserting the object, so it must
        // already hold the object type, the emoticon and the code as typed.
        for (const EmoticonOccurrence& code : codes) {
            QCOMPARE(code.format.objectType(), EmoticonTextUtil::ObjectType);
            QCOMPARE(EmoticonTextUtil::emoticonFromFormat(code.format), code.emoticon);
            QCOMPARE(code.format.stringProperty(EmoticonTextUtil::SymbolicTextProperty), code.text);
        }
    }

    void codeInsideALinkIsLeftAlone()
    {
        QTextDocument document;
        // Only the visible text has positions: the linked ":)" fills 0 and 1, the space is 2, and
        // the plain code that must be found starts at 3.
        document.setHtml(QStringLiteral("<a href=\"https://quillmere.example/\">:)</a> :)"));
        QCOMPARE(describe(EmoticonTextUtil::searchEmoticonCodes(selectAll(&document))),
                 QStringList{"slightly-smiling-face@3::)"});
    }

    void codeAcrossTwoFormatsIsLeftAlone()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Gives ":" in bold at 0, ")" in plain at 1 and " ;)" in bold from 2. The first two
        // characters would read as a smile, but a code counts only when one format covers it; ";)"
        // at 3 meets that.
        cursor.insertText(QStringLiteral(":"), bold);
        cursor.insertText(QStringLiteral(")"), QTextCharFormat());
        cursor.insertText(QStringLiteral(" ;)"), bold);
        QCOMPARE(describe(EmoticonTextUtil::searchEmoticonCodes(selectAll(&document))),
                 QStringList{"winking-face@3:;)"});
    }

    void codeMustEndWithinTheSelection()
    {
        QTextDocument document(QStringLiteral(":-) :("));
        // The selection holds just ":-" of the ":-)" that ends at 3. It must neither match across
        // the end nor be cut to something shorter.
        QCOMPARE(describe(EmoticonTextUtil::searchEmoticonCodes(select(&document, 0, 2))),
                 QStringList{});
        // A selection made backwards counts the same.
        QCOMPARE(describe(EmoticonTextUtil::searchEmoticonCodes(select(&document, 3, 0))),
                 QStringList{"slightly-smiling-face@0::-)"});
        // A match that ends after the selection ends the search.
        QCOMPARE(describe(EmoticonTextUtil::searchEmoticonCodes(select(&document, 1, 5))),
                 QStringList{});
    }

    void searchesCodesInEveryParagraphOfTheSelection()
    {
        QTextDocument document(QStringLiteral(":)\n(L) and\n:P"));
        // The selection starts at 1, inside the first ":)", so that code is not found. Paragraph
        // breaks take one position each, at 2 and 10, which puts "(L)" at 3 and ":P" at 11.
        QCOMPARE(describe(EmoticonTextUtil::searchEmoticonCodes(select(&document, 1, 13))),
                 QStringList({"red-heart@3:(L)", "face-with-tongue@11::P"}));
    }

    void matchesEmoji()
    {
        // Positions count UTF-16 units: the letter at 0, the first emoji at 1 and 2, a space at 3,
        // the bullseye at 4 and 5, the heart at 6. The variation selector at 7 belongs to no
        // occurrence.
        QTextDocument document("a" + ucs4(0x1F600) + " " + ucs4(0x1F3AF) + ucs4(0x2764) +
                               QChar(0xFE0F));
        QCOMPARE(describe(EmoticonTextUtil::matchEmoticonCodes(selectAll(&document))),
                 QStringList({"grinning-face@1:" + ucs4(0x1F600), "bullseye@4:" + ucs4(0x1F3AF),
                              "red-heart@6:" + ucs4(0x2764)}));
    }

    void substitutesEmojiInOneUndoStep()
    {
        QTextDocument document("ab" + ucs4(0x1F600) + ucs4(0x2764));
        const int characters = document.characterCount();
        EmoticonTextUtil::substituteEmoticons(&document);
        // The grinning face shrinks from two units to one object character and the heart stays at
        // one, so the document gets shorter by 1, from 6 to 5.
        QCOMPARE(document.characterCount(), characters - 1);
        // Objects made from emoji keep the emoji itself as their symbolic text, not a typed code.
        // The heart moves from 4 to 3 because the emoji before it got shorter.
        QCOMPARE(describe(EmoticonTextUtil::findEmoticonObjects(selectAll(&document))),
                 QStringList({"grinning-face@2:" + ucs4(0x1F600), "red-heart@3:" + ucs4(0x2764)}));
        QCOMPARE(EmoticonTextUtil::toPlainText(selectAll(&document)),
                 "ab" + ucs4(0x1F600) + ucs4(0x2764));
        // One undo takes both replacements back.
        document.undo();
        QCOMPARE(document.toPlainText(), "ab" + ucs4(0x1F600) + ucs4(0x2764));
    }

    void variationSelectorStaysText()
    {
        QTextDocument document(ucs4(0x2764) + QChar(0xFE0F) + "!");
        EmoticonTextUtil::substituteEmoticons(&document);
        // The object replaces only the heart, and the selector stays behind it as an ordinary
        // character.
        QCOMPARE(document.toPlainText(),
                 QString(QChar::ObjectReplacementCharacter) + QChar(0xFE0F) + "!");
        QCOMPARE(describe(EmoticonTextUtil::findEmoticonObjects(selectAll(&document))),
                 QStringList{"red-heart@0:" + ucs4(0x2764)});
    }

    void noEmojiLeavesTheDocumentUntouched()
    {
        // Neither part may be replaced: ":)" is a typed code, which substituteEmoticons doesn't
        // look for, and the lone high surrogate is not a whole emoji.
        QTextDocument document(QStringLiteral("plain words :) and a lone ") + QChar(0xD83D));
        const int undoSteps = document.availableUndoSteps();
        // Clears the flag first, so that the check below can only see a change made by the
        // substitution.
        document.setModified(false);
        EmoticonTextUtil::substituteEmoticons(&document);
        QCOMPARE(document.availableUndoSteps(), undoSteps);
        QVERIFY(!document.isModified());
    }

    void substitutionKeepsTheSurroundingFormat()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFontPointSize(20);
        cursor.insertText("x" + ucs4(0x1F600), red);
        EmoticonTextUtil::substituteEmoticons(&document);
        // value(0) gives an empty occurrence if nothing was found, so the test fails at the name
        // below instead of reading past the end of the list.
        const EmoticonOccurrence object =
            EmoticonTextUtil::findEmoticonObjects(selectAll(&document)).value(0);
        QCOMPARE(nameOf(object.emoticon), QStringLiteral("grinning-face"));
        // The object takes over the format of the text it replaces. The font size matters most,
        // because the size of the object is worked out from its font.
        QCOMPARE(object.format.foreground().color(), QColor(Qt::red));
        QCOMPARE(object.format.fontPointSize(), 20.0);
    }

    void registersOneSharedHandler()
    {
        // Declared before the documents so that it is destroyed after them, since the first
        // document's layout keeps a pointer to it.
        QWidget widget;
        QTextDocument first;
        QTextDocument second;
        EmoticonTextUtil::registerTextObject(&first, &widget);
        EmoticonTextUtil::registerTextObject(&second, nullptr);
        QTextObjectInterface* handler =
            first.documentLayout()->handlerForObject(EmoticonTextUtil::ObjectType);
        QVERIFY(handler);
        // Both layouts must hold the same handler object, while the paint device is set for each
        // document separately.
        QCOMPARE(second.documentLayout()->handlerForObject(EmoticonTextUtil::ObjectType), handler);
        QCOMPARE(first.documentLayout()->paintDevice(), &widget);
        QCOMPARE(second.documentLayout()->paintDevice(), nullptr);
        // A null document must be accepted without effect.
        EmoticonTextUtil::registerTextObject(nullptr, nullptr);
    }

    void intrinsicSizeFollowsTheFont()
    {
        emoticons_impl::EmoticonTextObject object;
        QTextCharFormat format;
        QFont font;
        // A pixel size doesn't depend on the resolution of the screen, unlike a point size.
        font.setPixelSize(23);
        format.setFont(font);
        EmoticonTextUtil::applyEmoticonFormat(format, byName("grinning-face"), QString());
        const QFontMetricsF metrics(font);
        const qreal h = metrics.ascent() + metrics.descent();
        // Makes sure that the font has a real height, so the compare below can't pass on sizes
        // near zero.
        QVERIFY(h > 20);
        // The box is 4 wider than the font is high, the same margin that the text line test
        // measures between cursor positions.
        QCOMPARE(object.intrinsicSize(nullptr, 0, format), QSizeF(h + 4, h));
    }

    void objectWithoutEmoticonIsLoggedAndNotDrawn()
    {
        emoticons_impl::EmoticonTextObject object;
        QTextCharFormat format;
        format.setObjectType(EmoticonTextUtil::ObjectType);
        const QRegularExpression message(
            QStringLiteral("^Can't extract Emoticon from QTextFormat: "));
        // Each of the two calls on the object must log once, so the message is announced anew
        // before each. The pattern is fixed only at its start, because the rest of the message may
        // vary.
        QTest::ignoreMessage(QtCriticalMsg, message);
        QCOMPARE(object.intrinsicSize(nullptr, 0, format), QSizeF(0, 0));
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // Copied before the painter opens; painting then detaches the image and leaves this copy
        // as it was.
        const QImage before = image;
        QTextDocument document;
        QPainter painter(&image);
        QTest::ignoreMessage(QtCriticalMsg, message);
        object.drawObject(&painter, QRectF(0, 0, 20, 20), &document, 0, format);
        painter.end();
        QCOMPARE(image, before);
    }

    void drawsAtFloorOfRatioTimesHeightCentred_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<int>("pixels");
        // The picture is as high as the ratio times the height, rounded down: 1 * 20.9 gives 20, 2
        // * 15.8 = 31.6 gives 31 and 1.5 * 16 gives exactly 24.
        QTest::newRow("ratio 1, 20.9 high") << 1.0 << 20.9 << 20;
        QTest::newRow("ratio 2, 15.8 high") << 2.0 << 15.8 << 31;
        QTest::newRow("ratio 1.5, 16 high") << 1.5 << 16.0 << 24;
    }

    void drawsAtFloorOfRatioTimesHeightCentred()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, height);
        QFETCH(int, pixels);
        QImage target(int(60 * ratio), int(40 * ratio), QImage::Format_ARGB32_Premultiplied);
        // From here the painter works in logical units: at ratio 1.5 the 90 by 60 pixels are
        // addressed as 60 by 40.
        target.setDevicePixelRatio(ratio);
        target.fill(Qt::transparent);
        QTextDocument document;
        // The layout is given the same image that the painter draws on, so both report the same
        // ratio.
        document.documentLayout()->setPaintDevice(&target);
        QTextCharFormat format;
        EmoticonTextUtil::applyEmoticonFormat(format, byName("grinning-face"), QString());
        emoticons_impl::EmoticonTextObject object;
        // Has the shape that intrinsicSize asks for, 4 wider than high, and lies away from the
        // corner so that a wrong offset shows.
        const QRectF rect(10, 5, height + 4, height);
        QPainter painter(&target);
        object.drawObject(&painter, rect, &document, 0, format);
        painter.end();

        // Grows to the smallest rectangle around all the pixels that aren't fully transparent. It
        // is measured in device pixels, unlike rect.
        QRect ink;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                if (qAlpha(target.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
        QCOMPARE(ink.height(), pixels);
        QCOMPARE(ink.width(), pixels);
        // Centred in the rectangle, in device pixels, within a pixel.
        const QPointF centre = QRectF(ink).center();
        // The centre of rect is scaled to device pixels first: at ratio 2 and height 15.8 it lies
        // at x = 10 + 19.8 / 2 = 19.9, so the ink must be centred near 39.8. The pixel of
        // tolerance takes up the rounding of size and position.
        QVERIFY2(qAbs(centre.x() - rect.center().x() * ratio) <= 1.0,
                 qPrintable(QString::number(centre.x())));
        QVERIFY2(qAbs(centre.y() - rect.center().y() * ratio) <= 1.0,
                 qPrintable(QString::number(centre.y())));
    }
};

// One test creates a QWidget, which needs a full QApplication and not just a core application
// object.
QTEST_MAIN(EmoticonTextUtilTest)
#include "tst_emoticon_text_util.moc"

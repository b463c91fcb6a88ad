/*
 * Checks a text value that keeps its embedded objects as a list of positions and formats beside
 * the characters. edits() and mid() work on the value alone, and the later tests carry it out of a
 * QTextDocument and back in. make() builds a value from a pattern and describe() turns one into a
 * string, so one comparison covers characters, object positions and names. Throughout, an object
 * has to stay with its placeholder character when text before it grows or shrinks.
 */
#include "emoticon_text_util.h"
#include "impl/text_with_objects.h"
#include "object_format.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using text_message_editor_gui_impl::TextWithObjects;

namespace {

// "*" stands for U+FFFC; each object is written as position=name.
TextWithObjects make(const QString& pattern, const QStringList& names = {})
{
    TextWithObjects result;
    int next = 0;
    // Names are used up in the order of the stars, and a star without a name gets an empty one.
    // make("x*y", {"b"}) gives the text x, object, y with "b" at position 1.
    for (QChar c : pattern) {
        if (c == u'*')
            result.append(TextWithObjects::fromObject(testObjectFormat(names.value(next++))));
        else
            result.append(TextWithObjects::fromText(QString(c)));
    }
    return result;
}

// The text that edits() starts from reads "a*bc* 1=a 4=c". Objects appear in the order in which
// objects() lists them, so the expected strings also fix that order by position.
QString describe(const TextWithObjects& text)
{
    QString result = QString(text.text()).replace(testObjectChar, u'*');
    for (const TextWithObjects::Object& o : text.objects())
        result += QStringLiteral(" %1=%2")
                      .arg(o.position)
                      .arg(o.format.property(TestObjectNameProperty).toString());
    return result;
}

using Edit = std::function<void(TextWithObjects&)>;

} // namespace

class TextWithObjectsTest : public QObject
{
    Q_OBJECT

private slots:
    void edits_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("expected");
        // Three characters with the object in the middle: inserted at p, it puts "b" at p + 1 and
        // moves later objects by 3. At 0 that gives b=1, a=1+3=4 and c=4+3=7.
        const TextWithObjects xy = make("x*y", {"b"});
        QTest::newRow("insert at the start")
            << Edit([=](auto& t) { t.insert(0, xy); }) << "x*ya*bc* 1=b 4=a 7=c";
        QTest::newRow("insert in the middle")
            << Edit([=](auto& t) { t.insert(2, xy); }) << "a*x*ybc* 1=a 3=b 7=c";
        // An object exactly at the insertion point counts as behind it, so "a" moves from 1 to 4.
        QTest::newRow("insert at an object")
            << Edit([=](auto& t) { t.insert(1, xy); }) << "ax*y*bc* 2=b 4=a 7=c";
        QTest::newRow("append") << Edit([=](auto& t) { t.append(xy); }) << "a*bc*x*y 1=a 4=c 6=b";
        QTest::newRow("prepend") << Edit([=](auto& t) { t.prepend(xy); }) << "x*ya*bc* 1=b 4=a 7=c";
        QTest::newRow("insert nothing")
            << Edit([](auto& t) { t.insert(2, TextWithObjects()); }) << "a*bc* 1=a 4=c";
        // The range covers the first star, so "a" leaves the list too, and "c" moves from 4 to 2.
        QTest::newRow("remove at the start") << Edit([](auto& t) { t.remove(0, 2); }) << "bc* 2=c";
        QTest::newRow("remove in the middle")
            << Edit([](auto& t) { t.remove(2, 1); }) << "a*c* 1=a 3=c";
        QTest::newRow("remove at the end") << Edit([](auto& t) { t.remove(3, 2); }) << "a*b 1=a";
        QTest::newRow("remove nothing") << Edit([](auto& t) { t.remove(1, 0); }) << "a*bc* 1=a 4=c";
        // "a" goes with the two removed characters and "c" moves by the difference in length: 4 -
        // 2 + 3 = 5.
        QTest::newRow("replace at the start")
            << Edit([=](auto& t) { t.replace(0, 2, xy); }) << "x*ybc* 1=b 5=c";
        QTest::newRow("replace in the middle")
            << Edit([=](auto& t) { t.replace(2, 1, xy); }) << "a*x*yc* 1=a 3=b 6=c";
        QTest::newRow("replace at the end")
            << Edit([=](auto& t) { t.replace(4, 1, xy); }) << "a*bcx*y 1=a 5=b";
        // One character makes way for two, so "a" disappears and "c" moves from 4 to 5.
        QTest::newRow("replace by text")
            << Edit([](auto& t) { t.replace(1, 1, TextWithObjects::fromText("::")); })
            << "a::bc* 5=c";
        // Takes out "*bc" with the first object; the star left at 1 belongs to "c".
        QTest::newRow("replace by nothing")
            << Edit([](auto& t) { t.replace(1, 3, TextWithObjects()); }) << "a* 1=c";
        // Replacing zero characters changes nothing. It does not act as an insertion, unlike
        // insert() at the same place.
        QTest::newRow("replace of no length")
            << Edit([=](auto& t) { t.replace(2, 0, xy); }) << "a*bc* 1=a 4=c";
        QTest::newRow("clear") << Edit([](auto& t) { t.clear(); }) << "";
    }
    void edits()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, expected);
        TextWithObjects text = make("a*bc*", {"a", "c"});
        edit(text);
        QCOMPARE(describe(text), expected);
    }

    void mid_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // Positions in the result count from the start of the piece, so a piece from 1 has "a" at
        // 0.
        QTest::newRow("start") << 0 << 2 << "a* 1=a";
        QTest::newRow("middle") << 1 << 3 << "*bc 0=a";
        QTest::newRow("end") << 4 << 1 << "* 0=c";
        QTest::newRow("no objects") << 2 << 2 << "bc";
        QTest::newRow("nothing") << 2 << 0 << "";
    }
    void mid()
    {
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(describe(make("a*bc*", {"a", "c"}).mid(position, length)), expected);
    }

    // What leaves the document comes back with its objects.
    void selectionRoundTrip()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText("hi ");
        cursor.insertText(QString(testObjectChar), testObjectFormat("smile"));
        cursor.insertText(" there\nnext ");
        cursor.insertText(QString(testObjectChar), testObjectFormat("wink"));
        cursor.insertText("!");

        cursor.setPosition(1);
        // characterCount() includes the separator that ends the document: 18 characters give 19,
        // and 19 - 2 = 17 stops just before the "!". The selection leaves out "h" and "!".
        cursor.setPosition(document.characterCount() - 2, QTextCursor::KeepAnchor);
        const TextWithObjects taken = TextWithObjects::fromSelection(cursor);
        // The line break comes out as U+2029 and takes one position. "smile" moves from 3 to 2 and
        // "wink" from 16 to 15, as the selection starts at 1.
        QCOMPARE(describe(taken), QString("i * there\u2029next * 2=smile 15=wink"));
        cursor.removeSelectedText();
        QCOMPARE(document.toPlainText(), "h!");

        cursor.setPosition(1);
        taken.insertInto(cursor);
        cursor.select(QTextCursor::Document);
        QCOMPARE(TextWithObjects::fromSelection(cursor),
                 make("hi * there\u2029next *!", {"smile", "wink"}));
        // The separator has to become a real block again, not a character within one block.
        QCOMPARE(document.blockCount(), 2);
    }

    void insertedTextIsNoObject()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QString(testObjectChar), testObjectFormat("smile"));
        // The cursor after the object carries its format.
        TextWithObjects::fromText("ab").insertInto(cursor);
        // charFormat() describes the character before the cursor, so 2 asks about the inserted "a"
        // and 1 about the object. Had the text inherited the object's format, "a" would be taken
        // for an object as well.
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().objectType(), int(QTextFormat::NoObject));
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().objectType(), EmoticonTextUtil::ObjectType);
    }

    void replacesTheSelection()
    {
        QTextDocument document("one two");
        QTextCursor cursor(&document);
        // Selects "two", which the insertion must remove first. The object then takes its place at
        // position 4.
        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        make("*", {"x"}).insertInto(cursor);
        QCOMPARE(document.toPlainText(), QString("one ") + testObjectChar);
        cursor.select(QTextCursor::Document);
        QCOMPARE(describe(TextWithObjects::fromSelection(cursor)), "one * 4=x");
    }
};

QTEST_MAIN(TextWithObjectsTest)

#include "tst_text_with_objects.moc"

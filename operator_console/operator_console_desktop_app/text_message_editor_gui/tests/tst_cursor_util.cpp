/*
 * Checks how a cursor's selection is set and then widened to word bounds. Each data row gives a
 * text, a range and flags; the test selects the range, expands it and compares the anchor and the
 * position, since a selection has a direction.
 */
#include "impl/cursor_util.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using text_message_editor_gui_impl::CursorUtil;

class CursorUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void expandToWordBounds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        // The flags are bits: 29 is 16 + 8 + 4 + 1 and 15 is 8 + 4 + 2 + 1. Only 29 has the
        // NoSelection bit, 16, so its rows expect the anchor and the position to be equal.
        const int start = 29; // NoSelection | ObjectIsDelimiter | ParagraphIsBound | start
        const int whole = 15; // ObjectIsDelimiter | ParagraphIsBound | start | end
        QTest::newRow("start of a word") << "say hello now" << 7 << 7 << start << 4 << 4;
        QTest::newRow("start at a word start") << "say hello" << 4 << 4 << start << 4 << 4;
        QTest::newRow("start without a delimiter") << "hello" << 3 << 3 << start << 0 << 0;
        QTest::newRow("start after an object") << "a\uFFFCbc" << 3 << 3 << start << 2 << 2;
        QTest::newRow("start in the second paragraph") << "ab\ncd" << 4 << 4 << start << 3 << 3;
        // Both ends move outwards: 5 lies in "hello", which starts at 4, and 11 lies in "now",
        // which ends at 13.
        QTest::newRow("whole words") << "say hello now" << 5 << 11 << whole << 4 << 13;
        QTest::newRow("whole word at the end") << "say hello" << 6 << 6 << whole << 4 << 9;
        QTest::newRow("whole word between objects")
            << "\uFFFCab\uFFFC" << 2 << 2 << whole << 1 << 3;
        // 3 is start and end alone. The object at 1 is then passed over like a letter, and the
        // word runs from 0 to the blank at 4.
        QTest::newRow("object is no delimiter without its flag")
            << "a\uFFFCbc d" << 3 << 3 << 3 << 0 << 4;
        // The paragraph break at 2 stops the word, although no blank stands there.
        QTest::newRow("end to the paragraph end") << "ab\ncd" << 1 << 1 << whole << 0 << 2;
    }
    void expandToWordBounds()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, flags);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QTextDocument document(text);
        QTextCursor cursor(&document);
        CursorUtil::selectRange(cursor, from, to);
        CursorUtil::expandToWordBounds(cursor, flags);
        QCOMPARE(cursor.anchor(), anchor);
        QCOMPARE(cursor.position(), position);
    }

    void selectRangeKeepsTheDirection()
    {
        QTextDocument document("abcdef");
        QTextCursor cursor(&document);
        // The anchor is the first argument even when it is the larger one; the text between 2 and
        // 5 is "cde" either way.
        CursorUtil::selectRange(cursor, 5, 2);
        QCOMPARE(cursor.anchor(), 5);
        QCOMPARE(cursor.position(), 2);
        QCOMPARE(cursor.selectedText(), "cde");
    }
};

QTEST_MAIN(CursorUtilTest)

#include "tst_cursor_util.moc"

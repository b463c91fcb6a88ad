/*
 * Tests an undo stack that keeps its own copy of a text field's content, objects included, and
 * records each change as a new step or as part of the last one. Editor joins the field and the
 * stack, and copyFollows() is checked wherever the copy could have drifted from the document.
 * Several tests change the document inside unrecorded() and then tell the stack by hand, through
 * recordContentsChange(), endInputMethodEvent() or reset(). Changes that cannot fit the copy
 * suspend the stack, and reset() brings it back.
 */
#include "emoticon_text_util.h"
#include "impl/text_with_objects.h"
#include "impl/undo_stack.h"
#include "object_format.h"
#include "undo_stack_editor.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using text_message_editor_gui_impl::TextWithObjects;
using text_message_editor_gui_impl::UndoStack;
using text_message_editor_gui_impl::UndoStackSnapshot;

class UndoStackTest : public QObject
{
    Q_OBJECT

private slots:
    void typedWordsAreOneStep()
    {
        Editor editor;
        QSignalSpy undoAvailable(&editor.stack, &UndoStack::undoAvailable);
        editor.type("hello world");
        // Eleven characters give one signal: it reports that undo has become possible, not each
        // recorded change.
        QCOMPARE(undoAvailable.size(), 1);
        QVERIFY(editor.copyFollows());
        // One undo empties the field, so the space between the words does not start a new step
        // either.
        editor.undo();
        QCOMPARE(editor.text(), "");
        QVERIFY(!editor.stack.canUndo());
        QVERIFY(editor.copyFollows());
        editor.redo();
        QCOMPARE(editor.text(), "hello world");
        QVERIFY(editor.copyFollows());
    }

    void movingTheCaretStartsAStep()
    {
        Editor editor;
        editor.type("ab");
        // "c" is typed right after "ab" but at another place, which must keep it out of that step.
        // The first undo therefore takes back "c" alone.
        editor.moveTo(0);
        editor.type("c");
        QCOMPARE(editor.text(), "cab");
        editor.undo();
        QCOMPARE(editor.text(), "ab");
        editor.undo();
        QCOMPARE(editor.text(), "");
    }

    void deletionsJoin_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        // Backspace from 5 removes e, d and c, so the position falls with each press. Delete from
        // 1 removes b, c and d at an unchanged position. Joining has to put both orders back
        // together correctly.
        QTest::newRow("Backspace") << 5 << int(Qt::Key_Backspace) << "ab";
        QTest::newRow("Delete") << 1 << int(Qt::Key_Delete) << "ae";
    }
    void deletionsJoin()
    {
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, after);
        Editor editor;
        editor.type("abcde");
        editor.moveTo(caret);
        editor.press(Qt::Key(key), 3);
        QCOMPARE(editor.text(), after);
        // One undo returns all three characters, and the next one takes back the typing. Deletions
        // therefore join each other but not the insertion before them, even in the Backspace row,
        // where the caret is already at 5.
        editor.undo();
        QCOMPARE(editor.text(), "abcde");
        QVERIFY(editor.copyFollows());
        editor.undo();
        QCOMPARE(editor.text(), "");
    }

    void deletedEmoticonsComeBackAsObjects()
    {
        Editor editor;
        // Marks the insertions that follow as coming from the program. The flag stays on until it
        // is cleared, so it is switched off before any key is pressed.
        editor.stack.setProgrammaticInsert(true);
        QTextCursor cursor = editor.edit.textCursor();
        cursor.insertText("a");
        cursor.insertText(QString(testObjectChar), testObjectFormat("smile"));
        cursor.insertText("b");
        cursor.insertText(QString(testObjectChar), testObjectFormat("wink"));
        editor.stack.setProgrammaticInsert(false);
        QVERIFY(editor.copyFollows());

        editor.select(0, 4);
        editor.press(Qt::Key_Delete);
        QCOMPARE(editor.text(), "");
        editor.undo();
        // The placeholder characters alone would pass this check, so the formats are examined
        // separately below.
        QCOMPARE(editor.text(), QString("a") + testObjectChar + "b" + testObjectChar);
        QTextCursor probe(editor.edit.document());
        // charFormat() looks at the character before the cursor: 2 asks about the first object and
        // 4 about the second.
        probe.setPosition(2);
        QCOMPARE(probe.charFormat().objectType(), EmoticonTextUtil::ObjectType);
        QCOMPARE(probe.charFormat().property(TestObjectNameProperty).toString(), "smile");
        probe.setPosition(4);
        QCOMPARE(probe.charFormat().property(TestObjectNameProperty).toString(), "wink");
        QVERIFY(editor.copyFollows());
    }

    void typingAfterUndoDropsTheRedoTail()
    {
        Editor editor;
        editor.type("ab");
        editor.moveTo(0);
        editor.type("c");
        editor.undo();
        QVERIFY(editor.stack.canRedo());
        // The spy is created after the undo, so it counts just the signal caused by dropping the
        // redo tail.
        QSignalSpy redoAvailable(&editor.stack, &UndoStack::redoAvailable);
        editor.type("d");
        QCOMPARE(redoAvailable.size(), 1);
        QCOMPARE(redoAvailable.first().first().toBool(), false);
        QVERIFY(!editor.stack.canRedo());
        editor.type("e");
        editor.undo();
        // "d" started a step of its own, which "e" joined.
        QCOMPARE(editor.text(), "ab");
    }

    void insertedCharacterIsAStepOfItsOwn()
    {
        Editor editor;
        editor.type("ab");
        // "c" directly follows "ab", and "d" directly follows "c", so by position alone all of it
        // could join. The flag has to separate "c" on both sides, which the two undos check one
        // after the other.
        editor.stack.setProgrammaticInsert(true);
        editor.edit.textCursor().insertText("c");
        editor.stack.setProgrammaticInsert(false);
        editor.type("d");
        QCOMPARE(editor.text(), "abcd");
        editor.undo();
        QCOMPARE(editor.text(), "abc");
        editor.undo();
        QCOMPARE(editor.text(), "ab");
    }

    void inputMethodCommitIsOneStep()
    {
        Editor editor;
        editor.type("hello world");
        // The composition replaces "hello". Its removal and the committed text must form one step,
        // although two events are involved.
        editor.select(0, 5);
        // The begin and end calls have to enclose the delivery of the event, since the stack
        // learns of the change from them and not from the normal recording.
        editor.stack.beginInputMethodEvent();
        QInputMethodEvent preedit(QStringLiteral("ni"), {});
        editor.unrecorded([&] { QCoreApplication::sendEvent(&editor.edit, &preedit); });
        editor.stack.endInputMethodEvent(preedit);
        QVERIFY(editor.stack.isComposing());
        QCOMPARE(editor.stack.inputMethodText(), "ni");

        editor.stack.beginInputMethodEvent();
        // An event without preedit text ends the composition, so isComposing() turns false.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("你好"));
        editor.unrecorded([&] { QCoreApplication::sendEvent(&editor.edit, &commit); });
        editor.stack.endInputMethodEvent(commit);
        QVERIFY(!editor.stack.isComposing());
        QCOMPARE(editor.text(), "你好 world");
        QVERIFY(editor.copyFollows());
        editor.undo();
        QCOMPARE(editor.text(), "hello world");
        QVERIFY(editor.copyFollows());
    }

    void clearedDocumentIsCorrected()
    {
        Editor editor;
        editor.type("hello");
        editor.unrecorded([&] { editor.edit.document()->setPlainText(QString()); });
        // Reports six removed characters for a text of five, as the separator at the document's
        // end is counted too. The stack may cut the number down because the document really is
        // empty. In failedChecksSuspend() the same numbers suspend it, as "hello" is still there.
        editor.stack.recordContentsChange(0, 6, 0);
        QVERIFY(!editor.stack.isSuspended());
        QCOMPARE(editor.stack.text().length(), 0);
        editor.undo();
        QCOMPARE(editor.text(), "hello");
    }

    void failedChecksSuspend_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("message");
        // The document and the copy both hold "hello", five characters, and nothing has really
        // changed. Removing 6 from 0 goes past the copy's end.
        QTest::newRow("removing past the copy")
            << 0 << 6 << 0 << "Logical error while removing text";
        // Position 9 lies behind the end at 5.
        QTest::newRow("position out of range") << 9 << 0 << 1 << "Change position is out of range";
        // 3 + 4 = 7 is more than the document holds.
        QTest::newRow("adding past the document")
            << 3 << 0 << 4 << "Logical error while adding text";
        // 4 + 2 = 6 is one more than the copy holds, though the removal and the addition are both
        // small.
        QTest::newRow("replacing past the copy")
            << 4 << 2 << 1 << "Logical error while replacing text";
    }
    void failedChecksSuspend()
    {
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, added);
        QFETCH(QString, message);
        Editor editor;
        editor.type("hello");
        // Has to come before the call that logs the message. It also makes the test fail if the
        // message does not appear.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        editor.stack.recordContentsChange(position, removed, added);
        QVERIFY(editor.stack.isSuspended());

        // While suspended, the field still takes text but undo changes nothing. The old step is
        // kept, so canUndo() stays true.
        editor.type("!");
        editor.undo();
        QCOMPARE(editor.text(), "hello!");
        QVERIFY(editor.stack.canUndo());
        editor.stack.clearHistory();
        // Dropping the history does not repair the copy, so the stack must stay suspended.
        QVERIFY(editor.stack.isSuspended());

        // The document is emptied before reset(), so the copy starts again in agreement with it.
        editor.unrecorded([&] { editor.edit.clear(); });
        editor.stack.reset();
        QVERIFY(!editor.stack.isSuspended());
        editor.type("ok");
        editor.undo();
        QCOMPARE(editor.text(), "");
    }

    void insertionReachingTheCountIsOneShorter()
    {
        Editor editor;
        editor.unrecorded([&] { editor.edit.document()->setPlainText("abc"); });
        // Three characters and the closing separator make a character count of 4, which the
        // reported insertion reaches. The separator is not text, so the copy must take three.
        editor.stack.recordContentsChange(0, 0, 4);
        QVERIFY(!editor.stack.isSuspended());
        QCOMPARE(editor.stack.text().text(), "abc");
        editor.stack.clearHistory();
        QVERIFY(!editor.stack.canUndo());
        // clearHistory() drops the steps but keeps the copy, so the next typed character still
        // fits.
        editor.type("d");
        QVERIFY(editor.copyFollows());
    }

    void snapshotRestoresTextObjectsAndHistory()
    {
        Editor editor;
        editor.type("ab ");
        editor.stack.setProgrammaticInsert(true);
        editor.edit.textCursor().insertText(QString(testObjectChar), testObjectFormat("smile"));
        editor.stack.setProgrammaticInsert(false);
        editor.type("c");
        // Leaves steps on both sides: two to undo, "ab " and the object, and one to redo, "c". The
        // snapshot has to carry both.
        editor.undo();
        const UndoStackSnapshot snapshot = editor.stack.takeSnapshot();
        const TextWithObjects saved = editor.stack.text();

        // Typing drops the redo tail and reset() drops the rest, so whatever is found later must
        // come from the snapshot.
        editor.type("zzz");
        editor.unrecorded([&] { editor.edit.clear(); });
        editor.stack.reset();

        QSignalSpy undoAvailable(&editor.stack, &UndoStack::undoAvailable);
        QSignalSpy redoAvailable(&editor.stack, &UndoStack::redoAvailable);
        // Restoring writes to the document, and that must not be recorded as a new change on top
        // of the restored history.
        editor.unrecorded([&] { editor.stack.restoreSnapshot(snapshot); });
        QCOMPARE(editor.stack.text(), saved);
        QVERIFY(editor.copyFollows());
        QCOMPARE(undoAvailable.last().first().toBool(), true);
        QCOMPARE(redoAvailable.last().first().toBool(), true);

        editor.redo();
        QCOMPARE(editor.text(), QString("ab ") + testObjectChar + "c");
        // The first undo takes back "c" and the second the object, which leaves the first typed
        // step.
        editor.undo();
        editor.undo();
        QCOMPARE(editor.text(), "ab ");
        QVERIFY(editor.copyFollows());
    }
};

QTEST_MAIN(UndoStackTest)

#include "tst_undo_stack.moc"

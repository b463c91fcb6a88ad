/*
 * Checks how the editor's content changes and which signals report it, by driving the editor with
 * keys, input method events and direct calls. Most tests bring the editor into a state first and
 * create the signal log only then, so the log holds just what the step under test emits, in order.
 * Emoticons run through many of them: in the document one is a single object character, while the
 * exported text, the selection and the clipboard carry its code. The typing status is ended by
 * firing the typing timer by hand, and undo serves to show how many steps an operation took.
 */
#include "editor_fixture.h"
#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_text_util.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace {

// Bare signal names, which the log matches against entries with arguments: "undo" picks out
// "undo(true)" as well as "undo(false)".
const QStringList contentSignals{"textChanged", "selectionChanged", "undo", "redo", "typing"};

const Emoticon* smile()
{
    return EmoticonList::instance()->emoticonByCode(QStringLiteral(":)"));
}

// An emoticon shown as a picture takes one object replacement character, so the count tells how
// many codes were turned into pictures. The raw text is used because it leaves the document's
// special characters as they are.
int objectCount(const QTextEdit* textEdit)
{
    return int(textEdit->document()->toRawText().count(QChar::ObjectReplacementCharacter));
}

} // namespace

class TstTextEditContent : public QObject
{
    Q_OBJECT

private slots:
    void typingStatusFollowsTheKeys()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QTimer* timer = f.typingTimer();
        QVERIFY(timer);

        QTest::keyClick(f.textEdit, Qt::Key_A);
        QCOMPARE(log.only({"typing"}), QStringList{"typing(true)"});
        QVERIFY(timer->isActive());
        // Further keys within the same status must not announce it again; the log still holds the
        // one entry from the first key.
        QTest::keyClicks(f.textEdit, QStringLiteral("bc"));
        QCOMPARE(log.only({"typing"}).size(), 1);

        // Stands in for the pause after the last key, without waiting for it.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(log.only({"typing"}), (QStringList{"typing(true)", "typing(false)"}));

        // Typing again starts a new status.
        QTest::keyClick(f.textEdit, Qt::Key_D);
        QCOMPARE(log.only({"typing"}).size(), 3);
        QCOMPARE(log.only({"typing"}).last(), QStringLiteral("typing(true)"));
    }

    void deletingTheLastCharacterEndsTypingAtOnce()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QTest::keyClick(f.textEdit, Qt::Key_A);
        // Nothing is left to send, so the status ends with the key itself and not with the pause;
        // the timer must not fire later for it.
        QTest::keyClick(f.textEdit, Qt::Key_Backspace);
        QCOMPARE(log.only({"typing"}), (QStringList{"typing(true)", "typing(false)"}));
        QVERIFY(!f.typingTimer()->isActive());
    }

    void aFormatOnlyChangeIsNoTyping()
    {
        EditorFixture f;
        QTest::keyClick(f.textEdit, Qt::Key_A);
        // Ends the status the key had started. Otherwise the timer would still be active and the
        // check on it below would say nothing.
        QVERIFY(QMetaObject::invokeMethod(f.typingTimer(), "timeout"));
        EditorSignalLog log(f.editor.get());
        // Nothing removed and nothing added, as when only the look of the text changes. The editor
        // must tell this from an edit by the two counts.
        emit f.textEdit->document()->contentsChange(0, 0, 0);
        QVERIFY(log.only({"typing"}).isEmpty());
        QVERIFY(!f.typingTimer()->isActive());
        QCOMPARE(f.editor->messageText(), QStringLiteral("a"));
    }

    void setTextWithNothingLeavesAnEmptyEditor()
    {
        EditorFixture f;
        QTest::keyClicks(f.textEdit, QStringLiteral("hello"));
        f.editor->undo();
        QTest::keyClicks(f.textEdit, QStringLiteral("hi"));
        // Undoing leaves a step that could be redone, so the load has to drop the redo history as
        // well as the undo history.
        f.editor->undo();
        QVERIFY(f.editor->isRedoAvailable());
        QVERIFY(QMetaObject::invokeMethod(f.typingTimer(), "timeout"));
        EditorSignalLog log(f.editor.get());

        f.editor->setText(QString());

        QVERIFY(f.editor->isEmpty());
        QVERIFY(!f.editor->isUndoAvailable());
        QVERIFY(!f.editor->isRedoAvailable());
        // The entries are joined to one string so that a failed comparison shows the whole
        // sequence, not just the first entry that differs.
        QCOMPARE(log.entries.join(", "),
                 (QStringList{"textChanged", "redo(false)", "undo(false)"}).join(", "));
    }

    void setTextIsNoStepToUndo()
    {
        EditorFixture f;
        QTest::keyClicks(f.textEdit, QStringLiteral("draft"));
        EditorSignalLog log(f.editor.get());
        f.editor->setText(QStringLiteral("edited :)\nsecond line"));

        QCOMPARE(f.editor->messageText(), QStringLiteral("edited :)\nsecond line"));
        // The code ":)" became one picture on loading, while the message text above still gives it
        // back as it was written.
        QCOMPARE(objectCount(f.textEdit), 1);
        QVERIFY(!f.editor->isUndoAvailable());
        // The character count includes the end of the last paragraph, so one less is the last
        // place a cursor can stand. Here that is 7 for "edited ", 1 for the emoticon, 1 for the
        // break and 11 for "second line": 20 of 21.
        QCOMPARE(f.textEdit->textCursor().position(), f.textEdit->document()->characterCount() - 1);
        // The typing the new content started ends with the load.
        QCOMPARE(
            log.entries.join(", "),
            (QStringList{"typing(false)", "textChanged", "redo(false)", "undo(false)"}).join(", "));
        QVERIFY(!f.typingTimer()->isActive());
    }

    void clearingWhileTypingEndsTheTypingStatus_data()
    {
        QTest::addColumn<QString>("newText");
        QTest::newRow("clear") << QString();
        QTest::newRow("load") << QStringLiteral("loaded");
    }

    void clearingWhileTypingEndsTheTypingStatus()
    {
        QFETCH(QString, newText);
        EditorFixture f;
        QTest::keyClicks(f.textEdit, QStringLiteral("draft"));
        EditorSignalLog log(f.editor.get());
        // An empty row goes through clear(), the other through setText(). Either way exactly one
        // typing(false) is due, and the loaded text must not be announced as typing.
        if (newText.isEmpty())
            f.editor->clear();
        else
            f.editor->setText(newText);
        QCOMPARE(log.only({"typing"}), QStringList{"typing(false)"});
        QVERIFY(!f.typingTimer()->isActive());
    }

    void clearAnnouncesADroppedSelection()
    {
        EditorFixture f;
        f.editor->setText(QStringLiteral("hello"));
        // Selected before the log exists, so the one selectionChanged below comes from clear()
        // dropping the selection.
        f.select(0, 5);
        EditorSignalLog log(f.editor.get());
        f.editor->clear();
        QVERIFY(f.editor->isEmpty());
        QCOMPARE(log.only(contentSignals).join(", "),
                 (QStringList{"selectionChanged", "textChanged", "redo(false)", "undo(false)"})
                     .join(", "));
    }

    void restoringANullStateClearsAndLeavesTheDefaultFont()
    {
        EditorFixture f;
        f.editor->setDefaultFontUsed(true);
        // The two sizes tell the fonts apart in this test: 14 points while the default font is
        // used, 11 when it is not.
        QCOMPARE(f.textEdit->font().pointSizeF(), 14.0);
        QTest::keyClicks(f.textEdit, QStringLiteral("hello"));
        QVERIFY(QMetaObject::invokeMethod(f.typingTimer(), "timeout"));
        EditorSignalLog log(f.editor.get());

        f.editor->restoreState(TextMessageEditorState());

        QVERIFY(f.editor->isEmpty());
        QCOMPARE(f.textEdit->font().pointSizeF(), 11.0);
        // The order differs from that of setText(): here undo is reported before redo.
        QCOMPARE(log.entries.join(", "),
                 (QStringList{"textChanged", "undo(false)", "redo(false)"}).join(", "));
        // As after clear(): the font choice is the only other difference.
        f.editor->setDefaultFontUsed(true);
        QCOMPARE(f.textEdit->font().pointSizeF(), 14.0);
    }

    void savedStateComesBackWithItsHistory()
    {
        EditorFixture f;
        // The space after the code completes it and turns it into a picture, so the text is "one
        // ", one object at position 4, a space and "two". Selecting 4 to 5 therefore selects the
        // whole emoticon.
        QTest::keyClicks(f.textEdit, QStringLiteral("one :) "));
        QTest::keyClicks(f.textEdit, QStringLiteral("two"));
        QCOMPARE(objectCount(f.textEdit), 1);
        f.select(4, 5);
        f.editor->setDefaultFontUsed(true);
        const TextMessageEditorState state = f.editor->saveState();
        QVERIFY(!state.isNull());

        // Font, text and selection are all changed after saving, so none of the checks below can
        // pass on what was merely left over.
        f.editor->setDefaultFontUsed(false);
        f.editor->setText(QStringLiteral("other"));
        EditorSignalLog log(f.editor.get());
        f.editor->restoreState(state);

        QCOMPARE(f.editor->messageText(), QStringLiteral("one :) two"));
        QCOMPARE(objectCount(f.textEdit), 1);
        QCOMPARE(f.editor->selectedText(), QStringLiteral(":)"));
        QCOMPARE(f.textEdit->font().pointSizeF(), 14.0);
        // A typing(false) is expected although no key was pressed since "other" was loaded;
        // restoring content reports the end of typing just as setText() does.
        QCOMPARE(log.only(contentSignals).join(", "),
                 (QStringList{"typing(false)", "selectionChanged", "textChanged", "undo(true)",
                              "redo(false)"})
                     .join(", "));
        // How much of the typing one step takes back is left open: the result only has to be
        // shorter than the text and a beginning of it.
        f.editor->undo();
        QVERIFY(f.editor->messageText() != QStringLiteral("one :) two"));
        QVERIFY(QStringLiteral("one :) two").startsWith(f.editor->messageText()));
    }

    void exportWritesEmoticonsAsTheirCodes_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::addColumn<QString>("expected");
        // The expected code is the first in the emoticon's own list, taken from the list rather
        // than written out here.
        QTest::newRow("symbolic") << true
                                  << (QStringLiteral("hi ") + smile()->legacy.codes.first() +
                                      "\nbye");
        QTest::newRow("emoji") << false << (QStringLiteral("hi ") + smile()->unicode + "\nbye");
    }

    void exportWritesEmoticonsAsTheirCodes()
    {
        QFETCH(bool, symbolic);
        QFETCH(QString, expected);
        EditorFixture f;
        // No updated() is emitted, so the editor has to read this setting when it needs it.
        f.config.m_symbolic = symbolic;
        QVERIFY(smile());
        f.editor->insertText(QStringLiteral("hi "));
        f.editor->insertEmoticon(smile());
        f.editor->insertText(QStringLiteral("\nbye"));
        QCOMPARE(objectCount(f.textEdit), 1);
        QCOMPARE(f.textEdit->document()->blockCount(), 2);
        QCOMPARE(f.editor->messageText(), expected);
        // "hi " and the emoticon are 3 + 1 = 4 characters in the document, however long the code
        // is. The selection must be exported by the same rule as the whole message.
        f.select(0, 4);
        QCOMPARE(f.editor->selectedText(), expected.section(u'\n', 0, 0));
    }

    void insertedEmoticonIsOneStep()
    {
        EditorFixture f;
        f.editor->insertText(QStringLiteral("a"));
        f.editor->insertEmoticon(smile());
        // One undo takes out the emoticon alone; the insertion may not be merged with the text
        // inserted before it.
        f.editor->undo();
        QCOMPARE(f.editor->messageText(), QStringLiteral("a"));
        QCOMPARE(objectCount(f.textEdit), 0);
    }

    void anEmoticonWithoutCodeIsNotInsertedSymbolically()
    {
        const QList<const Emoticon*>& all = EmoticonList::instance()->emoticons();
        const auto without = std::find_if(all.begin(), all.end(), [](const Emoticon* emoticon) {
            return emoticon->legacy.codes.isEmpty();
        });
        // The iterator is used below, so the test has to stop here if the list holds no such
        // emoticon.
        QVERIFY(without != all.end());
        EditorFixture f;
        f.editor->insertText(QStringLiteral("ab"));
        f.select(0, 1);
        // Has to come before the call that logs the message. QTest also fails the test if the
        // message does not appear.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Attempting to add symbolic emoticon without symbolic representation");
        f.editor->insertEmoticon(*without);
        QCOMPARE(f.editor->messageText(), QStringLiteral("ab"));
        // An insertion would have replaced the selected "a". Text and selection are both
        // unchanged, so the editor refused before touching the document.
        QCOMPARE(f.editor->selectedText(), QStringLiteral("a"));
        // One undo empties the editor, so the refused insertion left no step of its own in the
        // history.
        f.editor->undo();
        QVERIFY(f.editor->isEmpty());
    }

    void messageTextHoldsPendingInputMethodText()
    {
        EditorFixture f;
        f.editor->setText(QStringLiteral("abcd"));
        QTextCursor cursor = f.textEdit->textCursor();
        cursor.setPosition(2);
        f.textEdit->setTextCursor(cursor);
        QInputMethodEvent composing(QStringLiteral("ni"), {});
        QCoreApplication::sendEvent(f.textEdit, &composing);

        // Text being composed is held by the layout and not by the document, so the plain text
        // lacks it. The message text has to add it at the cursor: "ab" + "ni" + "cd".
        QCOMPARE(f.textEdit->toPlainText(), QStringLiteral("abcd"));
        QCOMPARE(f.editor->messageText(), QStringLiteral("abnicd"));

        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("你"));
        QCoreApplication::sendEvent(f.textEdit, &committed);
        QCOMPARE(f.editor->messageText(), QStringLiteral("ab你cd"));
        // The commit is one step, and the composed "ni" is not part of the history: undoing leads
        // straight back to the loaded text.
        f.editor->undo();
        QCOMPARE(f.editor->messageText(), QStringLiteral("abcd"));
    }

    void pendingInputMethodTextAloneIsContent()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QInputMethodEvent composing(QStringLiteral("ni"), {});
        QCoreApplication::sendEvent(f.textEdit, &composing);
        QVERIFY(!f.editor->isEmpty());
        QCOMPARE(f.editor->messageText(), QStringLiteral("ni"));
    }

    void copyWithoutSelectionLeavesTheClipboard()
    {
        EditorFixture f;
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        f.editor->setText(QStringLiteral("hello :)"));
        QVERIFY(!f.editor->hasSelection());
        QCOMPARE(f.editor->selectedText(), QString());
        f.editor->copy();
        // Without a selection, cutting must neither empty the clipboard nor remove anything from
        // the text.
        f.editor->cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(f.editor->messageText(), QStringLiteral("hello :)"));
    }

    void cutCopiesCodesAndIsOneStep()
    {
        EditorFixture f;
        f.editor->setText(QStringLiteral("hello :) there"));
        // "hello " takes 0 to 5, the emoticon 6 and the following space 7. Two characters are
        // selected, yet three reach the clipboard, because the picture is written as its code.
        f.select(6, 8);
        QVERIFY(f.editor->hasSelection());
        f.editor->cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(":) "));
        QCOMPARE(f.editor->messageText(), QStringLiteral("hello there"));
        f.editor->undo();
        QCOMPARE(f.editor->messageText(), QStringLiteral("hello :) there"));
    }

    void createActionOutsideTheKindsGivesNone()
    {
        EditorFixture f;
        QObject owner;
        QCOMPARE(f.editor->createAction(6, &owner), nullptr);
        QCOMPARE(f.editor->createAction(-1, &owner), nullptr);
        // The owner must stay without children, so a refused call leaves no half-made action
        // behind.
        QVERIFY(owner.children().isEmpty());
    }

    void viewConfigUpdatesFontAndDirection()
    {
        EditorFixture f;
        f.config.m_font.setPointSizeF(20);
        f.config.m_direction = Qt::RightToLeft;
        // The new values take effect through this signal; the editor already exists and has to
        // update its font and direction in place.
        emit f.config.updated();
        QCOMPARE(f.textEdit->font().pointSizeF(), 20.0);
        QCOMPARE(f.textEdit->layoutDirection(), Qt::RightToLeft);
    }
};

QTEST_MAIN(TstTextEditContent)
#include "tst_text_edit_content.moc"

/*
 * Presses keys in the text field of a message editor built by EditorFixture and checks the
 * outcome: the editor's signals, its text or the cursor's block. The Enter tests are driven by two
 * tables: keyCombinations gives a press its column, modeTable has a row for each mode, and the
 * letter where they meet picks the checks. Where that letter leaves the key to the text field, a
 * plain QTextEdit given the same press supplies the expected text. Each test builds its own
 * fixture, so a mode set in one does not reach the next.
 */
#include "editor_fixture.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

struct KeyCombination
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int column; // of the mode table: Enter, Ctrl+Enter, Shift+Enter, Ctrl+Shift+Enter
};

// Several presses share a column, so the keypad and Alt modifiers must not change what the editor
// itself does. In mode 3, row "NSSS", Alt+Enter has column 0 and must start a new line just as
// Enter does.
const KeyCombination keyCombinations[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier, 0},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, 1},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, 2},
    {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, 3},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, 0},
    {"keypad Ctrl+Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, 1},
};

// S sends, N starts a new line, - is the text field's own handling.
const char* const modeTable[] = {"SNNN", "SN--", "S-N-", "NSSS", "NS--", "N-S-", "N---"};

// What a plain text field makes of "ab" and the key.
QString standardResult(const KeyCombination& combination)
{
    // Whether a press such as Shift+Enter changes the text here is Qt's decision, so the result is
    // measured instead of written down.
    QTextEdit plain;
    plain.setAcceptRichText(false);
    plain.setPlainText(QStringLiteral("ab"));
    // setPlainText() leaves the cursor at the start, and the key would then act before "ab".
    plain.moveCursor(QTextCursor::End);
    QTest::keyClick(&plain, combination.key, combination.modifiers);
    return plain.toPlainText();
}

} // namespace

class TstTextEditKeys : public QObject
{
    Q_OBJECT

private slots:
    void enterKeys_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("combination");
        // The mode later indexes modeTable, so the table needs a row for each value up to and
        // including MaxValue. With a row missing, enterKeys() would read past its end.
        for (int mode = 0; mode <= EnterKeyBehavior::MaxValue; ++mode) {
            for (int i = 0; i < int(std::size(keyCombinations)); ++i)
                QTest::addRow("mode %d, %s", mode, keyCombinations[i].name) << mode << i;
        }
    }

    void enterKeys()
    {
        QFETCH(int, mode);
        QFETCH(int, combination);
        const KeyCombination& keys = keyCombinations[combination];
        EditorFixture f;
        f.config.m_enterKeyBehavior = EnterKeyBehavior(mode);
        // The cursor must end up behind "ab" here, because the N rows expect the new line at the
        // end.
        f.editor->setText(QStringLiteral("ab"));
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendOrUpdateMessage);

        QTest::keyClick(f.textEdit, keys.key, keys.modifiers);

        // Mode 1 with keypad Ctrl+Enter, for example, reads column 1 of "SN--" and gets N.
        switch (modeTable[mode][keys.column]) {
        case 'S':
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("ab"));
            // Clearing is the input pane's business.
            QCOMPARE(f.editor->messageText(), QStringLiteral("ab"));
            break;
        case 'N':
            QCOMPARE(sent.size(), 0);
            // A line separator inside the same block would leave the count at 1, so this asks for
            // a real new paragraph.
            QCOMPARE(f.textEdit->document()->blockCount(), 2);
            QCOMPARE(f.editor->messageText(), QStringLiteral("ab\n"));
            break;
        default:
            QCOMPARE(sent.size(), 0);
            QCOMPARE(f.textEdit->toPlainText(), standardResult(keys));
            break;
        }
    }

    void enterInModeZeroSendsAnEmptyEditor()
    {
        // No mode is set, so the test relies on the fixture starting in one that sends on plain
        // Enter.
        EditorFixture f;
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendOrUpdateMessage);
        QTest::keyClick(f.textEdit, Qt::Key_Return);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QString());
    }

    void newLineReplacesTheSelectionAsOneStep()
    {
        EditorFixture f;
        // Row 3 has N in column 0, so plain Enter inserts a line here instead of sending.
        f.config.m_enterKeyBehavior = EnterKeyBehavior(3);
        f.editor->setText(QStringLiteral("abcd"));
        f.select(1, 3);
        QTest::keyClick(f.textEdit, Qt::Key_Return);
        QCOMPARE(f.editor->messageText(), QStringLiteral("a\nd"));
        // Removing "bc" and inserting the line break must come back together. That nothing is left
        // to undo afterwards also shows that setText() adds no step.
        f.editor->undo();
        QCOMPARE(f.editor->messageText(), QStringLiteral("abcd"));
        QVERIFY(!f.editor->isUndoAvailable());
    }

    void sendReadsTheModeAtEveryPress()
    {
        EditorFixture f;
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendOrUpdateMessage);
        // Mode 6 starts a new line on Enter and mode 0 sends. Both are set on one living editor,
        // so a mode remembered from its construction or from the first press would fail.
        f.config.m_enterKeyBehavior = EnterKeyBehavior(6);
        QTest::keyClick(f.textEdit, Qt::Key_Return);
        QCOMPARE(sent.size(), 0);
        f.config.m_enterKeyBehavior = EnterKeyBehavior(0);
        QTest::keyClick(f.textEdit, Qt::Key_Return);
        QCOMPARE(sent.size(), 1);
    }

    void upInAnEmptyEditorAsksForTheLastMessage()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QTest::keyClick(f.textEdit, Qt::Key_Up);
        QCOMPARE(log.only({"editLast"}), QStringList{"editLast"});
    }

    void upWithTextMovesTheCursor()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        f.editor->setText(QStringLiteral("first\nsecond"));
        // Up needs a block above the cursor to move to, so this confirms that setText() left the
        // cursor in the second one.
        QCOMPARE(f.textEdit->textCursor().blockNumber(), 1);
        QTest::keyClick(f.textEdit, Qt::Key_Up);
        QCOMPARE(f.textEdit->textCursor().blockNumber(), 0);
        QVERIFY(log.only({"editLast"}).isEmpty());
    }

    void upWithPendingInputMethodTextAsksForNothing()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        // The text "ni" is still being composed and not yet part of the document, but the editor
        // must already count as not empty. Otherwise Up would ask for the last message in the
        // middle of a composition.
        QInputMethodEvent composing(QStringLiteral("ni"), {});
        QCoreApplication::sendEvent(f.textEdit, &composing);
        QVERIFY(!f.editor->isEmpty());
        QTest::keyClick(f.textEdit, Qt::Key_Up);
        QVERIFY(log.only({"editLast"}).isEmpty());
    }

    void theFramesAnswerReachesTheTextEdit()
    {
        EditorFixture f;
        // Emitting a signal that returns bool yields false when no slot answers.
        QCOMPARE(emit f.textEdit->editLastTextMessageRequested(), false);
        // The lambda is connected to the editor and not to the text field, so its true can reach
        // the second emit only if the editor passes the request on and hands the answer back.
        QObject::connect(f.editor.get(), &TextMessageEditor::editLastTextMessageRequested,
                         f.editor.get(), [] { return true; });
        QCOMPARE(emit f.textEdit->editLastTextMessageRequested(), true);
    }

    void escapeAsksToCancelEditing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("with text") << QStringLiteral("changed message");
    }

    void escapeAsksToCancelEditing()
    {
        QFETCH(QString, text);
        EditorFixture f;
        f.editor->setText(text);
        QSignalSpy cancelled(f.editor.get(), &TextMessageEditor::cancelTextMessageEditingRequested);
        QTest::keyClick(f.textEdit, Qt::Key_Escape);
        QCOMPARE(cancelled.size(), 1);
        // Escape just asks; the text has to stay until somebody acts on the signal.
        QCOMPARE(f.editor->messageText(), text);
    }

    void standardShortcutsUseTheEditorsOwnHistory()
    {
        EditorFixture f;
        QTest::keyClicks(f.textEdit, QStringLiteral("hello"));
        const QKeySequence undo(QKeySequence::Undo);
        QTest::keySequence(f.textEdit, undo);
        // The five separate key presses form one step, so a single undo empties the editor.
        QCOMPARE(f.editor->messageText(), QString());
        QVERIFY(f.editor->isRedoAvailable());
        QTest::keySequence(f.textEdit, QKeySequence(QKeySequence::Redo));
        QCOMPARE(f.editor->messageText(), QStringLiteral("hello"));
    }
};

QTEST_MAIN(TstTextEditKeys)
#include "tst_text_edit_keys.moc"

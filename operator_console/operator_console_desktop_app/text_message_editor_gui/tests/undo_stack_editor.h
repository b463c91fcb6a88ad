/*
 * Drives a real QTextEdit with simulated keys and cursor moves and feeds its changes to an undo
 * stack, so that a test can compare the two. Each contentsChange of the document reaches the stack
 * as position, removed and added counts while the recording flag is set. Undo and redo clear that
 * flag around the stack's own edits, which would otherwise come back to it as new changes.
 */
#pragma once

#include "impl/text_with_objects.h"
#include "impl/undo_stack.h"

#include <QTest>
#include <QTextEdit>

#include <functional>

class TextMessageEditorViewConfig;

// A text edit wired to its stack the way the editor does it: the document's
// own undo off, changes recorded except while the stack edits the document.
class Editor
{
public:
    explicit Editor(const TextMessageEditorViewConfig* viewConfig = nullptr)
        : stack(&edit, viewConfig)
    {
        edit.setUndoRedoEnabled(false);
        QObject::connect(edit.document(), &QTextDocument::contentsChange, &stack,
                         [this](int position, int removed, int added) {
                             if (recording)
                                 stack.recordContentsChange(position, removed, added);
                         });
    }

    void type(const QString& keys) { QTest::keyClicks(&edit, keys); }
    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&edit, key);
    }
    void moveTo(int position)
    {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(position);
        edit.setTextCursor(cursor);
    }
    // The anchor goes to `from` and the cursor to `to`, so `to` below `from` selects backwards.
    void select(int from, int to)
    {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
    }
    void undo()
    {
        unrecorded([this] { stack.undo(); });
    }
    void redo()
    {
        unrecorded([this] { stack.redo(); });
    }
    // Ends by setting the flag to true, not to its earlier value, so calls must not be nested.
    void unrecorded(const std::function<void()>& work)
    {
        recording = false;
        work();
        recording = true;
    }
    QString text() const { return edit.toPlainText(); }
    // The stack's copy must follow the document at every step.
    bool copyFollows() const
    {
        QTextCursor all(edit.document());
        all.select(QTextCursor::Document);
        return text_message_editor_gui_impl::TextWithObjects::fromSelection(all) == stack.text();
    }

    // Declared before the stack, which takes its address on construction; the stack is also
    // destroyed first, which ends the connection.
    QTextEdit edit;
    text_message_editor_gui_impl::UndoStack stack;
    bool recording = true;
};

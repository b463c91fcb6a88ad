#pragma once

#include "impl/text_with_objects.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QInputMethodEvent;
class QTextDocument;
class QTextEdit;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class UndoCommandBase;

// A copy of an undo history: text copy, commands and position.
class UndoStackSnapshot
{
public:
    UndoStackSnapshot();
    UndoStackSnapshot(const UndoStackSnapshot& other);
    UndoStackSnapshot& operator=(const UndoStackSnapshot& other);
    ~UndoStackSnapshot();

private:
    friend class UndoStack;
    TextWithObjects m_text;
    std::vector<std::unique_ptr<UndoCommandBase>> m_commands;
    int m_index = 0;
};

// The editor's own undo history. The editor switches its document's undo
// off, reports every change with recording on, and switches recording off
// while the stack itself edits the document (undo, redo, restoring). Changes
// that do not fit the stack's text copy suspend it until reset().
class UndoStack : public QObject
{
    Q_OBJECT

public:
    // The view configuration (not owned) chooses how emoticon codes are
    // substituted; without one, as with symbolic emoticons.
    explicit UndoStack(QTextEdit* textEdit,
                       const TextMessageEditorViewConfig* viewConfig = nullptr);
    ~UndoStack() override;

    QTextEdit* textEdit() const { return m_textEdit; }
    QTextDocument* document() const;
    bool isSymbolicEmoticonsUsed() const;
    // The copy of the document the commands keep up to date.
    TextWithObjects& text() { return m_text; }
    const TextWithObjects& text() const { return m_text; }

    void recordContentsChange(int position, int charsRemoved, int charsAdded);
    void beginInputMethodEvent();
    void endInputMethodEvent(const QInputMethodEvent& event);

    void undo();
    void redo();
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_commands.size()); }

    // Empties history and text copy and ends a suspension.
    void reset();
    // Drops the commands only, after the document was filled as a whole.
    void clearHistory();
    // While set, every change is recorded as an insertion of its own.
    void setProgrammaticInsert(bool isProgrammaticInsert);

    UndoStackSnapshot takeSnapshot() const;
    void restoreSnapshot(const UndoStackSnapshot& snapshot);

    // Takes ownership.
    void push(UndoCommandBase* command);

    bool isSuspended() const { return m_isSuspended; }
    bool isComposing() const { return m_isComposing; }
    const QString& inputMethodText() const { return m_inputMethodText; }

signals:
    void undoAvailable(bool isUndoAvailable);
    void redoAvailable(bool isRedoAvailable);

private:
    // False when the change does not fit: logged, and the stack suspended.
    bool checkContentsChange(int position, int& charsRemoved, int& charsAdded);
    void suspend(const char* reason);
    void clear(bool keepSuspended);
    void beginComposition();
    void endComposition();

    // The insertion or deletion is pushed with the emoticon substitution it caused.
    void pushWithSubstitution(UndoCommandBase* command, int from, int to);

    QTextEdit* m_textEdit;
    const TextMessageEditorViewConfig* m_viewConfig;
    TextWithObjects m_text;
    std::vector<std::unique_ptr<UndoCommandBase>> m_commands;
    int m_index = 0;
    int m_compositionStart = 0;
    QString m_compositionReplacedText;
    QString m_inputMethodText;
    bool m_isComposing = false;
    bool m_isProgrammaticInsert = false;
    bool m_isSuspended = false;
};

} // namespace text_message_editor_gui_impl

/*
 * Turns reported document changes and input-method commits into undo commands and steps back and
 * forth through them. A change is checked against the text copy, wrapped in a command and pushed;
 * push runs the first redo, which brings the copy up to date. Commands below m_index are applied,
 * and those from m_index on can be redone. Changes have to be recorded in the order they happen,
 * because each command takes its removed text from the copy as the previous one left it.
 */
#include "impl/undo_stack.h"

#include "impl/char_input_undo_command.h"
#include "impl/emoticons_substitute_undo_command.h"
#include "impl/text_delete_undo_command.h"
#include "impl/text_insert_undo_command.h"
#include "impl/undo_command_base.h"
#include "text_message_editor_view_config.h"

#include <QDebug>
#include <QInputMethodEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace text_message_editor_gui_impl {

UndoStackSnapshot::UndoStackSnapshot() = default;

// The commands are held by unique_ptr, so copying has to clone each one.
UndoStackSnapshot::UndoStackSnapshot(const UndoStackSnapshot& other)
    : m_text(other.m_text)
    , m_index(other.m_index)
{
    for (const auto& command : other.m_commands)
        m_commands.emplace_back(command->clone());
}

UndoStackSnapshot& UndoStackSnapshot::operator=(const UndoStackSnapshot& other)
{
    if (this != &other) {
        // All cloning happens before a member is touched, so an exception while cloning leaves
        // this snapshot unchanged.
        UndoStackSnapshot copy(other);
        m_text = std::move(copy.m_text);
        m_commands = std::move(copy.m_commands);
        m_index = copy.m_index;
    }
    return *this;
}

UndoStackSnapshot::~UndoStackSnapshot() = default;

UndoStack::UndoStack(QTextEdit* textEdit, const TextMessageEditorViewConfig* viewConfig)
    : QObject(textEdit)
    , m_textEdit(textEdit)
    , m_viewConfig(viewConfig)
{}

UndoStack::~UndoStack() = default;

QTextDocument* UndoStack::document() const
{
    return m_textEdit->document();
}

bool UndoStack::isSymbolicEmoticonsUsed() const
{
    return !m_viewConfig || m_viewConfig->isSymbolicEmoticonsUsed();
}

// The substitution step comes before push, because push runs the command's first redo together
// with the children it has by then.
void UndoStack::pushWithSubstitution(UndoCommandBase* command, int from, int to)
{
    EmoticonsSubstituteUndoCommand::substituteEmoticonsInChange(this, from, to, command);
    push(command);
}

// The counts are passed to the check by reference and may come back smaller, which is why they are
// tested for zero again afterwards.
void UndoStack::recordContentsChange(int position, int charsRemoved, int charsAdded)
{
    if (m_isSuspended || !checkContentsChange(position, charsRemoved, charsAdded))
        return;
    if (charsRemoved + charsAdded == 0)
        return;
    UndoCommandBase* command;
    // Tested first so that even a single inserted character becomes a TextInsertUndoCommand, whose
    // merge id of -1 keeps it a step of its own.
    if (m_isProgrammaticInsert)
        command = new TextInsertUndoCommand(this, position, charsRemoved, charsAdded);
    else if (charsAdded == 0)
        command = new TextDeleteUndoCommand(this, position, charsRemoved);
    else if (charsAdded == 1 && charsRemoved == 0)
        command = new CharInputUndoCommand(this, position);
    else
        command = new TextInsertUndoCommand(this, position, charsRemoved, charsAdded);
    pushWithSubstitution(command, position, position + charsAdded);
}

// Compares the reported change with the document after it and with the copy before it. Additions
// must fit the document, removals must fit the copy. A count that includes the final paragraph
// break is lowered by one.
bool UndoStack::checkContentsChange(int position, int& charsRemoved, int& charsAdded)
{
    if (charsRemoved == 0 && charsAdded == 0)
        return false;
    // The document counts its final paragraph break; the copy does not.
    const int count = document()->characterCount();
    const int length = m_text.length();
    if (position > count) {
        suspend("Change position is out of range");
        return false;
    }
    if (charsAdded > 0 && charsRemoved > 0) {
        if (position + charsRemoved <= length && position + charsAdded < count)
            return true;
        suspend("Logical error while replacing text");
        return false;
    }
    if (charsAdded > 0) {
        if (position + charsAdded < count)
            return true;
        // Filling an empty document with "abc" may be reported as 4 added at 0 while the document
        // counts 4 characters; the count becomes 3.
        if (position + charsAdded == count) {
            --charsAdded;
            return true;
        }
        suspend("Logical error while adding text");
        return false;
    }
    if (position + charsRemoved <= length)
        return true;
    // The same correction for emptying: with "abc" in the copy, a reported removal of 4 becomes 3.
    // It is accepted just when the document is now empty.
    if (document()->isEmpty() && position + charsRemoved == length + 1) {
        --charsRemoved;
        return true;
    }
    suspend("Logical error while removing text");
    return false;
}

void UndoStack::suspend(const char* reason)
{
    qCritical().noquote() << reason;
    // From here on recording, undo, redo and input-method handling return at once, since positions
    // in the commands no longer match the document.
    m_isSuspended = true;
}

// Has to run before the text edit handles the event, while the selection the composition will
// replace still exists. During a running composition the first start and selection are kept.
void UndoStack::beginInputMethodEvent()
{
    if (!m_isSuspended && !m_isComposing)
        beginComposition();
}

void UndoStack::beginComposition()
{
    const QTextCursor cursor = m_textEdit->textCursor();
    m_isComposing = true;
    m_compositionStart = cursor.selectionStart();
    m_compositionReplacedText = cursor.selectedText();
}

void UndoStack::endComposition()
{
    m_isComposing = false;
    m_compositionStart = 0;
    m_compositionReplacedText.clear();
    m_inputMethodText.clear();
}

// Runs after the text edit has handled the event. A commit is recorded as one insertion over the
// text selected at the start; preedit text is just remembered. An event with neither ends the
// composition.
void UndoStack::endInputMethodEvent(const QInputMethodEvent& event)
{
    if (m_isSuspended)
        return;
    if (!event.commitString().isEmpty()) {
        m_inputMethodText = event.commitString();
        // Committing the very text that was replaced leaves the copy correct, so no command is
        // needed. Otherwise, with "b" selected at 1 and "xyz" committed, the command removes 1 and
        // adds 3, and the range 1 to 4 is searched for substitutions.
        if (m_inputMethodText != m_compositionReplacedText) {
            // The document already holds the commit; the copy learns it here.
            pushWithSubstitution(new TextInsertUndoCommand(this, m_compositionStart,
                                                           int(m_compositionReplacedText.size()),
                                                           int(m_inputMethodText.size())),
                                 m_compositionStart,
                                 m_compositionStart + int(m_inputMethodText.size()));
        }
        endComposition();
        if (event.preeditString().isEmpty())
            return;
    } else if (event.preeditString().isEmpty()) {
        endComposition();
        return;
    }
    // An event can commit text and start new preedit text at once. The commit has just ended the
    // old composition, so a new one begins at the current cursor.
    if (!m_isComposing)
        beginComposition();
    m_inputMethodText = event.preeditString();
}

// Runs the command, drops the redo tail and then merges or appends. After a merge the pushed
// command is deleted on return, and the index and signals stay as they are because an undoable
// command was already there.
void UndoStack::push(UndoCommandBase* command)
{
    std::unique_ptr<UndoCommandBase> owned(command);
    const int indexBefore = m_index;
    owned->redo();
    // Must be read before the erase, which makes canRedo() false.
    const bool hadRedoTail = canRedo();
    m_commands.erase(m_commands.begin() + m_index, m_commands.end());
    // No merging right after an undo: a change that cuts off a redo tail starts a new step.
    if (!hadRedoTail && !m_commands.empty()) {
        UndoCommandBase* last = m_commands.back().get();
        if (last->mergeId() != -1 && last->mergeId() == owned->mergeId() &&
            last->mergeWith(owned.get()))
            return;
    }
    m_commands.push_back(std::move(owned));
    ++m_index;
    if (hadRedoTail)
        emit redoAvailable(false);
    if (indexBefore == 0)
        emit undoAvailable(true);
}

void UndoStack::undo()
{
    if (m_isSuspended || m_index == 0)
        return;
    // The last applied command sits just below the index, so with m_index 3 the command at 2 is
    // undone and becomes the first of the redo tail.
    --m_index;
    m_commands[size_t(m_index)]->undo();
    if (m_index == 0)
        emit undoAvailable(false);
    // True just when this undo left the end of the history, so the signal marks the change and is
    // not repeated for further undos.
    if (m_index == int(m_commands.size()) - 1)
        emit redoAvailable(true);
}

// The mirror of undo(): the index moves past the command, and signals are sent on reaching the end
// or leaving the start.
void UndoStack::redo()
{
    if (m_isSuspended || !canRedo())
        return;
    ++m_index;
    m_commands[size_t(m_index - 1)]->redo();
    if (m_index == int(m_commands.size()))
        emit redoAvailable(false);
    if (m_index == 1)
        emit undoAvailable(true);
}

void UndoStack::reset()
{
    clear(false);
}

void UndoStack::clearHistory()
{
    clear(true);
}

// With keepSuspended the text copy stays as well, because it still describes the document. The old
// availability is noted first, and signals go out after the index is reset, so receivers asking
// canUndo() see the new state.
void UndoStack::clear(bool keepSuspended)
{
    const bool hadRedoTail = canRedo();
    const bool hadUndo = m_index > 0;
    m_commands.clear();
    m_index = 0;
    if (!keepSuspended) {
        m_isSuspended = false;
        m_text.clear();
    }
    if (hadRedoTail)
        emit redoAvailable(false);
    if (hadUndo)
        emit undoAvailable(false);
}

void UndoStack::setProgrammaticInsert(bool isProgrammaticInsert)
{
    m_isProgrammaticInsert = isProgrammaticInsert;
}

// The cloned commands still point at this stack; restoreSnapshot() redirects its own clones to the
// stack that takes them over.
UndoStackSnapshot UndoStack::takeSnapshot() const
{
    UndoStackSnapshot snapshot;
    snapshot.m_text = m_text;
    for (const auto& command : m_commands)
        snapshot.m_commands.emplace_back(command->clone());
    snapshot.m_index = m_index;
    return snapshot;
}

// Commands are cloned again rather than moved, so one snapshot can be restored repeatedly.
// Recording must be off meanwhile: the copy is filled before the document, and the document change
// would otherwise be recorded as a new step.
void UndoStack::restoreSnapshot(const UndoStackSnapshot& snapshot)
{
    {
        // Holds back the signals of the reset, so receivers do not see a brief empty history
        // before the final state.
        const QSignalBlocker blocker(this);
        reset();
    }
    m_text = snapshot.m_text;
    for (const auto& command : snapshot.m_commands) {
        m_commands.emplace_back(command->clone());
        m_commands.back()->setUndoStack(this);
    }
    m_index = snapshot.m_index;
    m_isComposing = false;
    // The whole document is selected so that the insertion replaces its old content, object
    // formats included.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    m_text.insertInto(cursor);
    // Sent without comparing to the old state, since the signals of the reset were blocked.
    emit redoAvailable(canRedo());
    emit undoAvailable(canUndo());
}

} // namespace text_message_editor_gui_impl

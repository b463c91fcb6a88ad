/*
 * Keeps typed characters as one undo step, held both in the document and in the undo stack's own
 * text copy. The constructor reads the character from the document, so it must already be there;
 * mergeWith then lengthens the run, and undo and redo edit copy and document at the same position.
 */
#include "impl/char_input_undo_command.h"

#include "impl/cursor_util.h"
#include "impl/undo_stack.h"

#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

CharInputUndoCommand::CharInputUndoCommand(UndoStack* undoStack, int position)
    : UndoCommandBase(undoStack, CharInput)
    , m_position(position)
    , m_text(undoStack->document()->characterAt(position))
{}

UndoCommandBase* CharInputUndoCommand::clone() const
{
    return new CharInputUndoCommand(*this);
}

bool CharInputUndoCommand::mergeWith(const UndoCommandBase* next)
{
    const auto* input = dynamic_cast<const CharInputUndoCommand*>(next);
    // With "ab" at position 5, only a single character at 7 joins. A command with children stays
    // apart, as they are undone with their own change.
    if (!input || hasChildren() || input->hasChildren() || input->m_text.size() != 1 ||
        input->m_position != m_position + m_text.size())
        return false;
    m_text += input->m_text;
    return true;
}

void CharInputUndoCommand::undoChange()
{
    m_undoStack->text().remove(m_position, int(m_text.size()));
    QTextCursor cursor(m_undoStack->document());
    CursorUtil::selectRange(cursor, m_position, m_position + int(m_text.size()));
    cursor.removeSelectedText();
}

void CharInputUndoCommand::redoChange()
{
    const TextWithObjects text = TextWithObjects::fromText(m_text);
    m_undoStack->text().insert(m_position, text);
    // The first run finds the character already in the document, so only the copy needs it;
    // inserting again would double it.
    if (m_isFirstRedo)
        return;
    QTextCursor cursor(m_undoStack->document());
    cursor.setPosition(m_position);
    text.insertInto(cursor);
}

} // namespace text_message_editor_gui_impl

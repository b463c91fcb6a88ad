/*
 * Takes a deletion back and repeats it on both the undo stack's text copy and the document, which
 * have to stay in step because one position addresses both.
 */
#include "impl/text_delete_undo_command.h"

#include "impl/cursor_util.h"
#include "impl/undo_stack.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

TextDeleteUndoCommand::TextDeleteUndoCommand(UndoStack* undoStack, int position, int removed)
    : UndoCommandBase(undoStack, TextDelete)
    , m_position(position)
    , m_deletedText(undoStack->text().mid(position, removed))
{}

UndoCommandBase* TextDeleteUndoCommand::clone() const
{
    return new TextDeleteUndoCommand(*this);
}

bool TextDeleteUndoCommand::mergeWith(const UndoCommandBase* next)
{
    const auto* deletion = dynamic_cast<const TextDeleteUndoCommand*>(next);
    if (!deletion || hasChildren() || deletion->hasChildren() ||
        deletion->m_deletedText.length() != 1)
        return false;
    // Delete pressed twice at 5 reports 5 both times, so the later character goes behind the
    // first. Backspace reports 5, then 4: the later character goes in front and the start moves to
    // 4.
    if (deletion->m_position == m_position) {
        m_deletedText.append(deletion->m_deletedText);
        return true;
    }
    if (deletion->m_position == m_position - 1) {
        m_position -= 1;
        m_deletedText.prepend(deletion->m_deletedText);
        return true;
    }
    return false;
}

void TextDeleteUndoCommand::undoChange()
{
    m_undoStack->text().insert(m_position, m_deletedText);
    QTextCursor cursor(m_undoStack->document());
    cursor.setPosition(m_position);
    m_deletedText.insertInto(cursor);
}

void TextDeleteUndoCommand::redoChange()
{
    // On the first run only the text copy still holds the part; removing the range from the
    // document too would take the text that follows.
    m_undoStack->text().remove(m_position, m_deletedText.length());
    if (m_isFirstRedo)
        return;
    QTextCursor cursor(m_undoStack->document());
    CursorUtil::selectRange(cursor, m_position, m_position + m_deletedText.length());
    cursor.removeSelectedText();
}

} // namespace text_message_editor_gui_impl

/*
 * Swaps one piece of text for another at a fixed position, in the stack's text copy and, except on
 * the first redo, in the document. The constructor must run before the copy is updated, since it
 * reads the removed part there. Undo and redo both go through exchange with the two pieces
 * reversed.
 */
#include "impl/text_insert_undo_command.h"

#include "impl/cursor_util.h"
#include "impl/undo_stack.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

// With copy "abcd", document "aXd", position 1, removed 2 and added 1, this stores "bc" and "X".
TextInsertUndoCommand::TextInsertUndoCommand(UndoStack* undoStack, int position, int removed,
                                             int added)
    : UndoCommandBase(undoStack, TextInsert)
    , m_position(position)
    , m_removedText(undoStack->text().mid(position, removed))
{
    if (added > 0) {
        QTextCursor cursor(undoStack->document());
        CursorUtil::selectRange(cursor, position, position + added);
        m_insertedText = TextWithObjects::fromSelection(cursor);
    }
}

UndoCommandBase* TextInsertUndoCommand::clone() const
{
    return new TextInsertUndoCommand(*this);
}

void TextInsertUndoCommand::undoChange()
{
    exchange(m_insertedText, m_removedText, true);
}

void TextInsertUndoCommand::redoChange()
{
    // The base class clears m_isFirstRedo after this call, so later redos edit the document too.
    exchange(m_removedText, m_insertedText, !m_isFirstRedo);
}

void TextInsertUndoCommand::exchange(const TextWithObjects& present, const TextWithObjects& wanted,
                                     bool inDocument)
{
    TextWithObjects& copy = m_undoStack->text();
    // TextWithObjects::replace does nothing for length 0, so a pure insertion has to take the
    // insert path.
    if (present.isEmpty())
        copy.insert(m_position, wanted);
    else
        copy.replace(m_position, present.length(), wanted);
    if (!inDocument)
        return;
    QTextCursor cursor(m_undoStack->document());
    CursorUtil::selectRange(cursor, m_position, m_position + present.length());
    wanted.insertInto(cursor);
}

} // namespace text_message_editor_gui_impl

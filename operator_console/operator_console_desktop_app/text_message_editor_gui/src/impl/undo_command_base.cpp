/*
 * Runs a command together with its children as one step. redo() applies the command's own change
 * and then the children in order; undo() goes through them in exact reverse, since each child was
 * applied to the text its predecessors left.
 */
#include "impl/undo_command_base.h"

#include "impl/undo_stack.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

UndoCommandBase::UndoCommandBase(UndoStack* undoStack, Kind kind, UndoCommandBase* parent)
    : m_undoStack(undoStack)
    , m_kind(kind)
{
    // The parent's unique_ptr takes over, so a child must be created with new and not deleted by
    // its creator.
    if (parent)
        parent->m_children.emplace_back(this);
}

// m_isFirstRedo is copied too, so the clone of a command that has already run still edits the
// document on redo.
UndoCommandBase::UndoCommandBase(const UndoCommandBase& other)
    : m_undoStack(other.m_undoStack)
    , m_kind(other.m_kind)
    , m_isFirstRedo(other.m_isFirstRedo)
{
    for (const auto& child : other.m_children)
        m_children.emplace_back(child->clone());
}

UndoCommandBase::~UndoCommandBase() = default;

bool UndoCommandBase::mergeWith(const UndoCommandBase*)
{
    return false;
}

int UndoCommandBase::mergeId() const
{
    switch (m_kind) {
    case CharInput:
        return 1;
    case TextDelete:
        return 2;
    default:
        return -1;
    }
}

void UndoCommandBase::setUndoStack(UndoStack* undoStack)
{
    // Clones keep pointing at the stack they were copied from until this is called; the children
    // need the same change, as they use their own pointer.
    m_undoStack = undoStack;
    for (const auto& child : m_children)
        child->setUndoStack(undoStack);
}

void UndoCommandBase::redo()
{
    QTextCursor block(m_undoStack->document());
    block.beginEditBlock();
    redoChange();
    for (const auto& child : m_children)
        child->redo();
    block.endEditBlock();
    // Cleared last, because redoChange() may still read it to leave the document alone.
    m_isFirstRedo = false;
}

void UndoCommandBase::undo()
{
    QTextCursor block(m_undoStack->document());
    block.beginEditBlock();
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        (*it)->undo();
    undoChange();
    block.endEditBlock();
}

} // namespace text_message_editor_gui_impl

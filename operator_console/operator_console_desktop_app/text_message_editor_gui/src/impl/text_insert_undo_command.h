#pragma once

#include "impl/text_with_objects.h"
#include "impl/undo_command_base.h"

namespace text_message_editor_gui_impl {

// Text put in, over a removed part or not: pastes, inserts, input-method
// commits, replaced selections. Never merges.
class TextInsertUndoCommand : public UndoCommandBase
{
public:
    // Takes the removed part from the stack's text copy and the inserted one,
    // with its objects, from the document.
    TextInsertUndoCommand(UndoStack* undoStack, int position, int removed, int added);

    UndoCommandBase* clone() const override;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    // Replaces, in the copy and, unless skipped, in the document.
    void exchange(const TextWithObjects& present, const TextWithObjects& wanted, bool inDocument);

    int m_position;
    TextWithObjects m_removedText;
    TextWithObjects m_insertedText;
};

} // namespace text_message_editor_gui_impl

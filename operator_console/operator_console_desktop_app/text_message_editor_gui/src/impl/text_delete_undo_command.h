#pragma once

#include "impl/text_with_objects.h"
#include "impl/undo_command_base.h"

namespace text_message_editor_gui_impl {

// Text removed with nothing put in its place; single-character deletions at
// one place (Delete) or one after another backwards (Backspace) join.
class TextDeleteUndoCommand : public UndoCommandBase
{
public:
    // Takes the removed part from the stack's text copy.
    TextDeleteUndoCommand(UndoStack* undoStack, int position, int removed);

    UndoCommandBase* clone() const override;
    bool mergeWith(const UndoCommandBase* next) override;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    int m_position;
    TextWithObjects m_deletedText;
};

} // namespace text_message_editor_gui_impl

#pragma once

#include "impl/undo_command_base.h"

#include <QString>

namespace text_message_editor_gui_impl {

// Characters typed one after another at one place.
class CharInputUndoCommand : public UndoCommandBase
{
public:
    // Takes the document's character at the position.
    CharInputUndoCommand(UndoStack* undoStack, int position);

    UndoCommandBase* clone() const override;
    // A single character typed right after this command's text joins it.
    bool mergeWith(const UndoCommandBase* next) override;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    int m_position;
    QString m_text;
};

} // namespace text_message_editor_gui_impl

#pragma once

#include "impl/undo_stack.h"

// What a saved editor holds: the undo history with its text copy, the
// selection (its direction is not kept) and the font choice.
class TextMessageEditorStateData
{
public:
    text_message_editor_gui_impl::UndoStackSnapshot snapshot;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool isDefaultFontUsed = false;
};

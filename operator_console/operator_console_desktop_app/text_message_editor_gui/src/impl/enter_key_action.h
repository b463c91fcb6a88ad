#pragma once

#include "enter_key_behavior.h"

class QKeyEvent;

namespace text_message_editor_gui_impl {

// What Return or Enter does under an Enter-key mode.
enum class EnterKeyAction
{
    Send = 0,
    NewLine = 1,
    // Left to the text field's own handling.
    None = 2,
};

// Only Ctrl and Shift count: Alt+Enter acts as Enter, and the keypad's Enter
// as Return. The key itself is not looked at.
EnterKeyAction enterKeyAction(const QKeyEvent& event, EnterKeyBehavior behavior);

bool isEnterKey(const QKeyEvent& event);
bool isSendMessageKeyEvent(const QKeyEvent& event, EnterKeyBehavior behavior);
bool isNewLineKeyEvent(const QKeyEvent& event, EnterKeyBehavior behavior);

} // namespace text_message_editor_gui_impl

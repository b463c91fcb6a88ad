/*
 * Decides by table lookup what an Enter press does: the behavior picks the row, Ctrl and Shift the
 * column. The two event tests at the end check the key first, since the lookup itself ignores it.
 */
#include "impl/enter_key_action.h"

#include <QKeyEvent>

namespace text_message_editor_gui_impl {

namespace {

using A = EnterKeyAction;

// Rows are the modes; columns Enter, Ctrl+Enter, Shift+Enter, Ctrl+Shift+Enter.
constexpr EnterKeyAction actionTable[EnterKeyBehavior::MaxValue + 1][4] = {
    {A::Send, A::NewLine, A::NewLine, A::NewLine}, {A::Send, A::NewLine, A::None, A::None},
    {A::Send, A::None, A::NewLine, A::None},       {A::NewLine, A::Send, A::Send, A::Send},
    {A::NewLine, A::Send, A::None, A::None},       {A::NewLine, A::None, A::Send, A::None},
    {A::NewLine, A::None, A::None, A::None},
};

} // namespace

EnterKeyAction enterKeyAction(const QKeyEvent& event, EnterKeyBehavior behavior)
{
    // An invalid behavior has no row, so it must be turned away before it indexes the table.
    if (!behavior.isValid())
        return EnterKeyAction::None;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl adds 1 and Shift 2, which fixes the order of the table's columns. Both together give
    // column 3, which in row 3 means Send.
    const int column = (modifiers.testFlag(Qt::ControlModifier) ? 1 : 0) +
                       (modifiers.testFlag(Qt::ShiftModifier) ? 2 : 0);
    return actionTable[behavior.toInt()][column];
}

bool isEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isSendMessageKeyEvent(const QKeyEvent& event, EnterKeyBehavior behavior)
{
    return isEnterKey(event) && enterKeyAction(event, behavior) == EnterKeyAction::Send;
}

bool isNewLineKeyEvent(const QKeyEvent& event, EnterKeyBehavior behavior)
{
    return isEnterKey(event) && enterKeyAction(event, behavior) == EnterKeyAction::NewLine;
}

} // namespace text_message_editor_gui_impl

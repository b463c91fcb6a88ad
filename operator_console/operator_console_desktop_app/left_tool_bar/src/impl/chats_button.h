#pragma once

#include "mbutton/m_button.h"

class ViewContext;

namespace left_tool_bar_impl {

class ChatsButtonNewMessagesIndicator;
class ChatsButtonTypingAnimationWidget;

// The chats view's button, with the count of new messages at the icon's
// top-left corner and dots below it while someone types.
class ChatsButton : public MButton
{
    Q_OBJECT

public:
    ChatsButton(ViewContext* viewContext, QWidget* parent);

    ChatsButtonNewMessagesIndicator* newMessagesIndicator() const { return m_newMessagesIndicator; }
    ChatsButtonTypingAnimationWidget* typingAnimationWidget() const
    {
        return m_typingAnimationWidget;
    }

private:
    void updateChildPositions();

    ViewContext* m_viewContext;
    ChatsButtonNewMessagesIndicator* m_newMessagesIndicator;
    ChatsButtonTypingAnimationWidget* m_typingAnimationWidget;
};

} // namespace left_tool_bar_impl

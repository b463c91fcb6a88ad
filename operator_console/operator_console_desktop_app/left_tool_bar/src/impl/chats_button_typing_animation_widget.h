#pragma once

#include <QWidget>

class TypingIndicator;
class ViewContext;

namespace left_tool_bar_impl {

// Dots under the chats icon while anyone in any room types.
class ChatsButtonTypingAnimationWidget : public QWidget
{
    Q_OBJECT

public:
    ChatsButtonTypingAnimationWidget(ViewContext* viewContext, QWidget* parent);

    TypingIndicator* indicator() const { return m_indicator; }

private:
    void updateIndicator();

    ViewContext* m_viewContext;
    // A child while shown; null while hidden.
    TypingIndicator* m_indicator = nullptr;
};

} // namespace left_tool_bar_impl

#pragma once

#include "text_message_pane.h"

class ProfileUpdatedEvent;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageWidgetsScrollArea;
class TypingIndicatorWidget;

// The pane: the scrolling list, the typing line over its bottom-left corner,
// and the profile's direction, font family and zoom.
class TextMessagePaneImpl : public TextMessagePane
{
public:
    TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    MessageListPlace place() const override;
    void restorePlace(const MessageListPlace& place) override;

    qint64 roomId() const { return m_roomId; }
    TextMessageWidgetsScrollArea* scrollArea() const { return m_scrollArea; }
    TypingIndicatorWidget* typingIndicatorWidget() const { return m_typingIndicatorWidget; }

    // The font's pixel size: 14 px at 96 DPI scaled to the screen, zoomed.
    static int fontPixelSize(int scaled14, int zoomPercent);

private:
    void applyConfig();
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetsScrollArea* m_scrollArea = nullptr;
    TypingIndicatorWidget* m_typingIndicatorWidget = nullptr;
};

} // namespace text_message_pane_impl

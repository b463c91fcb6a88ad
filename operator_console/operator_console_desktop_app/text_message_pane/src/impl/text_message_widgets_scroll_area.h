#pragma once

#include "mscroll/m_scroll_area.h"

class ViewContext;

namespace text_message_pane_impl {

class ScrollAreaStickToBottomWatcher;
class TextMessageWidgets;

// Scrolls the message list up and down only: the list is exactly as wide as
// the area. In a right-to-left pane the overlay bar lies over the left edge.
class TextMessageWidgetsScrollArea : public MScrollArea
{
public:
    TextMessageWidgetsScrollArea(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    TextMessageWidgets* textMessageWidgets() const { return m_textMessageWidgets; }
    ScrollAreaStickToBottomWatcher* stickToBottomWatcher() const { return m_watcher; }

    using MScrollArea::viewportMargins;

    // A long list must not ask its page for its whole height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adjustViewportMargins();

    TextMessageWidgets* m_textMessageWidgets;
    ScrollAreaStickToBottomWatcher* m_watcher;
};

} // namespace text_message_pane_impl

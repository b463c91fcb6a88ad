/*
 * Declares the window's concrete tool bar, which hosts the scrolling buttons and a shortcut that
 * cycles the views held by the view context.
 */
#pragma once

#include "left_tool_bar.h"

class QShortcut;
class ViewContext;

namespace left_tool_bar_impl {

class LeftToolBarScrollArea;

class LeftToolBarImpl : public LeftToolBar
{
    Q_OBJECT

public:
    LeftToolBarImpl(ViewContext* viewContext, QWidget* parent);

    LeftToolBarScrollArea* scrollArea() const { return m_scrollArea; }
    // Ctrl+T: the next view, from Events back to Chats.
    QShortcut* nextViewShortcut() const { return m_nextViewShortcut; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showNextView();

    ViewContext* m_viewContext;
    // A child of the bar, like the shortcut below, so Qt deletes both with it.
    LeftToolBarScrollArea* m_scrollArea;
    QShortcut* m_nextViewShortcut;
};

} // namespace left_tool_bar_impl

#pragma once

#include <QWidget>

class ViewContext;

// The profile's chat rooms beside the chats: the operator's own chats, and,
// with the permission to monitor chats, the monitored ones in a section of
// their own. Holds the five keyboard shortcuts for calls and chats.
class RoomTabPane : public QWidget
{
public:
    using QWidget::QWidget;

    // Owned by the parent.
    static RoomTabPane* create(ViewContext* viewContext, QWidget* parent);
};

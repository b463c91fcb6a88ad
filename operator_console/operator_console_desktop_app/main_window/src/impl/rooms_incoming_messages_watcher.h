#pragma once

#include <QObject>

class ViewContext;

namespace main_window_impl {

// Marks the messages of the room on screen as seen. Made before the window's
// other receivers of model events, so that they never see such a message
// counted as new.
class RoomsIncomingMessagesWatcher : public QObject
{
public:
    RoomsIncomingMessagesWatcher(ViewContext* viewContext, QObject* parent);

    void resetCurrentRoomNewMessagesCount();

private:
    ViewContext* m_viewContext;
};

} // namespace main_window_impl

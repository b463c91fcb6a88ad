#pragma once

#include "notification_widget.h"

class ModelEvent;

namespace corner_notifications_impl {

// A visitor's call (Accept, Deny) or a colleague's (Room). It fades when the
// call is taken, here or elsewhere, or the room goes, and shows the visitor's
// first message once it comes.
class NewCallNotification : public NotificationWidget
{
public:
    NewCallNotification(ViewContext* viewContext, qint64 roomId);

    EventsConfig::EventConfig eventConfig() const override;
    bool isVisitorCall() const { return m_isVisitorCall; }
    qint64 visitorTextMessageId() const { return m_visitorTextMessageId; }

    void onAcceptButtonClicked();
    void onDenyButtonClicked();
    void onRoomButtonClicked();
    void onModelEvent(const ModelEvent& event);

private:
    void updateText();

    qint64 m_roomId;
    bool m_isVisitorCall = false;
    qint64 m_visitorTextMessageId = -1;
};

} // namespace corner_notifications_impl

#pragma once

#include "notification_widget.h"

namespace corner_notifications_impl {

// A colleague came online, went offline or away. No buttons.
class OperatorPresenceChangedNotification : public NotificationWidget
{
public:
    OperatorPresenceChangedNotification(ViewContext* viewContext, qint64 operatorNumber);

    EventsConfig::EventConfig eventConfig() const override;

private:
    qint64 m_operatorNumber;
};

} // namespace corner_notifications_impl

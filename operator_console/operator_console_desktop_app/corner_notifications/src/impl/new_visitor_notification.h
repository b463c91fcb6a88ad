#pragma once

#include "notification_widget.h"

#include <QList>

namespace corner_notifications_impl {

// One new visitor with country, city and address, or the count of several;
// Show finds the one visitor in the visitor list.
class NewVisitorNotification : public NotificationWidget
{
public:
    NewVisitorNotification(ViewContext* viewContext, const QList<qlonglong>& visitorIds);

    EventsConfig::EventConfig eventConfig() const override;
    qint64 visitorId() const { return m_visitorId; }
    void onShowButtonClicked();

private:
    QString buildText(const QList<qlonglong>& visitorIds);

    qint64 m_visitorId = -1;
};

} // namespace corner_notifications_impl

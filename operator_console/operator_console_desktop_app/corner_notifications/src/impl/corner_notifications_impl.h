/*
 * Declares the pop-up factory behind the CornerNotifications interface: four overrides, each
 * making one kind of pop-up, share the private showNotification() and the view context.
 */
#pragma once

#include "corner_notifications.h"

class ViewContext;

namespace corner_notifications_impl {

class NotificationWidget;

class CornerNotificationsImpl : public CornerNotifications
{
    Q_OBJECT

public:
    CornerNotificationsImpl(ViewContext* viewContext, QObject* parent);

    void showNewVisitorNotification(const QList<qlonglong>& visitorIds) override;
    void showNewMessageNotification(qlonglong roomId, qlonglong textMessageId) override;
    void showNewCallNotification(qlonglong roomId) override;
    void showOperatorPresenceChangedNotification(qlonglong operatorNumber) override;

private:
    // Takes a new heap widget and keeps no pointer to it.
    void showNotification(NotificationWidget* widget);

    ViewContext* m_viewContext;
};

} // namespace corner_notifications_impl

/*
 * Hands out the implementation as the abstract type, so callers need only the public header.
 */
#include "corner_notifications.h"

#include "impl/corner_notifications_impl.h"

CornerNotifications* CornerNotifications::create(ViewContext* viewContext, QObject* parent)
{
    return new corner_notifications_impl::CornerNotificationsImpl(viewContext, parent);
}

CornerNotifications::CornerNotifications(QObject* parent)
    : QObject(parent)
{}

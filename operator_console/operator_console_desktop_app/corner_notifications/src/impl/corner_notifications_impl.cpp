/*
 * Turns a request for a pop-up into a new window of the fitting kind. Each show method builds its
 * NotificationWidget subclass on the heap and hands it to showNotification(), which ties it to
 * this object's end and to the main window's coming to the front. The windows put themselves on
 * screen from a zero timer, so an event loop has to run.
 */
#include "corner_notifications_impl.h"

#include "main_window.h"
#include "main_window_foreground_state_watcher.h"
#include "new_call_notification.h"
#include "new_message_notification.h"
#include "new_visitor_notification.h"
#include "operator_presence_changed_notification.h"
#include "view_context.h"

namespace corner_notifications_impl {

CornerNotificationsImpl::CornerNotificationsImpl(ViewContext* viewContext, QObject* parent)
    : CornerNotifications(parent)
    , m_viewContext(viewContext)
{}

void CornerNotificationsImpl::showNewVisitorNotification(const QList<qlonglong>& visitorIds)
{
    showNotification(new NewVisitorNotification(m_viewContext, visitorIds));
}

void CornerNotificationsImpl::showNewMessageNotification(qlonglong roomId, qlonglong textMessageId)
{
    showNotification(new NewMessageNotification(m_viewContext, roomId, textMessageId));
}

void CornerNotificationsImpl::showNewCallNotification(qlonglong roomId)
{
    showNotification(new NewCallNotification(m_viewContext, roomId));
}

void CornerNotificationsImpl::showOperatorPresenceChangedNotification(qlonglong operatorNumber)
{
    showNotification(new OperatorPresenceChangedNotification(m_viewContext, operatorNumber));
}

void CornerNotificationsImpl::showNotification(NotificationWidget* widget)
{
    // Closing the main window takes its pop-ups along.
    connect(this, &QObject::destroyed, widget, &QObject::deleteLater);
    // A child of the pop-up, so it goes when the pop-up does.
    auto* watcher = new MainWindowForegroundStateWatcher(m_viewContext->mainWindow(), widget);
    connect(watcher, &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground, widget,
            [widget] {
                // The setting is read when the main window comes up, not when the pop-up was made.
                // eventConfig() reads the profile through the view context, hence the null check
                // first.
                if (widget->viewContext() && widget->eventConfig().doNotShowNotificationIfActive)
                    widget->hideNotification();
            });
}

} // namespace corner_notifications_impl

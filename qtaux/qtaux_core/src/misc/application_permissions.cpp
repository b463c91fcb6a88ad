/*
 * Answers permission queries with Granted whatever is asked. Requests go through deliverStatus(),
 * which decides between a direct and a queued callback.
 */
#include "misc/application_permissions.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

ApplicationPermissionStatus ApplicationPermissions::checkPermission(ApplicationPermission)
{
    return ApplicationPermissionStatus::Granted;
}

void ApplicationPermissions::requestPermission(ApplicationPermission, QObject* context,
                                               Callback callback)
{
    // Unforced, so on the context's own thread the callback runs before this function returns.
    deliverStatus(context, std::move(callback), ApplicationPermissionStatus::Granted, false);
}

void ApplicationPermissions::deliverStatus(QObject* context, Callback callback,
                                           ApplicationPermissionStatus status, bool forceQueued)
{
    if (!callback)
        return;
    QObject* target = context ? context : QCoreApplication::instance();
    if (!target)
        return;
    if (!forceQueued && target->thread() == QThread::currentThread()) {
        callback(status);
        return;
    }
    // Qt discards the queued call if `target` is destroyed first; the callback then does not run.
    QMetaObject::invokeMethod(
        target, [callback = std::move(callback), status] { callback(status); },
        Qt::QueuedConnection);
}

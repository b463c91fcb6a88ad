/*
 * Loads the pop-ups' SVG pictures from the resources built into the library. The first call of
 * instance() runs the constructor, which registers the resources and then fills one public field
 * per picture; later calls return the same object.
 */
#include "corner_notification_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initCornerNotificationsResources()
{
    Q_INIT_RESOURCE(corner_notifications);
}

namespace corner_notifications_impl {

namespace {

// Takes a bare file name and puts the resource folder before it: "info-icon.svg" is read from
// ":/corner_notifications/info-icon.svg".
SvgIcon cornerNotificationIconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/corner_notifications/") +
                             QString::fromLatin1(fileName));
}

} // namespace

const CornerNotificationIcons& CornerNotificationIcons::instance()
{
    // Built on the first call, not at program start, and by one thread even if several call at
    // once.
    static const CornerNotificationIcons icons;
    return icons;
}

CornerNotificationIcons::CornerNotificationIcons()
{
    // A static library's resources are not registered before main.
    initCornerNotificationsResources();
    newVisitor = cornerNotificationIconFile("new-visitor-icon.svg");
    message = cornerNotificationIconFile("message-icon.svg");
    operatorCall = cornerNotificationIconFile("operator-icon.svg");
    operatorOnline = cornerNotificationIconFile("operator-online-icon.svg");
    operatorOffline = cornerNotificationIconFile("operator-offline-icon.svg");
    operatorAway = cornerNotificationIconFile("operator-away-icon.svg");
    visitor = cornerNotificationIconFile("visitor-icon.svg");
    file = cornerNotificationIconFile("file-icon.svg");
    info = cornerNotificationIconFile("info-icon.svg");
    offline = cornerNotificationIconFile("offline-icon.svg");
    online = cornerNotificationIconFile("online-icon.svg");
}

} // namespace corner_notifications_impl

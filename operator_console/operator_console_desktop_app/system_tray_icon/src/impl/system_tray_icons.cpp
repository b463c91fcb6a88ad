#include "impl/system_tray_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initSystemTrayIconResources()
{
    Q_INIT_RESOURCE(system_tray_icon);
}

namespace system_tray_icon_impl {

namespace {

SvgIcon trayIconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/system_tray_icon/") + QString::fromLatin1(fileName));
}

} // namespace

const Icons& Icons::instance()
{
    static const Icons icons;
    return icons;
}

Icons::Icons()
{
    // A static library's resources are not registered before main.
    initSystemTrayIconResources();
    connecting1 = trayIconFile("connecting1.svg");
    connecting2 = trayIconFile("connecting2.svg");
    away = trayIconFile("away.svg");
    offline = trayIconFile("offline.svg");
    online = trayIconFile("online.svg");
}

} // namespace system_tray_icon_impl

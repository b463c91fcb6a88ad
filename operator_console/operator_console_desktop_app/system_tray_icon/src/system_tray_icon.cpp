/*
 * Creates the tray icon as its implementation class, so callers need only the public header.
 */
#include "system_tray_icon.h"

#include "impl/system_tray_icon_impl.h"

SystemTrayIcon* SystemTrayIcon::create(ViewContext* viewContext, QObject* parent)
{
    return new system_tray_icon_impl::SystemTrayIconImpl(viewContext, parent);
}

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : QSystemTrayIcon(parent)
{}

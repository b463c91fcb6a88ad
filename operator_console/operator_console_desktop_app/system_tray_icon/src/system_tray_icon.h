#pragma once

#include <QSystemTrayIcon>

class ViewContext;

// A main window's icon in the system tray: the connection state of its profile
// (a blinking icon while connecting), or the number of visitors when the
// profile asks for it; a tool tip with the account, and a menu of the window's
// main commands. A click shows or hides the window. Where the desktop has no
// tray, the icon is still kept current; nothing depends on its being shown.
class SystemTrayIcon : public QSystemTrayIcon
{
    Q_OBJECT

public:
    // Already visible; `parent` is the main window, whose palette the menu
    // takes. The context must hold the core, window and global actions by now.
    static SystemTrayIcon* create(ViewContext* viewContext, QObject* parent);

protected:
    explicit SystemTrayIcon(QObject* parent);
};

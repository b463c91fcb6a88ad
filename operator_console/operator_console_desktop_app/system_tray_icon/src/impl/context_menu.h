#pragma once

#include <QMenu>
#include <QPointer>

class MPalette;
class MPaletteWatcher;
class ViewContext;

namespace system_tray_icon_impl {

// The tray icon's menu: options, update check, login, presence, show/hide,
// close and exit, each the window's own shared action. A window of its own
// (a tray menu has no parent widget) in the palette of the main window.
class ContextMenu : public QMenu
{
public:
    ContextMenu(ViewContext* viewContext, QObject* mainWindow);

private:
    void followWindowPalette();

    QPointer<QObject> m_mainWindow;
    QPointer<MPalette> m_palette;
    QPointer<MPaletteWatcher> m_paletteWatcher;
};

} // namespace system_tray_icon_impl

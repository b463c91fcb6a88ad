#pragma once

#include "system_tray_icon.h"

#include <QMetaObject>

#include <memory>

class ModelEvent;
class NetworkEvent;
class ViewContext;

namespace system_tray_icon_impl {

class ContextMenu;

class SystemTrayIconImpl : public SystemTrayIcon
{
public:
    SystemTrayIconImpl(ViewContext* viewContext, QObject* parent);
    ~SystemTrayIconImpl() override;

private:
    // Icon and tool tip from the profile's current state.
    void update();
    QString toolTipText() const;
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);
    // Blinks exactly while the profile is connecting.
    void followBlinking();

    ViewContext* m_viewContext;
    // Filters repeated pool updates only.
    qsizetype m_visitorCount = 0;
    QMetaObject::Connection m_twinkConnection;
    // The tray icon keeps no ownership of its menu.
    std::unique_ptr<ContextMenu> m_contextMenu;
};

} // namespace system_tray_icon_impl

#pragma once

#include "context_menu/context_menu_base.h"

class QAction;

namespace geo_location_map_view_impl {

class GeoLocationMapViewImpl;

// The map's menu: "Options..." opens the options dialog at the map's page.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    explicit ContextMenu(GeoLocationMapViewImpl* view);

    QAction* optionsAction() const { return m_optionsAction; }

private slots:
    void onActionTriggered();

private:
    GeoLocationMapViewImpl* m_view;
    QAction* m_optionsAction;
};

} // namespace geo_location_map_view_impl

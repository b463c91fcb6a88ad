/*
 * Builds the map's context menu with its single action and, when that is triggered, asks the
 * profile to show the options dialog at the section name that the map's options page also carries.
 */
#include "impl/context_menu.h"

#include "geo_location_map_view_texts.h"
#include "impl/geo_location_map_config.h"
#include "impl/geo_location_map_view_impl.h"

#include "profile.h"

#include <QAction>

namespace geo_location_map_view_impl {

ContextMenu::ContextMenu(GeoLocationMapViewImpl* view)
    : ContextMenuBase(view)
    , m_view(view)
    , m_optionsAction(addAction(GeoLocationMapViewTexts::options()))
{
    connect(m_optionsAction, &QAction::triggered, this, &ContextMenu::onActionTriggered);
}

void ContextMenu::onActionTriggered()
{
    if (sender() == m_optionsAction)
        m_view->profile()->showOptionsWidget(GeoLocationMapConfig::staticConfigSectionClassName());
    else
        qCritical("Unhandled action");
}

} // namespace geo_location_map_view_impl

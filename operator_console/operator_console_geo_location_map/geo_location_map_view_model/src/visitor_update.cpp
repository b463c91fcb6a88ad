#include "visitor_update.h"

#include <QtGlobal>

namespace geo_location_map_view_model {

VisitorUpdate::VisitorUpdate(const VisitorItem& newVisitorItem, const VisitorItem& oldVisitorItem)
    : m_newVisitorItem(newVisitorItem)
    , m_oldVisitorItem(oldVisitorItem)
{
    // Checked in every build: the map would move one visitor's mark for another.
    if (newVisitorItem.visitorId() != oldVisitorItem.visitorId())
        qFatal("%s", "newVisitorItem.visitorId() == oldVisitorItem.visitorId()");
}

} // namespace geo_location_map_view_model

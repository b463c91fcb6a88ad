/*
 * The constructor clears the null flag whatever its arguments, so an item with id 0 still differs
 * from a default-constructed one.
 */
#include "visitor_item.h"

namespace geo_location_map_view_model {

VisitorItem::VisitorItem(qint64 visitorId, double latitude, double longitude, const QString& label,
                         VisitorChatStatus chatStatus, bool isPresent)
    : m_isNull(false)
    , m_visitorId(visitorId)
    , m_latitude(latitude)
    , m_longitude(longitude)
    , m_label(label)
    , m_chatStatus(chatStatus)
    , m_isPresent(isPresent)
{}

} // namespace geo_location_map_view_model

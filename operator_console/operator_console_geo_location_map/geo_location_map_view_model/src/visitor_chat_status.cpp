/*
 * Checks an integer against the first and last enumerators, so a status added past Other needs a
 * new bound here.
 */
#include "visitor_chat_status.h"

#include <QDebug>

namespace geo_location_map_view_model {

VisitorChatStatus VisitorChatStatus::fromInt(int value)
{
    if (value >= None && value <= Other)
        return VisitorChatStatus(value);
    qCritical() << "Unexpected intValue:" << value;
    return VisitorChatStatus();
}

} // namespace geo_location_map_view_model

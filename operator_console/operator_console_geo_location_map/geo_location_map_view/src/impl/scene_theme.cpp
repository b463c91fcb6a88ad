/*
 * Chooses the picture for a chat status; statuses without a case share the general mark, and the
 * returned reference lives only as long as the theme.
 */
#include "impl/scene_theme.h"

namespace geo_location_map_view_impl {

using geo_location_map_view_model::VisitorChatStatus;

const QImage& SceneTheme::chatMark(VisitorChatStatus chatStatus) const
{
    switch (chatStatus.intValue()) {
    case VisitorChatStatus::InMyRoom:
        return myRoomMark;
    case VisitorChatStatus::WithOtherOperators:
        return otherOperatorsMark;
    default:
        return otherChatMark;
    }
}

} // namespace geo_location_map_view_impl

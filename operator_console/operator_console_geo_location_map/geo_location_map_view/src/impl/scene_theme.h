#pragma once

#include "visitor_chat_status.h"

#include <QImage>
#include <QList>

namespace geo_location_map_view_impl {

// The small pictures the scene draws visitors and animations with, in pixels
// of the map image. Built on the GUI thread, shared into the scene thread.
// The null theme draws nothing.
struct SceneTheme
{
    // The mark for a chat status other than None.
    const QImage& chatMark(geo_location_map_view_model::VisitorChatStatus chatStatus) const;

    bool isNull = true;
    QImage presenceMark;
    QImage myRoomMark;
    QImage otherChatMark;
    QImage otherOperatorsMark;
    QImage newVisitorMark;
    QList<QImage> navigationFrames;
};

} // namespace geo_location_map_view_impl

#pragma once

#include "text_message.h"

#include <QList>

#include <compare>

class Room;
class ViewContext;

namespace room_tab_pane_impl {

// Calls and missed calls first; then the chats in which somebody other than
// the operator wrote, latest first; then chats with only the operator's and
// the console's messages; rooms without messages last. Equal ranks keep the
// given order, so tabs do not swap places on every reorder.
QList<Room*> sortRoomsWithNewIncomingMessagesAtTheTop(ViewContext* viewContext,
                                                      const QList<Room*>& rooms);

// The latest message neither written by the operator nor a note of the
// console itself; the null message when there is none.
TextMessage lastIncomingTextMessage(ViewContext* viewContext, const TextMessageList& messages);

// Where a room's tab stands in its list: tabs are kept sorted by it, so one
// room's change moves its own tab only. Without the new-messages ordering
// only the pool's order counts.
struct RoomTabOrderKey
{
    int rank = 0;
    // Minus the time of the latest incoming message, for the chats that have one.
    qint64 newestFirst = 0;
    qint64 poolSequence = 0;

    auto operator<=>(const RoomTabOrderKey&) const = default;
};

RoomTabOrderKey roomTabOrderKey(ViewContext* viewContext, const Room* room,
                                bool newIncomingMessagesAtTheTop);

} // namespace room_tab_pane_impl

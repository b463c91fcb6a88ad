#pragma once

#include "text_message.h"

#include <QList>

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

} // namespace room_tab_pane_impl

#include "impl/room_tabs_ordering.h"

#include "model.h"
#include "room.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <algorithm>
#include <utility>

namespace room_tab_pane_impl {

TextMessage lastIncomingTextMessage(ViewContext* viewContext, const TextMessageList& messages)
{
    const qint64 myOperatorNumber = viewContext->model()->myOperatorNumber();
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->isServiceMessage() && it->senderOperatorNumber() != myOperatorNumber)
            return *it;
    }
    return TextMessage();
}

QList<Room*> sortRoomsWithNewIncomingMessagesAtTheTop(ViewContext* viewContext,
                                                      const QList<Room*>& rooms)
{
    QList<Room*> calling;
    // The time of the latest incoming message with each room.
    QList<std::pair<qint64, Room*>> incoming;
    QList<Room*> ownOnly;
    QList<Room*> empty;
    for (Room* room : rooms) {
        if (room->status() != RoomStatus::Regular) {
            calling.append(room);
            continue;
        }
        const TextMessageList& messages = room->textMessagePool()->textMessages();
        if (messages.isEmpty()) {
            empty.append(room);
            continue;
        }
        const TextMessage last = lastIncomingTextMessage(viewContext, messages);
        if (last.isNull())
            ownOnly.append(room);
        else
            incoming.append({last.createdUtcMillis(), room});
    }
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    QList<Room*> sorted;
    sorted.reserve(rooms.size());
    sorted.append(calling);
    for (const auto& entry : std::as_const(incoming))
        sorted.append(entry.second);
    sorted.append(ownOnly);
    sorted.append(empty);
    return sorted;
}

} // namespace room_tab_pane_impl

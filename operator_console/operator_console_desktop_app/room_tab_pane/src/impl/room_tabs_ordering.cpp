/*
 * Ranks rooms by call state and messages, for putting a whole list in order or for placing one
 * tab. Both ways go through the same ranking, which looks for the latest incoming message from the
 * end of the room's message list. They differ in ties: the sort keeps the given order, while the
 * key falls back on the pool's sequence.
 */
#include "impl/room_tabs_ordering.h"

#include "model.h"
#include "room.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <algorithm>
#include <utility>

namespace room_tab_pane_impl {

namespace {

// The order of the values is the order on screen. They also serve as indexes into byRank and as
// the key's rank, so Empty has to stay last: the array is sized from it, 3 + 1 = 4.
enum Rank
{
    Calling,
    Incoming,
    OwnOnly,
    Empty,
};

// The room's rank; for a chat with an incoming message also that message's time.
Rank rankOf(ViewContext* viewContext, const Room* room, qint64* lastIncomingMillis)
{
    // Asked before the messages, so a call without messages still ranks first and not as Empty.
    if (room->status() != RoomStatus::Regular)
        return Calling;
    const TextMessageList& messages = room->textMessagePool()->textMessages();
    if (messages.isEmpty())
        return Empty;
    const TextMessage last = lastIncomingTextMessage(viewContext, messages);
    if (last.isNull())
        return OwnOnly;
    *lastIncomingMillis = last.createdUtcMillis();
    return Incoming;
}

} // namespace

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
    // The slot for Incoming stays empty, as those rooms need their times for sorting and go into
    // the list below.
    QList<Room*> byRank[Empty + 1];
    // The time of the latest incoming message with each room.
    QList<std::pair<qint64, Room*>> incoming;
    for (Room* room : rooms) {
        qint64 lastIncomingMillis = 0;
        const Rank rank = rankOf(viewContext, room, &lastIncomingMillis);
        if (rank == Incoming)
            incoming.append({lastIncomingMillis, room});
        else
            byRank[rank].append(room);
    }
    // The strict comparison leaves equal times in the given order: A 100, B 300, C 300 become B,
    // C, A.
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    QList<Room*> sorted;
    sorted.reserve(rooms.size());
    sorted.append(byRank[Calling]);
    for (const auto& entry : std::as_const(incoming))
        sorted.append(entry.second);
    sorted.append(byRank[OwnOnly]);
    sorted.append(byRank[Empty]);
    return sorted;
}

RoomTabOrderKey roomTabOrderKey(ViewContext* viewContext, const Room* room,
                                bool newIncomingMessagesAtTheTop)
{
    RoomTabOrderKey key;
    key.poolSequence = room->poolSequence();
    // Rank and time stay 0 for each room here, so the comparison is decided by poolSequence.
    if (!newIncomingMessagesAtTheTop)
        return key;
    qint64 lastIncomingMillis = 0;
    key.rank = rankOf(viewContext, room, &lastIncomingMillis);
    // Negated because keys sort ascending: time 300 gives -300 and comes before time 100 with
    // -100. Rooms without an incoming message get 0.
    key.newestFirst = -lastIncomingMillis;
    return key;
}

} // namespace room_tab_pane_impl

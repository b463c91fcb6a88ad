/*
 * Clears the current room's count of new messages when the room changes, the view changes or a
 * text message is created. All three signals end in one method, which checks for itself whether
 * the chats are on screen.
 */
#include "impl/rooms_incoming_messages_watcher.h"

#include "model.h"
#include "model_event.h"
#include "room.h"
#include "view_context.h"

namespace main_window_impl {

RoomsIncomingMessagesWatcher::RoomsIncomingMessagesWatcher(ViewContext* viewContext,
                                                           QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(viewContext, &ViewContext::currentRoomChanged, this,
            &RoomsIncomingMessagesWatcher::resetCurrentRoomNewMessagesCount);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        // The message may belong to another room; that room keeps its count, because only the
        // current room is reset.
        if (event.type() == ModelEventType::TextMessageCreated)
            resetCurrentRoomNewMessagesCount();
    });
    connect(viewContext, &ViewContext::currentViewChanged, this,
            &RoomsIncomingMessagesWatcher::resetCurrentRoomNewMessagesCount);
}

void RoomsIncomingMessagesWatcher::resetCurrentRoomNewMessagesCount()
{
    // In another view the count stays, and coming back to the chats clears it through
    // currentViewChanged.
    if (m_viewContext->currentViewIndex() != CurrentViewIndex::Chats)
        return;
    if (Room* room = m_viewContext->currentRoom())
        room->resetNewIncomingMessagesCount();
}

} // namespace main_window_impl

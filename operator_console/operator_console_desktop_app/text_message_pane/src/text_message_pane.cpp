/*
 * Makes the concrete pane behind the abstract class, so that callers need only the public header,
 * and tells whether a model event is the operator's own new message in a given room.
 */
#include "text_message_pane.h"

#include "impl/text_message_pane_impl.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"

TextMessagePane* TextMessagePane::create(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new text_message_pane_impl::TextMessagePaneImpl(roomId, viewContext, parent);
}

bool TextMessagePane::bringsListToBottom(const ViewContext* viewContext, const ModelEvent& event,
                                         qint64 roomId)
{
    if (event.type() != ModelEventType::TextMessageCreated)
        return false;
    const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
    // Before the lookups: every room's list hears of every message.
    if (created.roomId() != roomId)
        return false;
    const Model* model = viewContext->model();
    const Room* room = model->roomPool()->findRoomById(roomId);
    if (!room)
        return false;
    // The event carries only ids, so the sender has to be looked up. A message that the pool no
    // longer finds comes back null and does not move the list.
    const TextMessage message =
        room->textMessagePool()->findTextMessageById(created.textMessageId());
    return !message.isNull() && message.senderOperatorNumber() == model->myOperatorNumber();
}

TextMessagePane::TextMessagePane(QWidget* parent)
    : QWidget(parent)
{}

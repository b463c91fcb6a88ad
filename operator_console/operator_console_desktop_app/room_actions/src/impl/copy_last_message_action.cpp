/*
 * Copies the newest message text of a room when triggered. The room is looked up at the click, so
 * the text is current then, and a room that has gone leaves the clipboard untouched.
 */
#include "copy_last_message_action.h"

#include "room.h"
#include "room_actions_texts.h"
#include "text_message.h"
#include "text_message_pool.h"

#include <QClipboard>
#include <QGuiApplication>

namespace room_actions_impl {

CopyLastMessageAction::CopyLastMessageAction(qint64 roomId, ViewContext* viewContext,
                                             QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::copyLastMessage(), parent)
{
    connect(this, &QAction::triggered, this, [this] {
        if (Room* r = room())
            QGuiApplication::clipboard()->setText(r->textMessagePool()->lastTextMessage().text(),
                                                  QClipboard::Clipboard);
    });
}

} // namespace room_actions_impl

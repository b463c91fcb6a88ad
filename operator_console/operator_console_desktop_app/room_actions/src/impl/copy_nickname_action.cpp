/*
 * Copies the room's display name as it is at the moment of the click, so a later rename is
 * respected; without a room the clipboard keeps its content.
 */
#include "copy_nickname_action.h"

#include "room.h"
#include "room_actions_texts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace room_actions_impl {

CopyNicknameAction::CopyNicknameAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::copyNickname(), parent)
{
    connect(this, &QAction::triggered, this, [this] {
        if (Room* r = room())
            QGuiApplication::clipboard()->setText(r->displayName(), QClipboard::Clipboard);
    });
}

} // namespace room_actions_impl

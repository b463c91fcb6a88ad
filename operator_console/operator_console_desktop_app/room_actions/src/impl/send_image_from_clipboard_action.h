#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Sends the clipboard's image to the room. Follows the clipboard without decoding it: decoding an
// X11 clipboard image can block.
class SendImageFromClipboardAction : public AbstractRoomAction
{
public:
    SendImageFromClipboardAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
};

} // namespace room_actions_impl

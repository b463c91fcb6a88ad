#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Lets the operator choose files and asks the main window to send them.
class SendFileToRoomAction : public AbstractRoomAction
{
public:
    SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
    void chooseAndSend();
};

} // namespace room_actions_impl

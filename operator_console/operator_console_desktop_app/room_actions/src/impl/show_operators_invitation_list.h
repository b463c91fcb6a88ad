#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Asks the main window for the operator chooser; enabled while someone can be invited.
class ShowOperatorsInvitationList : public AbstractRoomAction
{
public:
    ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
};

} // namespace room_actions_impl

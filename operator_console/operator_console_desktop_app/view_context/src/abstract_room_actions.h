#pragma once

#include "room_actions.h"

// The base the room actions are built on; it adds nothing to the interface.
class AbstractRoomActions : public RoomActions
{
public:
    using RoomActions::RoomActions;
};

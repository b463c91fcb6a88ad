#pragma once

#include "room_actions.h"
#include "view_context.h"

#include <QObject>

// The context answers with the console's own room actions rather than the test
// window's stand-ins: their leave action asks, leaves and hides on a
// monitored chat as in the program.
inline void useConsoleRoomActions(ViewContext* context, QObject* testWindow)
{
    QObject::disconnect(context, &ViewContext::createRoomActionsRequested, testWindow, nullptr);
    QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
                     [context](qlonglong roomId, RoomActions** out) {
                         *out = RoomActions::create(roomId, context, nullptr);
                     });
}

/*
 * Gives each event its arguments and the console objects it works on, and shares the room lookup
 * and the bounded logging of arguments. The pointers are only borrowed: nothing here deletes them.
 */
#include "chat_server_event.h"

#include "model.h"
#include "prime/log_text.h"
#include "room.h"
#include "room_pool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void ChatServerEvent::init(const Args& args, Model* model, Controller* controller, Network* network)
{
    m_args = args;
    m_pModel = model;
    m_pController = controller;
    m_pNetwork = network;
}

Room* ChatServerEvent::findServerRoom(qint64 roomId) const
{
    if (roomId == Room::proactiveRoomId)
        return nullptr;
    return m_pModel->roomPool()->findRoomById(roomId);
}

QString printedArgs(const Args& args)
{
    return LogText::cut(args.toString());
}

void logInvalidArgs(const Args& args)
{
    qCritical().noquote() << "Invalid args:" << printedArgs(args);
}

void logInvalidArgsWithBlank(const Args& args)
{
    // QDebug puts a blank of its own between items, so two blanks stand before the arguments here.
    qCritical().noquote() << "Invalid args: " << printedArgs(args);
}

} // namespace chat_server_event_handler_impl

#pragma once

#include "args.h"

#include <QObject>

class Controller;
class Model;
class Network;
class Room;

namespace chat_server_event_handler_impl {

// The printed argument list for a log line, cut to a bounded length: the
// arguments carry what visitors typed.
QString printedArgs(const Args& args);

// The two forms of the record of arguments that do not fit: the reads of
// single tokens (and a few events) write the prefix with a trailing blank.
void logInvalidArgs(const Args& args);
void logInvalidArgsWithBlank(const Args& args);

// One server event: created, initialised and executed once by the handler,
// then deleted. Subclasses read their arguments from m_args when they run.
class ChatServerEvent : public QObject
{
    Q_OBJECT

public:
    void init(const Args& args, Model* model, Controller* controller, Network* network);

    virtual void execute() = 0;

protected:
    ChatServerEvent() = default;

    void logInvalidArgs() const { chat_server_event_handler_impl::logInvalidArgs(m_args); }
    // The room the server names; never the pending proactive room, whose id is
    // the console's own and which the server does not know.
    Room* findServerRoom(qint64 roomId) const;

    Args m_args;
    Model* m_pModel = nullptr;
    Controller* m_pController = nullptr;
    Network* m_pNetwork = nullptr;
};

} // namespace chat_server_event_handler_impl

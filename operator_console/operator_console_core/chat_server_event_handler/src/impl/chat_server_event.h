#pragma once

#include "args.h"

#include <QObject>

class Controller;
class Model;
class Network;

namespace chat_server_event_handler_impl {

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

    // The record every event writes when its arguments do not fit.
    void logInvalidArgs() const;

    Args m_args;
    Model* m_pModel = nullptr;
    Controller* m_pController = nullptr;
    Network* m_pNetwork = nullptr;
};

// The printed argument list for a log line, cut to a bounded length: the
// arguments carry what visitors typed.
QString printedArgs(const Args& args);

} // namespace chat_server_event_handler_impl

#pragma once

#include <QObject>
#include <QString>

class Controller;
class Model;
class Network;

// The one road from the chat-server connection into the model: each server
// event, a name and an argument string, becomes one event object that applies
// itself to the profile's model (and, for a few, to the controller or the
// connection) and is thrown away. Events are applied one at a time, in the
// order they arrive. GUI thread only.
class ChatServerEventHandler : public QObject
{
    Q_OBJECT

public:
    // None of the three is owned; they live as long as the profile.
    ChatServerEventHandler(Model* model, Controller* controller, Network* network,
                           QObject* parent = nullptr);

    // Unknown names and malformed argument strings are logged and dropped.
    void onChatServerEvent(const QString& chatServerEventName, const QString& argsString);
    // An event too large to read was dropped; only the start of its arguments
    // is known. The room it names shows one trace of it, else a log line says it.
    void onOversizedChatServerEvent(const QString& chatServerEventName, const QString& argsHead);

private:
    Model* m_pModel;
    Controller* m_pController;
    Network* m_pNetwork;
};

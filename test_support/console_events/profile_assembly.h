#pragma once

#include <QElapsedTimer>
#include <QObject>

class ChatServerEventHandler;
class Controller;
class FakeControllerNeeds;
class Model;
class Network;
class NetworkEvent;

// One profile's core put together in the order the view context uses: the
// model first, then the connection, the controller's needs, the controller
// and the event handler, all children of this object. Server events reach the
// handler and the offline states clear the model, as the main window does.
// The connection is the real one of account "acme"; the controller's needs
// are fakes the test may change.
class ProfileAssembly : public QObject
{
    Q_OBJECT

public:
    ProfileAssembly();
    ~ProfileAssembly() override;

    Model* model() const { return m_model; }
    Network* network() const { return m_network; }
    FakeControllerNeeds* controllerNeeds() const { return m_controllerNeeds; }
    Controller* controller() const { return m_controller; }
    ChatServerEventHandler* chatServerEventHandler() const { return m_handler; }

    // Lets the channel fetch what waits for it when it has fallen back to
    // polling, as its poll timer would (at most every 100 ms of real time);
    // always true, for use inside QTRY conditions.
    bool pumpPolling();

private slots:
    void onNetworkEvent(const NetworkEvent& event);

private:
    Model* m_model;
    Network* m_network;
    FakeControllerNeeds* m_controllerNeeds;
    Controller* m_controller;
    ChatServerEventHandler* m_handler;
    QElapsedTimer m_lastPoll;
};

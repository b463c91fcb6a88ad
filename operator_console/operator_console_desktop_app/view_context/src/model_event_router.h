#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class Model;
class ModelEvent;

// Hands each model event to the receivers that follow what it is about, and
// to no other: an event of one room reaches that room's views only, and an
// event of the account (the operators, the permissions) those that follow its
// type. A change of the current room, likewise, reaches the views of the two
// rooms concerned. The cost of an event then does not grow with the rooms the
// account holds. GUI thread only.
class ModelEventRouter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const ModelEvent& event)>;
    using CurrentRoomHandler = std::function<void()>;

    ModelEventRouter(Model* model, QObject* parent);

    // Calls `handler` for every event about the room until `receiver` is gone.
    void followRoom(qint64 roomId, QObject* receiver, const Handler& handler);
    // Calls `handler` for every event of the type until `receiver` is gone.
    void followType(int type, QObject* receiver, const Handler& handler);
    // Calls `handler` whenever the room becomes or stops being the current
    // room, until `receiver` is gone.
    void followCurrentRoom(qint64 roomId, QObject* receiver, const CurrentRoomHandler& handler);
    int roomFollowerCount(qint64 roomId) const;

    // The view context's word, after its own signal has reached its receivers.
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);

private:
    template <typename H>
    struct Follower
    {
        QPointer<QObject> receiver;
        H handler;
    };
    template <typename H>
    using Followers = QHash<qint64, QList<Follower<H>>>;

    template <typename H>
    void follow(Followers<H>* followers, qint64 key, QObject* receiver, const H& handler);
    void onModelEvent(const ModelEvent& event);
    template <typename H, typename... Args>
    static void deliver(const Followers<H>& followers, qint64 key, const Args&... args);
    template <typename H>
    static void forget(Followers<H>* followers, qint64 key);

    Model* m_model;
    QMetaObject::Connection m_connection;
    Followers<Handler> m_followersByRoomId;
    Followers<Handler> m_followersByType;
    Followers<CurrentRoomHandler> m_currentRoomFollowers;
};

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
// type. The cost of an event then does not grow with the rooms the account
// holds. GUI thread only.
class ModelEventRouter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const ModelEvent& event)>;

    ModelEventRouter(Model* model, QObject* parent);

    // Calls `handler` for every event about the room until `receiver` is gone.
    void followRoom(qint64 roomId, QObject* receiver, const Handler& handler);
    // Calls `handler` for every event of the type until `receiver` is gone.
    void followType(int type, QObject* receiver, const Handler& handler);
    int roomFollowerCount(qint64 roomId) const;

private:
    struct Follower
    {
        QPointer<QObject> receiver;
        Handler handler;
    };
    using Followers = QHash<qint64, QList<Follower>>;

    void follow(Followers* followers, qint64 key, QObject* receiver, const Handler& handler);
    void onModelEvent(const ModelEvent& event);
    static void deliver(const Followers& followers, qint64 key, const ModelEvent& event);
    static void forget(Followers* followers, qint64 key);

    Model* m_model;
    QMetaObject::Connection m_connection;
    Followers m_followersByRoomId;
    Followers m_followersByType;
};

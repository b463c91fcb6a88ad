#pragma once

#include <QObject>

class ModelEvent;

// One chat room of the account as the console sees it.
class Room : public QObject
{
    Q_OBJECT

public:
    explicit Room(qint64 roomId)
        : m_roomId(roomId)
    {}

    qint64 roomId() const { return m_roomId; }

signals:
    void modelEvent(const ModelEvent& event);

private:
    qint64 m_roomId;
};

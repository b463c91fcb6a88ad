#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class Model;
class ModelEvent;

// The texts the operator sent that have not come back from the chat server
// as messages of their room yet, by room id. Kept across resets of the
// connection, since the connection keeps the commands too; the monotonic
// clock stamps each send.
class WaitingTexts : public QObject
{
    Q_OBJECT

public:
    struct Text
    {
        QString text;
        qint64 sentAtMillis = 0;
    };

    WaitingTexts(Model* model, QObject* parent);

    void add(qint64 roomId, const QString& text);
    // Oldest first.
    QList<Text> texts(qint64 roomId) const { return m_textsByRoomId.value(roomId); }
    int count(qint64 roomId) const { return int(m_textsByRoomId.value(roomId).size()); }
    int totalCount() const;
    QList<qint64> roomIds() const { return m_textsByRoomId.keys(); }
    // Given up: the connection will not send them, and their room says so.
    void forget(qint64 roomId);
    void forgetAll();

signals:
    void changed(qlonglong roomId);

private:
    void onModelEvent(const ModelEvent& event);

    Model* m_model;
    QHash<qint64, QList<Text>> m_textsByRoomId;
};

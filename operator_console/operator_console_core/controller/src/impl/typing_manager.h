#pragma once

#include <QObject>
#include <QPointer>

class ControllerNeeds;
class Room;

namespace controller_impl {

// Tells the server whether the operator is typing in one room: "TYPING" 1 at
// the first key, again every 25 s while keys keep coming, 0 two seconds after
// the last key or at once when a message goes out. A child of its room.
class TypingManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int servicePeriodMillis = 1000;
    static constexpr qint64 typingPauseMillis = 2000;
    static constexpr qint64 repeatMillis = 25000;

    // The room's manager, made on first use.
    static TypingManager* getOrCreateInstance(ControllerNeeds* needs, Room* room);

    void onTyping();
    void onMessageSent();

private slots:
    void onService();

private:
    TypingManager(ControllerNeeds* needs, Room* room);
    void send();

    // The room (and this manager) may outlive the controller that made it.
    QPointer<ControllerNeeds> m_needs;
    Room* m_room;
    bool m_isTyping = false;
    // Monotonic readings: a step of the system clock must not hold a notice.
    qint64 m_lastTypingActivityMillis = 0;
    qint64 m_lastSentMillis = 0;
};

} // namespace controller_impl

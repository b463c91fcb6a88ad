#pragma once

#include "events_config.h"

#include <QObject>

#include <functional>

class CornerNotifications;
class ModelEvent;
class Operator;
class OperatorPoolUpdatedModelEvent;
class Profile;
class QWidget;
class Room;
class RoomCreatedModelEvent;
class TextMessageCreatedModelEvent;
class ViewContext;

namespace main_window_impl {

class VisitorCallAlarmer;

// Draws the operator's attention to what happens in the account: calls,
// messages, new visitors and colleagues' presence. Each kind has its record
// in the profile's events settings, read afresh for every event, which says
// which of four means to use: a sound, a corner pop-up, raising the window and
// flashing its task-bar entry. Also owns the visitor-call ring and the
// window's corner pop-ups.
class EventAlarmer : public QObject
{
public:
    // The sound, the window's activity, raising and flashing. The program's
    // means reach the profile's sound player and the window helpers.
    struct Means
    {
        std::function<void(Profile* profile, const EventsConfig::EventConfig& record)> playSound;
        std::function<bool(QWidget* window)> isActive;
        std::function<void(QWidget* window)> bringToFront;
        std::function<void(QWidget* window)> flashWindow;
    };
    static Means programMeans();

    EventAlarmer(ViewContext* viewContext, QObject* parent);
    // With other pop-ups, taken over as a child, and other means.
    EventAlarmer(ViewContext* viewContext, QObject* parent,
                 CornerNotifications* cornerNotifications, const Means& means);

private:
    void onModelEvent(const ModelEvent& modelEvent);
    void handle(const OperatorPoolUpdatedModelEvent& event);
    void handle(const RoomCreatedModelEvent& event);
    void handle(const TextMessageCreatedModelEvent& event);
    void onOperatorPresenceChanged(const Operator& anOperator);
    // Null, and logged, when the model has no such room.
    const Room* findRoom(qint64 roomId) const;

    enum class Sound
    {
        Play,
        // Another alarmer plays it.
        Skip,
    };
    void apply(const EventsConfig::EventConfig& record, Sound sound,
               const std::function<void()>& showNotification);

    ViewContext* m_viewContext;
    VisitorCallAlarmer* m_visitorCallAlarmer;
    CornerNotifications* m_cornerNotifications;
    Means m_means;
};

} // namespace main_window_impl

/*
 * Looks through the room pool at each timeout and rings if it finds a calling room. The timer runs
 * all the time; silence comes from finding no such room. A new calling room, or changed event
 * settings while a room calls, rings at once and starts the interval over.
 */
#include "impl/visitor_call_alarmer.h"

#include "events_config.h"
#include "model.h"
#include "model_event.h"
#include "notification_sound_player.h"
#include "profile.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"

#include <QDebug>
#include <QTimer>

namespace main_window_impl {

namespace {

bool isVisitorCalling(const Room* room)
{
    return room->relationType() == RoomRelationType::Talker &&
           room->status() == RoomStatus::VisitorCalling;
}

} // namespace

VisitorCallAlarmer::VisitorCallAlarmer(Profile* profile, Model* model, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
    , m_model(model)
    , m_timer(new QTimer(this))
{
    connect(m_profile, &Profile::profileUpdated, this, &VisitorCallAlarmer::onProfileUpdated);
    connect(m_model, &Model::modelEvent, this, &VisitorCallAlarmer::onModelEvent);
    connect(m_timer, &QTimer::timeout, this, &VisitorCallAlarmer::ring);
    m_timer->setInterval(4000);
    m_timer->start();
}

void VisitorCallAlarmer::ring()
{
    for (const Room* room : m_model->roomPool()->rooms()) {
        if (!isVisitorCalling(room))
            continue;
        const EventsConfig::EventConfig& visitorCall =
            EventsConfig::getFrom(m_profile).m_visitorCall;
        if (visitorCall.playSound)
            NotificationSoundPlayer::instance(m_profile)->playEventSound(visitorCall);
        // One calling room is enough, and the search ends here even when the sound is switched
        // off.
        return;
    }
}

void VisitorCallAlarmer::restartAndRing()
{
    // Starting a running QTimer begins its interval again, so the next ring is a full 4 s away and
    // never follows right on this one.
    m_timer->start();
    ring();
}

void VisitorCallAlarmer::onModelEvent(const ModelEvent& event)
{
    // A room that starts calling after its creation is not caught here but by the next timeout, up
    // to 4 s later.
    if (event.type() != ModelEventType::RoomCreated)
        return;
    const qint64 roomId = static_cast<const RoomCreatedModelEvent&>(event).roomId();
    const Room* room = m_model->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical().nospace() << "Room not fount by roomId=" << roomId;
        return;
    }
    if (isVisitorCalling(room))
        restartAndRing();
}

void VisitorCallAlarmer::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (!(EventsConfig::getFrom(event.oldConfigSections()) ==
          EventsConfig::getFrom(event.newConfigSections())))
        restartAndRing();
}

} // namespace main_window_impl

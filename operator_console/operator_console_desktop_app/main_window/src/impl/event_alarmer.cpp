/*
 * Listens to the model's event signal and decides for each event whether it is news and which
 * settings record governs it. Between them the handlers drop what concerns the operator's own
 * session, rooms where the operator is no talker, and what is loaded at the login. What remains
 * goes to apply() as a record and a pop-up callback, and apply() carries out the effects in a
 * fixed order. Sound and window effects run through the Means functions, so they can be replaced
 * without touching the handlers.
 */
#include "impl/event_alarmer.h"

#include "impl/visitor_call_alarmer.h"

#include "account_model_events.h"
#include "corner_notifications.h"
#include "main_window.h"
#include "model.h"
#include "model_event.h"
#include "notification_sound_player.h"
#include "operator_pool.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"

#include "widget_util/widget_util.h"

#include <QDebug>

namespace main_window_impl {

// The first function captures nothing and looks the player up by profile at each call; the other
// three are plain pointers to the window helpers.
EventAlarmer::Means EventAlarmer::programMeans()
{
    Means means;
    means.playSound = [](Profile* profile, const EventsConfig::EventConfig& record) {
        NotificationSoundPlayer::instance(profile)->playEventSound(record);
    };
    means.isActive = &WidgetUtil::isForegroundWindow;
    means.bringToFront = &WidgetUtil::bringToFront;
    means.flashWindow = &WidgetUtil::flashWindow;
    return means;
}

// The null argument makes the other constructor create the pop-ups itself.
EventAlarmer::EventAlarmer(ViewContext* viewContext, QObject* parent)
    : EventAlarmer(viewContext, parent, nullptr, programMeans())
{}

// The alarmer for visitor calls and the pop-ups become children of this object and are destroyed
// with it, so a caller handing over pop-ups must not go on owning them. The view context is kept
// as a bare pointer and has to outlive this object. Each function in the means must be set, since
// calling an empty std::function throws.
EventAlarmer::EventAlarmer(ViewContext* viewContext, QObject* parent,
                           CornerNotifications* cornerNotifications, const Means& means)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_visitorCallAlarmer(
          new VisitorCallAlarmer(viewContext->profile(), viewContext->model(), this))
    , m_cornerNotifications(cornerNotifications)
    , m_means(means)
{
    if (m_cornerNotifications)
        m_cornerNotifications->setParent(this);
    else
        m_cornerNotifications = CornerNotifications::create(viewContext, this);
    connect(viewContext->model(), &Model::modelEvent, this, &EventAlarmer::onModelEvent);
}

void EventAlarmer::onModelEvent(const ModelEvent& modelEvent)
{
    // The type value alone chooses the static_cast, with no check at run time, so each case has to
    // name the class that is sent with that type. Types not listed are ignored.
    switch (modelEvent.type().value()) {
    case ModelEventType::OperatorPoolUpdated:
        handle(static_cast<const OperatorPoolUpdatedModelEvent&>(modelEvent));
        break;
    case ModelEventType::RoomCreated:
        handle(static_cast<const RoomCreatedModelEvent&>(modelEvent));
        break;
    case ModelEventType::VisitorPoolUpdated: {
        const QList<qint64> createdVisitors =
            static_cast<const VisitorPoolUpdatedModelEvent&>(modelEvent).createdVisitors();
        // While the pool fills after the login, nobody has just arrived.
        if (createdVisitors.isEmpty() || m_viewContext->model()->visitorPool()->isLoading())
            break;
        // The whole batch goes through one call, so three visitors arriving in one update play the
        // sound once and share one pop-up request.
        apply(EventsConfig::getFrom(m_viewContext->profile()).m_newVisitor, Sound::Play,
              [this, createdVisitors] {
                  m_cornerNotifications->showNewVisitorNotification(createdVisitors);
              });
        break;
    }
    case ModelEventType::TextMessageCreated:
        handle(static_cast<const TextMessageCreatedModelEvent&>(modelEvent));
        break;
    default:
        break;
    }
}

// The event carries the operators as they were before the update, while the pool already holds the
// new state. Going from Online to Away therefore differs and raises an alert, whereas an update
// that leaves the presence alone raises none.
void EventAlarmer::handle(const OperatorPoolUpdatedModelEvent& event)
{
    const OperatorPool* pool = m_viewContext->model()->operatorPool();
    for (const Operator& previous : event.oldUpdatedOperators()) {
        const Operator* current = pool->findOperatorByNumber(previous.operatorNumber());
        // A missing operator is logged and passed over, so the others in the same update are still
        // handled.
        if (!current) {
            qCritical().noquote() << ModelUtil::operatorNotFoundMessage(previous.operatorNumber());
            continue;
        }
        if (!(current->presenceStatus() == previous.presenceStatus()))
            onOperatorPresenceChanged(*current);
    }
}

void EventAlarmer::onOperatorPresenceChanged(const Operator& anOperator)
{
    // The operator's own change of presence is not announced. Sessions are compared here, not
    // operator numbers.
    if (anOperator.sessionId() == m_viewContext->model()->myOperatorSessionId())
        return;
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile());
    EventsConfig::EventConfig record;
    switch (anOperator.presenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        record = events.m_operatorOnline;
        break;
    case OperatorPresenceStatus::Offline:
        record = events.m_operatorOffline;
        break;
    case OperatorPresenceStatus::Away:
        record = events.m_operatorAway;
        break;
    // No settings record belongs to any other status, so the method leaves before apply() can run
    // with a default one.
    default:
        qCritical().noquote() << "Unexpected PresenceStatus:"
                              << anOperator.presenceStatus().displayName();
        return;
    }
    const qint64 operatorNumber = anOperator.operatorNumber();
    apply(record, Sound::Play, [this, operatorNumber] {
        m_cornerNotifications->showOperatorPresenceChangedNotification(operatorNumber);
    });
}

const Room* EventAlarmer::findRoom(qint64 roomId) const
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(roomId);
    if (!room)
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId);
    return room;
}

void EventAlarmer::handle(const RoomCreatedModelEvent& event)
{
    const qint64 roomId = event.roomId();
    const Room* room = findRoom(roomId);
    if (!room)
        return;
    // The rooms the server announces again at the login are no news.
    if (!(room->relationType() == RoomRelationType::Talker) || room->isProactive() ||
        !m_viewContext->model()->isOperatorConsoleStateLoaded())
        return;
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile());
    const auto showCall = [this, roomId] {
        m_cornerNotifications->showNewCallNotification(roomId);
    };
    // A room created as VisitorCalling takes the visitor-call record without its sound; a room in
    // any other status takes the operator-to-operator record with its sound.
    if (room->status() == RoomStatus::VisitorCalling)
        // The visitor-call alarmer rings while the call waits.
        apply(events.m_visitorCall, Sound::Skip, showCall);
    else
        apply(events.m_opToOpCall, Sound::Play, showCall);
}

void EventAlarmer::handle(const TextMessageCreatedModelEvent& event)
{
    const qint64 roomId = event.roomId();
    const Room* room = findRoom(roomId);
    if (!room)
        return;
    if (!(room->relationType() == RoomRelationType::Talker))
        return;
    const qint64 textMessageId = event.textMessageId();
    // The event names the message only by its id, and a null message means that the room's pool
    // doesn't have it.
    const TextMessage message = room->textMessagePool()->findTextMessageById(textMessageId);
    if (message.isNull()) {
        qCritical().noquote() << ModelUtil::textMessageNotFoundMessage(textMessageId);
        return;
    }
    // The history sent at the login and the operator's own words are silent.
    if (!room->isRoomStateLoaded() || room->status() == RoomStatus::VisitorMissed ||
        message.senderSessionId() == m_viewContext->model()->myOperatorSessionId())
        return;
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile());
    // Every type other than System shares the user-message record, whoever wrote the message.
    apply(message.type() == TextMessageType::System ? events.m_systemMessage : events.m_userMessage,
          Sound::Play, [this, roomId, textMessageId] {
              m_cornerNotifications->showNewMessageNotification(roomId, textMessageId);
          });
}

void EventAlarmer::apply(const EventsConfig::EventConfig& settings, Sound sound,
                         const std::function<void()>& showNotification)
{
    // A copy: a pop-up or a sound may change the settings under a reference.
    const EventsConfig::EventConfig record = settings;
    QWidget* window = m_viewContext->mainWindow();
    if (sound == Sound::Play && record.playSound)
        m_means.playSound(m_viewContext->profile(), record);
    // Asked afresh each time: raising the window makes it active.
    if (record.showNotification &&
        !(record.doNotShowNotificationIfActive && m_means.isActive(window)))
        showNotification();
    // Raising comes after the pop-up check; done earlier, it could make the window active and so
    // suppress the pop-up.
    if (record.raiseConsole)
        m_means.bringToFront(window);
    // With all four means on, both "if active" exceptions set and the window in the background,
    // the sound plays, the pop-up shows and the window is raised. If that made it active, the
    // flash is left out; if the system refused, the task-bar entry still flashes.
    if (record.flashInTaskBar && !(record.doNotFlashInTaskBarIfActive && m_means.isActive(window)))
        m_means.flashWindow(window);
}

} // namespace main_window_impl
